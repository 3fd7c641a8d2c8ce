#pragma once
// Strokes for drawing locations: a press frame and the board points the finger passes through
// (metres in the location's plane as the level camera sees it, 16 m away, 414 x 896). The
// finger moves a fixed 0.12 m a frame along the polyline, as stroke_script.py writes it. A
// catapult tap is a stroke of one point at the board's centre (the middle of the screen).
#include <random>
#include <string>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/math/vector2.h"

namespace finder {

struct BoardPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct Stroke {
    long press = 0;
    std::vector<BoardPoint> points;
};

struct PointerFrame {
    long frame = 0;
    platform::InputEventType type = platform::InputEventType::PointerMove;
    platform::Vector2 pixel;
};

// The visible board around the camera's axis, a little inside the screen's edges.
constexpr float kBoardHalfWidth = 4.0f;
constexpr float kBoardHalfHeight = 8.5f;
constexpr float kFingerStep = 0.12f;

Stroke TapStroke(long frame);
platform::Vector2 BoardToPixel(BoardPoint point);
// Down at the press, a move every frame along the polyline, up the frame after the last move.
std::vector<PointerFrame> StrokeFrames(const Stroke& stroke);
// Two to four points anywhere on the board.
Stroke RandomStroke(std::mt19937& random, long press);
// A path as a player draws one: pressed on the ragdoll's hook, then one to three points
// anywhere on the board.
Stroke RandomPathStroke(std::mt19937& random, long press, BoardPoint hook);
// Every point moved by up to `metres` each way, kept on the board.
Stroke Nudged(const Stroke& stroke, std::mt19937& random, float metres);
std::string Describe(const Stroke& stroke);
// The strokes of a written solution, one per section (empty for a missing or unreadable file):
// the pointer's longest press in the section (taps beside it are fan taps), with the points on
// a straight run dropped.
std::vector<Stroke> ReadStrokes(const std::string& file);

} // namespace finder
