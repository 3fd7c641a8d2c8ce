// Rich text drawn offscreen: each run in its colour, weight, slant and size, laid out as a
// plain label lays out the same words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "offscreen_fixture.h"
#include "platform/render/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_label.h"
#include "platform/ui/widget.h"

namespace platform::testing {
namespace {

struct Ink {
    int count = 0;            // lit pixels
    long coverage = 0;        // the channels of every pixel, summed
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
    int strongest = 0;        // the brightest channel sum
    Pixel brightest;
    int Width() const { return right - left + 1; }
    int Height() const { return top - bottom + 1; }
};

class RichLabelTest : public OffscreenTest {
protected:
    // A label filling the 64 x 96 target at one pixel a unit, drawn over black.
    Image Draw(Label& label, const std::string& text, LabelOverflow overflow = LabelOverflow::Overflow) {
        if (auto* rich = dynamic_cast<RichLabel*>(&label)) rich->SetText(text);
        else label.SetText(text);
        label.SetFontSize(14);
        label.SetWidth(kWidth);
        label.SetHeight(kHeight);
        label.overflow = overflow;
        Canvas canvas;
        canvas.FillRect({0, 0, kWidth, kHeight}, Color::black);
        label.Paint({canvas, Rect{0, 0, kWidth, kHeight}, 1.0f, 1.0f});
        Device().DrawCanvas(canvas);
        return Read();
    }
    Image DrawRich(const std::string& text, LabelOverflow overflow = LabelOverflow::Overflow) {
        RichLabel label;
        return Draw(label, text, overflow);
    }
    Image DrawPlain(const std::string& text, LabelOverflow overflow = LabelOverflow::Overflow) {
        Label label;
        return Draw(label, text, overflow);
    }

    static Ink Measure(const Image& image) {
        Ink ink;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Pixel p = image.At(x, y);
                const int sum = p.r + p.g + p.b;
                ink.coverage += sum;
                if (sum < 96) continue;
                ++ink.count;
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.bottom = std::min(ink.bottom, y), ink.top = std::max(ink.top, y);
            }
        }
        return ink;
    }

    // Pixels of a that are not b's (white text) tinted by tint.
    static int Differing(const Image& a, const Image& b, Pixel tint = {255, 255, 255, 255}) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const Pixel p = a.At(x, y), q = b.At(x, y);
                const auto tinted = [&](int channel, int by) { return std::abs(channel - q.r * by / 255); };
                if (tinted(p.r, tint.r) + tinted(p.g, tint.g) + tinted(p.b, tint.b) > 6) ++n;
            }
        return n;
    }
};

TEST_F(RichLabelTest, RunsDrawInTheirLookAndBrokenTagsFollowTheReadingRule) {
    enum class Check { SamePixels, MoreInk, Taller, Wider, Colour };
    struct Case {
        const char* markup;
        const char* plain;  // drawn by a plain Label to compare with
        Check check;
        Pixel colour{};
    };
    const Case cases[] = {
        {"<color=#ff0000>HHH</color>", "HHH", Check::Colour, {255, 0, 0, 255}},
        {"<color=#00ff00>مرحبا</color>", "مرحبا", Check::Colour, {0, 255, 0, 255}},
        {"<color=#0000ff>नमस्ते</color>", "नमस्ते", Check::Colour, {0, 0, 255, 255}},
        {"<b>HHH</b>", "HHH", Check::MoreInk},
        {"<b>你好</b>", "你好", Check::MoreInk},
        {"<size=28>HHH</size>", "HHH", Check::Taller},
        {"<i>lll</i>", "lll", Check::Wider},
        // No tags, and tags that change nothing: the plain label's pixels.
        {"HHH", "HHH", Check::SamePixels},
        {"</b>HHH</i>", "HHH", Check::SamePixels},
        // Unknown tags and bad values are drawn as the text they are.
        {"<color=red>H", "<color=red>H", Check::SamePixels},
        {"<u>H</u", "<u>H</u", Check::SamePixels},
        // An unclosed tag lasts to the end.
        {"<b>HHH", "HHH", Check::MoreInk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const Image rich = DrawRich(c.markup);
        const Image plain = DrawPlain(c.plain);
        const Ink r = Measure(rich), p = Measure(plain);
        ASSERT_GT(p.count, 0);
        switch (c.check) {
        case Check::SamePixels: EXPECT_EQ(Differing(rich, plain), 0); break;
        case Check::MoreInk:
            EXPECT_GT(r.coverage, p.coverage * 6 / 5) << r.coverage << " vs " << p.coverage;
            EXPECT_GE(r.count, p.count);
            break;
        case Check::Taller: EXPECT_GT(r.Height(), p.Height() * 3 / 2) << r.Height() << " vs " << p.Height(); break;
        case Check::Wider:
            EXPECT_GE(r.Width(), p.Width() + 2) << r.Width() << " vs " << p.Width();
            EXPECT_EQ(r.Height(), p.Height());
            break;
        case Check::Colour: EXPECT_EQ(Differing(rich, plain, c.colour), 0); break;
        }
    }
}

TEST_F(RichLabelTest, RunsWrapAndAlignAsThePlainLabel) {
    // Wrapped over several lines in the 64-pixel width, centred, and shrunk to fit.
    const std::string words = "one two three four five six seven eight nine ten eleven twelve";
    for (LabelOverflow overflow : {LabelOverflow::Wrap, LabelOverflow::Shrink}) {
        SCOPED_TRACE(static_cast<int>(overflow));
        const Image plain = DrawPlain(words, overflow);
        EXPECT_EQ(Differing(DrawRich("<color=#ffffff>" + words + "</color>", overflow), plain), 0);
        // A bold word takes more room, so the lines break elsewhere but stay inside the width.
        const Ink bold = Measure(DrawRich("one <b>two three</b> four five six seven eight", overflow));
        EXPECT_GE(bold.left, 0);
        EXPECT_LT(bold.right, kWidth);
        EXPECT_GT(bold.Height(), 30) << "several lines";
    }
}

} // namespace
} // namespace platform::testing
