// Layers from the settings file and changed at run time, scene queries with masks, and
// continuous detection at a thin wall.
#include <filesystem>
#include <fstream>

#include "platform/data/resources.h"
#include "platform/physics/components/physics_queries.h"
#include "platform/physics/components/physics_settings.h"
#include "platform/physics/components/physics_scene_fixture.h"

namespace platform::testing {
namespace {

// The base class builds the world and scene first, then resources writes and opens its folder, so
// a test body starts with the settings file already on disk.
class LayerSettingsTest : public PhysicsSceneTest {
protected:
    static std::filesystem::path Folder() {
        auto folder = std::filesystem::temp_directory_path() /
                      ("corvane_physics_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(folder / "presets");
        // The stream is a temporary that closes at the end of this statement, so the JSON is fully
        // written before the folder is handed on.
        std::ofstream(folder / "presets" / "PhysicsSettings.json")
            << R"({"format": 1, "type": "PhysicsSettings", "gravity": [0, -5, 0],
                  "ignoredLayerPairs": [{"a": 8, "b": 0}]})";
        return folder;
    }
    // A destructor body runs before the members are destroyed, so resources can still be asked for
    // its root here.
    ~LayerSettingsTest() override { std::filesystem::remove_all(resources.Root()); }

    Resources resources{Folder()};
};

TEST_F(LayerSettingsTest, TheSettingsFileFiltersLayersAndALayerChangeCountsFromTheNextStep) {
    StaticBox("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    RigidBody& ghost = Ball("Ghost", {-3.0f, 1.0f, 0.0f});
    ghost.Object().SetLayer(8);
    RigidBody& convert = Ball("Convert", {3.0f, 1.0f, 0.0f});
    convert.Object().SetLayer(8);
    // At gravity 5 the balls drop about 0.1 in 0.2 s. Their undersides start 0.5 above the floor's
    // top at y 0, so neither has reached it when the layer changes.
    Run(0.2f);
    EXPECT_EQ(Physics::Gravity(), (Vector3{0.0f, -5.0f, 0.0f}));

    convert.Object().SetLayer(0);  // above the floor still
    Run(2.0f);

    // Free fall for 2.2 s at gravity 5 covers about 12 units, so a ghost that misses the floor is
    // far below -2, while a ball resting on it has its centre one radius up, at 0.5.
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0f) << "layer 8 passes through layer 0";
    EXPECT_NEAR(convert.GetTransform().Position().y, 0.5f, 0.05f);
}

using SceneQueryTest = PhysicsSceneTest;

TEST_F(SceneQueryTest, QueriesHonourMasksTriggersAndInactiveObjects) {
    BoxCollider& nearBox = StaticBox("Near", {2.0f, 0.0f, 0.0f}, Vector3::one);
    BoxCollider& farBox = StaticBox("Far", {5.0f, 0.0f, 0.0f}, Vector3::one);
    farBox.Object().SetLayer(9);
    BoxCollider& mist = StaticBox("Mist", {1.0f, 0.0f, 0.0f}, Vector3::one);
    mist.SetTrigger(true);
    StaticBox("Hidden", {3.0f, 0.0f, 0.0f}, Vector3::one).Object().SetActive(false);
    RigidBody& crate = Crate("Crate", {-3.0f, 0.0f, 0.0f});
    crate.SetKinematic(true);
    Run(0.1f);  // layer changes count from the next step

    const Vector3 origin{}, ahead = Vector3::right;
    auto hit = Physics::Raycast(origin, ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &mist) << "triggers are hit by default";
    EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
    // Mist has no body, so the hit carries only a collider; the crate behind the origin covers the
    // other case.
    EXPECT_EQ(hit->rigidBody, nullptr);
    hit = Physics::Raycast(origin, ahead, Physics::kNoLimit, LayerMask::All(), false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &nearBox);
    hit = Physics::Raycast(origin, ahead, Physics::kNoLimit, LayerMask::Of({9}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &farBox);
    // The ray ends at 4.0, short of Far's face at 4.5.
    EXPECT_FALSE(Physics::Raycast(origin, ahead, 4.0f, LayerMask::Of({9})));
    hit = Physics::Raycast(origin, -ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidBody, &crate);

    std::vector<Collider*> all;
    for (const ColliderHit& h : Physics::RaycastAll(origin, ahead)) all.push_back(h.collider);
    EXPECT_EQ(all, (std::vector<Collider*>{&mist, &nearBox, &farBox})) << "nearest first, the inactive one skipped";

    // The sphere spans x 0.4 to 3.6: it reaches Near, Mist and the inactive Hidden, but not Far.
    // Comparing vectors also checks the order of the results.
    EXPECT_EQ(Physics::OverlapSphere({2.0f, 0.0f, 0.0f}, 1.6f), (std::vector<Collider*>{&nearBox, &mist}));
    EXPECT_EQ(Physics::OverlapSphere({2.0f, 0.0f, 0.0f}, 1.6f, LayerMask::All(), false),
              (std::vector<Collider*>{&nearBox}));
    EXPECT_TRUE(Physics::CheckSphere({5.0f, 0.0f, 0.0f}, 0.2f, LayerMask::Of({9})));
    EXPECT_FALSE(Physics::CheckSphere({5.0f, 0.0f, 0.0f}, 0.2f, LayerMask::Of({0})));
    // This sphere lies wholly inside Hidden, so only an inactive collider could answer.
    EXPECT_FALSE(Physics::CheckSphere({3.0f, 0.0f, 0.0f}, 0.2f));

    auto swept = Physics::SphereCast({0.0f, 0.0f, 0.0f}, 0.3f, ahead, Physics::kNoLimit, LayerMask::Of({9}));
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->collider, &farBox);

    // No frame runs between the destruction and the ray, so the query itself must skip the
    // collider.
    nearBox.Object().Destroy();
    hit = Physics::Raycast(origin, ahead, Physics::kNoLimit, LayerMask::All(), false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &farBox) << "a destroyed collider is skipped at once";
}

TEST_F(SceneQueryTest, ContinuousDetectionStopsAFastSmallSphereAtAThinWall) {
    StaticBox("Wall", {3.0f, 0.0f, 0.0f}, {0.02f, 4.0f, 4.0f});
    RigidBody& bullet = Ball("Bullet", {0.0f, 0.0f, 0.0f}, 0.05f);
    bullet.SetUseGravity(false);
    bullet.SetCollisionDetection(physics::Detection::Continuous);
    bullet.SetVelocity({300.0f, 0.0f, 0.0f});

    Run(0.5f);

    EXPECT_LT(bullet.GetTransform().Position().x, 3.0f);
}

} // namespace
} // namespace platform::testing
