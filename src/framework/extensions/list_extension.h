#pragma once
// Helpers on lists (std::vector). Random picks go through KivRandom's inclusive int range, so
// both ends are half as likely as inner elements; the task manager and the level loader rely on
// that exact sequence for a given seed.
#include "framework/extensions/maybe.h"
#include "framework/utils/kiv_random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Kivhold::Extensions {

template <class T>
Maybe<T> First(const std::vector<T>& aList) {
    if (aList.empty()) return {};
    return aList.front();
}

template <class T>
Maybe<T> Last(const std::vector<T>& aList) {
    if (aList.empty()) return {};
    return aList.back();
}

template <class T>
Maybe<T> Pop(std::vector<T>& aList, int aIndex) {
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= aList.size()) return {};
    T value = std::move(aList[aIndex]);
    aList.erase(aList.begin() + aIndex);
    return value;
}

template <class T>
Maybe<T> PopFirst(std::vector<T>& aList) {
    return Pop(aList, 0);
}

template <class T>
Maybe<T> PopLast(std::vector<T>& aList) {
    return Pop(aList, static_cast<int>(aList.size()) - 1);
}

template <class T>
Maybe<T> GetRandom(const std::vector<T>& aList) {
    if (aList.empty()) return {};
    return aList[Utils::KivRandom::Range(0, static_cast<int>(aList.size()) - 1)];
}

template <class T>
Maybe<T> PopRandom(std::vector<T>& aList) {
    if (aList.empty()) return {};
    return Pop(aList, Utils::KivRandom::Range(0, static_cast<int>(aList.size()) - 1));
}

template <class T>
void Swap(std::vector<T>& aList, int aA, int aB) {
    const int count = static_cast<int>(aList.size());
    if (aA == aB || aA < 0 || aB < 0 || aA >= count || aB >= count) return;
    std::swap(aList[aA], aList[aB]);
}

// Each element may swap with itself or any lower one.
template <class T>
void Shuffle(std::vector<T>& aList) {
    for (int i = static_cast<int>(aList.size()) - 1; i >= 1; --i) Swap(aList, i, Utils::KivRandom::Range(0, i));
}

template <class T>
std::vector<T> Clone(const std::vector<T>& aList) {
    return aList;
}

} // namespace Kivhold::Extensions
