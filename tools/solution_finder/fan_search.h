#pragma once
// Bubble levels are won by tapping fans: the search tries each fan's button on a sweep of frames
// of the location's section, then, when no single tap wins, a first tap and a later second one
// (another fan, or the same fan off again). Random plays tap random fans (or, on a catapult
// level, the screen once per location) at random frames, to tell how easy a level is.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "fan_buttons.h"
#include "tap_search.h"
#include "trial_runner.h"

namespace finder {

struct LevelRef {
    int index = 0;
    std::string scene;
};

// Runs `count` jobs on all runners at once; job i gets its index and a runner of its own.
void ForEachOnRunners(const std::vector<std::unique_ptr<TrialRunner>>& runners, std::size_t count,
                      const std::function<void(std::size_t, const TrialRunner&)>& job);

// Taps that win the level from its start (one section per location), or nothing.
std::optional<Sections> SolveFans(const std::vector<std::unique_ptr<TrialRunner>>& runners, const LevelRef& level,
                                  const std::vector<std::vector<ScreenPoint>>& buttons);

struct GradedPlay {
    Play play;
    Grade grade = Grade::Lost;
    int run = 0;  // neighbouring frames of the last tap's sweep that work as well
};

// Fan taps for the next location after `fixed`, added to `base` (a location's stroke, or
// nothing): each fan on a sweep of frames from the stroke's release on, then, when one tap does
// not win, a first tap and a later one. Lost when no tap takes the location.
GradedPlay SearchFanTaps(const std::vector<std::unique_ptr<TrialRunner>>& runners, const LevelRef& level, const Plays& fixed,
                         const Play& base, const std::vector<ScreenPoint>& fans);

// One to three taps on random fans at random frames of ten seconds from `from` on.
std::vector<Tap> RandomFanTaps(std::mt19937& random, const std::vector<ScreenPoint>& fans, long from = 30);

// The random taps of play number `play` (the same for the same play and level layout).
Sections RandomPlay(unsigned play, const std::vector<std::vector<ScreenPoint>>& buttons);

// Of `plays` random plays from the level's start, the fraction that wins.
double RandomWinFraction(const std::vector<std::unique_ptr<TrialRunner>>& runners, const LevelRef& level,
                         const std::vector<std::vector<ScreenPoint>>& buttons, int plays);

} // namespace finder
