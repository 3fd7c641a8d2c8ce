#pragma once
// The top of a UI tree: a fixed active height in UI units, a width from the screen's aspect,
// the origin at the screen centre. Widgets under it are laid out and drawn in its space.
#include "platform/math/rect.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_space.h"

namespace platform {

class UiRoot : public Component {
public:
    static constexpr int kDefaultActiveHeight = 1792;

    int ActiveHeight() const { return activeHeight_; }
    void SetActiveHeight(int height);  // > 0, else std::invalid_argument

    const UiSpace& Space() const { return space_; }
    Vector2 Size() const { return space_.size; }
    // The root's own rectangle in its space: centred on the origin.
    Rect UiRect() const;

    // Follows a pixel size; when the UI size changes every anchored widget under the root is
    // laid out again (inactive ones too). Returns whether the UI size changed.
    bool UpdateSize(int pixelWidth, int pixelHeight);
    // Lays out every anchored widget under the root, parents before children.
    void Layout();

protected:
    void OnCreated() override;

private:
    friend struct UiTypes;
    int activeHeight_ = kDefaultActiveHeight;
    UiSpace space_ = UiSpace::For(kDefaultActiveHeight, 828, kDefaultActiveHeight);
};

} // namespace platform
