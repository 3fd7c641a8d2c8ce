// Label sizing: shrinking to fit is the one overflow mode that changes what is drawn.
#include <gtest/gtest.h>

#include "platform/ui/label.h"

namespace platform {
namespace {

// Every case uses the same 200 x 60 box and a font size of 40, and the long caption is repeated in
// three overflow modes, so only the mode can explain a smaller size.
TEST(LabelTest, ShrinkMakesTheFontSmallerOnlyWhenTheTextDoesNotFit) {
    struct Case {
        const char* text;
        LabelOverflow overflow;
        bool smaller;
    };
    const Case cases[] = {
        {"OK", LabelOverflow::Shrink, false},
        {"A rather long caption for a small button", LabelOverflow::Shrink, true},
        {"A rather long caption for a small button", LabelOverflow::Wrap, false},
        {"A rather long caption for a small button", LabelOverflow::Clip, false},
        {"", LabelOverflow::Shrink, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label label;
        label.SetText(c.text);
        label.overflow = c.overflow;
        label.SetFontSize(40.0f);
        label.SetWidth(200);
        label.SetHeight(60);
        const float fitted = label.FittedFontSize();
        if (c.smaller) {
            EXPECT_LT(fitted, 40.0f);
            // Shrinking must stop above zero, or the text would vanish.
            EXPECT_GT(fitted, 0.0f);
        } else {
            // Exact comparison is right here: a size that needs no change comes back as it was
            // set, for empty text too.
            EXPECT_EQ(fitted, 40.0f);
        }
    }
}

} // namespace
} // namespace platform
