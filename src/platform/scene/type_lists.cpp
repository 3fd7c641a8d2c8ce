#include "platform/scene/type_lists.h"

#include <algorithm>
#include <utility>

#include "platform/scene/scene_access.h"
#include "platform/scene/world.h"

namespace platform::scene_detail {
namespace {

constexpr std::uint32_t kNotListed = 0xffffffffu;

struct TypeList {
    std::vector<Component*> members;
    std::uint64_t sorted_epoch = 0;  // 0: not in order
    bool used = false;
};

// Scene objects live on the main thread only.
struct Lists {
    std::vector<TypeList> by_type;        // by type id
    std::vector<std::uint32_t> used;      // type ids in the order they were first listed
    std::vector<Component*> found;        // Collect's answer
    std::uint64_t epoch = 1;
};

Lists& All() {
    static Lists lists;
    return lists;
}

std::uint64_t Key(Component& component) {
    SceneObject& object = component.Object();
    auto& components = SceneAccess::Components(object);
    std::uint64_t index = 0;
    while (index < components.size() && components[index].get() != &component) ++index;
    return (std::uint64_t{SceneAccess::Order(object)} << 32) | index;
}

// False when some component's object has no number yet (one added to another world since that
// world last numbered its objects): the order is then not one to keep.
bool SortByKey(std::vector<Component*>& components) {
    bool numbered = true;
    if (components.size() < 2) return numbered;
    std::vector<std::pair<std::uint64_t, Component*>> keyed;
    keyed.reserve(components.size());
    for (Component* component : components) {
        keyed.emplace_back(Key(*component), component);
        if ((keyed.back().first >> 32) == SceneAccess::kUnnumbered) numbered = false;
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
    return numbered;
}

void Sort(TypeList& list, std::uint64_t epoch) {
    if (list.sorted_epoch == epoch) return;
    const bool numbered = SortByKey(list.members);
    for (std::size_t i = 0; i < list.members.size(); ++i)
        SceneAccess::ListSlot(*list.members[i]) = static_cast<std::uint32_t>(i);
    list.sorted_epoch = numbered ? epoch : 0;
}

} // namespace

void Join(Component& component) {
    std::uint32_t& slot = SceneAccess::ListSlot(component);
    if (slot != kNotListed) return;
    Lists& lists = All();
    const std::uint32_t id = component.Type().Id();
    if (id >= lists.by_type.size()) lists.by_type.resize(id + 1);
    TypeList& list = lists.by_type[id];
    if (!list.used) {
        list.used = true;
        lists.used.push_back(id);
    }
    slot = static_cast<std::uint32_t>(list.members.size());
    list.members.push_back(&component);
    list.sorted_epoch = 0;
}

void Leave(Component& component) {
    std::uint32_t& slot = SceneAccess::ListSlot(component);
    if (slot == kNotListed) return;
    TypeList& list = All().by_type[component.Type().Id()];
    Component* last = list.members.back();
    if (last != &component) {
        list.members[slot] = last;
        SceneAccess::ListSlot(*last) = slot;
        list.sorted_epoch = 0;
    }
    list.members.pop_back();
    slot = kNotListed;
}

void NewOrderEpoch() { ++All().epoch; }

namespace {

void Resolve(TypeQuery& query, Lists& lists) {
    while (query.examined < lists.used.size()) query.pending.push_back(lists.used[query.examined++]);
    // The answer for an exact type needs one of its components to cast.
    std::erase_if(query.pending, [&](std::uint32_t id) {
        const TypeList& list = lists.by_type[id];
        if (list.members.empty()) return false;
        if (query.matches(*list.members.front())) query.matched.push_back(id);
        return true;
    });
}

} // namespace

bool Sorts(TypeQuery& query) {
    Lists& lists = All();
    Resolve(query, lists);
    // Members of lists sorted since the last move were all numbered by the latest numbering,
    // so merging several such lists needs no new numbers either.
    for (std::uint32_t id : query.matched) {
        const TypeList& list = lists.by_type[id];
        if (!list.members.empty() && list.sorted_epoch != lists.epoch) return true;
    }
    return false;
}

const std::vector<Component*>& Collect(TypeQuery& query, const World& world) {
    Lists& lists = All();
    Resolve(query, lists);

    lists.found.clear();
    int listsRead = 0;
    for (std::uint32_t id : query.matched) {
        TypeList& list = lists.by_type[id];
        if (list.members.empty()) continue;
        Sort(list, lists.epoch);
        ++listsRead;
        for (Component* component : list.members)
            if (&component->Object().GetScene()->GetWorld() == &world) lists.found.push_back(component);
    }
    if (listsRead > 1) SortByKey(lists.found);
    return lists.found;
}

} // namespace platform::scene_detail
