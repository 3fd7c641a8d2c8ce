/*
 * Finds the object or component that an address in a data file means, and writes the selector that
 * names a given component. ResolveObjectAddress picks the lookup by JSON type: an integer is
 * looked up in the id table, an array goes through nested prefab tables, and a string goes down by
 * names. SelectComponent then narrows an object to one component. A lookup that finds nothing, or
 * is ambiguous, throws a DataError with the caller's path. SelectorFor is the reverse of
 * SelectComponent and must count matches the same way.
 */
#include "platform/data/object_address.h"

#include <charconv>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/data_error.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_info.h"
#include "platform/scene/type_registry.h"

namespace platform {

namespace {

// The returned entry belongs to the table in ids, so it is valid only as long as that table. The
// text in what names the place searched, for the error message.
const ObjectIds::Entry& FindId(const ObjectIds& ids, const Json& id, const std::string& path, const std::string& what) {
    if (!id.is_number_integer()) throw DataError(path, "expected an object id");
    const ObjectIds::Entry* entry = ids.Find(id.get<std::int64_t>());
    if (!entry) throw DataError(path, what + " has no object with id " + std::to_string(id.get<std::int64_t>()));
    return *entry;
}

// Each id is looked up in the table of the instance found before it. For [7, 3], 7 is found in the
// file's table, its inner table becomes the current one, and 3 is found there.
SceneObject& ByIdPath(const Json& address, const ObjectIds& ids, const std::string& path) {
    if (address.empty()) throw DataError(path, "an empty id path");
    const ObjectIds* table = &ids;
    SceneObject* found = nullptr;
    std::string what = "the file";
    for (std::size_t i = 0; i < address.size(); ++i) {
        // Reached when ids remain after an object without an inner table: in [7, 3, 2] with 3 a
        // plain object, the message names "7/3".
        if (!table) throw DataError(path, "object " + what + " is not a prefab instance, so it has no ids inside");
        const ObjectIds::Entry& entry = FindId(*table, address[i], path, i == 0 ? "the file" : "prefab instance " + what);
        found = entry.object;
        table = entry.inner.get();
        what = (i == 0 ? "" : what + "/") + std::to_string(address[i].get<std::int64_t>());
    }
    return *found;
}

// The one object among `candidates` with that name.
SceneObject& OneNamed(const std::vector<SceneObject*>& candidates, std::string_view name, const std::string& where,
                      const std::string& path) {
    SceneObject* found = nullptr;
    int count = 0;
    for (SceneObject* candidate : candidates) {
        // Gone objects are passed over, so they neither match nor make a name ambiguous.
        if (candidate->IsGone() || candidate->Name() != name) continue;
        found = candidate;
        ++count;
    }
    if (count == 0) throw DataError(path, "no object named \"" + std::string(name) + "\" " + where);
    if (count > 1)
        throw DataError(path, std::to_string(count) + " objects are named \"" + std::string(name) + "\" " + where +
                                  "; use an id");
    return *found;
}

std::vector<SceneObject*> ChildrenOf(const SceneObject& object) {
    std::vector<SceneObject*> children;
    children.reserve(object.ChildCount());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) children.push_back(&object.Child(i));
    return children;
}

SceneObject& ByNames(std::string_view names, const NameScope& scope, const std::string& path) {
    // An empty path means the base itself, such as the instance root in an override. Without a
    // base there is nothing it could mean.
    if (names.empty()) {
        if (!scope.base) throw DataError(path, "an empty name path");
        return *scope.base;
    }
    // Without a base the first name is searched among the roots, and each later one among the
    // children of the object just found.
    SceneObject* current = scope.base;
    std::size_t start = 0;
    while (true) {
        // For "Stage/Cup" the first slash is at 5, giving "Stage" and a new start of 6; no slash
        // follows, so "Cup" is the rest and the last step. Since slashes separate names, an object
        // with one in its name can only be addressed by id.
        const std::size_t end = names.find('/', start);
        const std::string_view name = names.substr(start, end == std::string_view::npos ? end : end - start);
        if (current) {
            current = &OneNamed(ChildrenOf(*current), name, "under " + current->Name(), path);
        } else {
            current = &OneNamed(scope.roots ? *scope.roots : std::vector<SceneObject*>{}, name, "among the roots", path);
        }
        if (end == std::string_view::npos) return *current;
        start = end + 1;
    }
}

} // namespace

SceneObject& ResolveObjectAddress(const Json& address, const ObjectIds& ids, const NameScope& names,
                                  const std::string& path) {
    if (address.is_number_integer()) return *FindId(ids, address, path, "the file").object;
    if (address.is_array()) return ByIdPath(address, ids, path);
    if (address.is_string()) return ByNames(address.get_ref<const std::string&>(), names, path);
    throw DataError(path, "expected an object id, an id path [7, 3] or a name path \"Stage/Cup\"");
}

Component& SelectComponent(SceneObject& object, const Json& selector, const std::string& path) {
    if (!selector.is_string()) throw DataError(path, "expected a component type name, e.g. \"Cup\" or \"Cup[1]\"");
    std::string_view text = selector.get_ref<const std::string&>();
    std::size_t index = 0;
    bool indexed = false;
    if (!text.empty() && text.back() == ']') {
        const std::size_t open = text.rfind('[');
        // In "Cup[1]" the bracket opens at 3 of 6 characters, so the digits are the 6 - 3 - 2 = 1
        // character from position 4.
        const std::string_view digits =
            open == std::string_view::npos ? std::string_view() : text.substr(open + 1, text.size() - open - 2);
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The end pointer must be reached too, or "Cup[1x]" would pass as 1. A minus sign fails
        // because index is unsigned, and a "]" without "[" leaves digits empty.
        if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size())
            throw DataError(path, "expected a component index like \"Cup[1]\"");
        text = text.substr(0, open);
        indexed = true;
    }
    const TypeInfo* type = TypeRegistry::Global().Find(text);
    if (!type || type->Category() != TypeCategory::Component)
        throw DataError(path, "unknown component type \"" + std::string(text) + "\"");
    std::vector<Component*> matches;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        // IsA lets a base type select components of derived types, so those count towards the
        // index as well.
        if (!component.IsGone() && component.Type().IsA(*type)) matches.push_back(&component);
    }
    const std::string on = " on " + object.Name();
    if (matches.empty()) throw DataError(path, "no " + type->Name() + on);
    if (!indexed && matches.size() > 1)
        throw DataError(path, std::to_string(matches.size()) + " " + type->Name() + " components" + on + "; write " +
                                  type->Name() + "[0] to " + type->Name() + "[" + std::to_string(matches.size() - 1) +
                                  "]");
    // Without an index exactly one match is left here and index is still 0, so the same check and
    // return serve both forms.
    if (index >= matches.size())
        throw DataError(path, "no " + type->Name() + "[" + std::to_string(index) + "]" + on + " (it has " +
                                  std::to_string(matches.size()) + ")");
    return *matches[index];
}

// Skips and counts exactly as SelectComponent does, so the index leads back to the same component.
// With Cup, another type and Cup on an object, the last one gives "Cup[1]", while a single Cup
// gives plain "Cup". The component must not be gone: it would not be counted, and its index would
// stay 0.
std::string SelectorFor(const Component& component) {
    const SceneObject& object = component.Object();
    const TypeInfo& type = component.Type();
    std::size_t index = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& other = object.ComponentAt(i);
        if (other.IsGone() || !other.Type().IsA(type)) continue;
        if (&other == &component) index = count;
        ++count;
    }
    return count > 1 ? type.Name() + "[" + std::to_string(index) + "]" : type.Name();
}

} // namespace platform
