/*
 * Turns UTF-8 text into textured quads. LoadFile opens a main face and its fallbacks; the Measure
 * and Layout overloads go through BreakLines, which wraps the text, orders its runs for mixed
 * directions, shapes them with HarfBuzz and rasterises glyphs not seen before into one shared
 * atlas. Plain text is laid out at the base size and scaled afterwards, while spans are laid out
 * in pixels at once. The font remembers glyphs and finished lines, so a const call can still
 * change the atlas, and one font must not lay out text on two threads at the same time.
 */
#include "platform/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <mutex>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>

#include "platform/render/render_error.h"

namespace platform {

namespace {

// Glyphs are rasterised once at this pixel size and scaled; the atlas has mipmaps for small text.
constexpr float kBaseSize = 42.0f;
constexpr int kAtlasSize = 2048;
// Empty texels kept between neighbouring glyphs and along the atlas edge, so that filtering one
// glyph does not pick up the next.
constexpr int kPadding = 2;
constexpr int kRowStep = 128;  // the atlas rows held grow by this many
constexpr std::size_t kLayoutCacheSize = 256;
// Synthetic styles: bold grows each outline by a 24th of the em (as FreeType's own emboldening),
// italic leans it by a fifth of its height.
constexpr unsigned kBold = 1, kItalic = 2;
// In FreeType's 1/64 pixels: 42 * 64 / 24 = 112, which is 1.75 pixels at the base size.
constexpr FT_Pos kBoldStrength = static_cast<FT_Pos>(kBaseSize * 64.0f / 24.0f);
// A 16.16 fraction: 0x3333 / 0x10000 is about 0.2.
constexpr FT_Fixed kItalicShear = 0x3333;

constexpr std::uint32_t kNewline = '\n';
constexpr std::uint32_t kSpace = ' ';

// Starts FreeType once for the process. The lambda does not throw, so a failed start counts as
// done: it is not tried again, and later calls throw too.
FT_Library Library() {
    static std::once_flag once;
    static FT_Library library = nullptr;
    std::call_once(once, [] {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    });
    if (!library) throw RenderError("the font library could not start");
    return library;
}

enum class Direction { Left, Right, Neutral };

bool IsRightToLeft(std::uint32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Letters and digits set the direction; spaces, punctuation and marks take it from around them.
Direction DirectionOf(std::uint32_t c) {
    if (IsRightToLeft(c)) {
        // Arabic-Indic digits and the marks carry no direction of their own.
        if ((c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x0660 && c <= 0x066C)) return Direction::Neutral;
        return Direction::Right;
    }
    if (c < 0x80) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // ASCII digits count as left-to-right, so "12" inside a Hebrew line keeps its reading
        // order.
        return alnum ? Direction::Left : Direction::Neutral;
    }
    if ((c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF0F) ||
        (c >= 0xFF1A && c <= 0xFF20) || c == 0xA0 || c == 0xA1 || c == 0xBF || c == 0x200C || c == 0x200D ||
        (c >= 0x0300 && c <= 0x036F))
        return Direction::Neutral;
    return Direction::Left;
}

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(std::uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// A character that belongs to the one before it (marks, vowel signs, viramas, joiners).
bool Continues(std::uint32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || (c >= 0x064B && c <= 0x065F) ||
           c == 0x0670 || c == 0x200C || c == 0x200D || (c >= 0x3099 && c <= 0x309A);
}

} // namespace

struct Font::Impl {
    struct Face {
        std::string path;
        FT_Face face = nullptr;
        hb_font_t* font = nullptr;
    };
    std::vector<Face> faces;
    std::unordered_map<std::uint64_t, Glyph> glyphs;  // face << 32 | glyph id
    int shelfX = kPadding, shelfY = kPadding, shelfHeight = 0;
    // Laid-out lines by text and wrap width, so labels drawn every frame shape once.
    std::list<std::pair<std::string, std::vector<Line>>> cacheOrder;
    // Finds a cacheOrder entry by its key; list iterators stay valid while other entries come and
    // go.
    std::unordered_map<std::string, std::list<std::pair<std::string, std::vector<Line>>>::iterator> cache;

    // The HarfBuzz font holds its own reference to the FreeType face, so both must be released.
    ~Impl() {
        for (Face& f : faces) {
            if (f.font) hb_font_destroy(f.font);
            if (f.face) FT_Done_Face(f.face);
        }
    }

    // The first face that has the character wins, so the order of the files is their priority.
    // When none has it, the main face is used and shows its missing-glyph shape.
    int FaceFor(std::uint32_t c) const {
        // Hangul comes from a face with the whole syllable block, so one word never mixes faces.
        const bool hangul = c >= 0xAC00 && c <= 0xD7A3;
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (FT_Get_Char_Index(faces[i].face, c) != 0 && (!hangul || FT_Get_Char_Index(faces[i].face, 0xB808) != 0))
                return static_cast<int>(i);
        return 0;
    }
};

// Bad input never stops the decoding: a stray byte, an unfinished sequence or a wrong continuation
// byte gives U+FFFD and moves on by one byte, so the bytes E2 82 at the end of a text give two of
// them.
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
            // For C3 A9 the lead byte leaves 3, and the loop below makes it (3 << 6) | 0x29 =
            // 0xE9.
            cp = c & 0x1F, extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, extra = 3;
        } else {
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
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}


std::shared_ptr<const Font> Font::LoadFile(const std::string& path, const std::vector<std::string>& fallbacks) {
    // If a later file fails, the exception destroys this font, and with it the faces already
    // opened.
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    std::vector<std::string> files{path};
    files.insert(files.end(), fallbacks.begin(), fallbacks.end());
    for (const std::string& file : files) {
        Impl::Face face;
        face.path = file;
        std::error_code error;
        // A missing fallback is an error just like a missing main file, so callers should pass
        // only files that exist.
        if (!std::filesystem::is_regular_file(file, error)) throw RenderError(file + ": cannot open the font file");
        if (FT_New_Face(Library(), file.c_str(), 0, &face.face) != 0) throw RenderError(file + ": not a font file");
        // The size must be set before the HarfBuzz font is made, because that takes its scale from
        // the face as it stands. A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(kBaseSize));
        face.font = hb_ft_font_create_referenced(face.face);
        font->impl_->faces.push_back(face);
    }
    // Only the main face sets the line metrics, so a fallback glyph never changes the line height.
    // The values are in 1/64 pixels, and the descender is negative below the baseline, hence the
    // subtraction in the gap.
    const FT_Size_Metrics& metrics = font->impl_->faces[0].face->size->metrics;
    font->ascent_ = static_cast<float>(metrics.ascender) / 64.0f;
    font->descent_ = static_cast<float>(metrics.descender) / 64.0f;
    font->lineGap_ = std::max(0.0f, static_cast<float>(metrics.height) / 64.0f - (font->ascent_ - font->descent_));
    return font;
}

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

namespace {
std::string& FontFolder() {
    static std::string folder;
    return folder;
}
} // namespace

// Call it before the first Default(): once that has loaded a font, a new folder no longer changes
// it.
void Font::SetFontFolder(const std::string& folder) { FontFolder() = folder; }

// Candidates in order of preference, not checked for existence: a file named by the environment,
// then the set folder, then the assets, then the usual system places.
std::vector<std::string> Font::DefaultFontPaths() {
    std::vector<std::string> paths;
    if (const char* own = std::getenv("CORVANE_FONT"); own != nullptr && *own != '\0') paths.emplace_back(own);
    if (!FontFolder().empty()) paths.push_back(FontFolder() + "/DejaVuSans.ttf");
    if (const char* assets = std::getenv("CORVANE_ASSETS"); assets != nullptr && *assets != '\0')
        paths.push_back(std::string(assets) + "/fonts/DejaVuSans.ttf");
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                          "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf",
                          "/system/fonts/DroidSans.ttf", "/system/fonts/Roboto-Regular.ttf"}) {
        paths.emplace_back(p);
    }
    return paths;
}

namespace {

// The first of the places that holds the file, if any.
std::string FindFallback(const std::string& file, const std::vector<std::string>& systemPlaces) {
    std::vector<std::string> places;
    if (!FontFolder().empty()) places.push_back(FontFolder() + "/" + file);
    if (const char* assets = std::getenv("CORVANE_ASSETS"); assets != nullptr && *assets != '\0')
        places.push_back(std::string(assets) + "/fonts/" + file);
    places.insert(places.end(), systemPlaces.begin(), systemPlaces.end());
    for (const std::string& place : places) {
        std::error_code error;
        if (std::filesystem::is_regular_file(place, error)) return place;
    }
    // Empty means not installed; Default() leaves such a fallback out instead of failing.
    return "";
}

} // namespace

const Font& Font::Default() {
    static std::once_flag once;
    static std::shared_ptr<const Font> font;
    // A throw leaves the flag unset, so the next call searches again; a success is kept for the
    // rest of the process.
    std::call_once(once, [] {
        std::vector<std::string> fallbacks;
        // Their order decides which face is asked first when the main font lacks a character.
        for (const std::string& found :
             {FindFallback("Lohit-Devanagari.ttf", {"/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf"}),
              FindFallback("DroidSansFallbackFull.ttf", {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                                         "/system/fonts/DroidSansFallback.ttf"}),
              FindFallback("NanumGothic.ttf", {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf"})}) {
            if (!found.empty()) fallbacks.push_back(found);
        }
        std::string tried;
        for (const std::string& path : DefaultFontPaths()) {
            std::error_code error;
            if (std::filesystem::is_regular_file(path, error)) {
                // The first path that exists is used; if loading it fails, the exception goes to
                // the caller and the later paths are not tried.
                font = LoadFile(path, fallbacks);
                return;
            }
            tried += (tried.empty() ? "" : ", ") + path;
        }
        throw RenderError("no font found (install fonts-dejavu-core or set CORVANE_FONT); looked in " + tried);
    });
    if (!font) throw RenderError("the default font failed to load earlier");
    return *font;
}

float Font::LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * (size / kBaseSize); }

namespace {

// A stretch of one line that can be shaped in one call: same face, same direction, same look.
struct Run {
    std::size_t begin, end;  // in the line's codepoints
    int face;
    Direction direction;
    std::uint32_t look;
};

// Loads a glyph into the face's slot as coverage, emboldened or slanted when asked.
bool Rasterise(FT_Face face, unsigned int id, unsigned synth) {
    // Plain glyphs may use a bitmap stored in the font. The styled path below refuses those,
    // because only an outline can be thickened or slanted.
    if (synth == 0) return FT_Load_Glyph(face, id, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0;
    if (FT_Load_Glyph(face, id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if ((synth & kBold) != 0) FT_Outline_EmboldenXY(&slot->outline, kBoldStrength, kBoldStrength);
        if ((synth & kItalic) != 0) {
            // x gains a fifth of y: a point 30 pixels above the baseline moves 6 to the right, and
            // one below it moves left.
            FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0;
}

} // namespace

struct Font::Shaping {
    struct Char {
        std::uint32_t c;
        std::uint32_t look;  // index into looks
    };
    struct Look {
        float mult = 1;  // size over the base size
        unsigned synth = 0;
    };
    std::vector<Char> text;
    std::vector<Look> looks;
    float limit = 0;  // wrap width at the base size
    std::string key;
};

// Null on a miss. The pointer lasts only until a later layout drops the entry, so callers copy the
// lines at once. A hit does not make the entry younger.
const std::vector<Font::Line>* Font::Cached(const std::string& key) const {
    const auto hit = impl_->cache.find(key);
    return hit == impl_->cache.end() ? nullptr : &hit->second->second;
}

std::vector<Font::Line> Font::BreakLines(std::string_view utf8, float scale, float wrapWidth) const {
    Shaping shaping;
    // Dividing by the scale lets sizes share an entry: a width of 100 at size 21 and one of 200 at
    // size 42 both give a limit of 200. Without a positive scale nothing wraps.
    shaping.limit = scale > 0.0f ? wrapWidth / scale : std::numeric_limits<float>::infinity();
    shaping.key = std::string(utf8) + '\x01' + std::to_string(shaping.limit);
    if (const std::vector<Line>* hit = Cached(shaping.key)) return *hit;
    for (std::uint32_t c : DecodeUtf8(utf8)) shaping.text.push_back({c, 0});
    shaping.looks.push_back({});
    return BreakLines(shaping);
}

std::vector<Font::Line> Font::BreakLines(const std::vector<TextSpan>& spans, float wrapWidth) const {
    // Rich text is laid out in pixels: each span's glyphs scale by its own size.
    Shaping shaping;
    shaping.limit = wrapWidth;
    shaping.key = "\x02" + std::to_string(wrapWidth);
    for (const TextSpan& span : spans) {
        const unsigned synth = (span.bold ? kBold : 0) | (span.italic ? kItalic : 0);
        // The byte count before each text keeps spans apart: "ab" then "c" gives 2:ab and 1:c,
        // while "a" then "bc" gives 1:a and 2:bc.
        shaping.key += '\x01' + std::to_string(span.size) + ',' + std::to_string(synth) + ',' +
                       std::to_string(span.text.size()) + ':' + span.text;
    }
    if (const std::vector<Line>* hit = Cached(shaping.key)) return *hit;
    for (std::size_t n = 0; n < spans.size(); ++n) {
        const TextSpan& span = spans[n];
        const unsigned synth = (span.bold ? kBold : 0) | (span.italic ? kItalic : 0);
        shaping.looks.push_back({std::max(0.0f, span.size) / kBaseSize, synth});
        // The look index is the span's number, which Layout later passes on with each quad so the
        // caller can tell which span it came from.
        for (std::uint32_t c : DecodeUtf8(span.text)) shaping.text.push_back({c, static_cast<std::uint32_t>(n)});
    }
    if (shaping.looks.empty()) shaping.looks.push_back({});
    return BreakLines(shaping);
}

// The shared core, entered only after a cache miss. It splits the text at newlines, fills each
// line piece by piece and stores the result under the key. The whole candidate line is shaped
// again to test its width, because kerning and joined letters can make it differ from the sum of
// its pieces.
std::vector<Font::Line> Font::BreakLines(const Shaping& shaping) const {
    const float limit = shaping.limit;
    const std::string& key = shaping.key;
    using Char = Shaping::Char;
    using Look = Shaping::Look;
    const std::vector<Look>& looks = shaping.looks;
    Impl& d = *impl_;
    // A glyph, rasterised into the atlas the first time it is asked for.
    auto glyphOf = [&](int face, unsigned int id, unsigned synth) -> const Glyph& {
        // The style sits above the face number, so bold glyph 36 of face 1 gets the key
        // 0x10100000024 and does not clash with the plain one. This leaves eight bits for the
        // face.
        const std::uint64_t k = (static_cast<std::uint64_t>(synth) << 40) | (static_cast<std::uint64_t>(face) << 32) | id;
        if (const auto found = d.glyphs.find(k); found != d.glyphs.end()) return found->second;
        Glyph g;
        FT_Face f = d.faces[static_cast<std::size_t>(face)].face;
        if (Rasterise(f, id, synth)) {
            const FT_Bitmap& bitmap = f->glyph->bitmap;
            const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
            if (w > 0 && h > 0) {
                // The shelf is full: at shelfX 2030 a glyph 20 wide would need 2052 columns. The
                // next shelf starts below the tallest glyph of this one.
                if (d.shelfX + w + kPadding > kAtlasSize) {
                    d.shelfX = kPadding;
                    d.shelfY += d.shelfHeight + kPadding;
                    d.shelfHeight = 0;
                }
                // Once the atlas has no room, the glyph is remembered with an empty rectangle: it
                // draws nothing but still takes up its advance in the line.
                if (d.shelfY + h + kPadding <= kAtlasSize) {
                    // The rows held grow downwards in steps, as shelves are opened.
                    atlas_.width = atlas_.height = kAtlasSize;
                    // Rounds up to whole steps: shelfY 2 and a glyph 30 high need 34 rows with the
                    // padding, which become 128.
                    if (const int needed = std::min(kAtlasSize, (d.shelfY + h + kPadding + kRowStep - 1) / kRowStep * kRowStep);
                        needed > atlas_.rows) {
                        // Row 0 is the bottom of the image while shelves fill from the top, so the
                        // new rows go in at the front and stored glyphs keep their distance from
                        // the top.
                        atlas_.alpha.insert(atlas_.alpha.begin(), static_cast<std::size_t>(needed - atlas_.rows) * kAtlasSize, 0);
                        atlas_.rows = needed;
                    }
                    // Our images run bottom-up; the bitmap's first row is its top.
                    for (int y = 0; y < h; ++y)
                        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * std::abs(bitmap.pitch), w,
                                    atlas_.alpha.begin() + static_cast<std::ptrdiff_t>(atlas_.rows - 1 - (d.shelfY + y)) * kAtlasSize + d.shelfX);
                    const float texel = 1.0f / kAtlasSize;
                    // Measured against the full atlas size, not the rows held, so rectangles
                    // handed out earlier stay right as it grows. A glyph 30 high at shelfY 2 spans
                    // v from 1 - 32/2048 to 1 - 2/2048.
                    g.uv = Rect::FromMinMax({d.shelfX * texel, 1.0f - (d.shelfY + h) * texel},
                                            {(d.shelfX + w) * texel, 1.0f - d.shelfY * texel});
                    g.x0 = static_cast<float>(f->glyph->bitmap_left);
                    // Counted downwards from the baseline: a bitmap_top of 30 with 40 rows gives
                    // y0 = -30 and y1 = 10, which Layout turns round into 30 above and 10 below.
                    g.y0 = static_cast<float>(-f->glyph->bitmap_top);
                    g.x1 = g.x0 + static_cast<float>(w);
                    g.y1 = g.y0 + static_cast<float>(h);
                    d.shelfX += w + kPadding;
                    d.shelfHeight = std::max(d.shelfHeight, h);
                    // Tells a holder of an earlier copy of the atlas that the pixels have changed.
                    ++atlasRevision_;
                }
            }
        }
        return d.glyphs.emplace(k, g).first->second;
    };

    // One line's text shaped into glyphs in visual order.
    auto shape = [&](const std::vector<Char>& chars) {
        Line line;
        for (const Char& c : chars) line.mult = std::max(line.mult, looks[c.look].mult);
        if (chars.empty()) return line;
        std::vector<std::uint32_t> text(chars.size());
        for (std::size_t i = 0; i < chars.size(); ++i) text[i] = chars[i].c;
        Direction base = Direction::Left;
        for (std::uint32_t c : text)
            if (Direction dir = DirectionOf(c); dir != Direction::Neutral) {
                base = dir;
                break;
            }
        // Neutrals between two runs of one direction take it; others take the line's.
        std::vector<Direction> dirs(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) dirs[i] = DirectionOf(text[i]);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (dirs[i] != Direction::Neutral) continue;
            std::size_t j = i;
            while (j < text.size() && dirs[j] == Direction::Neutral) ++j;
            const Direction before = i > 0 ? dirs[i - 1] : base;
            const Direction after = j < text.size() ? dirs[j] : base;
            const Direction take = before == after ? before : base;
            for (std::size_t k = i; k < j; ++k) dirs[k] = take;
            // The whole neutral stretch is settled, so the next pass starts after it; dirs[i - 1]
            // is therefore never neutral when it is read above.
            i = j - 1;
        }
        std::vector<Run> runs;
        int face = -1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            int wanted = d.FaceFor(text[i]);
            // Spaces and marks stay with the face before them when it has them.
            if ((DirectionOf(text[i]) == Direction::Neutral || Continues(text[i])) && face >= 0 &&
                FT_Get_Char_Index(d.faces[static_cast<std::size_t>(face)].face, text[i]) != 0)
                wanted = face;
            if (runs.empty() || wanted != runs.back().face || dirs[i] != runs.back().direction || chars[i].look != runs.back().look)
                runs.push_back({i, i, wanted, dirs[i], chars[i].look});
            runs.back().end = i + 1;
            face = wanted;
        }
        // Visual order: runs against the line's direction keep their own order as a group.
        std::vector<Run> visual = runs;
        // Reverses each unbroken group of runs of one direction. In a left-to-right line, L1 R1 R2
        // L2 becomes L1 R2 R1 L2.
        auto reverseGroups = [&](Direction dir) {
            for (std::size_t i = 0; i < visual.size();) {
                std::size_t j = i;
                while (j < visual.size() && visual[j].direction == dir) ++j;
                std::reverse(visual.begin() + static_cast<std::ptrdiff_t>(i), visual.begin() + static_cast<std::ptrdiff_t>(j));
                i = j == i ? i + 1 : j;
            }
        };
        // In a right-to-left line everything is turned round first and the left-to-right groups
        // are then turned back: R1 L1 L2 R2 becomes R2 L2 L1 R1, then R2 L1 L2 R1.
        if (base == Direction::Right) {
            std::reverse(visual.begin(), visual.end());
            reverseGroups(Direction::Left);
        } else {
            reverseGroups(Direction::Right);
        }
        float pen = 0;
        hb_buffer_t* buffer = hb_buffer_create();
        for (const Run& run : visual) {
            hb_buffer_clear_contents(buffer);
            // The whole line is passed with the run's range, so HarfBuzz sees the neighbouring
            // characters and can join Arabic letters across a run's edge.
            hb_buffer_add_codepoints(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(run.begin),
                                     static_cast<int>(run.end - run.begin));
            // Set before the guess below, which fills in only what is still unset, such as the
            // script.
            hb_buffer_set_direction(buffer, run.direction == Direction::Right ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(d.faces[static_cast<std::size_t>(run.face)].font, buffer, nullptr, 0);
            unsigned int count = 0;
            // After shaping, the codepoint field holds a glyph index of the face, no longer a
            // character.
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
            const Look& look = looks[run.look];
            const float grow = (look.synth & kBold) != 0 ? static_cast<float>(kBoldStrength) / 64.0f : 0.0f;
            for (unsigned int g = 0; g < count; ++g) {
                // The line keeps a pointer to this entry. An unordered_map does not move its
                // elements when it grows, and glyphs are not erased, so cached lines stay valid.
                const Glyph& glyph = glyphOf(run.face, info[g].codepoint, look.synth);
                line.glyphs.push_back({&glyph, pen + pos[g].x_offset / 64.0f * look.mult, pos[g].y_offset / 64.0f * look.mult,
                                       look.mult, run.look});
                // Bold outlines are wider than the font's advances say: an advance of 1280 is 20
                // pixels, 21.75 with bold, and 10.875 at half the base size.
                pen += (pos[g].x_advance / 64.0f + grow) * look.mult;
            }
        }
        hb_buffer_destroy(buffer);
        line.width = pen;
        return line;
    };

    const std::vector<Char>& text = shaping.text;
    std::vector<Line> lines;
    std::size_t i = 0;
    while (true) {
        // One paragraph up to the next newline, broken into lines that fit.
        std::size_t end = i;
        while (end < text.size() && text[end].c != kNewline) ++end;
        std::vector<Char> current;
        std::size_t k = i;
        while (k < end) {
            // The next piece: spaces and a word, or one character of a script without spaces.
            std::size_t next = k;
            while (next < end && text[next].c == kSpace) ++next;
            if (next < end && BreaksAnywhere(text[next].c)) {
                // Marks and punctuation stay with the character before them, so that a full stop
                // such as U+3002 does not start a line.
                ++next;
                while (next < end && (Continues(text[next].c) || DirectionOf(text[next].c) == Direction::Neutral) && text[next].c != kSpace) ++next;
            } else {
                while (next < end && text[next].c != kSpace && !BreaksAnywhere(text[next].c)) ++next;
            }
            std::vector<Char> candidate = current;
            candidate.insert(candidate.end(), text.begin() + static_cast<std::ptrdiff_t>(k), text.begin() + static_cast<std::ptrdiff_t>(next));
            // An empty line takes its first piece whatever its width; the loop further down splits
            // it if it is too wide.
            if (current.empty() || shape(candidate).width <= limit) {
                current = std::move(candidate);
            } else {
                while (!current.empty() && current.back().c == kSpace) current.pop_back();
                lines.push_back(shape(current));
                current.assign(text.begin() + static_cast<std::ptrdiff_t>(k), text.begin() + static_cast<std::ptrdiff_t>(next));
                current.erase(current.begin(), std::find_if(current.begin(), current.end(), [](const Char& c) { return c.c != kSpace; }));
            }
            // A word wider than the box on its own line is broken between characters.
            while (current.size() > 1 && shape(current).width > limit) {
                // Starts at one character, so even a box narrower than that makes progress. With a
                // limit of 100 and five characters 30 wide, 90 fits and 120 does not: three go on
                // this line and two stay.
                std::size_t fit = 1;
                while (fit < current.size()) {
                    std::size_t more = fit + 1;
                    while (more < current.size() && Continues(current[more].c)) ++more;
                    if (shape({current.begin(), current.begin() + static_cast<std::ptrdiff_t>(more)}).width > limit) break;
                    fit = more;
                }
                while (fit < current.size() && Continues(current[fit].c)) ++fit;
                // What is left is one character with its marks, which cannot be split, so it stays
                // wider than the box.
                if (fit >= current.size()) break;
                lines.push_back(shape({current.begin(), current.begin() + static_cast<std::ptrdiff_t>(fit)}));
                current.erase(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(fit));
            }
            k = next;
        }
        while (!current.empty() && current.back().c == kSpace) current.pop_back();
        lines.push_back(shape(current));
        // Checked after the line is added, so empty text gives one empty line and "a" with a
        // newline after it gives two lines.
        if (end >= text.size()) break;
        i = end + 1;
    }

    if (d.cacheOrder.size() >= kLayoutCacheSize) {
        // The map entry goes first, since its key is read from the list node about to be removed.
        // The one dropped is the oldest made, not the least used.
        d.cache.erase(d.cacheOrder.back().first);
        d.cacheOrder.pop_back();
    }
    d.cacheOrder.emplace_front(key, lines);
    d.cache[key] = d.cacheOrder.begin();
    return lines;
}

// Line spacing is not taken into account, so the height matches what Layout uses only for a
// lineSpacing of 1.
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
    // y grows upwards from the box's bottom edge. In a box 100 high at y 0, 40 of text starts at
    // 70 and ends at 30; taller text sticks out equally at both ends.
    if (style.vertical == VerticalAlign::Middle) top = box.y + (box.height + total) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) top = box.y + total;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        // Whole pixels keep glyph edges crisp.
        const float baseline = std::round(top - static_cast<float>(n) * lineHeight - ascent_ * scale);
        float pen = box.x;
        if (style.horizontal == HorizontalAlign::Center) pen = box.x + (box.width - line.width * scale) * 0.5f;
        if (style.horizontal == HorizontalAlign::Right) pen = box.XMax() - line.width * scale;
        pen = std::round(pen);
        for (const PlacedGlyph& placed : line.glyphs) {
            const Glyph& g = *placed.glyph;
            // Spaces and glyphs without a bitmap give no quad; their advance is already part of
            // the later glyphs' x.
            if (g.x1 > g.x0 && g.y1 > g.y0) {
                const float x = pen + placed.x * scale;
                const float y = baseline + placed.y * scale;
                quads.push_back({Rect::FromMinMax({x + g.x0 * scale, y - g.y1 * scale}, {x + g.x1 * scale, y - g.y0 * scale}), g.uv});
            }
        }
    }
    return quads;
}

Vector2 Font::Measure(const std::vector<TextSpan>& spans, float wrapWidth) const {
    const std::vector<Line> lines = BreakLines(spans, wrapWidth);
    const float fallback = spans.empty() ? 0.0f : spans.front().size / kBaseSize;
    float widest = 0, height = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
        height += LineHeight(kBaseSize) * (line.mult > 0.0f ? line.mult : fallback);
    }
    // Text without any width, such as newlines alone, measures as nothing at all.
    return {widest, widest > 0.0f ? height : 0.0f};
}

std::vector<GlyphQuad> Font::Layout(const std::vector<TextSpan>& spans, const Rect& box, const TextStyle& style) const {
    std::vector<GlyphQuad> quads;
    const float wrapWidth = style.wrap ? box.width : std::numeric_limits<float>::infinity();
    const std::vector<Line> lines = BreakLines(spans, wrapWidth);
    // An empty line is as tall as the text's first span.
    const float fallback = spans.empty() ? 0.0f : spans.front().size / kBaseSize;
    auto multOf = [&](const Line& line) { return line.mult > 0.0f ? line.mult : fallback; };
    // The distance from the first line's top to each line's, and the total. Lines of one height
    // count as n times it, as plain text does, so the same words round to the same pixels.
    std::vector<float> above;
    float total = 0;
    {
        float before = 0, height = -1;
        int run = 0;
        for (const Line& line : lines) {
            const float h = LineHeight(kBaseSize) * multOf(line) * style.lineSpacing;
            // Heights of 50, 50 and 80 give offsets 0, 50 and 100 and a total of 180. The starting
            // height of -1 forces a new group on the first line and adds nothing, as run is still
            // 0.
            if (h != height) before += height * static_cast<float>(run), height = h, run = 0;
            above.push_back(before + height * static_cast<float>(run));
            ++run;
        }
        total = before + height * static_cast<float>(run);
    }

    float top = box.YMax();
    if (style.vertical == VerticalAlign::Middle) top = box.y + (box.height + total) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) top = box.y + total;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float mult = multOf(line);
        // The line's largest glyph size sets the baseline, and smaller spans on the line stand on
        // the same one.
        const float baseline = std::round(top - above[n] - ascent_ * mult);
        float pen = box.x;
        if (style.horizontal == HorizontalAlign::Center) pen = box.x + (box.width - line.width) * 0.5f;
        if (style.horizontal == HorizontalAlign::Right) pen = box.XMax() - line.width;
        pen = std::round(pen);
        for (const PlacedGlyph& placed : line.glyphs) {
            const Glyph& g = *placed.glyph;
            if (g.x1 > g.x0 && g.y1 > g.y0) {
                // Positions are already in pixels here, so only the glyph's own rectangle is still
                // scaled, by the size of its span.
                const float x = pen + placed.x;
                const float y = baseline + placed.y;
                const float m = placed.mult;
                quads.push_back({Rect::FromMinMax({x + g.x0 * m, y - g.y1 * m}, {x + g.x1 * m, y - g.y0 * m}), g.uv, placed.span});
            }
        }
    }
    return quads;
}

} // namespace platform
