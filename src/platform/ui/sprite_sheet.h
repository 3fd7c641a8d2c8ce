#pragma once
// Named shapes that sprites draw. There are no image files: a sheet describes each sprite as
// a drawn shape, so a view names "button" or "coin" and the sheet says what that looks like.
//
// A sheet file is JSON: {"name": "Main", "shapes": [{"name": "button", "kind": "SlicedRect",
// "radius": 24}, ...]}; kinds are the ShapeKind names below.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/json.h"

namespace platform {

enum class ShapeKind { Rect, RoundedRect, SlicedRect, Circle, Ring, Arrow, Star, Coin, Hand, Face, Speaker, Phone, Cross, Gear };

struct SpriteShape {
    std::string name;
    ShapeKind kind = ShapeKind::Rect;
    // RoundedRect: corner radius as a fraction of the shorter side. SlicedRect: in UI units,
    // so corners keep their size however the sprite is stretched.
    float radius = 0.0f;
    // Ring: the band's width as a fraction of the outer radius.
    float thickness = 0.25f;
    // Star: how many points.
    int points = 5;
    // Face: the mouth's mood, -1 a frown, 0 straight, 1 a smile, 2 an open grin.
    float mood = 0.0f;
    // Speaker and Phone: false draws them struck out.
    bool on = true;
    // Arrow and Hand: degrees counter-clockwise from pointing right (arrow) or up (hand).
    float rotation = 0.0f;
};

class SpriteSheet {
public:
    SpriteSheet(std::string name, std::vector<SpriteShape> shapes);

    const std::string& Name() const { return name_; }
    const SpriteShape* Find(std::string_view sprite) const;
    const std::vector<SpriteShape>& Shapes() const { return shapes_; }

    // Reads a sheet description. DataFileError naming the file and the JSON path of the bad
    // value ("assets/UI/Main.json: /shapes/2/kind: unknown shape kind \"Blob\"").
    static SpriteSheet FromJson(const Json& json, const std::string& file);

    // The sheet every sprite uses unless it names another: one shape of each kind under the
    // kind's lower-case name, plus "button" (sliced, radius 24) and "panel" (sliced, radius 40).
    static const SpriteSheet& Builtin();

    // Sheets by name for sprites to find; a later sheet of the same name replaces the earlier.
    static void Register(std::shared_ptr<const SpriteSheet> sheet);
    // The registered sheet, the built-in one for its own name or an empty name, else null.
    static const SpriteSheet* Named(std::string_view name);
    // Whether the built-in sheet or any registered one has a shape of this name.
    static bool AnyHas(std::string_view sprite);

private:
    std::string name_;
    std::vector<SpriteShape> shapes_;
};

std::string_view ShapeKindName(ShapeKind kind);

} // namespace platform
