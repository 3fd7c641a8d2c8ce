/*
 * Finds fan taps for a level by playing candidates on a pool of runners, and measures how often
 * random taps win. The solver goes location by location: it builds sweeps of candidate plays,
 * grades each sweep in parallel, keeps the best pick and adds it to the fixed plays the next
 * location builds on. The number of fixed plays doubles as the index of the location being
 * searched, so plays must be added in location order. Random plays use the same worker pool but
 * are seeded by their number, so thread timing does not change them.
 */
#include "fan_search.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>
#include <thread>

#include "tap_search.h"

namespace finder {
namespace {

// A fan tap may come half a second after the location is ready; the flow needs some seconds to
// fill a cup or a balloon, so later first taps are not tried.
constexpr long kFirstTap = 30;
constexpr long kSingleSweep = 600;
// 600 frames in steps of 6 make 100 candidates per fan.
constexpr long kSingleStep = 6;
// Serves both as the step between first taps and as the smallest gap before the second tap.
constexpr long kPairStep = 30;
constexpr long kPairSpan = 360;
// Random plays: a catapult tap within one swing and more, one to three fan taps in 10 s.
constexpr long kRandomCatapultFrames = 420;
constexpr long kRandomFanFrames = 600;

struct Candidate {
    Play play;
    Grade grade = Grade::Lost;
};

// Fills in each candidate's grade in place. Workers write to different elements and the vector is
// not resized meanwhile, so no lock is needed. Past the first location the lower of two grades
// counts: played on from the start, and resumed at the location. The second run is skipped once
// the first is lost.
void GradeAll(const std::vector<std::unique_ptr<TrialRunner>>& runners, const LevelRef& level, const Plays& fixed,
              std::vector<Candidate>& candidates) {
    const int location = static_cast<int>(fixed.size());
    ForEachOnRunners(runners, candidates.size(), [&](std::size_t i, const TrialRunner& runner) {
        Plays plays = fixed;
        plays.push_back(candidates[i].play);
        Grade grade = GradeOf(runner.Run(level.index, level.scene, plays), location);
        if (location > 0 && grade != Grade::Lost)
            grade = std::min(grade, GradeOf(runner.Run(level.index, level.scene, plays, location), location));
        candidates[i].grade = grade;
    });
}

// The widest window among runs of candidates that differ only in their last tap's frame.
void KeepWidest(const std::vector<Candidate>& sweep, GradedPlay& best) {
    std::vector<GradedTap> graded;
    for (const Candidate& c : sweep) graded.push_back({c.play.taps.back().frame, c.grade});
    const std::optional<PickedTap> pick = PickTap(graded);
    // A better grade beats any window width; at equal grade only a strictly wider window replaces
    // the best, so ties keep the earlier find.
    if (!pick || pick->grade < best.grade || (pick->grade == best.grade && pick->runLength <= best.run)) return;
    for (const Candidate& c : sweep)
        if (c.play.taps.back().frame == pick->frame) best = {c.play, pick->grade, pick->runLength};
}

Play With(const Play& base, std::vector<Tap> taps) {
    Play play = base;
    play.taps.insert(play.taps.end(), taps.begin(), taps.end());
    return play;
}

} // namespace

void ForEachOnRunners(const std::vector<std::unique_ptr<TrialRunner>>& runners, std::size_t count,
                      const std::function<void(std::size_t, const TrialRunner&)>& job) {
    // The shared counter hands out each index once, so a runner with quick jobs simply takes more.
    // A runner stays with one thread, but `job` itself runs concurrently and must guard whatever
    // it shares.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (const auto& runner : runners)
        threads.emplace_back([&, r = runner.get()] {
            for (std::size_t i = next++; i < count; i = next++) job(i, *r);
        });
    for (std::thread& thread : threads) thread.join();
}

GradedPlay SearchFanTaps(const std::vector<std::unique_ptr<TrialRunner>>& runners, const LevelRef& level, const Plays& fixed,
                         const Play& base, const std::vector<ScreenPoint>& fans) {
    // A tap waits for the finger to leave the board.
    const std::vector<PointerFrame> drawn = base.stroke ? StrokeFrames(*base.stroke) : std::vector<PointerFrame>{};
    // A stroke whose last pointer frame is 95 gives a first tap at 96; one ending before frame 30
    // leaves it at 30.
    const long first = drawn.empty() ? kFirstTap : std::max(kFirstTap, drawn.back().frame + 1);
    GradedPlay best;
    // One tap: each fan, every few frames.
    for (const ScreenPoint& fan : fans) {
        std::vector<Candidate> sweep;
        for (long frame = first; frame < first + kSingleSweep; frame += kSingleStep)
            sweep.push_back({With(base, {Tap{frame, fan.x, fan.y}})});
        GradeAll(runners, level, fixed, sweep);
        KeepWidest(sweep, best);
    }
    // Two taps, when one does not win: a first tap, and a later one swept after it.
    if (best.grade != Grade::Won)
        for (const ScreenPoint& one : fans)
            for (const ScreenPoint& two : fans)
                for (long at = first; at < first + kSingleSweep / 2; at += kPairStep) {
                    // From a first frame of 30, first taps fall at 30, 60, ... 300, and for the
                    // one at 30 the second is swept over 60 to 390: 56 candidates, 560 per ordered
                    // pair of fans. The step equals the single sweep's, so window widths of both
                    // kinds compare fairly.
                    std::vector<Candidate> sweep;
                    for (long then = at + kPairStep; then <= at + kPairSpan; then += kSingleStep)
                        sweep.push_back({With(base, {Tap{at, one.x, one.y}, Tap{then, two.x, two.y}})});
                    GradeAll(runners, level, fixed, sweep);
                    KeepWidest(sweep, best);
                }
    // Still Lost, with an empty play, when there are no fans.
    return best;
}

std::optional<Sections> SolveFans(const std::vector<std::unique_ptr<TrialRunner>>& runners, const LevelRef& level,
                                  const std::vector<std::vector<ScreenPoint>>& buttons) {
    Plays fixed;
    Sections sections;
    for (std::size_t location = 0; location < buttons.size(); ++location) {
        const GradedPlay best = SearchFanTaps(runners, level, fixed, {}, buttons[location]);
        if (best.grade == Grade::Lost) {
            std::printf("%s: no fan tap takes location %zu\n", level.scene.c_str(), location);
            return std::nullopt;
        }
        // A grade above Lost can only come from a swept candidate, so there is a last tap to read.
        std::printf("%s: location %zu, %zu tap(s), the last at frame %ld (%d neighbouring frames work too)\n",
                    level.scene.c_str(), location, best.play.taps.size(), best.play.taps.back().frame, best.run);
        std::fflush(stdout);
        fixed.push_back(best.play);
        sections.push_back(best.play.taps);
        // A win ends the search, so there may be fewer sections than locations.
        if (best.grade == Grade::Won) return sections;
    }
    // Every location was taken but none of the plays won, or there were no locations.
    return std::nullopt;
}

std::vector<Tap> RandomFanTaps(std::mt19937& random, const std::vector<ScreenPoint>& fans, long from) {
    std::vector<Tap> taps;
    // Without this, `fans.size() - 1` below would wrap around to a huge index.
    if (fans.empty()) return taps;
    const int count = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < count; ++i) {
        const ScreenPoint& fan = fans[std::uniform_int_distribution<std::size_t>(0, fans.size() - 1)(random)];
        taps.push_back({std::uniform_int_distribution<long>(from, from + kRandomFanFrames - 1)(random), fan.x, fan.y});
    }
    // The spacing pass needs frame order: 100, 100, 101 become 100, 102, 104. It can push the last
    // tap a few frames past the drawn range.
    std::sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.frame < b.frame; });
    // Two taps in the same frame would overlap their down and up events.
    for (std::size_t i = 1; i < taps.size(); ++i) taps[i].frame = std::max(taps[i].frame, taps[i - 1].frame + 2);
    return taps;
}

Sections RandomPlay(unsigned play, const std::vector<std::vector<ScreenPoint>>& buttons) {
    // One generator serves all locations in turn, so a change to one location's fans also changes
    // the taps drawn for later ones.
    std::mt19937 random(play);
    Sections sections;
    for (const std::vector<ScreenPoint>& fans : buttons) {
        if (fans.empty())
            sections.push_back({{std::uniform_int_distribution<long>(kFirstTap, kFirstTap + kRandomCatapultFrames - 1)(random)}});
        else
            sections.push_back(RandomFanTaps(random, fans, kFirstTap));
    }
    return sections;
}

double RandomWinFraction(const std::vector<std::unique_ptr<TrialRunner>>& runners, const LevelRef& level,
                         const std::vector<std::vector<ScreenPoint>>& buttons, int plays) {
    if (plays <= 0) return 0.0;
    std::atomic<int> won{0};
    ForEachOnRunners(runners, static_cast<std::size_t>(plays), [&](std::size_t i, const TrialRunner& runner) {
        if (runner.Run(level.index, level.scene, RandomPlay(static_cast<unsigned>(i), buttons)).won) ++won;
    });
    // The cast keeps the fraction: 50 wins of 200 give 0.25, not 0.
    return static_cast<double>(won) / plays;
}

} // namespace finder
