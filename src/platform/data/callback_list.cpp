/*
 * Reads, writes and runs lists of calls on scene objects. Entries come in through Add or through
 * Read, where ReadEntry turns type and method names into their registered descriptions; the
 * receiving component is looked up only when Invoke runs. An object argument lives in the entry's
 * own handle, apart from the other argument kinds, so reading, writing, remapping and invoking
 * each treat it separately. Component types have to be registered before a list is read, because
 * an unknown name is an error.
 */
#include "platform/data/callback_list.h"

#include <limits>

#include "platform/flow/guarded_call.h"
#include "platform/scene/type_registry.h"

namespace platform {

namespace {

// The object's component order decides between several matches. Components that are gone are
// passed over, so a later match can still take the call.
Component* FirstOfType(const SceneObject& object, const TypeInfo& type) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsGone() && component.Type().IsA(type)) return &component;
    }
    return nullptr;
}

// The result refers into entry, so it is valid only as long as that JSON value lives.
const std::string& RequiredString(const Json& entry, const char* key, const std::string& path) {
    auto it = entry.find(key);
    if (it == entry.end()) throw DataError(JsonPathKey(path, key), "missing");
    if (!it->is_string()) throw DataError(JsonPathKey(path, key), "expected a string");
    return it->get_ref<const std::string&>();
}

// Converts a value strictly by the declared kind; a mismatch throws with path as the place of the
// error.
MethodArgument ReadArgument(ArgKind kind, const Json& value, const std::string& path) {
    switch (kind) {
        case ArgKind::Int: {
            int read = 0;
            ValueTraits<int>::Read(value, read, {}, path);
            return MethodArgument::Int(read);
        }
        case ArgKind::Float: return MethodArgument::Float(scene_detail::ReadFloat(value, path));
        case ArgKind::String:
            if (!value.is_string()) throw DataError(path, "expected a string");
            return MethodArgument::String(value.get<std::string>());
        case ArgKind::Bool:
            if (!value.is_boolean()) throw DataError(path, "expected true or false");
            return MethodArgument::Bool(value.get<bool>());
        case ArgKind::Vector3: {
            Vector3 read;
            ValueTraits<Vector3>::Read(value, read, {}, path);
            return MethodArgument::Vector(read);
        }
        case ArgKind::Void:
        case ArgKind::Object: break;
    }
    // ReadEntry deals with Void and Object itself and does not call this for them.
    return {};
}

// The counterpart of ReadArgument: a vector becomes an array of three numbers, x first.
Json WriteArgument(const MethodArgument& argument) {
    switch (argument.Kind()) {
        case ArgKind::Int: return argument.AsInt();
        case ArgKind::Float: return scene_detail::FloatJson(argument.AsFloat());
        case ArgKind::String: return argument.AsString();
        case ArgKind::Bool: return argument.AsBool();
        case ArgKind::Vector3: {
            const Vector3 v = argument.AsVector();
            return Json::array({scene_detail::FloatJson(v.x), scene_detail::FloatJson(v.y), scene_detail::FloatJson(v.z)});
        }
        case ArgKind::Void:
        case ArgKind::Object: break;
    }
    return nullptr;
}

// The steps depend on each other: the method can be looked up only once the component type and the
// argument kind are known, and the kind then decides whether a value is required.
CallbackList::Entry ReadEntry(const Json& json, const ValueContext& context, const std::string& path) {
    if (!json.is_object()) throw DataError(path, "expected a call {\"target\", \"component\", \"method\", ...}");
    // Unknown keys are refused because a misspelt one would otherwise pass silently: with "arg" in
    // place of "argument" the kind would stay Void and another method could be chosen.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (key != "target" && key != "component" && key != "method" && key != "argument" && key != "value")
            throw DataError(JsonPathKey(path, key), "unknown key of a call");
    }
    CallbackList::Entry entry;
    auto target = json.find("target");
    if (target == json.end()) throw DataError(JsonPathKey(path, "target"), "missing");
    const std::string targetPath = JsonPathKey(path, "target");
    SceneEntity* targetEntity = scene_detail::ReferenceRead(*target, context, targetPath);
    entry.target = Handle<SceneObject>::FromEntity(targetEntity);
    // A null entity is accepted and leaves an entry that Invoke skips. An entity that exists but
    // is no scene object gives an empty handle, and that is the error.
    if (targetEntity && !entry.target.Get()) throw DataError(targetPath, "expected a reference to a scene object");

    const std::string& typeName = RequiredString(json, "component", path);
    entry.component = TypeRegistry::Global().Find(typeName);
    // A registered type of another category is refused with the same message, since only
    // components can receive calls.
    if (!entry.component || entry.component->Category() != TypeCategory::Component)
        throw DataError(JsonPathKey(path, "component"), "unknown component type \"" + typeName + "\"");

    // Stays Void when the key is absent, so a call without an argument needs no "argument" key.
    ArgKind kind = ArgKind::Void;
    if (auto argument = json.find("argument"); argument != json.end()) {
        const std::optional<ArgKind> parsed = argument->is_string() ? ParseArgKind(argument->get_ref<const std::string&>())
                                                                    : std::nullopt;
        if (!parsed) throw DataError(JsonPathKey(path, "argument"), "expected void, int, float, string, bool or object");
        kind = *parsed;
    }
    const std::string& methodName = RequiredString(json, "method", path);
    // Name and kind together select the method: "Fill" with "int" finds only a Fill registered
    // with an int argument.
    entry.method = entry.component->FindMethod(methodName, kind);
    if (!entry.method)
        throw DataError(JsonPathKey(path, "method"), entry.component->Name() + " has no method " + methodName + "(" +
                                                         std::string(ArgKindName(kind)) + ")");

    auto value = json.find("value");
    const std::string valuePath = JsonPathKey(path, "value");
    if (kind == ArgKind::Void) {
        if (value != json.end()) throw DataError(valuePath, "a call without an argument has no value");
    } else if (value == json.end()) {
        throw DataError(valuePath, "missing");
    } else if (kind == ArgKind::Object) {
        // The null object only records the kind. The entity itself goes into the handle, where
        // Remap can redirect it and Invoke can resolve it late.
        entry.argument = MethodArgument::Object(nullptr);
        entry.object = Handle<SceneEntity>::FromEntity(scene_detail::ReferenceRead(*value, context, valuePath));
    } else {
        entry.argument = ReadArgument(kind, *value, valuePath);
    }
    return entry;
}

} // namespace

// The target is not checked, so a null one is stored and later skipped. The entry keeps the
// address of component, so the type description must outlive the list.
bool CallbackList::Add(SceneObject* target, const TypeInfo& component, std::string_view method,
                       MethodArgument argument) {
    const MethodInfo* found = component.FindMethod(method, argument.Kind());
    if (!found) return false;
    Entry entry;
    entry.target = target;
    entry.component = &component;
    entry.method = found;
    if (argument.Kind() == ArgKind::Object) {
        entry.object = Handle<SceneEntity>(argument.AsObject());
        entry.argument = MethodArgument::Object(nullptr);
    } else {
        entry.argument = std::move(argument);
    }
    entries_.push_back(std::move(entry));
    return true;
}

void CallbackList::Invoke() const {
    // A call may add to or clear entries_, which would invalidate a loop running over it. Such
    // changes take effect at the next Invoke.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
        // Resolved when the entry's turn comes, so a target removed by an earlier call in the same
        // run is skipped.
        SceneObject* target = entry.target.Get();
        if (!target || !entry.component || !entry.method) continue;
        Component* receiver = FirstOfType(*target, *entry.component);
        if (!receiver) continue;
        // An object argument that has gone by now is passed as null; unlike a lost target, it does
        // not cancel the call.
        const MethodArgument argument =
            entry.method->Argument() == ArgKind::Object ? MethodArgument::Object(entry.object.Get()) : entry.argument;
        GuardedCall(receiver, [&] { entry.method->Invoke(*receiver, argument); });
    }
}

Json ValueTraits<CallbackList>::Write(const CallbackList& value, const ValueContext& context, const std::string& path) {
    Json out = Json::array();
    for (std::size_t i = 0; i < value.Entries().size(); ++i) {
        const CallbackList::Entry& entry = value.Entries()[i];
        const std::string entryPath = JsonPathIndex(path, i);
        Json call = Json::object();
        SceneObject* target = entry.target.Get();
        call["target"] = scene_detail::ReferenceWrite(target, context, JsonPathKey(entryPath, "target"));
        call["component"] = entry.component ? entry.component->Name() : std::string();
        call["method"] = entry.method ? entry.method->Name() : std::string();
        const ArgKind kind = entry.method ? entry.method->Argument() : ArgKind::Void;
        // A call of Fill with 3 gets "argument": "int" and "value": 3. A method without an
        // argument gets neither key, as ReadEntry refuses a value there.
        if (kind != ArgKind::Void) call["argument"] = std::string(ArgKindName(kind));
        if (kind == ArgKind::Object) {
            call["value"] = scene_detail::ReferenceWrite(entry.object.Get(), context, JsonPathKey(entryPath, "value"));
        } else if (kind != ArgKind::Void) {
            call["value"] = WriteArgument(entry.argument);
        }
        out.push_back(std::move(call));
    }
    return out;
}

void ValueTraits<CallbackList>::Read(const Json& json, CallbackList& value, const ValueContext& context,
                                     const std::string& path) {
    if (!json.is_array()) throw DataError(path, "expected a list of calls");
    // Filled apart from value and moved in at the end, so an entry that throws leaves the caller's
    // list as it was.
    CallbackList read;
    for (std::size_t i = 0; i < json.size(); ++i) read.Add(ReadEntry(json[i], context, JsonPathIndex(path, i)));
    value = std::move(read);
}

// Entries() gives read-only access, so the list is rebuilt from changed copies in the same order.
// Only the two handles are references; type, method and plain arguments carry over unchanged.
void ValueTraits<CallbackList>::Remap(CallbackList& value, const ReferenceMap& map) {
    CallbackList remapped;
    for (CallbackList::Entry entry : value.Entries()) {
        ValueTraits<Handle<SceneObject>>::Remap(entry.target, map);
        ValueTraits<Handle<SceneEntity>>::Remap(entry.object, map);
        remapped.Add(std::move(entry));
    }
    value = std::move(remapped);
}

} // namespace platform
