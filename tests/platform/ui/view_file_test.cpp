// A view as the screens author it: a data file of UI components, instantiated under the root.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/data_file_error.h"
#include "platform/data/data_files.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "ui_fixture.h"

namespace platform::testing {
namespace {

// The ids are references within the file: Back ties its four edges to object 1, the panel.
// "relative" 1 means the target's right or top edge, and leaving it out means the left or bottom
// one.
constexpr const char* kView = R"({"format": 1, "prefab":
  {"id": 1, "name": "TestView", "components": [{"type": "Panel", "width": 400, "height": 300, "alpha": 0.5, "clipping": true}],
   "children": [
     {"id": 2, "name": "Back", "components": [
        {"type": "Sprite", "spriteName": "button", "depth": 1,
         "leftAnchor": {"target": {"object": 1}, "offset": 10},
         "rightAnchor": {"target": {"object": 1}, "relative": 1, "offset": -10},
         "bottomAnchor": {"target": {"object": 1}, "offset": 20},
         "topAnchor": {"target": {"object": 1}, "relative": 1, "offset": -20}},
        {"type": "UiHitArea"}]},
     {"id": 3, "name": "Title", "components": [
        {"type": "Label", "text": "Hello", "fontSize": 50, "overflow": "Shrink", "horizontal": "Left"}]}]}})";

class ViewFileTest : public UiTest {
public:
    // Parses the text as if it stood at this path, which is the one the error tests expect to find
    // in the message.
    std::shared_ptr<Asset> Read(const std::string& text) {
        return ReadResourceText(resources, "assets/UI/TestView/TestView.json", text);
    }
    Resources resources{std::filesystem::temp_directory_path()};
};

TEST_F(ViewFileTest, AuthoredFieldsAndAnchorsSurviveInstantiation) {
    // Read returns a plain Asset, so the cast gives null if the text was taken for another kind;
    // the assertion stops the test before that is dereferenced.
    auto prefab = std::dynamic_pointer_cast<Prefab>(Read(kView));
    ASSERT_NE(prefab, nullptr);
    SceneObject& view = world.Instantiate(prefab->Root(), &rootObject);

    const Panel& panel = *view.Get<Panel>();
    EXPECT_TRUE(panel.clipping);
    EXPECT_EQ(panel.Alpha(), 0.5f);
    const Sprite& back = *view.FindChild("Back")->Get<Sprite>();
    EXPECT_EQ(back.spriteName, "button");
    // In the file the target is object 1. After instantiation it must be the new view and not the
    // prefab's own object, or every copy would follow the prefab.
    EXPECT_EQ(back.Anchor(AnchorEdge::Left).target.Get(), &view) << "the copy anchors to the copy";
    // The panel spans -200 to 200 by -150 to 150. Insets of 10 and 20 leave -190 to 190 by -130 to
    // 130, which as position and size is {-190, -130, 380, 260}.
    EXPECT_EQ(back.UiRect(), (Rect{-190, -130, 380, 260}));
    // Back sets no alpha of its own in the file; the 0.5 comes from the panel above it.
    EXPECT_FLOAT_EQ(back.FinalAlpha(), 0.5f);
    const Label& title = *view.FindChild("Title")->Get<Label>();
    EXPECT_EQ(title.Text(), "Hello");
    EXPECT_EQ(title.overflow, LabelOverflow::Shrink);
    EXPECT_EQ(title.horizontal, HorizontalAlign::Left);
}

TEST_F(ViewFileTest, BadFieldsNameTheFileAndThePlace) {
    std::string text = kView;
    // 14 is the length of the text being replaced. It must match kView to the character: otherwise
    // find returns npos and replace throws std::out_of_range outside the try block.
    text.replace(text.find("\"fontSize\": 50"), 14, "\"fontSize\": \"big\"");
    try {
        Read(text);
        FAIL() << "no error";
    } catch (const DataFileError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("assets/UI/TestView/TestView.json"), std::string::npos) << what;
        EXPECT_NE(what.find("fontSize"), std::string::npos) << what;
    }
}

TEST_F(ViewFileTest, UnknownSpriteNamesAreErrorsAtTheirPlace) {
    std::string text = kView;
    // The value is still a string, so its type is right and only the name is unknown. Reading the
    // file already reports that, before anything is instantiated or drawn.
    text.replace(text.find("\"spriteName\": \"button\""), 22, "\"spriteName\": \"buton\"");
    try {
        Read(text);
        FAIL() << "no error";
    } catch (const DataFileError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("assets/UI/TestView/TestView.json"), std::string::npos) << what;
        EXPECT_NE(what.find("spriteName"), std::string::npos) << what;
        EXPECT_NE(what.find("unknown sprite \"buton\""), std::string::npos) << what;
    }
}

} // namespace
} // namespace platform::testing
