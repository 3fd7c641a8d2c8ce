/*
 * Builds object trees from the JSON of scene and prefab files and reads the fields of components
 * and assets. It works in two passes: ReadTree makes objects, components and prefab instances,
 * registers ids and queues component JSON in pending_; ReadFields then reads the queued fields,
 * once the objects they may refer to exist. The order is ReadTree for each root, SetRoots,
 * ReadFields, and the JSON must stay alive throughout because the queue points into it. Field
 * readers get this reader as their context for resolving references and assets. Most problems go
 * to the shared issue list without ending the read, so callers must check it before using the
 * result.
 */
#include "platform/data/object_reader.h"

#include "platform/data/data_files.h"

#include <algorithm>
#include <cstdint>

#include "platform/data/data_limits.h"
#include "platform/data/object_address.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_access.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"

namespace platform {

namespace {

// Keys outside these lists are reported as unknown, so a new key has to be added here as well as
// in the code that reads it.
constexpr std::string_view kObjectKeys[] = {"id", "name", "tag", "layer", "active",
                                            "position", "rotation", "scale", "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"id", "prefab", "name", "tag", "layer", "active",
                                              "position", "rotation", "scale", "components", "children", "overrides"};
// An override changes an object that already has its id, so "object", the address, takes the place
// of "id".
constexpr std::string_view kObjectOverrideKeys[] = {"object", "name", "tag", "layer", "active",
                                                    "position", "rotation", "scale", "components", "children"};
constexpr std::string_view kReferenceKeys[] = {"object", "component"};

// Ids stay exact in a double, so any JSON tool keeps them.
constexpr std::int64_t kMaxId = (std::int64_t{1} << 53) - 1;

template <class Keys>
bool Contains(const Keys& keys, std::string_view key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

template <class V>
V ReadValue(const Json& json, const std::string& path) {
    V value{};
    ValueTraits<V>::Read(json, value, {}, path);
    return value;
}

// The root counts too: a root with two children, one of which has a child of its own, gives 1 + 2
// + 1 = 4.
std::size_t CountObjects(const SceneObject& root) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) count += CountObjects(root.Child(i));
    return count;
}

} // namespace

ObjectReader::ObjectReader(Resources& resources, IssueList& issues, bool hasObjects)
    : resources_(resources), issues_(issues), has_objects_(hasObjects), ids_(std::make_shared<ObjectIds>()) {}

ObjectReader::~ObjectReader() = default;

// An error about a broken asset is followed by the issues of that asset's own file, which
// FetchAsset left in nested_. Clearing nested_ keeps them from being added again after the next,
// unrelated error.
void ObjectReader::Report(const DataError& error) {
    issues_.Add(error);
    issues_.AddFrom(nested_);
    nested_.clear();
}

// Reaching the limit exactly is allowed: with 99,990 counted, 10 more pass and 11 more do not.
// too_many_ stays set after the first refusal, so later calls fail without adding the same issue
// again.
bool ObjectReader::Make(std::size_t count, const std::string& path) {
    if (too_many_) return false;
    objects_made_ += count;
    if (objects_made_ <= data_limits::kMaxObjectsPerFile) return true;
    too_many_ = true;
    issues_.Add(path, "the file makes more than " + std::to_string(data_limits::kMaxObjectsPerFile) +
                          " objects, those of its prefabs included");
    return false;
}

// A null result means the problem is already in the issue list; callers leave that object out and
// read on.
std::unique_ptr<SceneObject> ObjectReader::ReadTree(const Json& json, const std::string& path) {
    if (!json.is_object()) {
        issues_.Add(path, "expected an object {\"id\", \"name\", ...} or a prefab instance {\"id\", \"prefab\", ...}");
        return nullptr;
    }
    if (json.contains("prefab")) return ReadInstance(json, path);
    return ReadPlainObject(json, path);
}

std::unique_ptr<SceneObject> ObjectReader::ReadPlainObject(const Json& json, const std::string& path) {
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!Contains(kObjectKeys, it.key())) issues_.Add(JsonPathKey(path, it.key()), "unknown key of an object");
    std::unique_ptr<SceneObject> object = SceneObject::CreateDetached("");
    // The id is registered before the children are read, so when a child repeats its parent's id,
    // the duplicate is reported at the child and the parent is named as the first.
    RegisterId(json, path, *object, nullptr);
    ReadObjectKeys(*object, json, path, true);
    ReadComponents(*object, json, path);
    ReadChildren(*object, json, path);
    return object;
}

std::unique_ptr<SceneObject> ObjectReader::ReadInstance(const Json& json, const std::string& path) {
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!Contains(kInstanceKeys, it.key()))
            issues_.Add(JsonPathKey(path, it.key()), "unknown key of a prefab instance");
    const std::string prefabPath = JsonPathKey(path, "prefab");
    const Json& prefabName = *json.find("prefab");
    std::shared_ptr<Prefab> prefab;
    try {
        if (!prefabName.is_string()) throw DataError(prefabPath, "expected a prefab path, e.g. \"prefabs/Zombie\"");
        std::shared_ptr<Asset> asset = FetchAsset(prefabName.get_ref<const std::string&>(), prefabPath);
        prefab = std::dynamic_pointer_cast<Prefab>(asset);
        if (!prefab) {
            const Asset& other = *asset;
            const TypeInfo* type = TypeRegistry::Global().Find(typeid(other));
            throw DataError(prefabPath, Quoted(prefabName.get_ref<const std::string&>()) + " is a " +
                                            (type ? type->Name() : "other asset") + ", not a prefab");
        }
    } catch (const DataError& error) {
        Report(error);
        return nullptr;
    }

    // Counting the prefab's tree before cloning means that a refused instance costs no copy.
    if (!Make(CountObjects(prefab->Root()), path)) return nullptr;
    ReferenceMap copies;
    std::unique_ptr<SceneObject> root;
    try {
        // Cloning fills copies, which pairs the prefab's objects with their clones. RemapTree and
        // MappedTo both work from that map, so they have to come after it.
        root = SceneAccess::CloneTree(prefab->Root(), copies);
    } catch (const std::exception& error) {
        issues_.Add(prefabPath, error.what());
        return nullptr;
    }
    SceneAccess::RemapTree(*root, copies);
    std::shared_ptr<const ObjectIds> inner = prefab->Ids().MappedTo(copies);

    // inner is copied here, not moved, because the overrides below still look up ids in it.
    RegisterId(json, path, *root, inner);
    ReadObjectKeys(*root, json, path, false);
    ReadComponents(*root, json, path);
    ReadChildren(*root, json, path);
    // Overrides come last, after the instance's own keys and additions. An override of the root
    // therefore wins over the same key on the instance, and a name path can also reach a child
    // added just above.
    if (auto overrides = json.find("overrides"); overrides != json.end()) {
        const std::string overridesPath = JsonPathKey(path, "overrides");
        if (!overrides->is_array()) {
            issues_.Add(overridesPath, "expected a list of overrides");
        } else {
            for (std::size_t i = 0; i < overrides->size(); ++i)
                ReadOverride(*root, *inner, (*overrides)[i], JsonPathIndex(overridesPath, i));
        }
    }
    return root;
}

void ObjectReader::RegisterId(const Json& json, const std::string& path, SceneObject& object,
                              std::shared_ptr<const ObjectIds> inner) {
    const std::string idPath = JsonPathKey(path, "id");
    auto id = json.find("id");
    if (id == json.end()) return issues_.Add(idPath, "missing; every object needs an id unique in the file");
    // Accepts 1 to 9007199254740991. A float such as 1.0 is no integer to the parser and is
    // refused. An unsigned value from 2^63 on would turn negative as int64, so the upper bound is
    // also compared unsigned.
    if (!id->is_number_integer() || id->get<std::int64_t>() < 1 || id->get<std::int64_t>() > kMaxId ||
        (id->is_number_unsigned() && id->get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxId)))
        return issues_.Add(idPath, "expected an integer id from 1 to 2^53 - 1");
    const std::int64_t value = id->get<std::int64_t>();
    // On a duplicate the first object keeps the id and the second stays in its tree without one;
    // the recorded issue is what keeps the file from being accepted.
    if (!ids_->Add(value, object, path, std::move(inner))) {
        const ObjectIds::Entry* first = ids_->Find(value);
        issues_.Add(idPath, "duplicate id " + std::to_string(value) + " (first at " + first->path + ")");
    }
}

void ObjectReader::ReadObjectKeys(SceneObject& object, const Json& json, const std::string& path, bool nameRequired) {
    // Each key is tried on its own, so a bad "layer" does not hide a bad "scale". A missing key
    // leaves the object as it is: a new object keeps its defaults, while a prefab instance or
    // override target keeps the values cloned from the prefab.
    auto attempt = [&](const char* key, auto apply) {
        auto it = json.find(key);
        if (it == json.end()) return;
        try {
            apply(*it, JsonPathKey(path, key));
        } catch (const DataError& error) {
            Report(error);
        }
    };
    if (nameRequired && !json.contains("name")) issues_.Add(JsonPathKey(path, "name"), "missing");
    attempt("name", [&](const Json& value, const std::string& at) { object.SetName(ReadValue<std::string>(value, at)); });
    attempt("tag", [&](const Json& value, const std::string& at) {
        std::string tag = ReadValue<std::string>(value, at);
        // Since both the empty tag and kUntagged are refused, an instance or override can replace
        // a prefab's tag but not take it away.
        if (tag.empty() || tag == kUntagged)
            throw DataError(at, "the tag must be a non-empty name other than " + std::string(kUntagged) +
                                    "; leave it out for no tag");
        object.SetTag(std::move(tag));
    });
    attempt("layer", [&](const Json& value, const std::string& at) {
        const int layer = ReadValue<int>(value, at);
        // The bound comes from kLayerCount but the message spells out 31, so the two have to be
        // changed together.
        if (layer < 0 || layer >= kLayerCount) throw DataError(at, "expected a layer from 0 to 31");
        object.SetLayer(layer);
    });
    attempt("active", [&](const Json& value, const std::string& at) { object.SetActive(ReadValue<bool>(value, at)); });
    Transform& transform = object.GetTransform();
    attempt("position", [&](const Json& value, const std::string& at) {
        transform.SetLocalPosition(ReadValue<Vector3>(value, at));
    });
    attempt("rotation", [&](const Json& value, const std::string& at) {
        transform.SetLocalEulerAngles(ReadValue<Vector3>(value, at));
    });
    attempt("scale", [&](const Json& value, const std::string& at) { transform.SetLocalScale(ReadValue<Vector3>(value, at)); });
}

void ObjectReader::ReadComponents(SceneObject& object, const Json& json, const std::string& path) {
    auto components = json.find("components");
    if (components == json.end()) return;
    const std::string listPath = JsonPathKey(path, "components");
    if (!components->is_array()) return issues_.Add(listPath, "expected a list of components");
    for (std::size_t i = 0; i < components->size(); ++i)
        ReadComponent(object, (*components)[i], JsonPathIndex(listPath, i));
}

void ObjectReader::ReadComponent(SceneObject& object, const Json& json, const std::string& path) {
    if (!json.is_object()) return issues_.Add(path, "expected a component {\"type\": ..., <field>: ...}");
    const std::string typePath = JsonPathKey(path, "type");
    auto typeName = json.find("type");
    if (typeName == json.end()) return issues_.Add(typePath, "missing");
    if (!typeName->is_string()) return issues_.Add(typePath, "expected a component type name");
    const std::string& name = typeName->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Global().Find(name);
    if (!type || type->Category() != TypeCategory::Component)
        return issues_.Add(typePath, "unknown component type " + Quoted(name));
    if (type == TypeRegistry::Global().Find(typeid(Transform)))
        return issues_.Add(typePath, "every object has its transform; set position, rotation and scale instead");
    if (!type->CanCreate()) return issues_.Add(typePath, name + " cannot be created (it is abstract)");

    std::unique_ptr<Component> made = type->CreateComponent();
    // A bad "enabled" is reported, yet the component is still attached and queued, so problems in
    // its fields show up in the same run.
    if (auto enabled = json.find("enabled"); enabled != json.end()) {
        try {
            made->SetEnabled(ReadValue<bool>(*enabled, JsonPathKey(path, "enabled")));
        } catch (const DataError& error) {
            Report(error);
        }
    }
    Component& attached = SceneAccess::AttachComponent(object, std::move(made), *type);
    // Fields wait until ReadFields because they may refer to objects further down the file that do
    // not exist yet. Only a pointer to the JSON is kept, not a copy.
    pending_.push_back({&attached, &json, path, false});
}

void ObjectReader::ReadChildren(SceneObject& object, const Json& json, const std::string& path) {
    auto children = json.find("children");
    if (children == json.end()) return;
    const std::string listPath = JsonPathKey(path, "children");
    if (!children->is_array()) return issues_.Add(listPath, "expected a list of objects");
    for (std::size_t i = 0; i < children->size(); ++i) {
        // This recursion is bounded by the nesting limit ParseDataText applies. In a scene, an
        // object at level n sits inside 2n + 1 brackets, so 256 allows at most 127 levels.
        std::unique_ptr<SceneObject> child = ReadTree((*children)[i], JsonPathIndex(listPath, i));
        if (child) SceneAccess::AttachChild(object, std::move(child));
    }
}

void ObjectReader::ReadOverride(SceneObject& root, const ObjectIds& inner, const Json& json, const std::string& path) {
    if (!json.is_object()) return issues_.Add(path, "expected an override {\"object\": ..., ...}");
    SceneObject* target = &root;
    try {
        // Ids here are those of the prefab's file, not of the file being read: {"object": 3} is
        // the object the prefab gave id 3, even if this file has its own 3. Without an address the
        // instance's root is meant.
        if (auto address = json.find("object"); address != json.end())
            target = &ResolveObjectAddress(*address, inner, NameScope{nullptr, &root}, JsonPathKey(path, "object"));
    } catch (const DataError& error) {
        return Report(error);
    }
    auto selector = json.find("component");
    if (selector == json.end()) {
        for (auto it = json.begin(); it != json.end(); ++it)
            if (!Contains(kObjectOverrideKeys, it.key()))
                issues_.Add(JsonPathKey(path, it.key()), "unknown key of an object override");
        ReadObjectKeys(*target, json, path, false);
        ReadComponents(*target, json, path);
        ReadChildren(*target, json, path);
        return;
    }
    try {
        Component& component = SelectComponent(*target, *selector, JsonPathKey(path, "component"));
        if (auto enabled = json.find("enabled"); enabled != json.end())
            component.SetEnabled(ReadValue<bool>(*enabled, JsonPathKey(path, "enabled")));
        // The fields join the same queue as those of new components. A bad selector or "enabled"
        // throws before this, and the entry's fields are then not read.
        pending_.push_back({&component, &json, path, true});
    } catch (const DataError& error) {
        Report(error);
    }
}

void ObjectReader::ReadFields() {
    // Checks see the references of the whole file, so they run once every field is read.
    std::vector<const PendingFields*> added;
    // Entries are read in the order they were queued, so when two overrides set the same field,
    // the later one stands.
    for (const PendingFields& pending : pending_) {
        // Cloned components changed by an override are not collected for the checks, only those
        // this file adds. The pointers into pending_ stay valid because nothing is queued while
        // fields are read.
        if (!pending.isOverride) added.push_back(&pending);
        if (pending.isOverride) {
            ReadFieldsOf(static_cast<void*>(pending.component), pending.component->Type(), *pending.json, pending.path,
                         {"object", "component", "enabled"});
        } else {
            ReadFieldsOf(static_cast<void*>(pending.component), pending.component->Type(), *pending.json, pending.path,
                         {"type", "enabled"});
        }
    }
    for (const PendingFields* pending : added) RunComponentValueChecks(*pending->component, pending->path, issues_);
    pending_.clear();
}

void ObjectReader::ReadFieldsOf(void* object, const TypeInfo& type, const Json& json, const std::string& path,
                                std::initializer_list<std::string_view> skip) {
    const ValueContext context{this};
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Skipped keys were handled by the caller; without the skip they would be reported as
        // unknown fields.
        if (Contains(skip, it.key())) continue;
        const std::string fieldPath = JsonPathKey(path, it.key());
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            issues_.Add(fieldPath, "unknown field of " + type.Name());
            continue;
        }
        try {
            field->Read(object, it.value(), context, fieldPath);
        } catch (const DataError& error) {
            Report(error);
        }
    }
}

std::shared_ptr<Asset> ObjectReader::FetchAsset(std::string_view assetPath, const std::string& jsonPath) {
    Resources::Outcome outcome = resources_.Fetch(assetPath);
    if (outcome.asset) return outcome.asset;
    if (!outcome.problem.empty()) throw DataError(jsonPath, outcome.problem);
    // When several fields name the same broken asset, its issues are taken over only the first
    // time. With three issues in that asset and two references to it, nested_ receives three in
    // all, while both references still get their own error below.
    if (nested_seen_.insert(std::string(assetPath)).second)
        nested_.insert(nested_.end(), outcome.issues.begin(), outcome.issues.end());
    throw DataError(jsonPath, "asset " + Quoted(assetPath) + " has errors");
}

std::shared_ptr<Asset> ObjectReader::ResolveAsset(std::string_view assetPath, const std::string& jsonPath) {
    return FetchAsset(assetPath, jsonPath);
}

SceneEntity* ObjectReader::Resolve(const Json& reference, const std::string& path) {
    if (reference.is_string()) {
        const auto& text = reference.get_ref<const std::string&>();
        if (text == "None") return nullptr;
        std::shared_ptr<Asset> asset = FetchAsset(text, path);
        // The result is the prefab's own root, not a copy, so a change made through it would show
        // up in instances cloned afterwards.
        auto* prefab = dynamic_cast<const Prefab*>(asset.get());
        if (!prefab) throw DataError(path, Quoted(text) + " is not a prefab, so it is no object");
        // The store keeps the prefab, and with it the root the handle names.
        return const_cast<SceneObject*>(&prefab->Root());
    }
    if (!reference.is_object() || !reference.contains("object"))
        throw DataError(path, "expected a reference {\"object\": <id>}, {\"object\": <id>, \"component\": <type>}, "
                              "a prefab path, or null");
    for (auto it = reference.begin(); it != reference.end(); ++it)
        if (!Contains(kReferenceKeys, it.key()))
            throw DataError(JsonPathKey(path, it.key()), "unknown key of a reference");
    if (!has_objects_) throw DataError(JsonPathKey(path, "object"), "an asset file has no objects to refer to");
    // Unlike in ReadOverride, ids here are those of the file being read, and name paths start at
    // its roots. That is why SetRoots has to come before ReadFields.
    SceneObject& object =
        ResolveObjectAddress(reference["object"], *ids_, NameScope{&roots_, nullptr}, JsonPathKey(path, "object"));
    auto selector = reference.find("component");
    if (selector == reference.end()) return &object;
    return &SelectComponent(object, *selector, JsonPathKey(path, "component"));
}

// This throws for whatever it is given, so a reader cannot serve as the context for writing
// values.
Json ObjectReader::Refer(const SceneEntity&, const std::string& path) {
    throw DataError(path, "a file reader does not write references");
}

} // namespace platform
