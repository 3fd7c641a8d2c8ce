/*
 * Builds the small UI scene the tests share and turns pointer callbacks into text they can
 * compare. The constructor registers the component types, creates the scene and its root, and
 * sizes the root to one pixel per unit. AddButton extends AddWidget with a hit area and a log,
 * whose entries read like "drag 20,-10 #1".
 */
#include "ui_fixture.h"

#include "platform/scene/type_registry.h"
#include "platform/ui/ui_pointer.h"

namespace platform::testing {
namespace {

void RegisterOnce() {
    RegisterUiComponentTypes();
    // The static makes the log type register once per process, although a fixture is constructed
    // for each test.
    static const bool registered = [] {
        TypeRegistry::Global().AddComponentType<PointerLog>("UiTestPointerLog");
        return true;
    }();
    (void)registered;
}

// Must be called from inside a callback, because the current id is only set while an event is
// being dispatched.
std::string WithId(std::string text) {
    return text + " #" + std::to_string(UiPointer::CurrentId());
}

} // namespace

void PointerLog::OnUiPress(bool down) { calls.push_back(WithId(down ? "press down" : "press up")); }
void PointerLog::OnUiClick() { calls.push_back(WithId("click")); }
void PointerLog::OnUiHover(bool over) { calls.push_back(WithId(over ? "enter" : "exit")); }
void PointerLog::OnUiDrag(Vector2 delta) {
    // The casts cut fractions off, so a delta of 20.9 is logged as 20.
    calls.push_back(WithId("drag " + std::to_string(static_cast<int>(delta.x)) + "," +
                           std::to_string(static_cast<int>(delta.y))));
}

// The comma expression registers the types before the first object exists. The members rely on
// being declared in the order world, scene, rootObject, root, since each is made from the one
// before.
UiTest::UiTest()
    : scene((RegisterOnce(), world.Scenes().CreateScene("Ui"))),
      rootObject(scene.CreateObject("Root")),
      root(rootObject.Add<UiRoot>()) {
    root.UpdateSize(kPixelWidth, kPixelHeight);
}

Widget& UiTest::AddWidget(const std::string& name, float x, float y, int width, int height, int depth,
                          SceneObject* parent) {
    SceneObject& object = (parent ? *parent : rootObject).CreateChild(name);
    object.GetTransform().SetLocalPosition({x, y, 0.0f});
    Widget& widget = object.Add<Widget>();
    widget.SetWidth(width);
    widget.SetHeight(height);
    widget.SetDepth(depth);
    return widget;
}

PointerLog& UiTest::AddButton(const std::string& name, float x, float y, int width, int height, int depth,
                              SceneObject* parent) {
    Widget& widget = AddWidget(name, x, y, width, height, depth, parent);
    widget.Object().Add<UiHitArea>();
    return widget.Object().Add<PointerLog>();
}

} // namespace platform::testing
