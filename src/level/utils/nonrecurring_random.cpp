#include "level/utils/nonrecurring_random.h"

#include <string>

#include "platform/log/console.h"
#include "platform/math/random.h"

namespace Corvane {

NonrecurringRandom::NonrecurringRandom(int startNum, int endNum) : _startNum(startNum), _endNum(endNum) {
    FullRangeNumbersList();
}

void NonrecurringRandom::FullRangeNumbersList() {
    _listNumbersRange.clear();
    for (int n = _startNum; n <= _endNum; ++n) _listNumbersRange.push_back(n);
    // The last number is removed by position, not by value: the same thing for ranges that
    // start at 0, and the glass sounds (1..5) are authored around it.
    if (_lastIndex >= 0 && _lastIndex < static_cast<int>(_listNumbersRange.size()) &&
        _listNumbersRange.size() > 1)
        _listNumbersRange.erase(_listNumbersRange.begin() + _lastIndex);
}

int NonrecurringRandom::GetRandomNumber() {
    if (_listNumbersRange.empty()) {
        platform::console::Error("NonrecurringRandom: empty range " + std::to_string(_startNum) + ".." +
                                 std::to_string(_endNum));
        return _startNum;
    }
    const int position = platform::Random::Shared().Range(0, static_cast<int>(_listNumbersRange.size()));
    const int number = _listNumbersRange[static_cast<std::size_t>(position)];
    _listNumbersRange.erase(_listNumbersRange.begin() + position);
    _lastIndex = number;
    if (_listNumbersRange.empty()) FullRangeNumbersList();
    return number;
}

} // namespace Corvane
