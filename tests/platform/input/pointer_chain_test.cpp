/*
 * Checks how PointerChain offers pointer events to handlers in the order of their keys, and who
 * keeps a press once it is taken. A handler that returns true takes the event, so those behind it
 * do not see it, and after a taken press the same handler alone gets the moves and the release.
 * Handlers can be removed between dispatches or from inside one. The last test goes through Input,
 * where BeginFrame supplies the events and DispatchPointerEvents sends them down the chain.
 */
#include "platform/input/pointer_chain.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace {

using platform::InputEvent;
using platform::InputEventType;
using platform::PointerChain;
using platform::PointerEvent;
using platform::PointerPhase;
namespace order = platform::pointer_order;

PointerEvent At(PointerPhase phase, int id = -1) { return {phase, id, {}, {}}; }

// Handlers that log what they saw and take presses when told to.
struct Recorder {
    std::vector<std::string> seen;
    PointerChain::Handler Handler(std::string name, bool takes) {
        // The lambda holds a pointer to this Recorder, so the Recorder must stay in place for as
        // long as the chain may dispatch to it.
        return [this, name, takes](const PointerEvent& e) {
            const char* phase = e.phase == PointerPhase::Down ? "down" : e.phase == PointerPhase::Up ? "up" : "move";
            seen.push_back(name + ":" + phase);
            return takes;
        };
    }
};

TEST(PointerChain, WidgetsThenOverlayThenColliders) {
    PointerChain chain;
    Recorder log;
    // Added out of order on purpose: the expected sequence can then come only from the order keys,
    // not from the order of the Add calls.
    chain.Add(order::kColliders, log.Handler("colliders", true));
    chain.Add(order::kWidgets, log.Handler("widgets", false));
    chain.Add(order::kOverlay, log.Handler("overlay", false));
    chain.Dispatch(At(PointerPhase::Down));
    EXPECT_EQ(log.seen, (std::vector<std::string>{"widgets:down", "overlay:down", "colliders:down"}));
}

TEST(PointerChain, TheTakerOfAPressGetsItsMovesAndReleaseAlone) {
    PointerChain chain;
    Recorder log;
    chain.Add(order::kWidgets, log.Handler("widget", true));
    chain.Add(order::kColliders, log.Handler("colliders", true));
    chain.Dispatch(At(PointerPhase::Down, 0));
    chain.Dispatch(At(PointerPhase::Move, 0));
    chain.Dispatch(At(PointerPhase::Up, 0));
    chain.Dispatch(At(PointerPhase::Move, 0));  // hover after release goes through the chain again
    EXPECT_EQ(log.seen, (std::vector<std::string>{"widget:down", "widget:move", "widget:up", "widget:move"}));
}

TEST(PointerChain, UntakenPressLetsEveryoneSeeTheRest) {
    PointerChain chain;
    Recorder log;
    chain.Add(order::kWidgets, log.Handler("a", false));
    chain.Add(order::kOverlay, log.Handler("b", false));
    chain.Dispatch(At(PointerPhase::Down));
    chain.Dispatch(At(PointerPhase::Up));
    EXPECT_EQ(log.seen, (std::vector<std::string>{"a:down", "b:down", "a:up", "b:up"}));
}

TEST(PointerChain, HandlersMayRemoveThemselvesOrOthersWhileDispatching) {
    PointerChain chain;
    Recorder log;
    // Declared ahead of the first handler because its lambda captures this handle by reference;
    // the value is filled in before the first dispatch.
    platform::PointerHookHandle second;
    platform::PointerHookHandle first = chain.Add(order::kWidgets, [&](const PointerEvent&) {
        log.seen.push_back("first");
        chain.Remove(second);
        return false;
    });
    // This one would take the press, so if it still ran after its removal it would both appear in
    // the log and keep the third handler from being reached.
    second = chain.Add(order::kOverlay, log.Handler("second", true));
    chain.Add(order::kColliders, log.Handler("third", false));
    chain.Dispatch(At(PointerPhase::Down));
    EXPECT_EQ(log.seen, (std::vector<std::string>{"first", "third:down"}));

    chain.Remove(first);
    chain.Remove(first);  // twice is harmless
    log.seen.clear();
    chain.Dispatch(At(PointerPhase::Down));
    EXPECT_EQ(log.seen, (std::vector<std::string>{"third:down"}));
}

TEST(PointerChain, RemovingTheTakerEndsItsHold) {
    PointerChain chain;
    Recorder log;
    auto taker = chain.Add(order::kWidgets, log.Handler("widget", true));
    chain.Add(order::kColliders, log.Handler("colliders", false));
    chain.Dispatch(At(PointerPhase::Down));
    // The widget held the press. With it gone the release is offered to the handlers that remain,
    // so colliders sees an up without having seen the down.
    chain.Remove(taker);
    chain.Dispatch(At(PointerPhase::Up));
    EXPECT_EQ(log.seen, (std::vector<std::string>{"widget:down", "colliders:up"}));
}

TEST(PointerChain, InputDispatchesTheFramesEventsWithDeltasAndPollingStaysOpen) {
    platform::Input input;
    std::vector<PointerEvent> got;
    input.Chain().Add(order::kWidgets, [&](const PointerEvent& e) {
        got.push_back(e);
        return true;  // takes everything, yet polling still sees it
    });
    input.BeginFrame(std::vector{InputEvent::Pointer(InputEventType::PointerDown, {10, 10}),
                                 InputEvent::Pointer(InputEventType::PointerMove, {13, 14}),
                                 InputEvent::KeyEvent(InputEventType::KeyDown, platform::Key::R)});
    input.DispatchPointerEvents();
    // The key event does not reach the pointer handler, so three input events give two calls. The
    // assert also guards the index below.
    ASSERT_EQ(got.size(), 2u);
    // The delta is the step from the previous position: (13, 14) - (10, 10) = (3, 4).
    EXPECT_EQ(got[1].delta, platform::Vector2(3, 4));
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.KeyPressed(platform::Key::R));
}

} // namespace
