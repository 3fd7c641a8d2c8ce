#pragma once
// Picks the tap to keep out of a sweep of tap frames: the middle of the longest run of
// neighbouring frames that all work, so that a small change in the physics still hits.
// Frames that win the level beat frames that only take the location.
#include <optional>
#include <vector>

namespace finder {

enum class Grade { Lost, Advanced, Won };

struct GradedTap {
    long frame = 0;
    Grade grade = Grade::Lost;
};

struct PickedTap {
    long frame = 0;
    Grade grade = Grade::Lost;
    int runLength = 0;  // neighbouring frames of the sweep that work as well
};

// `taps` in sweep order, `step` frames apart.
std::optional<PickedTap> PickTap(const std::vector<GradedTap>& taps);

} // namespace finder
