// A drawing kit whose board, templates or masks cannot lay a stroke is refused where it is read,
// at the JSON path of the field; the shipped kit is read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "mechanics/drawing/drawing_types.h"
#include "platform/data/prefab.h"
#include "platform/log/capture.h"

namespace {

// Writes small prefab files into the test's assets, loads them through the resource loader and
// compares the logged error with the expected file, JSON path and reason. A refused prefab loads
// as null. Each test ends by loading a valid file, which shows that the refusals come from the
// broken fields and not from the surrounding JSON.
class DrawDataTest : public game_test::GameFixture {
protected:
    DrawDataTest() {
        // Comes before any load, since the prefabs name their components by type.
        Corvane::RegisterDrawingTypes();
        assets.Write("T/Segment.json", R"({"format": 1, "prefab": {"id": 1, "name": "Segment", "components": [
            {"type": "DrawPoint", "Face": {"object": 2, "component": "Transform"}, "Body": {"object": 2, "component": "Transform"}}],
            "children": [{"id": 2, "name": "Face"}]}})");
        // Has no DrawPoint on its root, unlike Segment, so it serves as the unusable template.
        assets.Write("T/Plain.json", R"({"format": 1, "prefab": {"id": 1, "name": "Plain"}})");
    }

    // The kit: a board (layer 8, a DrawPlane unless told) and a DrawController with `fields`.
    std::string Kit(const std::string& fields, const std::string& board = R"({"type": "DrawPlane"})") {
        // The fields follow a comma, so they must be non-empty and carry no comma at either end.
        // The controller is the root's first component, hence /prefab/components/0 in the expected
        // paths; an empty board string leaves the board without components.
        return R"({"format": 1, "prefab": {"id": 1, "name": "Kit", "components": [{"type": "DrawController", )" + fields +
               R"(}], "children": [{"id": 2, "name": "Board", "layer": 8, "components": [)" + board + "]}]}}";
    }
};

TEST_F(DrawDataTest, AKitThatCannotLayAStrokeIsADataFileError) {
    const std::string templates = R"("DrawPointBoxPrefab": "T/Segment", "DrawPointCirclePrefab": "T/Segment")";
    const std::string board = R"("DrawingBoard": {"object": 2, "component": "Transform"})";
    const std::string masks = R"("layerMaskDrawArea": [8], "layerMaskNonDraw": [9])";
    struct Case {
        std::string kit;
        const char* error;
    };
    // The kits with the [3] mask and with no masks also lack layerMaskNonDraw, yet the message
    // looked for concerns another field. In the overlap case, [8] and [8, 9] share layer 8.
    const Case cases[] = {
        {Kit(masks + ", " + templates), "/prefab/components/0/DrawingBoard: missing: the strokes need a board"},
        {Kit(masks + ", " + templates + ", " + board, ""), "/prefab/components/0/DrawingBoard: the board has no DrawPlane"},
        {Kit(R"("layerMaskDrawArea": [3], )" + templates + ", " + board),
         "/prefab/components/0/DrawingBoard: the board's layer 8 is not in layerMaskDrawArea"},
        {Kit(templates + ", " + board), "/prefab/components/0/layerMaskDrawArea: expected at least one layer"},
        {Kit(R"("layerMaskDrawArea": [8], "layerMaskNonDraw": [8, 9], )" + templates + ", " + board),
         "/prefab/components/0/layerMaskNonDraw: shares a layer with layerMaskDrawArea"},
        {Kit(masks + R"(, "DrawPointCirclePrefab": "T/Segment", )" + board),
         "/prefab/components/0/DrawPointBoxPrefab: missing: the strokes need their segment template"},
        {Kit(masks + R"(, "DrawPointBoxPrefab": "T/Plain", "DrawPointCirclePrefab": "T/Segment", )" + board),
         "/prefab/components/0/DrawPointBoxPrefab: the template's root has no DrawPoint"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A path of its own for each kit, T/Kit0 to T/Kit6, ties the expected message to exactly
        // one file.
        const std::string path = "T/Kit" + std::to_string(n++);
        assets.Write(path + ".json", c.kit);
        // Created before the load and anew for each case, so an earlier case's message cannot
        // satisfy this one.
        platform::console::LogCapture log;
        EXPECT_EQ(resources.Load<platform::Prefab>(path), nullptr) << path;
        // Other errors may be logged too; one has to contain the full text, such as
        // "assets/T/Kit0.json: /prefab/components/0/DrawingBoard: missing".
        EXPECT_THAT(log.Messages(platform::LogKind::Error), testing::Contains(testing::HasSubstr("assets/" + path + ".json: " + c.error)))
            << path;
    }
    assets.Write("T/Good.json", Kit(masks + ", " + templates + ", " + board));
    EXPECT_NE(resources.Load<platform::Prefab>("T/Good"), nullptr);
}

TEST_F(DrawDataTest, ALeverPinThatCannotTakeOrTurnAStrokeIsADataFileError) {
    struct Case {
        const char* fields;
        const char* error;
    };
    // Zero is itself refused for Reach, as the limit is exclusive; the mass case tries a negative
    // value.
    const Case cases[] = {
        {R"("Reach": 0)", "/prefab/components/0/Reach: expected a distance above 0"},
        {R"("MassPerSegment": -1)", "/prefab/components/0/MassPerSegment: expected a mass above 0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = "T/Pin" + std::to_string(n++);
        assets.Write(path + ".json", std::string(R"({"format": 1, "prefab": {"id": 1, "name": "Pin", "components": [{"type": "DrawPivot", )") +
                                         c.fields + "}]}}");
        platform::console::LogCapture log;
        EXPECT_EQ(resources.Load<platform::Prefab>(path), nullptr) << path;
        EXPECT_THAT(log.Messages(platform::LogKind::Error), testing::Contains(testing::HasSubstr("assets/" + path + ".json: " + c.error)))
            << path;
    }
    // Sets neither field, so the defaults of Reach and MassPerSegment have to pass the same
    // checks.
    assets.Write("T/GoodPin.json", R"({"format": 1, "prefab": {"id": 1, "name": "Pin", "components": [{"type": "DrawPivot"}]}})");
    EXPECT_NE(resources.Load<platform::Prefab>("T/GoodPin"), nullptr);
}

} // namespace
