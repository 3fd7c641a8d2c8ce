// A run recorded from the window's devices replays headless to the same end state. Needs a
// display (Xvfb will do); skipped without one.
#include <functional>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/input_feed.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"
#include "platform/storage/temp_folder.h"

namespace {

using platform::Input;
using platform::Key;

// Follows presses, drifts while held, and counts taps and Space, in frames and physics steps.
class Steered : public platform::Component {
public:
    int presses = 0;
    int releases = 0;
    int spaces = 0;
    // Counted in the physics step rather than the frame, so comparing end states also covers how
    // many steps ran while the pointer was down.
    int stepsWithPointerHeld = 0;

protected:
    void OnPhysicsStep() override {
        if (Input::Current().PointerHeld()) ++stepsWithPointerHeld;
    }
    void OnFrame() override {
        const Input& input = Input::Current();
        if (input.PointerPressed()) {
            ++presses;
            const platform::Vector2 p = input.PointerPosition();
            // The press pixel sets the place: a press at (100, 200) puts the object at (1, 2, 0).
            // Setting z to 0 also discards the drift from an earlier hold.
            GetTransform().SetPosition({p.x / 100.0f, p.y / 100.0f, 0.0f});
        }
        if (input.PointerHeld()) GetTransform().SetPosition(GetTransform().Position() + platform::Vector3{0.0f, 0.0f, 0.01f});
        if (input.PointerReleased()) ++releases;
        if (input.KeyPressed(Key::Space)) ++spaces;
    }
};

struct EndState {
    platform::Vector3 position;
    int presses, releases, spaces, steps;
    // Memberwise comparison, so a single differing count or position is enough to fail the replay.
    bool operator==(const EndState&) const = default;
};

// Runs `frames` frames of a one-object world on the feed; `before` may push device events.
EndState RunOnFeed(app::InputFeed& feed, long frames, const std::function<void(long)>& before = {}) {
    // The static initializer runs once per process. The test calls this function twice, live and
    // replayed, and the type must not be registered again the second time.
    static const bool registered = [] {
        platform::TypeRegistry::Global().AddComponentType<Steered>("ReplaySteered");
        return true;
    }();
    (void)registered;
    Input input;
    platform::World world(/*headless=*/true);
    world.Scenes().CreateScene("Replay");
    Steered& steered = world.CreateObject("Ball").Add<Steered>();
    // Pointer events are dispatched inside RunFrame, from the input that BeginFrame has just
    // filled, so BeginFrame has to come first in each turn of the loop.
    world.AddStage(platform::FrameStage::Input, [&] { input.DispatchPointerEvents(); });
    std::vector<platform::InputEvent> events;
    for (long frame = 1; frame <= frames; ++frame) {
        // Runs before the feed is asked for the frame, so SDL events pushed for frame 3 are
        // already queued when frame 3 is read.
        if (before) before(frame);
        EXPECT_TRUE(feed.Next(frame, events));
        input.BeginFrame(events);
        world.RunFrame();
    }
    return {steered.GetTransform().Position(), steered.presses, steered.releases, steered.spaces, steered.stepsWithPointerHeld};
}

// Queues one SDL event. Key events stand for Space and button events for the left button; the
// coordinates are ignored for keys.
void Push(Uint32 type, int x = 0, int y = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
        e.key.keysym.sym = SDLK_SPACE;
    } else if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

TEST(WindowReplay, RecordedWindowRunReplaysHeadlessToTheSameEndState) {
    std::string whyNot;
    platform::WindowOptions options;
    options.visible = false;
    auto window = platform::Window::Open(options, whyNot);
    if (!window) GTEST_SKIP() << "no window here: " << whyNot;
    std::vector<platform::InputEvent> drain;
    // Throws away whatever opening the window queued, so that it does not end up in the first
    // recorded frame.
    window->PollEvents(drain);

    storage_test::TempFolder folder;
    const std::string path = (folder / "run.jsonl").string();
    constexpr long kFrames = 40;
    EndState live;
    {
        // The writer and its feed live only in this block, so both are gone before the file is
        // read back.
        platform::InputScriptWriter writer(path, {42, window->PixelWidth(), window->PixelHeight()});
        app::InputFeed feed(window.get(), nullptr, &writer);
        live = RunOnFeed(feed, kFrames, [](long frame) {
            switch (frame) {
                case 3: Push(SDL_MOUSEBUTTONDOWN, 100, 200); break;
                case 4: Push(SDL_MOUSEMOTION, 133, 250); break;
                case 9: Push(SDL_MOUSEBUTTONUP, 140, 260); break;
                // Down and up within one frame: the tap has to count although the key is up again
                // when the frame ends. With the press at frame 15 this gives two Space presses.
                case 12: Push(SDL_KEYDOWN); Push(SDL_KEYUP); break;
                case 15: Push(SDL_KEYDOWN); break;
                case 20: Push(SDL_MOUSEBUTTONDOWN, 10, 10); Push(SDL_MOUSEBUTTONUP, 10, 10); break;
                default: break;
            }
        });
        writer.Finish(kFrames);
    }
    // Without these two checks, a pair of runs that both saw no input would compare equal and the
    // test would prove nothing.
    ASSERT_EQ(live.presses, 2) << "the pushed events reached the component";
    ASSERT_EQ(live.spaces, 2);
    // The window is closed before the replay, whose feed gets only the script, so device input
    // cannot reach the second run.
    window.reset();

    const platform::InputScript script = platform::InputScript::Read(path);
    ASSERT_EQ(script.EndFrame(), kFrames);
    app::InputFeed replay(nullptr, &script, nullptr);
    EXPECT_TRUE(replay.ScriptEnded(kFrames));
    EXPECT_FALSE(replay.ScriptEnded(kFrames - 1));
    const EndState replayed = RunOnFeed(replay, kFrames);
    EXPECT_EQ(replayed, live) << "position " << replayed.position.x << ", " << replayed.position.y << ", " << replayed.position.z;
}

} // namespace
