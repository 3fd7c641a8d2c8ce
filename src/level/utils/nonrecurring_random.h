#pragma once
// Every number of a range once per pass, in random order, with the number drawn last kept
// from the front of the next pass.
#include <vector>

namespace Corvane {

class NonrecurringRandom {
public:
    NonrecurringRandom(int startNum, int endNum);

    // An empty range (end below start) gives startNum and logs an error.
    int GetRandomNumber();
    void FullRangeNumbersList();

    const std::vector<int>& Remaining() const { return _listNumbersRange; }

private:
    int _startNum;
    int _endNum;
    int _lastIndex = -1;
    std::vector<int> _listNumbersRange;
};

} // namespace Corvane
