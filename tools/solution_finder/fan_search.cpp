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
constexpr long kSingleStep = 6;
constexpr long kPairStep = 30;
constexpr long kPairSpan = 360;
// Random plays: a catapult tap within one swing and more, one to three fan taps in 10 s.
constexpr long kRandomCatapultFrames = 420;
constexpr long kRandomFanFrames = 600;

Grade GradeOf(const TrialResult& result, int location) {
    if (result.won) return Grade::Won;
    return result.location > location ? Grade::Advanced : Grade::Lost;
}

// One candidate: the earlier locations' taps, then this location's.
struct Candidate {
    std::vector<Tap> taps;
    Grade grade = Grade::Lost;
};

void GradeAll(const std::vector<std::unique_ptr<TrialRunner>>& runners, const LevelRef& level, const Sections& fixed,
           std::vector<Candidate>& candidates) {
    const int location = static_cast<int>(fixed.size());
    ForEachOnRunners(runners, candidates.size(), [&](std::size_t i, const TrialRunner& runner) {
        Sections sections = fixed;
        sections.push_back(candidates[i].taps);
        Grade grade = GradeOf(runner.Run(level.index, level.scene, sections), location);
        if (location > 0 && grade != Grade::Lost)
            grade = std::min(grade, GradeOf(runner.Run(level.index, level.scene, sections, location), location));
        candidates[i].grade = grade;
    });
}

// The widest window among runs of candidates that differ only in their last tap's frame.
struct Best {
    std::vector<Tap> taps;
    Grade grade = Grade::Lost;
    int run = 0;
};

void KeepWidest(const std::vector<Candidate>& sweep, Best& best) {
    std::vector<GradedTap> graded;
    for (const Candidate& c : sweep) graded.push_back({c.taps.back().frame, c.grade});
    const std::optional<PickedTap> pick = PickTap(graded);
    if (!pick || pick->grade < best.grade || (pick->grade == best.grade && pick->runLength <= best.run)) return;
    for (const Candidate& c : sweep)
        if (c.taps.back().frame == pick->frame) best = {c.taps, pick->grade, pick->runLength};
}

} // namespace

void ForEachOnRunners(const std::vector<std::unique_ptr<TrialRunner>>& runners, std::size_t count,
                      const std::function<void(std::size_t, const TrialRunner&)>& job) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (const auto& runner : runners)
        threads.emplace_back([&, r = runner.get()] {
            for (std::size_t i = next++; i < count; i = next++) job(i, *r);
        });
    for (std::thread& thread : threads) thread.join();
}

std::optional<Sections> SolveFans(const std::vector<std::unique_ptr<TrialRunner>>& runners, const LevelRef& level,
                                  const std::vector<std::vector<ScreenPoint>>& buttons) {
    Sections fixed;
    for (std::size_t location = 0; location < buttons.size(); ++location) {
        const std::vector<ScreenPoint>& fans = buttons[location];
        Best best;
        // One tap: each fan, every few frames.
        for (const ScreenPoint& fan : fans) {
            std::vector<Candidate> sweep;
            for (long frame = kFirstTap; frame < kFirstTap + kSingleSweep; frame += kSingleStep)
                sweep.push_back({{Tap{frame, fan.x, fan.y}}});
            GradeAll(runners, level, fixed, sweep);
            KeepWidest(sweep, best);
        }
        // Two taps, when one does not win: a first tap, and a later one swept after it.
        if (best.grade != Grade::Won)
            for (const ScreenPoint& first : fans)
                for (const ScreenPoint& second : fans)
                    for (long at = kFirstTap; at < kFirstTap + kSingleSweep / 2; at += kPairStep) {
                        std::vector<Candidate> sweep;
                        for (long then = at + kPairStep; then <= at + kPairSpan; then += kSingleStep)
                            sweep.push_back({{Tap{at, first.x, first.y}, Tap{then, second.x, second.y}}});
                        GradeAll(runners, level, fixed, sweep);
                        KeepWidest(sweep, best);
                    }
        if (best.grade == Grade::Lost) {
            std::printf("%s: no fan tap takes location %zu\n", level.scene.c_str(), location);
            return std::nullopt;
        }
        std::printf("%s: location %zu, %zu tap(s), the last at frame %ld (%d neighbouring frames work too)\n",
                    level.scene.c_str(), location, best.taps.size(), best.taps.back().frame, best.run);
        std::fflush(stdout);
        fixed.push_back(best.taps);
        if (best.grade == Grade::Won) return fixed;
    }
    return std::nullopt;
}

Sections RandomPlay(unsigned play, const std::vector<std::vector<ScreenPoint>>& buttons) {
    std::mt19937 random(play);
    Sections sections;
    for (const std::vector<ScreenPoint>& fans : buttons) {
        std::vector<Tap>& taps = sections.emplace_back();
        if (fans.empty()) {
            taps.push_back({std::uniform_int_distribution<long>(kFirstTap, kFirstTap + kRandomCatapultFrames - 1)(random)});
            continue;
        }
        const int count = std::uniform_int_distribution<int>(1, 3)(random);
        for (int i = 0; i < count; ++i) {
            const ScreenPoint& fan = fans[std::uniform_int_distribution<std::size_t>(0, fans.size() - 1)(random)];
            taps.push_back({std::uniform_int_distribution<long>(kFirstTap, kFirstTap + kRandomFanFrames - 1)(random), fan.x, fan.y});
        }
        std::sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.frame < b.frame; });
        // Two taps in the same frame would overlap their down and up events.
        for (std::size_t i = 1; i < taps.size(); ++i) taps[i].frame = std::max(taps[i].frame, taps[i - 1].frame + 2);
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
    return static_cast<double>(won) / plays;
}

} // namespace finder
