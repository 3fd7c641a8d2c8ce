// Copying templates: structure, authored fields, references, pose and hooks.
#include "scene_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a detached template once per test and checks what Instantiate makes of it. The template
// mixes fields that point inside its own tree, outside it and nowhere, so a copy shows which
// references are redirected and which are kept. Copying goes by the registered fields, so
// RegisterLinker has to run before a Linker is added. The later tests cover the hooks a copy
// receives, its pose with and without a parent, and the scene it lands in.
struct Link {
    Handle<SceneObject> object;
    bool operator==(const Link&) const = default;
};

// Holds references into and out of its template.
class Linker : public Component {
public:
    Handle<SceneObject> inner;
    Handle<SceneObject> outer;
    Handle<Recorder> recorder;
    std::vector<Handle<SceneObject>> list;
    Link link;
    // Left out of the registration below, so the copier does not know about it and a copy starts
    // from this default.
    int notAuthored = 0;
};

void RegisterLinker() {
    // A function-local static runs its initialiser once, however many fixtures are built. That
    // matters because registering the same type twice throws.
    static bool done = [] {
        RegisterTestTypes();
        auto& types = TypeRegistry::Global();
        types.AddRecordType<Link>("Link").Field("object", &Link::object);
        types.AddComponentType<Linker>("Linker")
            .Field("inner", &Linker::inner)
            .Field("outer", &Linker::outer)
            .Field("recorder", &Linker::recorder)
            .Field("list", &Linker::list)
            .Field("link", &Linker::link);
        return true;
    }();
    (void)done;
}

// The tolerance absorbs the rounding that rotations bring in; an exact comparison of a position
// turned by 90 degrees could fail.
MATCHER_P(Near, expected, "") { return Approximately(arg, expected, 1e-4f); }

// A detached template: Zombie(Recorder "z", Linker) { Head(Recorder "h"), Arm(inactive) }
class SceneInstantiate : public SceneTest {
protected:
    // The members declared below are initialised before this body runs, so it can already use the
    // template and the outside object.
    SceneInstantiate() {
        RegisterLinker();
        zombie->SetTag("Enemy");
        zombie->SetLayer(9);
        zombie->GetTransform().SetLocalPosition({1, 2, 3});
        zombie->Add<Recorder>("z");
        SceneObject& head = zombie->CreateChild("Head");
        head.GetTransform().SetLocalPosition({0, 1, 0});
        Recorder& headRecorder = head.Add<Recorder>("h");
        zombie->CreateChild("Arm").SetActive(false);
        // The same two targets are stored in each shape a reference can take: plain handle,
        // component handle, list element and record member.
        Linker& linker = zombie->Add<Linker>();
        linker.inner = &head;
        linker.outer = &outside;
        linker.recorder = &headRecorder;
        // The null entry checks that an empty reference keeps its place in the list.
        linker.list = {&head, &outside, nullptr};
        linker.link.object = &head;
        // Differs from the default of 0, so a 0 in the copy proves that the value was not carried
        // over.
        linker.notAuthored = 5;
    }
    SceneObject& outside = scene.CreateObject("Outside");
    // The fixture owns the template, which belongs to no scene and therefore gets no hooks of its
    // own. Its labels would otherwise show up twice in the exact event lists.
    std::unique_ptr<SceneObject> zombie = SceneObject::CreateDetached("Zombie");
};

TEST_F(SceneInstantiate, CopiesTheTreeWithComponentsAndAuthoredFields) {
    SceneObject& copy = world.Instantiate(*zombie);
    // Only the root of the copy gets the suffix.
    EXPECT_EQ(copy.Name(), "Zombie(Clone)");
    EXPECT_EQ(copy.Tag(), "Enemy");
    EXPECT_EQ(copy.Layer(), 9);
    EXPECT_EQ(copy.GetScene(), &scene);
    ASSERT_EQ(copy.ChildCount(), 2u);
    EXPECT_EQ(copy.Child(0).Name(), "Head") << "children keep their names";
    EXPECT_FALSE(copy.Child(1).ActiveSelf());
    EXPECT_EQ(copy.Get<Recorder>()->label, "z");
    EXPECT_EQ(copy.Child(0).Get<Recorder>()->label, "h");
    EXPECT_EQ(copy.Get<Linker>()->notAuthored, 0) << "only authored fields are copied";
    EXPECT_EQ(zombie->ChildCount(), 2u) << "the template is untouched";
}

// Instantiate maps each object and component of the template to its counterpart in the copy. A
// reference found in that map is redirected; any other, like the one to outside, is kept as it is.
TEST_F(SceneInstantiate, ReferencesIntoTheTemplatePointAtTheCopy) {
    SceneObject& copy = world.Instantiate(*zombie);
    const Linker& linker = *copy.Get<Linker>();
    SceneObject& head = copy.Child(0);
    EXPECT_EQ(linker.inner.Get(), &head);
    EXPECT_EQ(linker.outer.Get(), &outside) << "external references are kept";
    EXPECT_EQ(linker.recorder.Get(), head.Get<Recorder>());
    EXPECT_THAT(linker.list, ElementsAre(Handle<SceneObject>(&head), Handle<SceneObject>(&outside), nullptr));
    EXPECT_EQ(linker.link.object.Get(), &head) << "inside records too";
}

TEST_F(SceneInstantiate, ActiveCopyIsCreatedAndEnabledBeforeTheCallReturns) {
    world.Instantiate(*zombie);
    // Hooks run in pre-order, as they do for a loaded scene. Arm adds nothing, being inactive and
    // without a Recorder.
    EXPECT_THAT(Events(), ElementsAre("z.created", "z.enabled", "h.created", "h.enabled"));
    world.RunFrame();
    EXPECT_THAT(Only({"first"}), ElementsAre("z.first", "h.first"));
}

TEST_F(SceneInstantiate, InactiveTemplateGivesAnInactiveCopyWithoutHooks) {
    zombie->SetActive(false);
    SceneObject& copy = world.Instantiate(*zombie);
    world.RunFrame();
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_THAT(Events(), IsEmpty());
    // The copy's creation hooks were only postponed; the first activation delivers them.
    copy.SetActive(true);
    EXPECT_THAT(Only({"created"}), ElementsAre("z.created", "h.created"));
}

TEST_F(SceneInstantiate, DisabledComponentsStayDisabled) {
    zombie->Get<Recorder>()->SetEnabled(false);
    SceneObject& copy = world.Instantiate(*zombie);
    EXPECT_FALSE(copy.Get<Recorder>()->Enabled());
    // The flag belongs to the component, so z is created but not enabled, while h on the child is
    // unaffected.
    EXPECT_THAT(Events(), ElementsAre("z.created", "h.created", "h.enabled"));
}

TEST_F(SceneInstantiate, WithoutParentTheCopyTakesTheTemplatesWorldPose) {
    SceneObject& holder = scene.CreateObject("Holder");
    holder.GetTransform().SetLocalPosition({10, 0, 0});
    holder.GetTransform().SetLocalEulerAngles({0, 90, 0});
    SceneObject& placed = holder.CreateChild("Placed");
    placed.GetTransform().SetLocalPosition({0, 0, 1});

    SceneObject& copy = world.Instantiate(placed);
    EXPECT_EQ(copy.Parent(), nullptr);
    // The holder's 90 degree turn carries local (0, 0, 1) to world (1, 0, 0), and adding the
    // holder's position (10, 0, 0) gives (11, 0, 0). Keeping the local pose would have given (0,
    // 0, 1).
    EXPECT_THAT(copy.GetTransform().Position(), Near(Vector3{11, 0, 0}));
    EXPECT_THAT(copy.GetTransform().Forward(), Near(Vector3::right));
}

TEST_F(SceneInstantiate, UnderAParentTheCopyKeepsTheLocalPose) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({0, 10, 0});
    SceneObject& copy = world.Instantiate(*zombie, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_THAT(copy.GetTransform().LocalPosition(), Near(Vector3{1, 2, 3}));
    // The local (1, 2, 3) is kept and the parent adds 10 to y, so the copy moves with its parent
    // instead of staying at the template's world pose.
    EXPECT_THAT(copy.GetTransform().Position(), Near(Vector3{1, 12, 3}));
}

TEST_F(SceneInstantiate, AtAGivenWorldPositionAndRotation) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    SceneObject& copy = world.Instantiate(*zombie, {0, 0, 7}, Quaternion::FromEuler(0, 180, 0), &parent);
    EXPECT_THAT(copy.GetTransform().Position(), Near(Vector3{0, 0, 7}));
    // The given pose is in world space even under a parent. The local position is worked back from
    // it: (0, 0, 7) less the parent's (5, 0, 0) is (-5, 0, 7).
    EXPECT_THAT(copy.GetTransform().LocalPosition(), Near(Vector3{-5, 0, 7}));
    EXPECT_THAT(copy.GetTransform().Forward(), Near(Vector3::back));
}

TEST_F(SceneInstantiate, CopiesOfCopiesAndDestroyedTemplates) {
    SceneObject& first = world.Instantiate(*zombie);
    SceneObject& second = world.Instantiate(first);
    EXPECT_EQ(second.Name(), "Zombie(Clone)(Clone)");
    // The second copy points at its own head and not at the first copy's, so redirection also
    // works when the source is itself a copy.
    EXPECT_EQ(second.Get<Linker>()->inner.Get(), &second.Child(0));
    first.Destroy();
    // No frame has run since Destroy, yet the object is already refused as a template.
    EXPECT_THROW(world.Instantiate(first), std::invalid_argument);
}

TEST_F(SceneInstantiate, NewObjectsGoToTheActiveScene) {
    Scene& other = world.Scenes().CreateScene("Other");
    // Creating a scene does not make it active, so this object still goes to the first one.
    EXPECT_EQ(world.CreateObject("Before").GetScene(), &scene);
    world.Scenes().SetActiveScene(other);
    EXPECT_EQ(world.CreateObject("After").GetScene(), &other);
    EXPECT_EQ(world.Instantiate(*zombie).GetScene(), &other);
}

} // namespace
} // namespace platform::testing
