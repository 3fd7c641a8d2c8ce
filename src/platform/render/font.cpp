/*
 * Bakes a TrueType font into one alpha atlas with stb_truetype, then measures and lays out text
 * from the baked metrics. LoadFile stores glyph boxes, advances and vertical metrics at a single
 * base size. BreakLines works in those same units, and Measure and Layout both go through it, so
 * they break lines alike and scale the result by size / kBaseSize. Default finds and loads one
 * shared font on first use.
 */
#include "platform/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "platform/render/render_error.h"

namespace platform {

namespace {

// Glyphs are baked once at this pixel size and scaled; the atlas has mipmaps for small text.
constexpr float kBaseSize = 42.0f;
// All of kRanges must fit at kBaseSize or LoadFile throws, so a larger base size or more ranges
// may need a larger atlas.
constexpr int kAtlasSize = 1024;

// A run of count code points starting at first: {0x20, 0x5F} covers 0x20 to 0x7E. The table must
// keep 0xFFFD, which LoadFile looks up as the glyph for missing characters.
struct CodepointRange {
    int first;
    int count;
};

// Latin with accents, Cyrillic, and the usual punctuation and currency signs.
constexpr CodepointRange kRanges[] = {
    {0x20, 0x5F}, {0xA0, 0x60}, {0x100, 0x80}, {0x400, 0x60}, {0x2010, 0x18}, {0x20AC, 1}, {0x2122, 1}, {0xFFFD, 1},
};

constexpr std::uint32_t kNewline = '\n';
// The only character that separates words. A no-break space (0xA0) or a tab stays inside its word.
constexpr std::uint32_t kSpace = ' ';

} // namespace

// The lead byte gives the number of continuation bytes and the top bits; each continuation byte
// adds six more. For C3 A9, 0x03 shifted left by six is 0xC0, and 0x29 makes it 0xE9.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, extra = 3;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a sequence.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= text.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            else cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Skips the lead byte alone, so the bytes after it are decoded afresh: E2 41 gives
            // U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::shared_ptr<const Font> Font::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw RenderError(path + ": cannot open the font file");
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    stbtt_fontinfo info;
    // The empty check comes first because the stb calls read from the buffer. A negative offset
    // means stb does not recognise the data as a font.
    if (data.empty() || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        throw RenderError(path + ": not a TrueType font");
    }

    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;

    // Turns font units into pixels so that ascent minus descent equals kBaseSize. The glyphs are
    // packed at the same size, so metrics and glyph boxes agree.
    const float scale = stbtt_ScaleForPixelHeight(&info, kBaseSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    font->ascent_ = ascent * scale;
    font->descent_ = descent * scale;
    font->lineGap_ = lineGap * scale;

    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    // A stride of 0 means tightly packed rows. The padding of 2 keeps neighbouring glyphs from
    // bleeding into each other when the atlas is filtered.
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr)) {
        throw RenderError(path + ": cannot start the glyph atlas");
    }
    std::vector<std::vector<stbtt_packedchar>> packed;
    std::vector<stbtt_pack_range> ranges;
    // The pack ranges point into these arrays, so they must not be resized before packing is done.
    for (const CodepointRange& r : kRanges) packed.emplace_back(static_cast<std::size_t>(r.count));
    for (std::size_t i = 0; i < std::size(kRanges); ++i) {
        stbtt_pack_range range{};
        range.font_size = kBaseSize;
        range.first_unicode_codepoint_in_range = kRanges[i].first;
        range.num_chars = kRanges[i].count;
        range.chardata_for_range = packed[i].data();
        ranges.push_back(range);
    }
    // A glyph the font lacks packs as an empty box, which is what we want for it.
    const int packedAll = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (!packedAll) throw RenderError(path + ": glyphs do not fit the atlas");

    font->atlas_ = Image(kAtlasSize, kAtlasSize);
    for (int y = 0; y < kAtlasSize; ++y) {
        for (int x = 0; x < kAtlasSize; ++x) {
            // stb packs top row first; our images run bottom-up.
            const unsigned char a = coverage[static_cast<std::size_t>(kAtlasSize - 1 - y) * kAtlasSize + x];
            font->atlas_.At(x, y) = {255, 255, 255, a};
        }
    }

    const float texel = 1.0f / kAtlasSize;
    for (std::size_t i = 0; i < std::size(kRanges); ++i) {
        for (int k = 0; k < kRanges[i].count; ++k) {
            const stbtt_packedchar& p = packed[i][static_cast<std::size_t>(k)];
            Glyph g;
            g.advance = p.xadvance;
            g.x0 = p.xoff, g.y0 = p.yoff, g.x1 = p.xoff2, g.y1 = p.yoff2;
            // Flips v to match the bottom-up atlas: a glyph in stb rows 0 to 42 gets v from about
            // 0.959 to 1.
            g.uv = Rect::FromMinMax({p.x0 * texel, 1.0f - p.y1 * texel}, {p.x1 * texel, 1.0f - p.y0 * texel});
            font->glyphs_[static_cast<std::uint32_t>(kRanges[i].first + k)] = g;
        }
    }
    font->missing_ = font->glyphs_.at(0xFFFD);
    return font;
}

Font::~Font() = default;

std::vector<std::string> Font::DefaultFontPaths() {
    std::vector<std::string> paths;
    // An empty variable counts as unset. Paths are not checked here; Default skips those that are
    // not regular files.
    if (const char* own = std::getenv("CORVANE_FONT"); own != nullptr && *own != '\0') paths.emplace_back(own);
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                          "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf",
                          "/system/fonts/DroidSans.ttf", "/system/fonts/Roboto-Regular.ttf"}) {
        paths.emplace_back(p);
    }
    return paths;
}

const Font& Font::Default() {
    static std::once_flag once;
    static std::shared_ptr<const Font> font;
    // If the lambda throws, the flag stays unset, so the caller gets the error and a later call
    // searches again.
    std::call_once(once, [] {
        std::string tried;
        for (const std::string& path : DefaultFontPaths()) {
            std::error_code error;
            if (std::filesystem::is_regular_file(path, error)) {
                // A file that exists but cannot be loaded ends the search with LoadFile's error;
                // later paths are not tried.
                font = LoadFile(path);
                return;
            }
            tried += (tried.empty() ? "" : ", ") + path;
        }
        throw RenderError("no font found (install fonts-dejavu-core or set CORVANE_FONT); looked in " + tried);
    });
    if (!font) throw RenderError("the default font failed to load earlier");
    return *font;
}

const Font::Glyph& Font::GlyphFor(std::uint32_t codepoint) const {
    const auto found = glyphs_.find(codepoint);
    return found != glyphs_.end() ? found->second : missing_;
}

// descent_ is negative, so subtracting it adds. Ascent 33, descent -9 and no gap give 42 at the
// base size, and 21 at size 21.
float Font::LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * (size / kBaseSize); }

// Greedy wrapping: each word goes on the current line if it fits, otherwise on a new one. At size
// 21 the scale is 0.5, so a wrap width of 100 becomes a limit of 200. A scale of zero or less
// turns wrapping off.
std::vector<Font::Line> Font::BreakLines(std::string_view utf8, float scale, float wrapWidth) const {
    // Widths are compared at the base size, so the wrap width is brought there.
    const float limit = scale > 0.0f ? wrapWidth / scale : std::numeric_limits<float>::infinity();
    const std::vector<std::uint32_t> text = DecodeUtf8(utf8);
    // There is at least one line from the start, so lines.back() is valid throughout. A final
    // newline leaves an empty last line.
    std::vector<Line> lines(1);

    auto widthOf = [this](const std::vector<std::uint32_t>& cps) {
        float w = 0;
        for (std::uint32_t c : cps) w += Advance(c);
        return w;
    };
    // Trailing spaces are left out of the width, so they do not shift centred or right-aligned
    // lines.
    auto trimTrailingSpaces = [&](Line& line) {
        while (!line.codepoints.empty() && line.codepoints.back() == kSpace) line.codepoints.pop_back();
        line.width = widthOf(line.codepoints);
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == kNewline) {
            trimTrailingSpaces(lines.back());
            lines.emplace_back();
            ++i;
            continue;
        }
        // The next word with the spaces before it.
        std::size_t end = i;
        while (end < text.size() && text[end] == kSpace) ++end;
        while (end < text.size() && text[end] != kSpace && text[end] != kNewline) ++end;
        std::vector<std::uint32_t> word(text.begin() + static_cast<std::ptrdiff_t>(i),
                                        text.begin() + static_cast<std::ptrdiff_t>(end));
        Line& line = lines.back();
        const float wordWidth = widthOf(word);
        // An empty line takes a word of any width; the loop below splits it if it is too wide.
        if (line.width + wordWidth <= limit || line.codepoints.empty()) {
            // Leading spaces at the start of a wrapped line are dropped.
            line.codepoints.insert(line.codepoints.end(), word.begin(), word.end());
            line.width += wordWidth;
        } else {
            trimTrailingSpaces(line);
            word.erase(word.begin(), std::find_if(word.begin(), word.end(), [](auto c) { return c != kSpace; }));
            lines.push_back({word, widthOf(word)});
        }
        // A word wider than the box on its own line is broken between characters.
        while (lines.back().width > limit && lines.back().codepoints.size() > 1) {
            // With a limit of 100 and ten characters of advance 30, the lines get 3, 3, 3 and 1
            // characters.
            Line& last = lines.back();
            std::size_t fit = 0;
            float w = 0;
            while (fit < last.codepoints.size() && w + Advance(last.codepoints[fit]) <= limit) w += Advance(last.codepoints[fit++]);
            // At least one character is placed even when the box is narrower than it, so the loop
            // always moves forward.
            fit = std::max<std::size_t>(fit, 1);
            // This sum can round differently from line.width; if everything fits after all,
            // nothing is left to split off.
            if (fit >= last.codepoints.size()) break;
            Line rest{{last.codepoints.begin() + static_cast<std::ptrdiff_t>(fit), last.codepoints.end()}, 0};
            last.codepoints.resize(fit);
            trimTrailingSpaces(last);
            rest.width = widthOf(rest.codepoints);
            // push_back may move the lines, so last must not be used after it.
            lines.push_back(std::move(rest));
        }
        i = end;
    }
    trimTrailingSpaces(lines.back());
    return lines;
}

// The height takes a line spacing of 1, whereas Layout multiplies by the style's own.
Vector2 Font::Measure(std::string_view utf8, float size, float wrapWidth) const {
    if (utf8.empty()) return {0.0f, 0.0f};
    const float scale = size / kBaseSize;
    const std::vector<Line> lines = BreakLines(utf8, scale, wrapWidth);
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return {widest * scale, LineHeight(size) * static_cast<float>(lines.size())};
}

std::vector<GlyphQuad> Font::Layout(std::string_view utf8, const Rect& box, const TextStyle& style) const {
    std::vector<GlyphQuad> quads;
    if (utf8.empty() || style.size <= 0.0f) return quads;
    const float scale = style.size / kBaseSize;
    const float wrapWidth = style.wrap ? box.width : std::numeric_limits<float>::infinity();
    const std::vector<Line> lines = BreakLines(utf8, scale, wrapWidth);
    const float lineHeight = LineHeight(style.size) * style.lineSpacing;
    const float total = lineHeight * static_cast<float>(lines.size());

    float top = box.YMax();
    // Leaves equal margins: a box of height 100 at y 0 with 60 of text gets top 80 and ends at 20.
    // Taller text overflows equally at both ends.
    if (style.vertical == VerticalAlign::Middle) top = box.y + (box.height + total) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) top = box.y + total;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        // Whole pixels keep glyph edges crisp.
        const float baseline = std::round(top - static_cast<float>(n) * lineHeight - ascent_ * scale);
        float pen = box.x;
        if (style.horizontal == HorizontalAlign::Center) pen = box.x + (box.width - line.width * scale) * 0.5f;
        if (style.horizontal == HorizontalAlign::Right) pen = box.XMax() - line.width * scale;
        // Only the start of the line is rounded; advances within it stay fractional, so rounding
        // errors do not add up.
        pen = std::round(pen);
        for (std::uint32_t c : line.codepoints) {
            const Glyph& g = GlyphFor(c);
            // Glyphs without area, such as a space, add no quad but still move the pen.
            if (g.x1 > g.x0 && g.y1 > g.y0) {
                // Glyph boxes run y down and the screen y up, so y1 gives the bottom edge. With
                // baseline 100, scale 0.5, y0 -30 and y1 2, the quad spans 99 to 115.
                quads.push_back({Rect::FromMinMax({pen + g.x0 * scale, baseline - g.y1 * scale},
                                                  {pen + g.x1 * scale, baseline - g.y0 * scale}),
                                 g.uv});
            }
            pen += g.advance * scale;
        }
    }
    return quads;
}

} // namespace platform
