#pragma once
// Text in any script: shaped by HarfBuzz (Arabic joined and right to left, Devanagari conjuncts)
// and rasterised by FreeType from a chain of faces, the first that has a character drawing it.
// One glyph atlas per font, filled as glyphs are first laid out; no GL here: a device uploads
// Atlas() again whenever AtlasRevision() has changed and draws the quads Layout() returns.
// The atlas holds coverage only (one byte a texel, white in colour), and is made with the
// first glyph: a run that draws no text never pays for it.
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

// Glyph coverage, one byte a texel, read as white with this alpha. Glyphs fill the picture
// from its top, so only the top `rows` rows are held; the rows below them are empty.
struct CoverageImage {
    int width = 0;
    int height = 0;
    int rows = 0;
    std::vector<std::uint8_t> alpha;  // width * rows, bottom row first (row height - rows)

    bool Empty() const { return rows <= 0; }
    // Coverage at a texel, bottom-up like GL; 0 in the rows not held.
    std::uint8_t At(int x, int y) const {
        const int held = y - (height - rows);
        return held < 0 ? 0 : alpha[static_cast<std::size_t>(held) * width + x];
    }
};

// A piece of rich text in its own look. The one font has a single weight, so bold is drawn
// emboldened and italic slanted from the same outlines.
struct TextSpan {
    std::string text;
    Color color = Color::white;
    float size = 24.0f;  // pixel height of the em box
    bool bold = false;
    bool italic = false;
};

struct GlyphQuad {
    Rect screen;  // pixels, bottom-left origin
    Rect uv;      // in Atlas()
    std::size_t span = 0;  // the TextSpan it came from (0 for plain text)
};

class Font {
public:
    // Throws RenderError naming the file when it is missing or not a font FreeType reads.
    // Characters the file lacks come from the fallbacks, in order.
    static std::shared_ptr<const Font> LoadFile(const std::string& path, const std::vector<std::string>& fallbacks = {});
    // DejaVu Sans with Lohit Devanagari, Droid Sans Fallback (Chinese, Japanese) and Nanum
    // Gothic (Korean) behind it, from the game's fonts folder or the system's; loaded once. Throws RenderError
    // listing the places it looked when DejaVu Sans is nowhere.
    static const Font& Default();
    // $CORVANE_FONT first when set, then the fonts folder, then the usual system places.
    static std::vector<std::string> DefaultFontPaths();
    // Where the game ships its fonts (assets/fonts); set before the first Default().
    static void SetFontFolder(const std::string& folder);

    // Empty until a glyph with ink has been laid out.
    const CoverageImage& Atlas() const { return atlas_; }
    // Counts up whenever glyphs were added to the atlas.
    std::uint64_t AtlasRevision() const { return atlasRevision_; }
    const std::string& Path() const { return path_; }

    float LineHeight(float size) const;
    // The size of the laid-out text; wrapWidth breaks lines at spaces (infinity: only at '\n').
    Vector2 Measure(std::string_view utf8, float size,
                    float wrapWidth = std::numeric_limits<float>::infinity()) const;
    // Quads for the text placed in box by the style's alignment. Text that does not fit runs
    // over the box; clip it with the canvas when that matters.
    std::vector<GlyphQuad> Layout(std::string_view utf8, const Rect& box, const TextStyle& style) const;
    // The same for spans: each is shaped on its own (a span boundary ends a shaping run) and
    // lines are as tall as their largest span. The style's size and colour are not used.
    Vector2 Measure(const std::vector<TextSpan>& spans,
                    float wrapWidth = std::numeric_limits<float>::infinity()) const;
    std::vector<GlyphQuad> Layout(const std::vector<TextSpan>& spans, const Rect& box, const TextStyle& style) const;

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    struct Glyph {
        float advance = 0;            // at the base size
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad relative to the pen, y down, base size
        Rect uv;
    };

    struct Impl;

private:
    Font();
    struct PlacedGlyph {
        const Glyph* glyph;
        float x, y;  // pen position of the glyph at the base size, y up
        float mult = 1;  // the glyph's size over the base size (rich text)
        std::size_t span = 0;
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;  // in visual order
        float width = 0;                  // base size
        float mult = 0;                   // the largest size on the line over the base size (rich text)
    };
    struct Shaping;
    // Lines of the text, from the cache when key is there.
    std::vector<Line> BreakLines(std::string_view utf8, float scale, float wrapWidth) const;
    std::vector<Line> BreakLines(const std::vector<TextSpan>& spans, float wrapWidth) const;
    std::vector<Line> BreakLines(const Shaping& shaping) const;
    const std::vector<Line>* Cached(const std::string& key) const;

    std::string path_;
    mutable CoverageImage atlas_;
    mutable std::uint64_t atlasRevision_ = 0;
    std::unique_ptr<Impl> impl_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;  // at the base size; descent is negative
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

} // namespace platform
