// The game binary as a player or CI starts it.
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/render/image_codec.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/temp_folder.h"

namespace {

// What one run left behind. The exit code stays -1 when the run could not be started or did not
// exit normally, so it matches none of the statuses 0, 1 and 2 that the tests expect.
struct GameOutput {
    int exitCode = -1;
    std::string output;
};

// Runs the game with the given arguments and environment prefix, capturing both streams.
GameOutput RunGame(const std::string& environment, const std::string& arguments) {
    // The shell parses this line: the environment prefix goes in unquoted so its assignments take
    // effect, and callers must quote paths inside the arguments themselves. The redirection puts
    // errors into the same text as normal output.
    std::string command = environment + " '" CORVANE_GAME_BINARY "' " + arguments + " 2>&1";
    GameOutput run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    // Reached only after end of file, so the output is complete. pclose also waits for the process
    // to end, which lets a test start the next run on the same data folder straight away.
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A prefix for RunGame's first parameter, not a path. The inner quotes keep a source folder with
// spaces in one piece.
const std::string kAssets = "CORVANE_ASSETS='" CORVANE_SOURCE_DIR "/assets'";

TEST(GameRun, HeadlessRunStopsAfterTheAskedFramesWithTheGivenSeed) {
    storage_test::TempFolder data;
    // Each test gives the game a data folder of its own, so saved progress from one test cannot
    // change the outcome of another.
    GameOutput run = RunGame(kAssets, "--headless --frames 120 --seed 7 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Random seed: 7"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Stopped after 120 frames."), std::string::npos) << run.output;
}

TEST(GameRun, ClearErasesSavedPreferences) {
    storage_test::TempFolder data;
    // Planted before the start, in the store's own format, so there is something for --clear to
    // erase.
    data.Write("prefs.json", R"({"entries": {"coins": {"int": 120}}, "format": 1})");
    GameOutput run = RunGame(kAssets, "--headless --frames 1 --clear --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The game writes its own fresh defaults at start; the saved 120 coins must be gone.
    const nlohmann::json prefs = nlohmann::json::parse(data.Read("prefs.json"));
    // Passes for a missing entry as well: without "coins" the lookup falls back to an empty object
    // and then to -1. Only a surviving 120 fails.
    EXPECT_NE(prefs["entries"].value("coins", nlohmann::json::object()).value("int", -1), 120) << prefs.dump();
}

TEST(GameRun, ASecondCopyOnTheSameDataFolderSaysSoAndStops) {
    storage_test::TempFolder data;
    // This process stands in for the copy already running.
    platform::FolderLock running(platform::DataFolder(data.Path()), [](std::string_view) {});
    // The lock object must still be in scope here, since the game has to find the folder taken
    // while it starts.
    GameOutput run = RunGame(kAssets, "--headless --frames 5 --data-dir '" + data.Path().string() + "'");
    EXPECT_NE(run.exitCode, 0) << run.output;
    // The process number in the message is that of the holder, here the test itself, not that of
    // the copy that was turned away.
    EXPECT_NE(run.output.find(data.Path().string() + ": already in use by another copy of the game (process " +
                              std::to_string(::getpid()) + ")"),
              std::string::npos)
        << run.output;
    // The line that ends a normal run must be missing: the second copy stops instead of playing on
    // without the lock.
    EXPECT_EQ(run.output.find("Stopped after"), std::string::npos) << run.output;
}

TEST(GameRun, ADataFolderThatTakesNoFilesIsSaidOnceAndPlayGoesOn) {
    // /proc/self is a folder that exists but in which no file can be created, even by root, so
    // saving fails without any permissions having to be changed first.
    GameOutput run = RunGame(kAssets, "--headless --frames 60 --data-dir /proc/self");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Stopped after 60 frames."), std::string::npos) << run.output;
    const std::size_t first = run.output.find("preferences not saved: /proc/self/prefs.json");
    // Has to stop the test on a miss: npos + 1 wraps to 0, and the search below would then cover
    // the whole output, find nothing and pass.
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("preferences not saved", first + 1), std::string::npos) << "said more than once:\n" << run.output;
}

TEST(GameRun, BrokenBootSceneStopsWithFileAndPlace) {
    storage_test::TempFolder assets;
    std::filesystem::create_directories(assets / "scenes");
    assets.Write("scenes/build.json", R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"}]})");
    // The scene is valid JSON with one wrong value, text where a layer number belongs, so the
    // failure comes from reading the object and not from parsing the file.
    assets.Write("scenes/Boot.json", R"({"format": 1, "objects": [{"id": 1, "name": "Game", "layer": "high"}]})");
    storage_test::TempFolder data;
    GameOutput run = RunGame("CORVANE_ASSETS='" + assets.Path().string() + "'",
                      "--headless --frames 5 --data-dir '" + data.Path().string() + "'");
    // In these tests status 2 goes with input that cannot be used, such as options, scenes, levels
    // or replay scripts, and status 1 with a request that could not be carried out, such as a
    // screenshot that was never reached.
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("scenes/Boot.json: /objects/0/layer:"), std::string::npos) << run.output;
}

TEST(GameRun, UnknownOptionPrintsUsageAndFails) {
    GameOutput run = RunGame(kAssets, "--fly");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown option '--fly'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("usage: corvane"), std::string::npos) << run.output;
}

TEST(GameRun, HeadlessScreenshotIsAPngOfThePortraitScreen) {
    storage_test::TempFolder data;
    const std::string shot = (data / "out.png").string();
    // No --frames is given: the run ends by itself at the frame of the shot, which is why the
    // output below speaks of 3 frames.
    GameOutput run = RunGame(kAssets, "--headless --screenshot '" + shot + "' --at-frame 3 --data-dir '" + data.Path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Stopped after 3 frames."), std::string::npos) << run.output;
    // Read only after the exit status was asserted, since a failed run may have left no file to
    // decode.
    const platform::Image image = platform::ReadImageFile(shot);
    EXPECT_EQ(image.width, 414);
    EXPECT_EQ(image.height, 896);
    // At start the transition cover fills the screen.
    const platform::Pixel corner = image.At(0, 0);
    EXPECT_EQ((std::array<int, 3>{corner.r, corner.g, corner.b}), (std::array<int, 3>{0x4F, 0x6D, 0xF5}));
}

TEST(GameRun, ExtraSceneLoadsOverTheBootScene) {
    storage_test::TempFolder data;
    const std::string dataDir = " --data-dir '" + data.Path().string() + "'";
    // The physics demo falls, swings and settles for two seconds through the game's own loop.
    GameOutput physics = RunGame(kAssets, "--headless --frames 120 --scene PhysicsDemo" + dataDir);
    EXPECT_EQ(physics.exitCode, 0) << physics.output;
    EXPECT_EQ(physics.output.find("[error]"), std::string::npos) << physics.output;

    // The demo has a main camera, so the frame shows more than the background.
    const std::string shot = (data / "demo.png").string();
    GameOutput demo = RunGame(kAssets, "--headless --scene Demo --screenshot '" + shot + "' --at-frame 3" + dataDir);
    ASSERT_EQ(demo.exitCode, 0) << demo.output;
    // The middle of the 414 by 896 picture: 414 / 2 = 207 and 896 / 2 = 448.
    const platform::Pixel centre = platform::ReadImageFile(shot).At(207, 448);
    EXPECT_NE((std::array<int, 3>{centre.r, centre.g, centre.b}), (std::array<int, 3>{0x31, 0x4D, 0x79}));

    // A mistyped scene name must end the run with a message naming it, not fall back to the boot
    // scene alone.
    GameOutput unknown = RunGame(kAssets, "--headless --frames 1 --scene Nope" + dataDir);
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("no scene named \"Nope\""), std::string::npos) << unknown.output;
}

TEST(GameRun, WindowScreenshotIsDrawnOffscreenLikeTheHeadlessOne) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none, just like an unset one.
    if (!display || !*display) GTEST_SKIP() << "no display here";
    storage_test::TempFolder data;
    const std::string dataDir = " --data-dir '" + data.Path().string() + "'";
    const std::string windowShot = (data / "window.png").string();
    const std::string headlessShot = (data / "headless.png").string();
    GameOutput run = RunGame(kAssets, "--seed 7 --scene Demo --screenshot '" + windowShot + "' --at-frame 3" + dataDir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // DISPLAY may be set and still lead nowhere. The game then falls back to headless and
    // succeeds, and comparing two headless pictures would prove nothing about the window.
    if (run.output.find("No window") != std::string::npos) GTEST_SKIP() << run.output;
    GameOutput headless = RunGame(kAssets, "--headless --seed 7 --scene Demo --screenshot '" + headlessShot + "' --at-frame 3" + dataDir);
    ASSERT_EQ(headless.exitCode, 0) << headless.output;

    const platform::Image inWindow = platform::ReadImageFile(windowShot);
    // Compares the ratio by cross multiplication, which stays in whole numbers: a window at double
    // density gives 828 by 1792, and 1792 * 414 equals 828 * 896.
    EXPECT_EQ(inWindow.height * 414, inWindow.width * 896) << "portrait at any pixel density";
    const platform::Image withoutWindow = platform::ReadImageFile(headlessShot);
    // Pictures of different sizes cannot be compared pixel by pixel, so on such a display only the
    // ratio above is checked.
    if (inWindow.width != withoutWindow.width) GTEST_SKIP() << "a high-density display: the sizes differ";
    // Same scene, same frame, same offscreen drawing: the same picture, lit scene included.
    EXPECT_TRUE(inWindow.pixels == withoutWindow.pixels);
}

TEST(GameRun, ScreenshotAfterTheLastFrameFails) {
    storage_test::TempFolder data;
    // The run ends at frame 2 and the shot is due at frame 5. The miss must show in the exit
    // status, or a script would go on to look for a picture that was never made.
    GameOutput run = RunGame(kAssets, "--headless --frames 2 --screenshot '" + (data / "x.png").string() +
                                          "' --at-frame 5 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("no screenshot: the run stopped before frame 5"), std::string::npos) << run.output;
}

TEST(GameRun, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
    storage_test::TempFolder data;
    // env removes both variables for the game alone, then takes the assignment in kAssets as its
    // own argument, so the test behaves the same on a desktop and on a machine without one.
    GameOutput run = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY " + kAssets, "--frames 3 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No window: no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
}

TEST(GameRun, RecordedRunReplaysWithItsSeedAndLength) {
    storage_test::TempFolder data;
    const std::string script = (data / "run.jsonl").string();
    const std::string dataDir = " --data-dir '" + data.Path().string() + "'";
    GameOutput recorded = RunGame(kAssets, "--headless --frames 7 --seed 99 --record '" + script + "'" + dataDir);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    // The closing line holds the length of the run. Replay has it to go by when no --frames is
    // given.
    EXPECT_NE(data.Read("run.jsonl").find(R"({"end":7})"), std::string::npos) << data.Read("run.jsonl");

    // Recording a headless run is allowed, but the user is told that the script will hold no
    // input.
    EXPECT_NE(recorded.output.find("a headless run has no mouse, touch or keys"), std::string::npos) << recorded.output;

    // Neither seed nor length is passed here, so the 99 and the 7 expected below can only come
    // from the script.
    GameOutput replayed = RunGame(kAssets, "--headless --replay '" + script + "'" + dataDir);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("Random seed: 99"), std::string::npos) << replayed.output;
    EXPECT_NE(replayed.output.find("Stopped after 7 frames."), std::string::npos) << replayed.output;
}

TEST(GameRun, BrokenReplayStopsWithFileAndLine) {
    storage_test::TempFolder data;
    // The first line is a valid header and the fault sits in the second, so the expected ":2:"
    // shows that lines are counted from 1 with the header included.
    data.Write("bad.jsonl", "{\"format\": 1, \"seed\": 1, \"frameTime\": 0.016666666666666666, \"screen\": [414, 896]}\n"
                            "{\"frame\": 3, \"events\": [{\"key\": \"down\", \"name\": \"Hyper\"}]}\n");
    const std::string script = (data / "bad.jsonl").string();
    GameOutput run = RunGame(kAssets, "--headless --replay '" + script + "' --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(script + ":2: unknown key \"Hyper\""), std::string::npos) << run.output;
}

// A copy of the shipped assets with a layer out of range in the first object of Level01.
class BrokenLevelAssets {
public:
    BrokenLevelAssets() {
        std::filesystem::copy(CORVANE_SOURCE_DIR "/assets", folder.Path(), std::filesystem::copy_options::recursive);
        nlohmann::json level = nlohmann::json::parse(folder.Read("levels/Level01.json"));
        // Valid layers run from 0 to 31, so 40 is still a number but out of range. The rest of the
        // level stays as shipped, which leaves this as the one reason to fail.
        level["objects"][0]["layer"] = 40;
        folder.Write("levels/Level01.json", level.dump());
    }
    std::string Environment() const { return "CORVANE_ASSETS='" + folder.Path().string() + "'"; }

private:
    storage_test::TempFolder folder;
};

TEST(GameRun, ALevelThatCannotBeLoadedEndsAHeadlessRunWithStatus2) {
    BrokenLevelAssets assets;
    storage_test::TempFolder data;
    const std::string dataDir = " --data-dir '" + data.Path().string() + "'";
    // Both ways into a level are tried, a plain run and autoplay. Had the bad level been skipped,
    // the plain run would go on to its 600 frames and exit with 0.
    for (const std::string mode : {"--frames 600", "--autoplay --levels 1"}) {
        GameOutput run = RunGame(assets.Environment(), "--headless --level 0 " + mode + dataDir);
        EXPECT_EQ(run.exitCode, 2) << mode << "\n" << run.output;
        EXPECT_NE(run.output.find("levels/Level01.json: /objects/0/layer: expected a layer from 0 to 31"), std::string::npos)
            << mode << "\n" << run.output;
        // The autoplay summary must not appear for a level that never loaded.
        EXPECT_EQ(run.output.find("levels won"), std::string::npos) << mode << "\n" << run.output;
    }
}

TEST(GameRun, AutoplayWithoutALevelManagerGivesUp) {
    storage_test::TempFolder assets;
    std::filesystem::create_directories(assets / "scenes");
    assets.Write("scenes/build.json", R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"}]})");
    // A scene that loads without error but holds just one bare object, so autoplay has nothing to
    // drive and must end by itself instead of waiting forever.
    assets.Write("scenes/Boot.json", R"({"format": 1, "objects": [{"id": 1, "name": "Nothing"}]})");
    storage_test::TempFolder data;
    GameOutput run = RunGame("CORVANE_ASSETS='" + assets.Path().string() + "'",
                             "--headless --autoplay --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("autoplay: the boot scene has no LevelManager"), std::string::npos) << run.output;
}

// Runs the game and sends it SIGTERM as soon as its output holds `trigger`; what it printed in
// all. The signal waits for the line, so a fast build cannot finish first.
GameOutput RunGameAndTerminate(const std::string& environment, const std::string& arguments, const std::string& trigger) {
    int pipeFds[2];
    GameOutput run;
    if (::pipe(pipeFds) != 0) return run;
    // exec makes the game replace the shell, so the child's process id is the game's own and the
    // signal reaches the game, not a shell around it.
    const std::string command = environment + " exec '" CORVANE_GAME_BINARY "' " + arguments + " 2>&1";
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The parent has closed its copy of the write end by now. Otherwise the loop below would never
    // see end of file, even after the game had exited.
    bool sent = false;
    char buffer[4096];
    ssize_t n;
    // Goes on reading after the signal until the game closes its output, so what it prints while
    // shutting down is kept too.
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        run.output.append(buffer, static_cast<std::size_t>(n));
        // Searches everything read so far, not just the last piece, because the trigger may be
        // split between two reads. The flag keeps the signal to one.
        if (!sent && run.output.find(trigger) != std::string::npos) {
            ::kill(child, SIGTERM);
            sent = true;
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A game killed outright by the signal gives -1 here, so a caller that expects status 1 also
    // checks that the game handled SIGTERM and exited by itself.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(GameRun, ATerminatedAutoplayClaimsNoWins) {
    storage_test::TempFolder data;
    // Stopped after the first level: only what was seen to the end may count, so no summary.
    GameOutput run = RunGameAndTerminate(kAssets, "--headless --autoplay --data-dir '" + data.Path().string() + "'",
                                         "autoplay: level 0 ");
    EXPECT_NE(run.output.find("autoplay: stopped before the end"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("levels won"), std::string::npos) << run.output;
    EXPECT_EQ(run.exitCode, 1) << run.output;
}

TEST(GameRun, AScreenshotRunSucceedsOnceTheShotIsSaved) {
    storage_test::TempFolder data;
    const std::string shot = (data / "auto.png").string();
    // Autoplay has not finished its levels by frame 30, yet the run counts as a success: with a
    // screenshot asked for, the saved picture is the goal.
    GameOutput run = RunGame(kAssets, "--headless --autoplay --screenshot '" + shot + "' --at-frame 30 --data-dir '" +
                                          data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << run.output;
}

TEST(GameRun, OutputsGoOnlyOverMissingOrRegularFiles) {
    storage_test::TempFolder data;
    const std::string dataDir = " --data-dir '" + data.Path().string() + "'";
    std::filesystem::create_directory(data / "folder");
    // The link leads to a device, so the check has to look at what the path resolves to; the link
    // alone would not show it.
    std::filesystem::create_symlink("/dev/null", data / "device");
    // Two kinds of target and two kinds of output make four runs, and each must refuse with status
    // 1.
    for (const char* name : {"folder", "device"}) {
        const std::string path = (data / name).string();
        GameOutput shot = RunGame(kAssets, "--headless --screenshot '" + path + "' --at-frame 2" + dataDir);
        EXPECT_EQ(shot.exitCode, 1) << shot.output;
        EXPECT_NE(shot.output.find("exists and is not a regular file"), std::string::npos) << shot.output;
        GameOutput record = RunGame(kAssets, "--headless --frames 2 --record '" + path + "'" + dataDir);
        EXPECT_EQ(record.exitCode, 1) << record.output;
        EXPECT_NE(record.output.find("exists and is not a regular file"), std::string::npos) << record.output;
    }
    EXPECT_TRUE(std::filesystem::is_directory(data / "folder"));
    // is_symlink looks at the link itself, so this fails if a run replaced the link with a file of
    // its own.
    EXPECT_TRUE(std::filesystem::is_symlink(data / "device"));

    // A symlink planted at the old temporary name is not written through.
    const std::string shot = (data / "shot.png").string();
    // The link's target does not exist yet. Writing through the link would create it, so its
    // absence after the run is the proof.
    std::filesystem::create_symlink(data / "victim", shot + ".tmp");
    GameOutput run = RunGame(kAssets, "--headless --screenshot '" + shot + "' --at-frame 2" + dataDir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(data / "victim"));
    EXPECT_EQ(platform::ReadImageFile(shot).width, 414);
}

// The index a scene has in the shipped level list (-1 when it has none).
int ShippedLevelIndex(const std::string& scene) {
    std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/assets/Corvane/LevelsPreset.json");
    // Copied out by value, because the parsed document is a temporary that is gone at the end of
    // this statement.
    const nlohmann::json levels = nlohmann::json::parse(in).at("levels");
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].at("sceneName") == scene) return static_cast<int>(i);
    return -1;
}

TEST(GameRun, AShippedSolutionReplaysAsItIs) {
    storage_test::TempFolder data;
    // Looked up by scene name, so the test keeps working when the level list is reordered.
    const int level = ShippedLevelIndex("Level03");
    // With -1 the option parser would reject "--level -1", and the failure would hide the real
    // cause, a level no longer in the list.
    ASSERT_GE(level, 0);
    GameOutput run = RunGame(kAssets, "--headless --level " + std::to_string(level) + " --replay '" CORVANE_SOURCE_DIR
                                      "/assets/levels/Level03.solution.json' --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Replay: the level was won"), std::string::npos) << run.output;
}

TEST(GameRun, AHeadlessRunTellsThePublishersPlugInOfTheStartTheLevelAndTheFrameRate) {
    storage_test::TempFolder data;
    // Long enough for the first "ping" to come: at 60 frames a second, 1500 frames are 25 seconds
    // of play.
    GameOutput run = RunGame(kAssets, "--headless --frames 1500 --data-dir '" + data.Path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> events;
    std::istringstream record(data.Read("plugin_calls.jsonl"));
    for (std::string line; std::getline(record, line);) {
        const nlohmann::json call = nlohmann::json::parse(line);
        // The record has one JSON call per line. Calls to other methods are passed over, so only
        // the order of the events among themselves is checked.
        if (call.value("method", "") == "SendEvent") events.push_back(call["args"][0].get<std::string>());
    }
    // Guards the indexing below. More events may follow the first three, such as further pings.
    ASSERT_GE(events.size(), 3u) << data.Read("plugin_calls.jsonl");
    EXPECT_EQ(events[0], "app_start");
    EXPECT_EQ(events[1], "level_start");
    EXPECT_EQ(events[2], "ping");
}

} // namespace
