/*
 * Loads presets and scenes and reports data that loads but would fail in play. CheckGameRules
 * builds a GameRules and runs it once: it reads the build list, then goes through the asset files,
 * then through the build list's scenes. The asset pass collects the level names that the scene
 * pass looks up, so that order matters. Files that cannot be loaded are passed over without an
 * issue, and the findings gather in one list that is handed to the caller.
 */
#include "game_checks.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "framework/pools/kiv_pool_preset.h"
#include "level/cores/base_core.h"
#include "level/cores/cores_generator.h"
#include "level/locations/location.h"
#include "platform/data/build_list.h"
#include "platform/data/data_files.h"
#include "platform/data/data_format.h"
#include "platform/data/json_text.h"
#include "platform/scene/data_error.h"
#include "platform/scene/scene_object.h"
#include "game/game.h"
#include "shell/level/level_manager.h"
#include "shell/level/levels_preset.h"

namespace Corvane::asset_check {

namespace {

using platform::DataIssue;
using Objects = std::vector<std::unique_ptr<platform::SceneObject>>;

// The pointers belong to the scene objects and are good only while roots lives.
template <class T>
std::vector<T*> FindAll(const Objects& roots) {
    std::vector<T*> found;
    for (const auto& root : roots) {
        std::vector<T*> more = root->FindAllInChildren<T>(true);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// "Level/Kit/Cores": how people find the object in the file.
std::string ObjectPath(const platform::SceneObject& object) {
    // Built from the object upwards: "CoresGenerator", then "Managers/CoresGenerator", then
    // "Level08/Managers/CoresGenerator".
    std::string path = object.Name();
    for (const platform::SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

class GameRules {
public:
    GameRules(const std::filesystem::path& root, const std::function<void(platform::Resources&)>& setup)
        : root_(root), resources_(root) {
        // Loaders have to be in place before the first file is fetched. An empty function is
        // skipped because calling it would throw.
        if (setup) setup(resources_);
    }

    std::vector<DataIssue> Run() {
        try {
            list_ = platform::BuildList::Read(resources_);
        } catch (const std::exception&) {
            list_.reset();  // reported by the file checks
        }
        // Fills levels_, which CheckScenes reads. It runs even without a build list, since empty
        // level lists and pool sizes can be judged without one.
        CheckAssetFiles();
        if (list_) CheckScenes();
        // Moves the findings out, so a GameRules object serves for one run.
        return std::move(issues_);
    }

private:
    // Presets are plain assets: every one under the folder is checked, used or not.
    void CheckAssetFiles() {
        for (const std::string& file : JsonFiles()) {
            std::optional<platform::Json> document = Parse(file);
            if (!document || platform::KindOf(*document) != platform::DataFileKind::Asset) continue;
            // Fetch is given the name without its extension. The last 5 characters are ".json", as
            // JsonFiles guarantees: "Pools/effects_pool.json" becomes "Pools/effects_pool".
            platform::Resources::Outcome outcome = resources_.Fetch(file.substr(0, file.size() - 5));
            if (!outcome.asset) continue;  // reported by the file checks
            const std::string shown = resources_.ShownName(file);
            if (auto* preset = dynamic_cast<const LevelsPreset*>(outcome.asset.get())) CheckLevels(shown, *preset);
            if (auto* pools = dynamic_cast<const Kivhold::Pools::KivPoolPreset*>(outcome.asset.get()))
                CheckPools(shown, *pools);
        }
    }

    void CheckLevels(const std::string& shown, const LevelsPreset& preset) {
        if (preset.levels.empty()) return Add({shown, "/levels", "lists no levels; the level manager has nothing to load"});
        for (std::size_t i = 0; i < preset.levels.size(); ++i) {
            const std::string& scene = preset.levels[i].sceneName;
            // Without a build list no name can be called wrong, and levels_ stays empty.
            if (!list_) continue;
            if (list_->IndexOf(scene) < 0) {
                Add({shown, platform::JsonPathKey(platform::JsonPathIndex("/levels", i), "sceneName"),
                     "\"" + scene + "\" is not a scene of " + resources_.ShownName(platform::data_format::kBuildListFile)});
            } else {
                levels_.push_back(scene);
            }
        }
    }

    void CheckPools(const std::string& shown, const Kivhold::Pools::KivPoolPreset& preset) {
        for (std::size_t i = 0; i < preset.items.size(); ++i) {
            const int size = preset.items[i].initialSize;
            // Both ends are allowed: 0 passes, -3 is reported.
            if (size >= 0 && size <= kMaxPoolPreallocation) continue;
            Add({shown, platform::JsonPathKey(platform::JsonPathIndex("/items", i), "initialSize"),
                 std::to_string(size) + " instances: a pool preallocates from 0 to " +
                     std::to_string(kMaxPoolPreallocation)});
        }
    }

    void CheckScenes() {
        const auto& scenes = list_->Scenes();
        for (std::size_t index = 0; index < scenes.size(); ++index) {
            const platform::BuildListScene& scene = scenes[index];
            const std::string shown = resources_.ShownName(scene.file);
            std::optional<Objects> roots = Load(scene.file);
            if (!roots) continue;
            if (index == 0) CheckBoot(shown, *roots);
            // Only scenes that a LevelsPreset lists need a Location. The generators below are
            // checked in every scene that loads, listed as a level or not.
            if (std::find(levels_.begin(), levels_.end(), scene.name) != levels_.end() && FindAll<Location>(*roots).empty())
                Add({shown, "", "level " + scene.name + " has no Location; nothing in it can be played"});
            for (const CoresGenerator* generator : FindAll<CoresGenerator>(*roots)) CheckCores(shown, *generator);
        }
    }

    void CheckBoot(const std::string& shown, const Objects& roots) {
        if (FindAll<Game>(roots).empty()) Add({shown, "", "the boot scene has no Game; the game cannot start"});
        if (FindAll<LevelManager>(roots).empty())
            Add({shown, "", "the boot scene has no LevelManager; no level would ever load"});
    }

    void CheckCores(const std::string& shown, const CoresGenerator& generator) {
        const std::string where = "the CoresGenerator of \"" + ObjectPath(generator.Object()) + "\"";
        if (generator.ListCores.empty()) return Add({shown, "", where + " lists no cores; nothing can be shot"});
        for (std::size_t i = 0; i < generator.ListCores.size(); ++i) {
            const CoreItem& item = generator.ListCores[i];
            // The null test comes first, as the template is dereferenced right after it. Cores
            // count from 0 in the message, so the second entry is "core 1".
            if (!item.corePrefab || !item.corePrefab->Root().Get<BaseCore>())
                Add({shown, "", where + ": core " + std::to_string(i) + " has no template with a core on its root"});
        }
    }

    // An empty optional means the load failed. A scene without objects gives an empty list
    // instead, and is still checked.
    std::optional<Objects> Load(const std::string& file) {
        try {
            return platform::ReadSceneFile(resources_, file);
        } catch (const std::exception&) {
            return std::nullopt;  // reported by the file checks
        }
    }

    std::optional<platform::Json> Parse(const std::string& file) {
        try {
            // Takes the issues the parser raises and is dropped with them, because this parse only
            // serves to find out the file's kind.
            platform::IssueList ignored(resources_.ShownName(file));
            return platform::ParseDataText(resources_.ReadFile(file), ignored);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    std::vector<std::string> JsonFiles() const {
        std::vector<std::string> files;
        std::error_code error;
        auto options = std::filesystem::directory_options::skip_permission_denied;
        // With an error code the walk does not throw: a failure ends the loop, and the files found
        // so far are still checked.
        for (auto it = std::filesystem::recursive_directory_iterator(root_, options, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const std::string file = it->path().lexically_relative(root_).generic_string();
            // A name ending in ".solution.json" also ends in ".json", so it has to be ruled out
            // separately.
            if (file.ends_with(".json") && !file.ends_with(".solution.json") && it->is_regular_file(error))
                files.push_back(file);
        }
        // Directory order is unspecified; sorting gives the issues the same order on each run.
        std::sort(files.begin(), files.end());
        return files;
    }

    void Add(DataIssue issue) { issues_.push_back(std::move(issue)); }

    std::filesystem::path root_;
    platform::Resources resources_;
    std::optional<platform::BuildList> list_;
    std::vector<std::string> levels_;
    std::vector<DataIssue> issues_;
};

} // namespace

std::vector<DataIssue> CheckGameRules(const std::filesystem::path& root,
                                      const std::function<void(platform::Resources&)>& setup) {
    return GameRules(root, setup).Run();
}

} // namespace Corvane::asset_check
