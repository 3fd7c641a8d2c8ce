#include "monetisation/publisher/stellox_localization.h"
#include "platform/render/font.h"
#include "app/game_run.h"
#include "shell/game/quit_request.h"

#include <atomic>
#include <stdexcept>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "app/autoplay.h"
#include "app/frame_output.h"
#include "app/frame_stats.h"
#include "app/input_feed.h"
#include "app/level_frames.h"
#include "app/load_failures.h"
#include "app/start_location.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/audio/components/audio_service.h"
#include "platform/data/assets_root.h"
#include "platform/data/build_list.h"
#include "platform/data/data_file_error.h"
#include "platform/data/resources.h"
#include "platform/input/colliders/collider_pointer.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/log/console.h"
#include "platform/math/random.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/render/render_error.h"
#include "platform/scene/world.h"
#include "platform/render/canvas.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_system.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/screen.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_error.h"
#include "platform/window/app_state.h"
#include "platform/window/window.h"
#include "game/game.h"
#include "game/game_types.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"

namespace app {
namespace {

std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) { stopRequested = true; }

void ReportDataError(const platform::DataFileError& error) {
    for (const platform::DataIssue& issue : error.Issues()) platform::console::Error(issue.Text());
}

void SeedRandom(const Options& options, const platform::InputScript* script) {
    platform::Random& random = platform::Random::Shared();
    if (script && options.seed && *options.seed != script->Header().seed)
        platform::console::Warning("--seed is ignored: the replayed script's seed is " + std::to_string(script->Header().seed));
    // A fresh clock seed is drawn here too, so the logged seed is the one the run uses.
    random.Reseed(script ? script->Header().seed : options.seed ? *options.seed : platform::Random::FromClock().Seed());
    platform::Random::ForLooks().Reseed(random.Seed());
    platform::console::Log("Random seed: " + std::to_string(random.Seed()));
}

void OpenStorage(const Options& options) {
    std::optional<std::filesystem::path> chosen;
    if (options.dataDir) chosen = *options.dataDir;
    platform::storage::Open(platform::DataFolder::Choose(chosen));
    if (options.clear) {
        platform::storage::Prefs().DeleteAll();
        platform::storage::Prefs().Save();
        platform::console::Log("Saved progress erased.");
    }
}

// The window, or nothing when headless was asked for or no window can be had.
std::unique_ptr<platform::Window> OpenWindow(const Options& options, const platform::InputScript* script) {
    if (options.headless) return nullptr;
    platform::WindowOptions windowOptions;
    if (script) {
        windowOptions.width = script->Header().screenWidth;
        windowOptions.height = script->Header().screenHeight;
    }
    std::string whyNot;
    std::unique_ptr<platform::Window> window = platform::Window::Open(windowOptions, whyNot);
    if (!window) platform::console::Log("No window: " + whyNot + "; running headless.");
    return window;
}

// Clears the frame to the background, so a scene without a camera still shows a clean screen.
void ClearFrame(platform::RenderDevice& device) {
    platform::Camera background;
    device.RenderCamera(background, {}, {});
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

int RunGame(const Options& options) {
    try {
        OpenStorage(options);
    } catch (const platform::StorageError& error) {
        platform::console::Error(std::string("cannot open the data folder: ") + error.what());
        return 1;
    }

    // A replay's seed and screen size rule the run, so the script is read first.
    std::optional<platform::InputScript> script;
    if (options.replay) {
        try {
            script = platform::InputScript::Read(*options.replay);
        } catch (const platform::InputScriptError& error) {
            platform::console::Error(error.what());
            return 2;
        }
    }
    const platform::InputScript* replay = script ? &*script : nullptr;
    SeedRandom(options, replay);

    std::optional<std::filesystem::path> assets = platform::FindAssetsRoot();
    if (!assets) {
        platform::console::Error(std::string("cannot find the assets folder; set ") + platform::kAssetsVariable);
        return 2;
    }
    platform::console::Log("Assets: " + assets->string());

    std::unique_ptr<platform::Window> window = OpenWindow(options, replay);
    if (!window && replay) platform::Screen::SetSize(replay->Header().screenWidth, replay->Header().screenHeight);
    std::unique_ptr<FrameOutput> output;
    try {
        output = std::make_unique<FrameOutput>(window.get(), options.screenshot.has_value());
    } catch (const platform::RenderError& error) {
        platform::console::Error(error.what());
        return 1;
    }

    std::unique_ptr<platform::InputScriptWriter> recorder;
    if (options.record) {
        try {
            recorder = std::make_unique<platform::InputScriptWriter>(
                *options.record,
                platform::InputScriptHeader{platform::Random::Shared().Seed(), platform::Screen::Width(), platform::Screen::Height()});
        } catch (const platform::InputScriptError& error) {
            platform::console::Error(error.what());
            return 1;
        }
    }

    // Input comes only from the window's devices (or a script, which --record excludes), so a
    // headless recording can hold no events; it still writes a valid, empty script.
    if (recorder && !window)
        platform::console::Warning("--record: a headless run has no mouse, touch or keys, so the recording holds no events; record in a window");

    // Recorded, replayed and autoplayed runs step exactly 1/60 s a frame, in a window too, so
    // they repeat; so do screenshot runs, so that frame N shows the same moment with and without
    // a window.
    const bool fixedStep = !window || recorder || replay || options.screenshot || options.autoplay;
    platform::Input input;
    platform::RegisterRenderComponentTypes();
    // Opened before the world so it outlives the sources the world's scenes make from it.
    std::unique_ptr<platform::AudioDevice> audio = platform::AudioDevice::Open({.silent = !window});
    platform::World world(fixedStep);
    // The service advances the device each frame and keeps the listener on the main camera.
    platform::AudioService::Install(world, *audio);
    platform::SceneRenderer sceneRenderer(world, output->Device());
    // The screenshot frame is drawn offscreen; in a window that is a device of its own.
    std::optional<platform::SceneRenderer> shotRenderer;
    if (output->ShotDevice() && output->ShotDevice() != &output->Device()) shotRenderer.emplace(world, *output->ShotDevice());
    bool drawingShot = false;
    world.AddStage(platform::FrameStage::Input, [&] { input.DispatchPointerEvents(); });
    // Widgets take the pointer before the level does, and draw over the world cameras.
    platform::UiSystem ui(world, &input.Chain());
    // Presses that no widget takes go to the collider under the pointer.
    platform::ColliderPointer colliderPointer(world, &input.Chain());
    platform::Canvas uiCanvas;
    world.AddStage(platform::FrameStage::Render, [&] {
        const bool offscreen = drawingShot && shotRenderer;
        platform::RenderDevice& device = offscreen ? *output->ShotDevice() : output->Device();
        ClearFrame(device);
        (offscreen ? *shotRenderer : sceneRenderer).RenderFrame();
        if (!device.DrawsPixels()) return;  // headless: no UI to tessellate
        uiCanvas.Clear();
        platform::DrawUi(world, uiCanvas, device.TargetWidth(), device.TargetHeight());
        device.DrawCanvas(uiCanvas);
    });
    if (window) {
        window->SetPauseHandler([&](bool paused) { platform::SendAppPause(world, paused); });
        window->SetFocusHandler([&](bool focused) { platform::SendAppFocus(world, focused); });
    }

    platform::Resources resources(*assets);
    platform::Font::SetFontFolder((*assets / "fonts").string());  // the fonts ship with the game
    platform::AddAudioLoaders(resources);
    Corvane::RegisterGameTypes();  // before any data file is read
    Corvane::Game::SetStartLevel(options.level);
    if (options.language) Corvane::StelloxLocalization::SetDeviceLanguage(Corvane::LanguageOfColumn(*options.language));
    try {
        platform::BuildList list = platform::BuildList::Read(resources);
        platform::AddBuildListScenes(world.Scenes(), resources, list);
        world.Scenes().LoadNow(0);
        if (options.scene) {
            // A look at one scene (the demos) on top of the boot scene, as a level would be.
            platform::Scene& shown = world.Scenes().LoadNow(*options.scene);
            world.Scenes().SetActiveScene(shown);
        }
    } catch (const platform::DataFileError& error) {
        ReportDataError(error);
        return 2;
    } catch (const std::invalid_argument& error) {
        platform::console::Error(error.what());
        return 2;
    }

    // Boot and loading frames are slow anyway; vsync is judged on the first level's frames.
    if (window)
        if (auto* loader = world.FindFirst<Corvane::LevelLoader>())
            loader->EventFinishLoading.Add([&window](const std::string&, float) { window->CheckVsync(); });

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    InputFeed feed(window.get(), replay, recorder.get());
    LoadFailures loadFailures(world, window != nullptr);
    // A solution replays with its frames counted from its level or its locations.
    std::optional<LevelFrames> levelFrames;
    if (replay && replay->Header().framesFrom != platform::ScriptFrames::FromRun) {
        levelFrames.emplace(world, *replay);
        feed.CountFrom(&*levelFrames);
    }
    std::optional<StartLocation> startLocation;
    if (options.location) startLocation.emplace(world, *options.location);
    std::optional<Autoplay> autoplay;
    if (options.autoplay) autoplay.emplace(world, *assets, options.levels, options.level);
    std::optional<FrameStats> stats;
    if (options.stats) stats.emplace();
    std::string statsLevel;
    std::vector<platform::InputEvent> events;
    long frames = 0;
    bool shot = false;
    double lastFrameStart = SteadySeconds();
    while (!stopRequested && !Corvane::QuitRequest::Requested() && (!options.frames || frames < *options.frames)) {
        if (!options.frames && feed.ScriptEnded(frames)) break;
        if (!feed.Next(frames + 1, events)) break;  // the window was closed
        if (autoplay) autoplay->Feed(events);
        input.BeginFrame(events);
        const bool shooting = options.atFrame && frames + 1 == *options.atFrame;
        if (shooting) {
            output->BeginShot();
            drawingShot = true;
        }
        if (fixedStep) {
            world.RunFrame();
        } else {
            const double now = SteadySeconds();
            world.RunFrame(static_cast<float>(now - lastFrameStart));
            lastFrameStart = now;
        }
        if (stats) {
            // A level's frames count from the one it is reported loaded in.
            if (const auto* manager = world.FindFirst<Corvane::LevelManager>();
                manager && manager->IsLevelLoaded() && manager->LastScene() != statsLevel) {
                statsLevel = manager->LastScene();
                stats->BeginLevel(statsLevel);
            }
            const platform::FrameTiming& timing = world.LastFrameTiming();
            stats->AddFrame({timing.logicSeconds, timing.renderSeconds, timing.physicsSteps});
        }
        platform::storage::FlushPending();
        ++frames;
        if (levelFrames) levelFrames->AfterFrame();
        if (loadFailures.RunMustEnd()) break;
        if (autoplay) autoplay->AfterFrame();
        if (shooting) {
            try {
                output->TakeShot(*options.screenshot);
            } catch (const platform::RenderError& error) {
                platform::console::Error(error.what());
                return 1;
            }
            platform::console::Log("Screenshot of frame " + std::to_string(frames) + " saved to " + *options.screenshot);
            shot = true;
            break;
        }
        if (autoplay && autoplay->Finished()) break;
        if (window) {
            window->SetTargetFrameRate(world.GetTime().TargetFrameRate());
            window->Present();
        }
    }
    platform::storage::FlushPending();
    // The last save lands before the exit code is decided, not in static teardown.
    platform::storage::Prefs().WaitForSaves();
    if (stats)
        for (const std::string& line : stats->Report()) std::printf("%s\n", line.c_str());
    if (recorder) {
        try {
            recorder->Finish(frames);
        } catch (const platform::InputScriptError& error) {
            platform::console::Error(error.what());
            return 1;
        }
        platform::console::Log("Input recorded to " + *options.record);
    }
    platform::console::Log("Stopped after " + std::to_string(frames) + " frames.");
    if (loadFailures.RunMustEnd()) return LoadFailures::kExitCode;
    // A screenshot run is done once the shot is saved, however far the levels got.
    if (shot) return 0;
    if (autoplay) {
        if (stopRequested && !autoplay->Finished()) {
            // Only the levels seen to the end would count, so no summary at all.
            std::fputs("autoplay: stopped before the end\n", stdout);
            return 1;
        }
        autoplay->Report();
        return autoplay->ExitCode();
    }
    if (options.screenshot && !shot) {
        platform::console::Error("no screenshot: the run stopped before frame " + std::to_string(*options.atFrame));
        return 1;
    }
    return 0;
}

} // namespace app
