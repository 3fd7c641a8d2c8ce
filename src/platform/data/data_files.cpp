/*
 * Turns the text of a data file into detached scene roots, a prefab or an asset. ParseDataFile
 * checks syntax, kind, format version and top-level keys, then an ObjectReader builds the
 * contents, and the problems gather in one IssueList that is thrown before a result is handed out.
 * Two tables keyed by runtime type hold extra value checks; a check has to be registered before a
 * file is read, since nothing here runs it later on what was read earlier. The text readers run
 * inside NamingTheFile, so exceptions of the JSON library also leave as errors that name the file.
 */
#include "platform/data/data_files.h"

#include <map>
#include <optional>
#include <typeindex>

#include "platform/data/data_format.h"
#include "platform/data/json_text.h"
#include "platform/data/object_reader.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"

namespace platform {

namespace {

std::map<std::type_index, std::vector<AssetValueCheck>>& ValueChecks() {
    static std::map<std::type_index, std::vector<AssetValueCheck>> checks;
    return checks;
}

// The top-level keys each kind may have besides "format".
bool AllowedAtTop(DataFileKind kind, std::string_view key) {
    switch (kind) {
        case DataFileKind::Scene: return key == "objects";
        case DataFileKind::Prefab: return key == "prefab";
        case DataFileKind::BuildList: return key == "scenes";
        // Which keys an asset may have depends on its type, so they pass here and ReadFieldsOf
        // reports those that are no field.
        case DataFileKind::Asset: return true;  // its fields
        case DataFileKind::Unknown: break;
    }
    return false;
}

void CheckFormat(const Json& document, IssueList& issues) {
    const std::string supported = std::to_string(data_format::kVersion);
    auto format = document.find("format");
    if (format == document.end()) return issues.Add("/format", "missing; this build reads format " + supported);
    if (!format->is_number_integer()) return issues.Add("/format", "expected the format version " + supported);
    // The parser stores 1 as an unsigned number while kVersion gives a signed one; Json compares
    // the two by value, so they match. 1.0 is a float and was already refused above.
    if (*format != Json(data_format::kVersion))
        issues.Add("/format", "format " + format->dump() + " is not supported; this build reads format " + supported);
}

std::shared_ptr<Asset> ReadPrefabDocument(Resources& resources, const Json& document, IssueList& issues) {
    ObjectReader reader(resources, issues);
    std::unique_ptr<SceneObject> root = reader.ReadTree(*document.find("prefab"), "/prefab");
    if (!root) return nullptr;
    // Name paths in references start at the roots, so these must be set before the fields are
    // read.
    reader.SetRoots({root.get()});
    reader.ReadFields();
    if (!issues.Empty()) return nullptr;
    return std::make_shared<Prefab>(std::move(root), reader.Ids());
}

std::shared_ptr<Asset> ReadAssetDocument(Resources& resources, const Json& document, IssueList& issues) {
    const Json& typeName = *document.find("type");
    if (!typeName.is_string()) {
        issues.Add("/type", "expected an asset type name");
        return nullptr;
    }
    const std::string& name = typeName.get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Global().Find(name);
    if (!type || type->Category() != TypeCategory::Asset) {
        issues.Add("/type", "unknown asset type \"" + name + "\"");
        return nullptr;
    }
    if (!type->CanCreate()) {
        issues.Add("/type", name + " assets do not come from asset files");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = type->CreateAsset();
    // The false says that an asset file holds no objects, which makes Resolve refuse a reference
    // to one.
    ObjectReader reader(resources, issues, false);
    reader.ReadFieldsOf(static_cast<void*>(asset.get()), *type, document, "", {"format", "type"});
    // The value checks run only on an asset whose fields were read without a problem, so they need
    // not cope with half-read values.
    if (!issues.Empty()) return nullptr;
    const Asset& read = *asset;
    // typeid of a reference gives the dynamic type, and the lookup is exact: a check registered
    // for a base type does not run for types derived from it.
    if (auto checks = ValueChecks().find(typeid(read)); checks != ValueChecks().end())
        for (const AssetValueCheck& check : checks->second) check(read, issues);
    return issues.Empty() ? asset : nullptr;
}

std::map<std::type_index, std::vector<ComponentValueCheck>>& ComponentChecks() {
    static std::map<std::type_index, std::vector<ComponentValueCheck>> checks;
    return checks;
}

} // namespace

void AddComponentValueCheck(const std::type_info& type, ComponentValueCheck check) {
    ComponentChecks()[type].push_back(std::move(check));
}

void RunComponentValueChecks(const Component& component, const std::string& path, IssueList& issues) {
    auto checks = ComponentChecks().find(typeid(component));
    if (checks == ComponentChecks().end()) return;
    for (const ComponentValueCheck& check : checks->second) check(component, path, issues);
}

void AddAssetValueCheck(const std::type_info& type, AssetValueCheck check) {
    ValueChecks()[type].push_back(std::move(check));
}

// "type" is tested first because an asset's fields can have other kinds' key names: a file with
// "type" and "objects" is an asset with a field called objects, not a scene.
DataFileKind KindOf(const Json& document) {
    if (!document.is_object()) return DataFileKind::Unknown;
    if (document.contains("type")) return DataFileKind::Asset;
    if (document.contains("prefab")) return DataFileKind::Prefab;
    if (document.contains("objects")) return DataFileKind::Scene;
    if (document.contains("scenes")) return DataFileKind::BuildList;
    return DataFileKind::Unknown;
}

const char* KindName(DataFileKind kind) {
    switch (kind) {
        case DataFileKind::Scene: return "a scene";
        case DataFileKind::Prefab: return "a prefab";
        case DataFileKind::Asset: return "an asset";
        case DataFileKind::BuildList: return "the build list";
        case DataFileKind::Unknown: break;
    }
    return "no known kind of data file";
}

std::optional<Json> ParseDataFile(std::string_view text, DataFileKind expected, IssueList& issues) {
    std::optional<Json> document = ParseDataText(text, issues);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        issues.Add("", "expected a JSON object {\"format\": " + std::to_string(data_format::kVersion) + ", ...}");
        return std::nullopt;
    }
    const DataFileKind kind = KindOf(*document);
    const bool resource = expected == DataFileKind::Asset || expected == DataFileKind::Prefab;
    // Either resource kind fits when one of them is expected, and the caller asks KindOf again to
    // tell them apart: with Asset expected, a prefab passes and a scene is refused.
    const bool fits = kind == expected || (resource && (kind == DataFileKind::Asset || kind == DataFileKind::Prefab));
    if (!fits) {
        issues.Add("", std::string("expected ") + (resource ? "a prefab or an asset" : KindName(expected)) +
                           " file, but this is " + KindName(kind));
        return std::nullopt;
    }
    // Version and key problems do not hide each other: a scene with "format": 2 and a stray key
    // "foo" gets two issues.
    CheckFormat(*document, issues);
    for (auto it = document->begin(); it != document->end(); ++it)
        if (it.key() != "format" && !AllowedAtTop(kind, it.key()))
            issues.Add(JsonPathKey("", it.key()), std::string("unknown key of ") + KindName(kind) + " file");
    // This looks at the whole list, so the caller must pass one without earlier issues; otherwise
    // even a good file comes back as nothing.
    if (!issues.Empty()) return std::nullopt;
    return document;
}

namespace {

// A value the checks above let through but the JSON library still refuses is a mistake in the
// file like any other, not an end of the game.
template <class Read>
auto NamingTheFile(const std::string& shownName, Read read) {
    try {
        return read();
    } catch (const Json::exception& error) {
        std::string what = error.what();
        // Drops the library's tag: "[json.exception.type_error.302] type must be string" becomes
        // "type must be string".
        if (auto end = what.find("] "); what.starts_with('[') && end != std::string::npos) what.erase(0, end + 2);
        throw DataFileError(shownName, "", "unreadable value: " + what);
    }
}

std::vector<std::unique_ptr<SceneObject>> ReadSceneTextChecked(Resources& resources, const std::string& shownName,
                                                               std::string_view text);
std::shared_ptr<Asset> ReadResourceTextChecked(Resources& resources, const std::string& shownName, std::string_view text);

} // namespace

std::vector<std::unique_ptr<SceneObject>> ReadSceneText(Resources& resources, const std::string& shownName,
                                                        std::string_view text) {
    return NamingTheFile(shownName, [&] { return ReadSceneTextChecked(resources, shownName, text); });
}

namespace {

std::vector<std::unique_ptr<SceneObject>> ReadSceneTextChecked(Resources& resources, const std::string& shownName,
                                                               std::string_view text) {
    IssueList issues(shownName);
    std::optional<Json> document = ParseDataFile(text, DataFileKind::Scene, issues);
    // ParseDataFile adds an issue whenever it returns nothing, so past this line document holds a
    // value.
    issues.ThrowIfAny();
    const Json& objects = *document->find("objects");
    if (!objects.is_array()) throw DataFileError(shownName, "/objects", "expected a list of objects");

    // The reader keeps pointers into document until ReadFields is done, so document has to outlive
    // that call.
    ObjectReader reader(resources, issues);
    std::vector<std::unique_ptr<SceneObject>> roots;
    roots.reserve(objects.size());
    // A root that comes back null is left out and the rest are still read, so one error can list
    // the problems of several roots; ThrowIfAny below keeps the shortened list from being
    // returned.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (auto root = reader.ReadTree(objects[i], JsonPathIndex("/objects", i))) roots.push_back(std::move(root));
    std::vector<SceneObject*> rootPointers;
    for (const auto& root : roots) rootPointers.push_back(root.get());
    // The trees are all built before a field is read, so a field in the first root can refer to an
    // object in the last.
    reader.SetRoots(std::move(rootPointers));
    reader.ReadFields();
    issues.ThrowIfAny();
    return roots;
}

} // namespace

std::vector<std::unique_ptr<SceneObject>> ReadSceneFile(Resources& resources, std::string_view file) {
    return ReadSceneText(resources, resources.ShownName(file), resources.ReadFile(file));
}

void BuildSceneFromFile(Scene& scene, Resources& resources, std::string_view file) {
    // Everything is read and checked before the first root goes into the scene.
    for (auto& root : ReadSceneFile(resources, file)) scene.AddRoot(std::move(root));
}

std::shared_ptr<Asset> ReadResourceText(Resources& resources, const std::string& shownName, std::string_view text) {
    return NamingTheFile(shownName, [&] { return ReadResourceTextChecked(resources, shownName, text); });
}

namespace {

std::shared_ptr<Asset> ReadResourceTextChecked(Resources& resources, const std::string& shownName, std::string_view text) {
    IssueList issues(shownName);
    std::optional<Json> document = ParseDataFile(text, DataFileKind::Asset, issues);
    issues.ThrowIfAny();
    std::shared_ptr<Asset> asset = KindOf(*document) == DataFileKind::Prefab
                                       ? ReadPrefabDocument(resources, *document, issues)
                                       : ReadAssetDocument(resources, *document, issues);
    // Both readers add an issue when they return null for a bad file, so this throws instead of
    // handing the null on.
    issues.ThrowIfAny();
    return asset;
}

} // namespace

} // namespace platform
