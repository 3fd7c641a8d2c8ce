// Sprite sheet descriptions: what a file may say and the errors for what it may not.
#include <gtest/gtest.h>

#include "platform/data/data_file_error.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_sheet.h"

namespace platform {
namespace {

// Only the name is given for "plain", so its kind falls back to Rect. A name that isn't in the
// sheet gives null and not an error.
TEST(SpriteSheetTest, ReadsShapesWithDefaultsForWhatIsLeftOut) {
    const Json json = Json::parse(R"({"name": "Main", "shapes": [
        {"name": "button", "kind": "SlicedRect", "radius": 24},
        {"name": "badge", "kind": "Star", "points": 6},
        {"name": "plain"}]})");
    const SpriteSheet sheet = SpriteSheet::FromJson(json, "assets/UI/Main.json");
    ASSERT_NE(sheet.Find("button"), nullptr);
    EXPECT_EQ(sheet.Find("button")->kind, ShapeKind::SlicedRect);
    EXPECT_EQ(sheet.Find("button")->radius, 24.0f);
    EXPECT_EQ(sheet.Find("badge")->points, 6);
    EXPECT_EQ(sheet.Find("plain")->kind, ShapeKind::Rect);
    EXPECT_EQ(sheet.Find("missing"), nullptr);
}

// Each case holds one fault. The path leads to the faulty value with array indexes from 0, so the
// second shape's kind is /shapes/1/kind; it is empty when the root itself is wrong. A repeated
// name is reported at the later shape. The message only has to contain the given fragment.
TEST(SpriteSheetTest, BadFilesNameTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {R"([])", "", "expected an object"},
        {R"({"shapes": []})", "/name", "name"},
        {R"({"name": "M"})", "/shapes", "array"},
        {R"({"name": "M", "shapes": [{"kind": "Rect"}]})", "/shapes/0/name", "non-empty name"},
        {R"({"name": "M", "shapes": [{"name": "a"}, {"name": "b", "kind": "Blob"}]})", "/shapes/1/kind", "Blob"},
        {R"({"name": "M", "shapes": [{"name": "a", "radius": "big"}]})", "/shapes/0/radius", "number"},
        {R"({"name": "M", "shapes": [{"name": "a", "points": 2}]})", "/shapes/0/points", "at least 3"},
        {R"({"name": "M", "shapes": [{"name": "a", "colour": 1}]})", "/shapes/0/colour", "unknown field"},
        {R"({"name": "M", "shapes": [{"name": "a"}, {"name": "a"}]})", "/shapes/1/name", "already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            SpriteSheet::FromJson(Json::parse(c.json), "assets/UI/Bad.json");
            // ADD_FAILURE doesn't return from the test as FAIL would, so the remaining cases still
            // run.
            ADD_FAILURE() << "no error";
        } catch (const DataFileError& error) {
            const DataIssue& issue = error.Issues().front();
            EXPECT_EQ(issue.file, "assets/UI/Bad.json");
            EXPECT_EQ(issue.path, c.path);
            EXPECT_NE(issue.message.find(c.message), std::string::npos) << issue.message;
        }
    }
}

TEST(SpriteSheetTest, SpritesFindTheirSheetByName) {
    Sprite sprite;
    sprite.spriteName = "coin";
    ASSERT_NE(sprite.Shape(), nullptr) << "the built-in sheet has every kind";
    EXPECT_EQ(sprite.Shape()->kind, ShapeKind::Coin);

    // The sheet is looked up by name when Shape() is called. The same sprite gives null now and
    // finds its shape once the sheet is registered, without being set again.
    sprite.sheet = "Levels";
    EXPECT_EQ(sprite.Shape(), nullptr) << "not registered yet";
    // "coin" is a Circle here but a Coin in the built-in sheet, so the kind checked below shows
    // which sheet answered.
    SpriteSheet::Register(std::make_shared<SpriteSheet>(
        "Levels", std::vector<SpriteShape>{{"coin", ShapeKind::Circle}}));
    ASSERT_NE(sprite.Shape(), nullptr);
    EXPECT_EQ(sprite.Shape()->kind, ShapeKind::Circle);

    // Fill amounts above 1 are clamped to 1.
    sprite.SetFillAmount(1.5f);
    EXPECT_EQ(sprite.FillAmount(), 1.0f);
}

} // namespace
} // namespace platform
