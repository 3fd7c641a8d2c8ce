#pragma once
// TrueType text: one glyph atlas per font, measuring and laying out text in pixels. No GL here;
// a device uploads Atlas() once and draws the quads Layout() returns.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/render/image.h"

namespace platform {

class Font;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24.0f;  // pixel height of a line's em box
    Color color = Color::white;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;  // break lines at spaces to fit the box width
    float lineSpacing = 1.0f;
    const Font* font = nullptr;  // none: Font::Default()
};

struct GlyphQuad {
    Rect screen;  // pixels, bottom-left origin
    Rect uv;      // in Atlas()
};

class Font {
public:
    // Throws RenderError naming the file when it is missing or not a TrueType font.
    static std::shared_ptr<const Font> LoadFile(const std::string& path);
    // DejaVu Sans from the first of DefaultFontPaths() that exists, loaded once. Throws
    // RenderError listing the places it looked when none does.
    static const Font& Default();
    // $CORVANE_FONT first when set, then the usual system places.
    static std::vector<std::string> DefaultFontPaths();

    // Coverage in alpha, white in colour, rows bottom-up.
    const Image& Atlas() const { return atlas_; }
    const std::string& Path() const { return path_; }

    float LineHeight(float size) const;
    // The size of the laid-out text; wrapWidth breaks lines at spaces (infinity: only at '\n').
    Vector2 Measure(std::string_view utf8, float size,
                    float wrapWidth = std::numeric_limits<float>::infinity()) const;
    // Quads for the text placed in box by the style's alignment. Text that does not fit runs
    // over the box; clip it with the canvas when that matters.
    std::vector<GlyphQuad> Layout(std::string_view utf8, const Rect& box, const TextStyle& style) const;

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    struct Glyph {
        float advance = 0;            // at the base size
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad relative to the pen, y down, base size
        Rect uv;
    };

private:
    Font() = default;
    struct Line {
        std::vector<std::uint32_t> codepoints;
        float width = 0;  // base size
    };
    const Glyph& GlyphFor(std::uint32_t codepoint) const;
    float Advance(std::uint32_t codepoint) const { return GlyphFor(codepoint).advance; }
    std::vector<Line> BreakLines(std::string_view utf8, float scale, float wrapWidth) const;

    std::string path_;
    Image atlas_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    Glyph missing_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;  // at the base size; descent is negative
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

} // namespace platform
