/*
 * Checks how each frame's batch of events turns into input state. BeginFrame takes the batch and
 * works out the pressed and released edges, what is held, the pointer position and the touches,
 * which can be read until the next call. Edges last one frame while held state carries over, so
 * most tests are sequences in which a batch builds on the ones before. The last two cover the
 * lookup of the current Input, which follows the objects' lifetimes, and the names of keys.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace {

using platform::Input;
using platform::InputEvent;
using platform::InputEventType;
using platform::Key;
using platform::TouchPhase;
using platform::Vector2;

// The default id of -1 is the mouse, here and in the two helpers below; tests about fingers pass
// their own id.
InputEvent Down(float x, float y, int id = -1) { return InputEvent::Pointer(InputEventType::PointerDown, {x, y}, id); }
InputEvent Move(float x, float y, int id = -1) { return InputEvent::Pointer(InputEventType::PointerMove, {x, y}, id); }
InputEvent Up(float x, float y, int id = -1) { return InputEvent::Pointer(InputEventType::PointerUp, {x, y}, id); }
InputEvent KeyDown(Key k) { return InputEvent::KeyEvent(InputEventType::KeyDown, k); }
InputEvent KeyUp(Key k) { return InputEvent::KeyEvent(InputEventType::KeyUp, k); }

struct PointerEdges {
    bool pressed, held, released;
    bool operator==(const PointerEdges&) const = default;
};

PointerEdges Edges(const Input& input) { return {input.PointerPressed(), input.PointerHeld(), input.PointerReleased()}; }

TEST(Input, PointerEdgesFrameByFrame) {
    struct Step {
        const char* what;
        std::vector<InputEvent> events;
        PointerEdges expected;
    };
    // One Input runs through the whole table, so the order of the rows matters: "up then down in
    // one frame" needs the press left by the row above. Edges are noted event by event, held is
    // the state after the last one, so a tap within a frame is pressed and released but not held.
    const std::vector<Step> steps = {
        {"hover", {Move(5, 5)}, {false, false, false}},
        {"press", {Down(10, 20)}, {true, true, false}},
        {"hold", {}, {false, true, false}},
        {"drag", {Move(30, 40)}, {false, true, false}},
        {"release", {Up(31, 41)}, {false, false, true}},
        {"idle", {}, {false, false, false}},
        {"tap within one frame", {Down(1, 1), Up(1, 1)}, {true, false, true}},
        {"release and press again", {Down(2, 2)}, {true, true, false}},
        {"up then down in one frame", {Up(2, 2), Down(3, 3)}, {true, true, true}},
    };
    Input input;
    for (const Step& step : steps) {
        input.BeginFrame(step.events);
        EXPECT_EQ(Edges(input), step.expected) << step.what;
    }
}

TEST(Input, PrimaryPointerIsTheFirstFingerDown) {
    Input input;
    // Finger 3 comes first in the batch and becomes the primary pointer. It stays so while it is
    // down, whatever finger 4 does.
    input.BeginFrame(std::vector{Down(10, 10, 3), Down(50, 50, 4)});
    EXPECT_EQ(input.PointerPosition(), Vector2(10, 10));
    input.BeginFrame(std::vector{Move(60, 60, 4), Up(60, 60, 4)});
    EXPECT_FALSE(input.PointerReleased()) << "the second finger lifting is not the pointer's release";
    EXPECT_EQ(input.PointerPosition(), Vector2(10, 10));
    input.BeginFrame(std::vector{Move(12, 14, 3)});
    EXPECT_EQ(input.PointerPosition(), Vector2(12, 14));
    input.BeginFrame(std::vector{Up(12, 14, 3)});
    EXPECT_TRUE(input.PointerReleased());
    // With no finger down, only the mouse hovering moves the pointer.
    input.BeginFrame(std::vector{Move(100, 100)});
    // This move has the mouse's id. It counts again because finger 3, the last one down, was
    // lifted in the frame before.
    EXPECT_EQ(input.PointerPosition(), Vector2(100, 100));
}

TEST(Input, TouchesCarryPhaseAndDeltaSinceTheLastFrame) {
    Input input;
    input.BeginFrame(std::vector{Down(10, 10, 0)});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    // A touch that has just begun has no earlier position to measure from, so its delta is zero.
    EXPECT_EQ(input.Touches()[0].delta, Vector2());

    input.BeginFrame(std::vector{Move(12, 10, 0), Move(15, 14, 0), Down(200, 200, 1)});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    // (10, 10) to (12, 10) to (15, 14): (2, 0) plus (3, 4) is (5, 4). Keeping just the last move
    // would give (3, 4).
    EXPECT_EQ(input.Touches()[0].delta, Vector2(5, 4)) << "summed over the frame's moves";
    EXPECT_EQ(input.Touches()[1].id, 1);

    input.BeginFrame(std::vector{Up(15, 14, 0)});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    // Finger 1 sent no event this frame. It is still listed, and its phase moves on from Began by
    // itself.
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Stationary);

    input.BeginFrame({});
    ASSERT_EQ(input.Touches().size(), 1u) << "an ended touch is gone the frame after";
    // Finger 1 has moved up from index 1 to 0, so a touch must be followed by its id and not by
    // its place in the list.
    EXPECT_EQ(input.Touches()[0].id, 1);
}

TEST(Input, MouseIsATouchOnlyWhileItsButtonIsDown) {
    Input input;
    input.BeginFrame(std::vector{Move(5, 5)});
    EXPECT_TRUE(input.Touches().empty());
    input.BeginFrame(std::vector{Down(5, 5)});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].id, platform::kMousePointerId);
}

TEST(Input, KeyEdgesIgnoreRepeatsAndStrayReleases) {
    Input input;
    input.BeginFrame(std::vector{KeyUp(Key::T)});
    EXPECT_FALSE(input.KeyReleased(Key::T)) << "a release without a press (focus came back) is not an edge";

    input.BeginFrame(std::vector{KeyDown(Key::Space), KeyDown(Key::F)});
    EXPECT_TRUE(input.KeyPressed(Key::Space));
    EXPECT_TRUE(input.KeyHeld(Key::Space));
    EXPECT_FALSE(input.KeyPressed(Key::W));

    input.BeginFrame(std::vector{KeyDown(Key::Space)});
    // Keyboards repeat the down event while a key is held, so an edge needs the key to have been
    // up before.
    EXPECT_FALSE(input.KeyPressed(Key::Space)) << "a second down while held is not a new press";
    EXPECT_TRUE(input.KeyHeld(Key::Space));

    // F goes up and down again within the frame and shows both edges while ending held. Space only
    // goes up.
    input.BeginFrame(std::vector{KeyUp(Key::Space), KeyUp(Key::F), KeyDown(Key::F)});
    EXPECT_TRUE(input.KeyReleased(Key::Space));
    EXPECT_FALSE(input.KeyHeld(Key::Space));
    EXPECT_TRUE(input.KeyReleased(Key::F));
    EXPECT_TRUE(input.KeyPressed(Key::F));
    EXPECT_TRUE(input.KeyHeld(Key::F));
    EXPECT_FALSE(input.KeyPressed(Key::Unknown));
}

TEST(Input, NewestIsCurrentUntilDestroyed) {
    // Holds only while no other Input is alive in the process, so a test must not leave one
    // behind.
    EXPECT_EQ(Input::CurrentOrNull(), nullptr);
    EXPECT_THROW(Input::Current(), std::logic_error);
    Input outer;
    {
        Input inner;
        EXPECT_EQ(&Input::Current(), &inner);
    }
    // Destroying the inner one makes the outer one current again, rather than leaving none.
    EXPECT_EQ(&Input::Current(), &outer);
}

TEST(Input, KeyNamesReadBack) {
    // Starts at 1, so the value 0 is not required to have a name that reads back.
    for (int i = 1; i < platform::kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(platform::KeyFromName(platform::KeyName(key)), key) << platform::KeyName(key);
    }
    // The lookup minds upper and lower case, and an unmatched name gives no value at all rather
    // than Key::Unknown.
    EXPECT_EQ(platform::KeyFromName("space"), std::nullopt);
    EXPECT_EQ(platform::KeyFromName(""), std::nullopt);
}

} // namespace
