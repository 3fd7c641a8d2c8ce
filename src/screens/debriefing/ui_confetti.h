#pragma once
// The win's confetti, drawn with the screens: flat pieces that burst up from the bottom edge,
// flutter (their width swings as if they turned over) and fall out of sight. It lives in the
// screens' layer so that it lies above the win screen's darkening, not under it.
#include <vector>

#include "platform/math/random.h"
#include "platform/math/vector2.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class UiConfetti : public UIElement {
public:
    // Authored.
    int count = 70;
    float duration = 3.0f;   // seconds until the last pieces are gone
    float gravity = 1400.0f; // UI units per second squared
    platform::Vector2 pieceSize{22.0f, 34.0f};

    // Starts a new burst from the bottom edge (restarts one under way).
    void Play();
    void Stop();
    bool IsPlaying() const { return _time < duration && _isPlaying; }
    const std::vector<platform::Sprite*>& Pieces() const { return _sprites; }

protected:
    void OnFrame() override;

private:
    struct Piece {
        platform::Vector2 position;
        platform::Vector2 velocity;
        float flip = 0.0f;       // phase of the turn-over
        float flipSpeed = 0.0f;  // radians per second
        float sway = 0.0f;       // phase of the side-to-side drift
    };
    void MakePieces();
    void Step(float aDeltaTime);

    std::vector<Piece> _pieces;
    std::vector<platform::Sprite*> _sprites;
    // Its own sequence: the win's decoration must not move the game's shared random source.
    platform::Random _random{20240613u};
    float _time = 0.0f;
    bool _isPlaying = false;
};

} // namespace Corvane
