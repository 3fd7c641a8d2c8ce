/*
 * Holds shared nodes in order and raises an event around each change. Add and Remove act at once
 * while unlocked; under a lock they queue in _pending, which the last Unlock replays in request
 * order. Locks nest through a counter, so each Lock needs its own Unlock.
 */
#pragma once
// The nodes of one family, shared by everyone who asked for that node type. Locking defers
// adds and removes until the last Unlock.
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/kiv_systems.h"
#include "platform/flow/event.h"

namespace Kivhold::Core {

template <class T>
class KivNodeList {
public:
    platform::Event<T*> EventNodeAdded;
    platform::Event<T*> EventNodeRemoved;

    T* FirstOrNull() const { return _count < 1 ? nullptr : _nodes[0].get(); }
    T* LastOrNull() const { return _count < 1 ? nullptr : _nodes[_count - 1].get(); }
    // Checked access: an index past the end throws std::out_of_range, and so does a negative one,
    // which the cast turns into a huge value.
    T& operator[](int aIndex) const { return *_nodes.at(static_cast<std::size_t>(aIndex)); }
    int Count() const { return _count; }
    bool IsLocked() const { return _lockCount > 0; }

    void Add(std::shared_ptr<T> aNode) {
        if (IsLocked()) {
            _pending.emplace_back(std::move(aNode), PendingChange::Add);
            return;
        }
        // Raised before the insert, so handlers do not yet find the node in the list or in Count.
        EventNodeAdded.Raise(aNode.get());
        _nodes.push_back(std::move(aNode));
        ++_count;
    }

    void Remove(const std::shared_ptr<T>& aNode) {
        if (IsLocked()) {
            _pending.emplace_back(aNode, PendingChange::Remove);
            return;
        }
        // Handlers run while the node is still listed. The event is raised even if the search
        // below finds nothing.
        EventNodeRemoved.Raise(aNode.get());
        for (auto it = _nodes.begin(); it != _nodes.end(); ++it) {
            if (*it == aNode) {
                _nodes.erase(it);
                --_count;
                return;
            }
        }
    }

    void Lock() { ++_lockCount; }
    void Unlock() {
        if (--_lockCount < 1) {
            // Resetting to zero keeps a surplus Unlock from cancelling a later Lock.
            _lockCount = 0;
            ApplyPending();
        }
    }

    void ApplyPending() {
        const std::size_t count = _pending.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy, because a handler may queue more changes and make _pending reallocate.
            auto [node, change] = _pending[i];
            if (change == PendingChange::Add)
                Add(std::move(node));
            else
                Remove(node);
        }
        // Drops just the entries counted at the start; changes queued during the replay stay
        // behind them.
        _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(count));
    }

    // Fast path for the per-frame walks: no bound check.
    T* NodeAt(int aIndex) const { return _nodes[static_cast<std::size_t>(aIndex)].get(); }

private:
    std::vector<std::shared_ptr<T>> _nodes;
    int _count = 0;
    std::vector<std::pair<std::shared_ptr<T>, PendingChange>> _pending;
    int _lockCount = 0;
};

} // namespace Kivhold::Core
