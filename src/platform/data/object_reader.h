#pragma once
// Reads the objects of one scene or prefab file (see data_format.h) into detached trees, in two
// passes: first the trees with their ids, components and placed prefabs, then every field, so
// references may point forwards. Problems go to the issue list and reading carries on where it
// can; the caller throws the list away with the trees when it is not empty.
//
// It is also the file's reference resolver: objects by address, prefab roots by path, assets
// through the resource store.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/asset_ref.h"
#include "platform/data/data_file_error.h"
#include "platform/data/object_ids.h"
#include "platform/scene/json.h"
#include "platform/scene/references.h"

namespace platform {

class Component;
class Resources;
class SceneObject;
class TypeInfo;

class ObjectReader final : public ReferenceResolver, public AssetResolver {
public:
    // An asset file has no objects; its references can only name assets.
    ObjectReader(Resources& resources, IssueList& issues, bool hasObjects = true);
    ~ObjectReader() override;

    // First pass over an object or prefab instance at `path`. Null when it cannot be made; the
    // JSON must outlive ReadFields().
    std::unique_ptr<SceneObject> ReadTree(const Json& json, const std::string& path);
    // Where name paths start: the file's roots.
    void SetRoots(std::vector<SceneObject*> roots) { roots_ = std::move(roots); }
    // Second pass: the fields of every component read in the first.
    void ReadFields();

    // Reads every key of `json` but those in `skip` as a field of `type` into `object`, which
    // points at the instance as its category root (a Component* or an Asset*).
    void ReadFieldsOf(void* object, const TypeInfo& type, const Json& json, const std::string& path,
                      std::initializer_list<std::string_view> skip);

    std::shared_ptr<const ObjectIds> Ids() const { return ids_; }

    SceneEntity* Resolve(const Json& reference, const std::string& path) override;
    Json Refer(const SceneEntity& target, const std::string& path) override;
    std::shared_ptr<Asset> ResolveAsset(std::string_view assetPath, const std::string& jsonPath) override;

private:
    struct PendingFields {
        Component* component;
        const Json* json;
        std::string path;
        bool isOverride;
    };

    std::unique_ptr<SceneObject> ReadPlainObject(const Json& json, const std::string& path);
    std::unique_ptr<SceneObject> ReadInstance(const Json& json, const std::string& path);
    void ReadObjectKeys(SceneObject& object, const Json& json, const std::string& path, bool nameRequired);
    void ReadComponents(SceneObject& object, const Json& json, const std::string& path);
    void ReadComponent(SceneObject& object, const Json& json, const std::string& path);
    void ReadChildren(SceneObject& object, const Json& json, const std::string& path);
    void ReadOverride(SceneObject& root, const ObjectIds& inner, const Json& json, const std::string& path);
    void RegisterId(const Json& json, const std::string& path, SceneObject& object,
                    std::shared_ptr<const ObjectIds> inner);
    // The asset at `path`, or a DataError at jsonPath; the errors inside it join the list.
    std::shared_ptr<Asset> FetchAsset(std::string_view assetPath, const std::string& jsonPath);
    void Report(const DataError& error);
    // Counts `count` more objects of the file; false (with an issue, once) past the limit.
    bool Make(std::size_t count, const std::string& path);

    Resources& resources_;
    IssueList& issues_;
    bool has_objects_;
    std::shared_ptr<ObjectIds> ids_;
    std::vector<SceneObject*> roots_;
    std::vector<PendingFields> pending_;
    std::vector<DataIssue> nested_;     // issues of other files, added after the issue naming them
    std::set<std::string> nested_seen_;  // asset paths whose issues were added already
    std::size_t objects_made_ = 0;         // by this file, with the copies of placed prefabs
    bool too_many_ = false;
};

} // namespace platform
