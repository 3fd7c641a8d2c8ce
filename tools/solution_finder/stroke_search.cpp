/*
 * Carries strokes between board points in metres, pixels per frame, and the JSON lines of a
 * written script. ReadStrokes recovers sparse board points from a script's pixels, while
 * StrokeFrames spreads such points over frames and turns them into pixels again, both with the
 * same scale. The random makers and Nudged draw from the caller's generator, so their results
 * depend on its state and on the order of calls.
 */
#include "stroke_search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

namespace finder {
namespace {

constexpr float kScreenWidth = 414.0f;
constexpr float kScreenHeight = 896.0f;
// Pixels per board metre: half the screen's height over the half-height seen at 16 m (60 deg).
const float kPixelsPerMetre = kScreenHeight * 0.5f / (16.0f * std::tan(30.0f * 3.14159265f / 180.0f));

BoardPoint OnBoard(BoardPoint p) {
    return {std::clamp(p.x, -kBoardHalfWidth, kBoardHalfWidth), std::clamp(p.y, -kBoardHalfHeight, kBoardHalfHeight)};
}

// Inverse of BoardToPixel, so the two must change together. The middle pixel 207,448 gives 0,0,
// and one metre is about 48.5 pixels on either axis.
BoardPoint PixelToBoard(float x, float y) {
    return {(x - kScreenWidth * 0.5f) / kPixelsPerMetre, (y - kScreenHeight * 0.5f) / kPixelsPerMetre};
}

// Drops the points that lie on the line through their neighbours.
void DropStraightRuns(std::vector<BoardPoint>& points) {
    // Each point is measured against the line from the last kept point to the next raw one; the
    // first and last points stay whatever their position.
    std::vector<BoardPoint> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (kept.empty() || i + 1 == points.size()) {
            kept.push_back(points[i]);
            continue;
        }
        const BoardPoint a = kept.back(), b = points[i], c = points[i + 1];
        const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const float length = std::hypot(c.x - a.x, c.y - a.y);
        // The cross product over the length is b's distance from the line a-c, in metres. With a
        // 0,0, b 1,0.01 and c 2,0 it is 0.02 / 2 = 0.01, under the 0.02 tolerance, so b goes.
        if (length > 0.0f && std::fabs(cross) / length > 0.02f) kept.push_back(b);
    }
    points = kept;
}

} // namespace

std::vector<Stroke> ReadStrokes(const std::string& file) {
    std::vector<Stroke> strokes;
    Stroke current;
    // A section's stroke is its longest press: fan taps may come before or after it.
    auto keep = [&] {
        // On equal counts the earlier press stays. The section's empty placeholder has no points,
        // so any press with a point replaces it.
        if (!strokes.empty() && current.points.size() > strokes.back().points.size()) strokes.back() = current;
        current = {};
    };
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        // One line that is not a JSON object, even a blank one, voids the whole result instead of
        // leaving a partial solution. A missing file yields no lines and ends up empty as well.
        if (!entry.is_object()) return {};
        if (entry.contains("location")) {
            // The pending press belongs to the section before this one, so it has to be stored
            // before the new section is pushed.
            keep();
            strokes.push_back({});
        }
        if (strokes.empty() || !entry.contains("events")) continue;
        for (const auto& event : entry.at("events")) {
            const std::string kind = event.value("pointer", std::string());
            // An up adds no point and closes nothing: the press is stored at the next down, the
            // next section or the end of the file.
            if (kind.empty() || kind == "up") continue;
            if (kind == "down") {
                keep();
                current = {entry.value("frame", 0L), {}};
            }
            current.points.push_back(PixelToBoard(event.value("x", 0.0f), event.value("y", 0.0f)));
        }
    }
    keep();
    // Thinning waits until the choice is made, because keep compares raw point counts; a long
    // straight drag cut to its two ends could lose to a shorter bent one.
    for (Stroke& stroke : strokes) DropStraightRuns(stroke.points);
    return strokes;
}

// StrokeFrames turns the single point into a down and, one frame later, an up, with no move
// between.
Stroke TapStroke(long frame) { return {frame, {BoardPoint{}}}; }

platform::Vector2 BoardToPixel(BoardPoint point) {
    // Pointer y grows upwards, as the board's does.
    return {kScreenWidth * 0.5f + point.x * kPixelsPerMetre, kScreenHeight * 0.5f + point.y * kPixelsPerMetre};
}

std::vector<PointerFrame> StrokeFrames(const Stroke& stroke) {
    std::vector<PointerFrame> frames;
    if (stroke.points.empty()) return frames;
    long frame = stroke.press;
    frames.push_back({frame, platform::InputEventType::PointerDown, BoardToPixel(stroke.points.front())});
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
        const BoardPoint a = stroke.points[i - 1];
        const BoardPoint b = stroke.points[i];
        // Rounding up keeps a step within kFingerStep: 0.3 m needs 2.5 steps, so it takes 3 of 0.1
        // m. Pressed at frame 10, that leg moves on 11 to 13 and releases on 14. The minimum of 1
        // keeps the division below valid for two equal points.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kFingerStep)));
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            frames.push_back({++frame, platform::InputEventType::PointerMove,
                              BoardToPixel({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t})});
        }
    }
    frames.push_back({frame + 1, platform::InputEventType::PointerUp, BoardToPixel(stroke.points.back())});
    return frames;
}

Stroke RandomStroke(std::mt19937& random, long press) {
    std::uniform_int_distribution<int> count(2, 4);
    std::uniform_real_distribution<float> x(-kBoardHalfWidth, kBoardHalfWidth);
    std::uniform_real_distribution<float> y(-kBoardHalfHeight, kBoardHalfHeight);
    Stroke stroke{press, {}};
    for (int i = count(random); i > 0; --i) {
        const float px = x(random);
        stroke.points.push_back({px, y(random)});
    }
    return stroke;
}

Stroke RandomPathStroke(std::mt19937& random, long press, BoardPoint hook) {
    std::uniform_int_distribution<int> count(1, 3);
    std::uniform_real_distribution<float> x(-kBoardHalfWidth, kBoardHalfWidth);
    std::uniform_real_distribution<float> y(-kBoardHalfHeight, kBoardHalfHeight);
    Stroke stroke{press, {hook}};
    for (int i = count(random); i > 0; --i) {
        const float px = x(random);
        stroke.points.push_back({px, y(random)});
    }
    return stroke;
}

// The press frame stays as it was; only positions change. `metres` must not be negative, as the
// distribution needs its lower bound first. A point at x 3.9 pushed by 0.3 stops at the board's
// edge, 4.0.
Stroke Nudged(const Stroke& stroke, std::mt19937& random, float metres) {
    std::uniform_real_distribution<float> offset(-metres, metres);
    Stroke nudged = stroke;
    for (BoardPoint& p : nudged.points) {
        const float dx = offset(random);
        p = OnBoard({p.x + dx, p.y + offset(random)});
    }
    return nudged;
}

std::string Describe(const Stroke& stroke) {
    std::string text = "press at frame " + std::to_string(stroke.press) + " through";
    char point[48];
    for (const BoardPoint& p : stroke.points) {
        std::snprintf(point, sizeof point, " %.2f,%.2f", p.x, p.y);
        text += point;
    }
    return text;
}

} // namespace finder
