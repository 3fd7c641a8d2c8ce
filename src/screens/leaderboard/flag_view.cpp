/*
 * Draws a named flag by arranging a fixed set of sprites. SetFlag finds the look, falls back to a
 * blank one, then lays out the stripes, the cross bars and the emblem in turn, hiding the sprites
 * that the layout does not use. Since each call sets the visibility of all of them, one view can
 * change from any flag to another.
 */
#include "screens/leaderboard/flag_view.h"

#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

// The first entry wins if a name is repeated. The pointer refers into the flags vector, so it must
// not be kept across changes to that vector.
const FlagLook* FlagLooks::Find(const std::string& aName) const {
    for (const FlagLook& look : flags)
        if (look.name == aName) return &look;
    return nullptr;
}

void FlagView::SetFlag(const std::string& aName) {
    _flag = aName;
    const FlagLook* look = looks ? looks->Find(aName) : nullptr;
    static const FlagLook kBlank{"", FlagLayout::Horizontal, {platform::Color{0.75f, 0.77f, 0.82f, 1.0f}}};
    // From here on there is at least one colour, which the size() - 1 in the next lambda relies
    // on.
    if (!look || look->colors.empty()) look = &kBlank;
    // An index past the end takes the last colour: a cross listing only its field colour is drawn
    // in that same colour.
    const auto colour = [&](std::size_t i) { return look->colors[std::min(i, look->colors.size() - 1)]; };
    const auto show = [](platform::Sprite* aSprite, bool aShown) {
        if (aSprite) aSprite->Object().SetActive(aShown);
    };
    const auto place = [](platform::Sprite* aSprite, float aX, float aY, float aW, float aH, platform::Color aColor) {
        if (!aSprite) return;
        aSprite->GetTransform().SetLocalPosition({aX, aY, 0.0f});
        aSprite->SetWidth(platform::RoundToInt(aW));
        aSprite->SetHeight(platform::RoundToInt(aH));
        aSprite->SetColor(aColor);
    };
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const bool striped = look->layout == FlagLayout::Horizontal || look->layout == FlagLayout::Vertical;
    // Striped flags use up to three colours. A cross or emblem uses one stripe, stretched over the
    // whole flag as its field.
    const std::size_t count = striped ? std::min<std::size_t>(look->colors.size(), 3) : 1;
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        platform::Sprite* stripe = stripes[i].Get();
        show(stripe, i < count);
        if (i >= count) continue;
        const float share = 1.0f / static_cast<float>(count);
        // Each stripe is placed by its centre. Three vertical stripes on a width of 84 are 28
        // apart, at -28, 0 and 28; horizontal ones start from the top. The extra 0.5 is added
        // before rounding to whole units.
        if (look->layout == FlagLayout::Vertical)
            place(stripe, -w / 2 + w * share * (static_cast<float>(i) + 0.5f), 0, w * share + 0.5f, h, colour(i));
        else
            place(stripe, 0, h / 2 - h * share * (static_cast<float>(i) + 0.5f), w, h * share + 0.5f, colour(i));
    }
    const bool cross = look->layout == FlagLayout::Cross;
    show(barH.Get(), cross);
    show(barV.Get(), cross);
    if (cross) {
        // Both bars share one thickness taken from the height: 56 * 0.22 = 12.32, rounded to 12.
        const float bar = h * 0.22f;
        place(barH.Get(), 0, 0, w, bar, colour(1));
        // A crossAt of 0.5 centres the upright; 0.25 on a width of 84 puts it at -42 + 21 = -21.
        place(barV.Get(), -w / 2 + w * look->crossAt, 0, bar, h, colour(1));
    }
    const bool hasEmblem = look->layout == FlagLayout::Emblem;
    show(emblem.Get(), hasEmblem);
    if (hasEmblem) {
        // The emblem is square and sized by height: 56 * 0.6 = 33.6, rounded to 34. It uses
        // crossAt for its horizontal position too.
        const float size = h * look->emblemSize;
        if (platform::Sprite* e = emblem.Get()) e->spriteName = look->emblem;
        place(emblem.Get(), -w / 2 + w * look->crossAt, 0, size, size, colour(1));
    }
}

} // namespace Corvane
