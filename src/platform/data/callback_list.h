#pragma once
// An authored list of calls: each entry names a target object, a component type on it, a
// method registered for that type and an optional argument. Buttons, level actions and
// overlays run them. Entries run in list order; an entry whose target object is gone, or has
// no such component, is skipped; an exception from one call is logged and the next still runs.
// Calls reach inactive objects and disabled components too: they are direct calls.
//
// In a data file (see data_format.h):
//   [{"target": {"object": 4}, "component": "Cup", "method": "Fill", "argument": "int", "value": 3}]
#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/method_argument.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_info.h"
#include "platform/scene/value_traits.h"

namespace platform {

class CallbackList {
public:
    struct Entry {
        Handle<SceneObject> target;
        const TypeInfo* component = nullptr;
        const MethodInfo* method = nullptr;  // registered for component, with the argument's kind
        MethodArgument argument;             // for every kind but Object
        Handle<SceneEntity> object;          // the argument when the method takes an object
    };

    // A call of method (with the argument's kind) on the first `component` of target. False,
    // and nothing added, when that type has no such method.
    bool Add(SceneObject* target, const TypeInfo& component, std::string_view method, MethodArgument argument = {});
    void Add(Entry entry) { entries_.push_back(std::move(entry)); }
    void Clear() { entries_.clear(); }

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

    // Runs every entry over a snapshot, so a call may change the list.
    void Invoke() const;

private:
    std::vector<Entry> entries_;
};

template <>
struct ValueTraits<CallbackList> {
    static constexpr FieldKind kKind = FieldKind::List;
    static Json Write(const CallbackList& value, const ValueContext& context, const std::string& path);
    static void Read(const Json& json, CallbackList& value, const ValueContext& context, const std::string& path);
    static void Remap(CallbackList& value, const ReferenceMap& map);
};

} // namespace platform
