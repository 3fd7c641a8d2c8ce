#pragma once
// Spare nodes of one family. A node goes back here still pointing at its old components; the
// family overwrites every pointer before it is used again.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Kivhold::Core {

template <class T>
class KivNodePool {
public:
    void Add(std::shared_ptr<T> aNode) { _availList.push_back(std::move(aNode)); }
    std::shared_ptr<T> Get() {
        if (_availList.empty()) return std::make_shared<T>();
        std::shared_ptr<T> node = std::move(_availList.back());
        _availList.pop_back();
        return node;
    }
    std::size_t AvailableCount() const { return _availList.size(); }

private:
    std::vector<std::shared_ptr<T>> _availList;
};

} // namespace Kivhold::Core
