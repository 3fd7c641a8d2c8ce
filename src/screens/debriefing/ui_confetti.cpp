/*
 * Simulates a burst of flat paper pieces and draws them with child sprites of this element. Play
 * builds the sprites on first use, throws the pieces up from below the bottom edge and starts the
 * clock; OnFrame then advances the simulation through Step until the duration runs out and Stop
 * hides the element. Piece state and sprites live in two lists matched by index.
 */
#include "screens/debriefing/ui_confetti.h"

#include <array>
#include <cmath>

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Corvane {
namespace {
const std::array<platform::Color, 5> kColors{
    platform::Color{1.0f, 0.78f, 0.16f, 1.0f}, platform::Color{0.31f, 0.43f, 0.96f, 1.0f},
    platform::Color{1.0f, 0.35f, 0.48f, 1.0f}, platform::Color{0.49f, 0.85f, 0.34f, 1.0f},
    platform::Color{0.31f, 0.71f, 0.96f, 1.0f}};
}

// Sprites are made once and reused by later bursts, so changing count after the first burst has no
// effect.
void UiConfetti::MakePieces() {
    if (!_sprites.empty()) return;
    platform::Widget* own = Widget();
    const int depth = own ? own->Depth() : 0;
    for (int i = 0; i < count; ++i) {
        platform::SceneObject& child = Object().CreateChild("Piece");
        auto& sprite = child.Add<platform::Sprite>();
        sprite.spriteName = "rect";
        // The five colours repeat along the index: piece 7 takes entry 7 % 5 = 2.
        sprite.SetColor(kColors[static_cast<std::size_t>(i) % kColors.size()]);
        sprite.SetDepth(depth);
        _sprites.push_back(&sprite);
    }
    _pieces.resize(_sprites.size());
}

// Launch speed comes from v = sqrt(2 * gravity * height): with gravity 1400, half height 896 and a
// factor of 2 it is 2240 units per second, before drag.
void UiConfetti::Play() {
    SetActive(true);
    MakePieces();
    platform::Widget* own = Widget();
    const float halfWidth = own ? static_cast<float>(own->Width()) * 0.5f : 414.0f;
    const float halfHeight = own ? static_cast<float>(own->Height()) * 0.5f : 896.0f;
    for (Piece& piece : _pieces) {
        piece.position = {_random.Range(-halfWidth, halfWidth), -halfHeight - pieceSize.y};
        // High enough to reach between half and most of the screen, leaning towards the middle.
        const float up = std::sqrt(2.0f * gravity * halfHeight * _random.Range(1.4f, 2.6f));
        // The opposite sign of x sends a piece inwards: one starting at -200 drifts right at 20 to
        // 120 units per second.
        piece.velocity = {-piece.position.x * _random.Range(0.1f, 0.6f), up};
        piece.flip = _random.Range(0.0f, 6.283f);
        piece.flipSpeed = _random.Range(6.0f, 14.0f);
        piece.sway = _random.Range(0.0f, 6.283f);
    }
    _time = 0.0f;
    _isPlaying = true;
    // A step of zero length puts the sprites at their new start at once, not where the last burst
    // left them.
    Step(0.0f);
}

void UiConfetti::Stop() {
    _isPlaying = false;
    SetActive(false);
}

void UiConfetti::OnFrame() {
    if (_isPlaying) Step(GetWorld()->GetTime().DeltaTime());
}

void UiConfetti::Step(float dt) {
    _time += dt;
    if (_time >= duration) {
        Stop();
        return;
    }
    // Air drag: a piece falls at a flutter, not like a stone.
    const float drag = 1.0f / (1.0f + 0.6f * dt);
    // Fades only over the last half second: with a duration of 3, alpha is 0.5 at 2.75 seconds.
    const float fade = std::min(1.0f, (duration - _time) / 0.5f);
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        Piece& piece = _pieces[i];
        piece.velocity.y -= gravity * dt;
        // The factor stays between 0 and 1 however long the frame, so drag slows a piece but
        // cannot reverse it.
        piece.velocity = piece.velocity * drag;
        piece.flip += piece.flipSpeed * dt;
        piece.sway += 3.0f * dt;
        piece.position = piece.position + piece.velocity * dt + platform::Vector2{std::sin(piece.sway) * 60.0f * dt, 0.0f};
        platform::Sprite* sprite = _sprites[i];
        // The cosine's size mimics a turning sheet; the extra 2 keeps a sliver visible when the
        // piece is edge-on.
        sprite->SetWidth(static_cast<int>(std::fabs(std::cos(piece.flip)) * pieceSize.x) + 2);
        sprite->SetHeight(static_cast<int>(pieceSize.y));
        sprite->SetAlpha(fade);
        sprite->GetTransform().SetLocalPosition({piece.position.x, piece.position.y, 0.0f});
    }
}

} // namespace Corvane
