/*
 * Reads the list of scenes and turns it into catalog entries that load on demand. Read fetches the
 * text and ReadText checks it, gathering the problems of all entries before throwing so that they
 * show up together. AddBuildListScenes then registers each entry under its position in the list.
 */
#include "platform/data/build_list.h"

#include <optional>

#include "platform/data/asset_path.h"
#include "platform/data/data_files.h"
#include "platform/data/data_format.h"
#include "platform/data/resources.h"
#include "platform/scene/scene_manager.h"

namespace platform {

namespace {

// Records a problem and returns nothing instead of throwing, so the caller can go on to check the
// other key.
std::optional<std::string> ReadString(const Json& entry, const char* key, const std::string& path, IssueList& issues) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        issues.Add(JsonPathKey(path, key), "missing");
        return std::nullopt;
    }
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        issues.Add(JsonPathKey(path, key), "expected a non-empty string");
        return std::nullopt;
    }
    return it->get<std::string>();
}

} // namespace

BuildList BuildList::Read(Resources& resources) {
    const std::string file(data_format::kBuildListFile);
    return ReadText(resources, resources.ShownName(file), resources.ReadFile(file));
}

BuildList BuildList::ReadText(Resources& resources, const std::string& shownName, std::string_view text) {
    IssueList issues(shownName);
    std::optional<Json> document = ParseDataFile(text, DataFileKind::BuildList, issues);
    // Has to come before the next line, which dereferences the document and its "scenes" key
    // without a test of its own.
    issues.ThrowIfAny();
    const Json& scenes = *document->find("scenes");
    if (!scenes.is_array() || scenes.empty())
        throw DataFileError(shownName, "/scenes", "expected a list of scenes, the boot scene first");

    BuildList list;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string path = JsonPathIndex("/scenes", i);
        const Json& entry = scenes[i];
        if (!entry.is_object()) {
            issues.Add(path, "expected {\"name\": ..., \"file\": ...}");
            continue;
        }
        // A misspelt key shows up twice: "flie" is unknown here, and "file" is then missing below.
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "name" && it.key() != "file") issues.Add(JsonPathKey(path, it.key()), "unknown key of a scene");
        std::optional<std::string> name = ReadString(entry, "name", path, issues);
        std::optional<std::string> file = ReadString(entry, "file", path, issues);
        // The current entry joins the list only at the end of the loop body, so a match here is an
        // earlier one.
        if (name && list.Find(*name))
            issues.Add(JsonPathKey(path, "name"), "scene \"" + *name + "\" is listed twice");
        // At most one problem is reported per file, and existence is tested only once the path is
        // known to stay inside the folder.
        if (file) {
            std::string problem;
            if (!file->ends_with(".json")) {
                issues.Add(JsonPathKey(path, "file"), "expected a .json scene file");
            } else if (!ResolveInsideAssets(resources.Root(), *file, &problem)) {
                issues.Add(JsonPathKey(path, "file"), problem);
            } else if (!resources.FileExists(*file)) {
                issues.Add(JsonPathKey(path, "file"), "no such file: " + resources.ShownName(*file));
            }
        }
        // An entry whose file was refused is still added, so a later duplicate of its name is
        // noticed. The throw after the loop keeps such a list from being returned.
        if (name && file) list.scenes_.push_back({std::move(*name), std::move(*file)});
    }
    issues.ThrowIfAny();
    return list;
}

// The pointer leads into this list's own storage, so it is valid only as long as the list is.
const BuildListScene* BuildList::Find(std::string_view name) const {
    for (const BuildListScene& scene : scenes_)
        if (scene.name == name) return &scene;
    return nullptr;
}

// Counts from 0, giving the same number AddBuildListScenes registers as the build index.
int BuildList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

void AddBuildListScenes(SceneManager& scenes, Resources& resources, const BuildList& list) {
    for (std::size_t i = 0; i < list.Scenes().size(); ++i) {
        const BuildListScene& scene = list.Scenes()[i];
        // The file name is copied into the loader, so the list may be gone by the time the scene
        // loads, while the store is held by reference.
        scenes.Catalog().Add({scene.name, static_cast<int>(i),
                              [&resources, file = scene.file](Scene& target) { BuildSceneFromFile(target, resources, file); }});
    }
}

} // namespace platform
