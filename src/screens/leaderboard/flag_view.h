#pragma once
// A country flag drawn from plain shapes: stripes, a cross or an emblem on a field, as the
// flag looks asset describes each flag by name.
#include <string>
#include <vector>

#include "platform/data/asset_ref.h"
#include "platform/math/color.h"
#include "platform/scene/asset.h"
#include "platform/scene/handle.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

enum class FlagLayout { Horizontal, Vertical, Cross, Emblem };

struct FlagLook {
    std::string name;
    FlagLayout layout = FlagLayout::Horizontal;
    // Stripes top to bottom or left to right; a cross: field, cross; an emblem: field, emblem.
    std::vector<platform::Color> colors;
    // A cross's upright, as a share of the width from the left; an emblem's shape.
    float crossAt = 0.5f;
    platform::SpriteName emblem = "circle";
    float emblemSize = 0.6f;  // of the flag's height
};

class FlagLooks : public platform::Asset {
public:
    std::vector<FlagLook> flags;
    const FlagLook* Find(const std::string& aName) const;
};

class FlagView : public UIElement {
public:
    // Authored.
    platform::AssetRef<FlagLooks> looks;
    std::vector<platform::Handle<platform::Sprite>> stripes;  // three
    platform::Handle<platform::Sprite> barH;
    platform::Handle<platform::Sprite> barV;
    platform::Handle<platform::Sprite> emblem;
    int width = 84;
    int height = 56;

    // An unknown or empty name shows a plain grey flag.
    void SetFlag(const std::string& aName);
    const std::string& Flag() const { return _flag; }

private:
    std::string _flag;
};

} // namespace Corvane
