#pragma once
// Watches the screen's pixel size and tells the views the UI's virtual width, height and scale
// whenever it changes, and once on the first frame. Runs after every per-frame hook.
#include "platform/flow/event.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_root.h"

namespace Corvane {

using ResizeScreenHandlerDelegate = platform::Event<platform::Vector2, float>;

class ResizeScreenHandler : public platform::Component {
public:
    ResizeScreenHandlerDelegate EventResized;

    // Authored: the reference UI size.
    int defaultScreenWidth = 828;
    int defaultScreenHeight = 1792;

    // Views subscribe their layout and then run it once themselves.
    template <class Handler>
    platform::Subscription OnResizeEvent(Handler aCallback) {
        return EventResized.Add(std::move(aCallback));
    }

    float Width() const { return _width; }
    float Height() const { return _height; }
    float Scale() const { return _scale; }

    // What the late per-frame hook does with the screen's size; a test passes its own.
    void Track(int aPixelWidth, int aPixelHeight);

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    platform::Transform* _t = nullptr;
    platform::UiRoot* _uiRoot = nullptr;
    int _prevWidth = -1;
    int _prevHeight = -1;
    float _width = 828.0f;
    float _height = 1792.0f;
    float _scale = 0.0f;
};

} // namespace Corvane
