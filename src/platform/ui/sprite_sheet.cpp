/*
 * Builds named sheets of shapes, either from validated JSON or from a list in code, and looks
 * sheets and shapes up by name. Loading runs from FromJson through ReadShape to NumberAt; the JSON
 * path grows along the way, so the exception thrown at the first bad value says where it is, and
 * no partial sheet results. Register fills one process-wide table that Named and AnyHas read, with
 * the built-in sheet consulted beside it. One table of kind names serves both parsing and
 * ShapeKindName.
 */
#include "platform/ui/sprite_sheet.h"

#include <array>
#include <map>
#include <utility>

#include "platform/data/data_file_error.h"

namespace platform {
namespace {

// A new kind needs a row here and a larger count. A count above the number of rows still compiles
// and leaves pairs of Rect with an empty name, which an empty "kind" string would then match.
constexpr std::array<std::pair<ShapeKind, std::string_view>, 14> kKinds{{
    {ShapeKind::Rect, "Rect"},
    {ShapeKind::RoundedRect, "RoundedRect"},
    {ShapeKind::SlicedRect, "SlicedRect"},
    {ShapeKind::Circle, "Circle"},
    {ShapeKind::Ring, "Ring"},
    {ShapeKind::Arrow, "Arrow"},
    {ShapeKind::Star, "Star"},
    {ShapeKind::Coin, "Coin"},
    {ShapeKind::Hand, "Hand"},
    {ShapeKind::Face, "Face"},
    {ShapeKind::Speaker, "Speaker"},
    {ShapeKind::Phone, "Phone"},
    {ShapeKind::Cross, "Cross"},
    {ShapeKind::Gear, "Gear"},
}};

// The function-local static is built on first use, so registering during static initialisation
// works too. The transparent std::less<> lets find take a string_view without making a
// std::string.
std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>>& Registered() {
    static std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets;
    return sheets;
}

// Only an absent key gives the fallback; a key that is present but null is not a number and
// throws.
float NumberAt(const Json& shape, const char* key, float fallback, const std::string& file, const std::string& path) {
    if (!shape.contains(key)) return fallback;
    const Json& value = shape[key];
    if (!value.is_number()) throw DataFileError(file, path + "/" + key, "expected a number");
    return value.get<float>();
}

SpriteShape ReadShape(const Json& json, const std::string& file, const std::string& path) {
    if (!json.is_object()) throw DataFileError(file, path, "expected an object");
    // Any other key is an error, so a misspelt field is reported instead of silently keeping its
    // default. "mood" and "on" are not in the list, so only shapes made in code can set them.
    static const std::array<std::string_view, 6> known{"name", "kind", "radius", "thickness", "points", "rotation"};
    for (const auto& [key, value] : json.items()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || key == k;
        if (!ok) throw DataFileError(file, path + "/" + key, "unknown field");
    }
    SpriteShape shape;
    // The tests run left to right: the type is known to be a string before get<std::string> is
    // called, so a wrong type ends in a DataFileError and not in the JSON library's own exception.
    if (!json.contains("name") || !json["name"].is_string() || json["name"].get<std::string>().empty())
        throw DataFileError(file, path + "/name", "expected a non-empty name");
    shape.name = json["name"].get<std::string>();
    if (json.contains("kind")) {
        if (!json["kind"].is_string()) throw DataFileError(file, path + "/kind", "expected a shape kind name");
        const std::string kind = json["kind"].get<std::string>();
        bool found = false;
        // The match is exact and case-sensitive: "Rect" is found, "rect" ends in the error below.
        for (const auto& [value, name] : kKinds)
            if (name == kind) shape.kind = value, found = true;
        if (!found) throw DataFileError(file, path + "/kind", "unknown shape kind \"" + kind + "\"");
    }
    // The fallbacks are the defaults the new shape already holds, so a Ring without "thickness"
    // keeps 0.25.
    shape.radius = NumberAt(json, "radius", shape.radius, file, path);
    shape.thickness = NumberAt(json, "thickness", shape.thickness, file, path);
    shape.rotation = NumberAt(json, "rotation", shape.rotation, file, path);
    if (json.contains("points")) {
        // The number must be written as an integer: 5 passes, while 5.0 is parsed as floating
        // point and refused.
        if (!json["points"].is_number_integer() || json["points"].get<int>() < 3)
            throw DataFileError(file, path + "/points", "expected a whole number of at least 3");
        shape.points = json["points"].get<int>();
    }
    return shape;
}

} // namespace

SpriteSheet::SpriteSheet(std::string name, std::vector<SpriteShape> shapes)
    : name_(std::move(name)), shapes_(std::move(shapes)) {}

// The first match wins. The pointer aims into this sheet's own vector, so it must not outlive the
// sheet.
const SpriteShape* SpriteSheet::Find(std::string_view sprite) const {
    for (const SpriteShape& shape : shapes_)
        if (shape.name == sprite) return &shape;
    return nullptr;
}

SpriteSheet SpriteSheet::FromJson(const Json& json, const std::string& file) {
    if (!json.is_object()) throw DataFileError(file, "", "expected an object with name and shapes");
    if (!json.contains("name") || !json["name"].is_string())
        throw DataFileError(file, "/name", "expected the sheet's name");
    if (!json.contains("shapes") || !json["shapes"].is_array())
        throw DataFileError(file, "/shapes", "expected an array of shapes");
    std::vector<SpriteShape> shapes;
    const Json& list = json["shapes"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = "/shapes/" + std::to_string(i);
        SpriteShape shape = ReadShape(list[i], file, path);
        // Find would never reach a second shape of the same name, so duplicates are refused here.
        // The later one is blamed: "coin" at indexes 0 and 3 gives the path /shapes/3/name. Sheets
        // made through the constructor do not get this check.
        for (const SpriteShape& earlier : shapes)
            if (earlier.name == shape.name)
                throw DataFileError(file, path + "/name", "sprite \"" + shape.name + "\" is already on this sheet");
        shapes.push_back(std::move(shape));
    }
    return SpriteSheet(json["name"].get<std::string>(), std::move(shapes));
}

const SpriteSheet& SpriteSheet::Builtin() {
    // The lambda runs once, on the first call, and the references handed out stay valid until
    // static destruction.
    static const SpriteSheet sheet = [] {
        std::vector<SpriteShape> shapes;
        shapes.push_back({"rect", ShapeKind::Rect});
        shapes.push_back({"rounded", ShapeKind::RoundedRect, 0.25f});
        shapes.push_back({"sliced", ShapeKind::SlicedRect, 24.0f});
        shapes.push_back({"circle", ShapeKind::Circle});
        // Positional values follow the member order name, kind, radius, thickness, so the 0.0f
        // only fills radius to reach thickness. Reordering SpriteShape's members would change what
        // these rows mean.
        shapes.push_back({"ring", ShapeKind::Ring, 0.0f, 0.25f});
        shapes.push_back({"arrow", ShapeKind::Arrow});
        shapes.push_back({"star", ShapeKind::Star});
        shapes.push_back({"coin", ShapeKind::Coin});
        shapes.push_back({"hand", ShapeKind::Hand});
        shapes.push_back({"button", ShapeKind::SlicedRect, 24.0f});
        shapes.push_back({"panel", ShapeKind::SlicedRect, 40.0f});
        // The settings' icons and the rating smileys.
        shapes.push_back({.name = "speaker", .kind = ShapeKind::Speaker});
        shapes.push_back({.name = "speaker_off", .kind = ShapeKind::Speaker, .on = false});
        shapes.push_back({.name = "vibro", .kind = ShapeKind::Phone});
        shapes.push_back({.name = "vibro_off", .kind = ShapeKind::Phone, .on = false});
        shapes.push_back({.name = "cross", .kind = ShapeKind::Cross});
        shapes.push_back({.name = "gear", .kind = ShapeKind::Gear});
        shapes.push_back({.name = "face_sad", .kind = ShapeKind::Face, .mood = -1.0f});
        shapes.push_back({.name = "face_meh", .kind = ShapeKind::Face, .mood = 0.0f});
        shapes.push_back({.name = "face_smile", .kind = ShapeKind::Face, .mood = 1.0f});
        shapes.push_back({.name = "face_happy", .kind = ShapeKind::Face, .mood = 1.5f});
        shapes.push_back({.name = "face_love", .kind = ShapeKind::Face, .mood = 2.0f});
        return SpriteSheet("Shapes", std::move(shapes));
    }();
    return sheet;
}

void SpriteSheet::Register(std::shared_ptr<const SpriteSheet> sheet) {
    if (!sheet) return;
    // std::move is only a cast here; the pointer is emptied inside the assignment, after Name()
    // has supplied the key. Replacing a sheet drops the table's share of the earlier one, so raw
    // pointers got from Named stay valid only while another owner keeps it.
    Registered()[sheet->Name()] = std::move(sheet);
}

const SpriteSheet* SpriteSheet::Named(std::string_view name) {
    auto& sheets = Registered();
    // Registered sheets come first, so one registered as "Shapes" hides the built-in sheet from
    // this lookup, though Builtin() still returns the original.
    if (auto it = sheets.find(name); it != sheets.end()) return it->second.get();
    if (name.empty() || name == Builtin().Name()) return &Builtin();
    return nullptr;
}

bool SpriteSheet::AnyHas(std::string_view sprite) {
    if (Builtin().Find(sprite)) return true;
    for (const auto& [name, sheet] : Registered())
        if (sheet->Find(sprite)) return true;
    return false;
}

// A value with no row in the table gives "?". The view refers to string literals, so it can be
// kept.
std::string_view ShapeKindName(ShapeKind kind) {
    for (const auto& [value, name] : kKinds)
        if (value == kind) return name;
    return "?";
}

} // namespace platform
