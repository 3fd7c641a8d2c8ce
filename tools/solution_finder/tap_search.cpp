/*
 * Chooses the tap to keep from a graded sweep, preferring the middle of a long run because its
 * neighbours work too.
 */
#include "tap_search.h"

namespace finder {
namespace {

// Better grades than wanted also extend a run. Ties keep the earlier run, and the middle rounds
// down: indexes 2 to 5 give 3.
std::optional<PickedTap> LongestRun(const std::vector<GradedTap>& taps, Grade wanted) {
    std::optional<PickedTap> best;
    std::size_t start = 0;
    while (start < taps.size()) {
        if (taps[start].grade < wanted) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end + 1 < taps.size() && taps[end + 1].grade >= wanted) ++end;
        const int length = static_cast<int>(end - start + 1);
        if (!best || length > best->runLength)
            best = PickedTap{taps[start + (end - start) / 2].frame, wanted, length};
        start = end + 1;
    }
    return best;
}

} // namespace

// Even a single winning tap beats a longer run that only advances.
std::optional<PickedTap> PickTap(const std::vector<GradedTap>& taps) {
    if (auto won = LongestRun(taps, Grade::Won)) return won;
    return LongestRun(taps, Grade::Advanced);
}

} // namespace finder
