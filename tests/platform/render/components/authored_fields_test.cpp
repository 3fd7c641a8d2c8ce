// Render components as scene files carry them: field names, enum member names, records, and
// the error a bad value gives.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/data_files.h"
#include "platform/data/resources.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/line_renderer.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// Reads components from scene text instead of building them in code, so the tests cover the names
// and value formats that scene files use.
class AuthoredFields : public ::testing::Test {
protected:
    // Has to come before Read, which needs the component types by name. It runs before each test,
    // so registering again in the same process must be harmless.
    void SetUp() override { RegisterRenderComponentTypes(); }

    // Takes one or more component objects separated by commas and places them in the array of a
    // single object. The caller owns the object returned. Errors from the reader pass through,
    // which the bad value test relies on.
    std::unique_ptr<SceneObject> Read(const std::string& components) {
        const std::string text =
            R"({"format": 1, "objects": [{"id": 1, "name": "A", "components": [)" + components + "]}]}";
        // The path is the name errors carry; the content comes from the string.
        auto roots = ReadSceneText(resources, "scenes/Test.json", text);
        return std::move(roots.at(0));
    }

    Resources resources{std::filesystem::temp_directory_path()};
};

TEST_F(AuthoredFields, ReadFromSceneText) {
    auto object = Read(R"(
        {"type": "CameraComponent", "projection": "Orthographic", "orthographicSize": 7, "clearMode": "DepthOnly",
         "cullingMask": [0, 3], "viewport": {"x": 0.5, "width": 0.5}, "depth": 2},
        {"type": "MeshRenderer", "mesh": "Capsule", "color": "#ff0000", "enabled": false},
        {"type": "LineRenderer", "points": [[0, 0, 0], [1, 2, 3]], "widths": [0.5], "worldSpace": false},
        {"type": "ParticleSystem", "shape": "Sphere", "simulationSpace": "World",
         "bursts": [{"time": 0.5, "count": 3}], "playOnActivate": false})");

    const auto* camera = object->Get<CameraComponent>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->projection, Projection::Orthographic);
    EXPECT_EQ(camera->orthographicSize, 7.0f);
    EXPECT_EQ(camera->clearMode, ClearMode::DepthOnly);
    // The file lists layer numbers, not bits: [0, 3] selects layers 0 and 3.
    EXPECT_EQ(camera->cullingMask, LayerMask::Of({0, 3}));
    // Only x and width are given, so y and height keep their defaults of 0 and 1.
    EXPECT_EQ(camera->viewport, (Rect{0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(camera->depth, 2.0f);

    const auto* mesh = object->Get<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->mesh, PrimitiveShape::Capsule);
    // Six hex digits without alpha still have to equal an opaque red.
    EXPECT_EQ(mesh->color, Color::red);
    EXPECT_FALSE(mesh->Enabled());

    const auto* line = object->Get<LineRenderer>();
    ASSERT_NE(line, nullptr);
    // The count follows the points; the single entry in widths does not limit it.
    EXPECT_EQ(line->PointCount(), 2);
    EXPECT_EQ(line->Point(1), (Vector3{1, 2, 3}));
    EXPECT_FALSE(line->worldSpace);

    const auto* particles = object->Get<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->shape, ParticleShape::Sphere);
    EXPECT_EQ(particles->simulationSpace, SimulationSpace::World);
    ASSERT_EQ(particles->bursts.size(), 1u);
    EXPECT_EQ(particles->bursts[0].count, 3);
    EXPECT_FALSE(particles->playOnActivate);
}

TEST_F(AuthoredFields, BadValuesNameTheFileAndThePlace) {
    struct Case {
        const char* component;
        const char* where;
    };
    // The places are paths from the root of the file with indexes from 0. They cover an unknown
    // enum member, an unknown key inside a record, and a wrong type inside a list, where the path
    // must also name the list entry.
    const Case cases[] = {
        {R"({"type": "MeshRenderer", "mesh": "Teapot"})", "/objects/0/components/0/mesh"},
        {R"({"type": "CameraComponent", "viewport": {"left": 0}})", "/objects/0/components/0/viewport"},
        {R"({"type": "ParticleSystem", "bursts": [{"time": "soon"}]})", "/objects/0/components/0/bursts/0/time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        try {
            Read(c.component);
            // Reached only when Read does not throw. An exception of another type is not caught
            // here and fails the test through gtest.
            ADD_FAILURE() << "read without an error";
        } catch (const DataFileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("scenes/Test.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace platform
