#pragma once
// Reading whole data files (see data_format.h). Every function checks the entire file and
// throws DataFileError with all the problems it found; nothing of a file with problems is
// returned or kept.
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_file_error.h"
#include "platform/scene/json.h"

namespace platform {

class Asset;
class Component;
class Resources;
class Scene;
class SceneObject;

enum class DataFileKind { Scene, Prefab, Asset, BuildList, Unknown };

// By the top-level keys: "type" makes an asset, else "prefab" a prefab, "objects" a scene and
// "scenes" the build list.
DataFileKind KindOf(const Json& document);
const char* KindName(DataFileKind kind);

// Parses a data file and checks that it is a JSON object of that kind with a format version
// this build reads. Adds problems to issues and returns nothing when it is not.
std::optional<Json> ParseDataFile(std::string_view text, DataFileKind expected, IssueList& issues);

// A scene file's root objects, detached and doing nothing until they are put into a scene.
std::vector<std::unique_ptr<SceneObject>> ReadSceneText(Resources& resources, const std::string& shownName,
                                                        std::string_view text);
// file: below the assets folder, with its extension ("levels/Level_03.json").
std::vector<std::unique_ptr<SceneObject>> ReadSceneFile(Resources& resources, std::string_view file);
// Fills a scene that is not running yet: the scene catalog's builder for a data file.
void BuildSceneFromFile(Scene& scene, Resources& resources, std::string_view file);

// A check of an asset type's values beyond what their field types say (a pool may not ask for
// millions of instances), run on every asset of that type read from a file; it adds problems
// by JSON path. Registered with the type.
using AssetValueCheck = std::function<void(const Asset& asset, IssueList& issues)>;
void AddAssetValueCheck(const std::type_info& type, AssetValueCheck check);

// The same for a component type's authored values in scene and prefab files (a view needs its
// widgets): run on every component of exactly that type the file adds, after all its fields
// and references are read, with the component's JSON path.
using ComponentValueCheck = std::function<void(const Component& component, const std::string& path, IssueList& issues)>;
void AddComponentValueCheck(const std::type_info& type, ComponentValueCheck check);
void RunComponentValueChecks(const Component& component, const std::string& path, IssueList& issues);

// A prefab or asset file: what the store makes of a ".json" resource.
std::shared_ptr<Asset> ReadResourceText(Resources& resources, const std::string& shownName, std::string_view text);

} // namespace platform
