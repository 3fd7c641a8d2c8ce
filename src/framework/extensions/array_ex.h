/*
 * Reads, picks, removes and reorders vector elements by int index, with bad indices checked
 * instead of thrown. Reads and pops answer with a Maybe, left at its default when there is no such
 * element. The pops all end in Pop, which takes the value out and lets RemoveAt build the shorter
 * array. Add and RemoveAt replace the storage, so references and iterators into the array must not
 * be kept across them.
 */
#pragma once
// Helpers on arrays (std::vector passed by reference: the operations that change an array
// replace it). Unlike the list helpers, random picks here are uniform (the engine's int range).
#include "framework/extensions/maybe.h"
#include "platform/math/random.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Corvane {

class ArrayEx {
public:
    template <class T>
    using Maybe = Kivhold::Extensions::Maybe<T>;

    template <class T>
    static Maybe<T> First(const std::vector<T>& aArray) {
        if (aArray.empty()) return {};
        return aArray.front();
    }

    template <class T>
    static Maybe<T> Last(const std::vector<T>& aArray) {
        if (aArray.empty()) return {};
        return aArray.back();
    }

    template <class T>
    static Maybe<T> Pop(std::vector<T>& aArray, int aIndex) {
        if (!IsIndex(aArray, aIndex)) return {};
        // Moved out first, since RemoveAt destroys the old storage; the moved-from slot is the one
        // it skips.
        T value = std::move(aArray[aIndex]);
        RemoveAt(aArray, aIndex);
        return value;
    }

    template <class T>
    static Maybe<T> PopFirst(std::vector<T>& aArray) {
        return Pop(aArray, 0);
    }

    template <class T>
    static Maybe<T> PopLast(std::vector<T>& aArray) {
        // An empty array gives index -1, which Pop rejects.
        return Pop(aArray, static_cast<int>(aArray.size()) - 1);
    }

    template <class T>
    static Maybe<T> GetRandom(const std::vector<T>& aArray) {
        if (aArray.empty()) return {};
        return aArray[UniformIndex(static_cast<int>(aArray.size()))];
    }

    template <class T>
    static Maybe<T> PopRandom(std::vector<T>& aArray) {
        if (aArray.empty()) return {};
        return Pop(aArray, UniformIndex(static_cast<int>(aArray.size())));
    }

    // Each element swaps with a strictly lower one, never with itself.
    template <class T>
    static void Shuffle(std::vector<T>& aArray) {
        // With [a, b, c], c first swaps with a or b, then the first two swap, giving [b, c, a] or
        // [c, a, b]. No element ends where it began, and two elements always trade places.
        for (int i = static_cast<int>(aArray.size()) - 1; i >= 1; --i) Swap(aArray, i, UniformIndex(i));
    }

    template <class T>
    static void Swap(std::vector<T>& aArray, int aA, int aB) {
        if (aA == aB || !IsIndex(aArray, aA) || !IsIndex(aArray, aB)) return;
        std::swap(aArray[aA], aArray[aB]);
    }

    template <class T>
    static std::vector<T> Clone(const std::vector<T>& aArray) {
        return aArray;
    }

    // The value is taken by copy, so passing an element of the same array is fine even though its
    // storage is replaced.
    template <class T>
    static void Add(std::vector<T>& aArray, T aValue) {
        std::vector<T> longer;
        longer.reserve(aArray.size() + 1);
        longer.insert(longer.end(), aArray.begin(), aArray.end());
        longer.push_back(std::move(aValue));
        aArray = std::move(longer);
    }

    // An index outside the array leaves it as it is.
    template <class T>
    static void RemoveAt(std::vector<T>& aArray, int aIndex) {
        if (!IsIndex(aArray, aIndex)) return;
        std::vector<T> shorter;
        // Cannot wrap below zero: the index check above has already ruled out an empty array.
        shorter.reserve(aArray.size() - 1);
        for (int i = 0; i < static_cast<int>(aArray.size()); ++i)
            if (i != aIndex) shorter.push_back(std::move(aArray[i]));
        aArray = std::move(shorter);
    }

    template <class T>
    static bool Contains(const std::vector<T>& aArray, const T& aValue) {
        return std::find(aArray.begin(), aArray.end(), aValue) != aArray.end();
    }

private:
    template <class T>
    static bool IsIndex(const std::vector<T>& aArray, int aIndex) {
        // The sign is tested before the cast, so a negative index is never compared as a large
        // unsigned number.
        return aIndex >= 0 && static_cast<std::size_t>(aIndex) < aArray.size();
    }
    // The upper bound has to be exclusive, because GetRandom indexes with the result directly.
    // Callers pass a count of at least 1.
    static int UniformIndex(int aCount) { return platform::Random::Shared().Range(0, aCount); }
};

} // namespace Corvane
