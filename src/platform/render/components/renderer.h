#pragma once
// The base of every component that puts something on screen. The scene renderer asks each
// active and enabled one for its draws and its world bounds, and keeps its visibility state.
#include <optional>

#include "platform/math/bounds.h"
#include "platform/render/device.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace platform {

class Renderer : public Component {
public:
    // True after a frame in which its bounds touched the view of an enabled camera that draws
    // its layer. Starts false, and drops to false silently when disabled or deactivated.
    bool IsVisible() const { return visible_; }
    // The object's layer.
    int Layer() const;

    // World-space box around what it draws; none when it draws nothing now.
    virtual std::optional<Bounds> WorldBounds(RenderDevice& device) const = 0;
    // Appends this frame's draws.
    virtual void Collect(RenderDevice& device, DrawList& draws) const = 0;

protected:
    // Derived classes that override it call this one.
    void OnDisabled() override;

private:
    friend class SceneRenderer;
    bool visible_ = false;
};

} // namespace platform
