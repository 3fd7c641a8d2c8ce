/*
 * Turns live objects or an asset into a JSON document, and a document into text. For scenes and
 * prefabs, Number first gives ids to the whole set of objects, then Write walks the same trees and
 * calls back into Refer for references in component fields. Both walks must skip the same objects,
 * because Write looks up each id without a fallback. The text side is separate: Pretty keeps
 * short, shallow values on one line and breaks up the rest.
 */
#include "platform/data/object_writer.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "platform/data/data_format.h"
#include "platform/data/object_address.h"
#include "platform/data/resources.h"
#include "platform/scene/data_error.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"

namespace platform {

namespace {

constexpr std::size_t kLineWidth = 100;

class ObjectWriter final : public ReferenceResolver {
public:
    explicit ObjectWriter(const Resources* resources) : resources_(resources) {}

    // Ids run in depth-first order from 1: a root gets 1, its first child 2, that child's own
    // child 3 and the second child 4. Later calls continue the count, so ids stay unique across
    // several roots.
    void Number(const SceneObject& object) {
        ids_.emplace(object.Id().Key(), static_cast<std::int64_t>(ids_.size() + 1));
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (!object.Child(i).IsGone()) Number(object.Child(i));
    }

    // Values equal to the defaults are left out, so a missing key stands for untagged, layer 0,
    // active, zero position and rotation, or scale one.
    Json Write(const SceneObject& object, const std::string& path) {
        Json out = Json::object();
        out["id"] = ids_.at(object.Id().Key());
        out["name"] = object.Name();
        if (object.Tag() != kUntagged) out["tag"] = object.Tag();
        if (object.Layer() != 0) out["layer"] = object.Layer();
        if (!object.ActiveSelf()) out["active"] = false;
        const Transform& transform = object.GetTransform();
        // Vectors hold no references, so they need no resolver.
        const ValueContext none;
        if (transform.LocalPosition() != Vector3::zero)
            out["position"] = ValueTraits<Vector3>::Write(transform.LocalPosition(), none, "");
        if (transform.LocalEulerAngles() != Vector3::zero)
            out["rotation"] = ValueTraits<Vector3>::Write(transform.LocalEulerAngles(), none, "");
        if (transform.LocalScale() != Vector3::one)
            out["scale"] = ValueTraits<Vector3>::Write(transform.LocalScale(), none, "");

        Json components = Json::array();
        // Component 0 is not listed. The transform's values are already written above, and the
        // reader refuses a Transform entry.
        for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
            const Component& component = object.ComponentAt(i);
            if (component.IsGone()) continue;
            // The index counts entries written so far, so the path matches the output even when
            // components that are gone were skipped.
            const std::string componentPath = JsonPathIndex(JsonPathKey(path, "components"), components.size());
            Json entry = Json::object();
            entry["type"] = component.Type().Name();
            if (!component.Enabled()) entry["enabled"] = false;
            Json fields = component.Type().WriteFields(component, ValueContext{this}, componentPath, true);
            for (auto it = fields.begin(); it != fields.end(); ++it) entry[it.key()] = std::move(it.value());
            components.push_back(std::move(entry));
        }
        if (!components.empty()) out["components"] = std::move(components);

        Json children = Json::array();
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = object.Child(i);
            if (!child.IsGone()) children.push_back(Write(child, JsonPathIndex(JsonPathKey(path, "children"), children.size())));
        }
        if (!children.empty()) out["children"] = std::move(children);
        return out;
    }

    SceneEntity* Resolve(const Json&, const std::string& path) override {
        throw DataError(path, "a file writer does not read references");
    }

    // Objects in the numbered set are written by id, with a selector if the target is a component.
    // Outside it, only an object with a known prefab path can be named, as a plain string; a
    // component there has no written form and throws.
    Json Refer(const SceneEntity& target, const std::string& path) override {
        const auto* component = dynamic_cast<const Component*>(&target);
        const SceneObject& object = component ? component->Object() : static_cast<const SceneObject&>(target);
        auto id = ids_.find(object.Id().Key());
        if (id != ids_.end()) {
            Json out = Json::object();
            out["object"] = id->second;
            if (component) out["component"] = SelectorFor(*component);
            return out;
        }
        if (!component && resources_) {
            std::string prefab = resources_->PrefabPathOf(object);
            if (!prefab.empty()) return prefab;
        }
        throw DataError(path, "refers to " + target.LogName() + ", which is outside the written objects");
    }

private:
    const Resources* resources_;
    std::unordered_map<std::uint64_t, std::int64_t> ids_;
};

// True for a scalar, or a container whose elements are scalars or arrays of scalars. {"position":
// [1, 2, 3]} is plain, while {"a": {"b": 1}} and [[[1]]] are not.
bool IsPlain(const Json& value) {
    if (!value.is_structured()) return true;
    for (const auto& element : value)
        if (element.is_structured() && !(element.is_array() && std::all_of(element.begin(), element.end(),
                                                                            [](const Json& e) { return !e.is_structured(); })))
            return false;
    return true;
}

// Invalid UTF-8 is written as the replacement character, where the default handler would throw.
// Keys go through here as well, for quotes and escapes.
std::string Scalar(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Inline(const Json& value) {
    if (!value.is_structured()) return Scalar(value);
    const bool object = value.is_object();
    std::string out(1, object ? '{' : '[');
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        if (object) out += Scalar(Json(it.key())) + ": ";
        out += Inline(it.value());
    }
    return out + (object ? '}' : ']');
}

// `indent` is where the closing bracket goes, and `lead` is how much of the current line is
// already used. For the top-level key "format" the padding is 2 and the key with its colon and
// space is 10, so `lead` is 12 and a plain container may take 88 characters before it is broken
// up.
void Pretty(const Json& value, std::size_t indent, std::size_t lead, std::string& out) {
    // Scalars cannot be split, so they ignore the width, and empty containers stay as {} or [].
    if (!value.is_structured() || value.empty()) {
        out += Inline(value);
        return;
    }
    if (IsPlain(value)) {
        std::string line = Inline(value);
        if (lead + line.size() <= kLineWidth) {
            out += line;
            return;
        }
    }
    const bool object = value.is_object();
    const std::string pad(indent + 2, ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        std::size_t keyLead = pad.size();
        if (object) {
            const std::string key = Scalar(Json(it.key())) + ": ";
            out += key;
            keyLead += key.size();
        }
        Pretty(it.value(), indent + 2, keyLead, out);
    }
    out += "\n" + std::string(indent, ' ') + (object ? '}' : ']');
}

Json Document() {
    Json out = Json::object();
    out["format"] = data_format::kVersion;
    return out;
}

} // namespace

Json WriteSceneDocument(const std::vector<const SceneObject*>& roots, const Resources* resources) {
    ObjectWriter writer(resources);
    // All roots are numbered before the first is written, because a field in one root may refer to
    // an object in a later one.
    for (const SceneObject* root : roots) writer.Number(*root);
    Json out = Document();
    Json objects = Json::array();
    for (const SceneObject* root : roots) objects.push_back(writer.Write(*root, JsonPathIndex("/objects", objects.size())));
    out["objects"] = std::move(objects);
    return out;
}

Json WritePrefabDocument(const SceneObject& root, const Resources* resources) {
    ObjectWriter writer(resources);
    writer.Number(root);
    Json out = Document();
    out["prefab"] = writer.Write(root, "/prefab");
    return out;
}

Json WriteAssetDocument(const Asset& asset, const Resources* resources) {
    const TypeInfo* type = TypeRegistry::Global().Find(typeid(asset));
    // An unregistered type is a programming error rather than bad data, hence logic_error and not
    // DataError.
    if (!type) throw std::logic_error("asset type not registered: " + asset.LogName());
    // Nothing is numbered, so `ids_` is empty and the asset's object references can only be
    // written as prefab paths.
    ObjectWriter writer(resources);
    Json out = Document();
    out["type"] = type->Name();
    Json fields = type->WriteFields(asset, ValueContext{&writer}, "", true);
    // Fields sit at the top level beside "format" and "type".
    for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = std::move(it.value());
    return out;
}

std::string DataFileText(const Json& document) {
    std::string out;
    Pretty(document, 0, 0, out);
    return out + "\n";
}

} // namespace platform
