#pragma once
// The drawing tutorial of the first levels: after ShowDelay (the lobby covers the level for its
// first 3 s) it shows its first child, a guide of the stroke to draw with a caption, and the
// finger cursor; the first laid segment takes them away. From displayed level 6 on it hides
// itself at once, unless it teaches drawing in a later mechanic's first level (bubbles steered
// by a line come long after the drawing tutorial).
#include "platform/scene/component.h"

namespace Corvane {

class DrawHint : public platform::Component {
public:
    static constexpr int kLastLevelShown = 5;

    // Authored.
    float ShowDelay = 3.2f;
    bool AnyLevel = false;

    bool IsShowing() const { return _showing; }

protected:
    void OnFirstFrame() override;

private:
    void Show();
    void OnLineStartDraw();

    bool _showing = false;
    bool _done = false;
};

} // namespace Corvane
