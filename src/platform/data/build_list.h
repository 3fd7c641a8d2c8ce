#pragma once
// The build list, assets/scenes/build.json: every scene the game can load, by name and by
// build index (its place in the list; 0 is the boot scene). Scenes load through the world's
// scene manager once the list has been added to its catalog:
//
//   BuildList list = BuildList::Read(resources);
//   AddBuildListScenes(world.Scenes(), resources, list);
//   auto loading = world.Scenes().LoadAsync("Level_03");   // or LoadAsync(3)
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources;
class SceneManager;

struct BuildListScene {
    std::string name;
    std::string file;  // below the assets folder, e.g. "levels/Level_03.json"
};

class BuildList {
public:
    // Throws DataFileError: bad JSON, names missing or given twice, files that are badly spelt,
    // not ".json" or missing.
    static BuildList Read(Resources& resources);
    static BuildList ReadText(Resources& resources, const std::string& shownName, std::string_view text);

    const std::vector<BuildListScene>& Scenes() const { return scenes_; }
    const BuildListScene* Find(std::string_view name) const;
    // -1 when no scene has that name.
    int IndexOf(std::string_view name) const;

private:
    std::vector<BuildListScene> scenes_;
};

// One catalog entry per scene of the list; each reads its file when the scene is loaded (the
// first step of an asynchronous load), so a bad file fails that load with the file's errors.
// The store must outlive the scene manager's use of these entries.
void AddBuildListScenes(SceneManager& scenes, Resources& resources, const BuildList& list);

} // namespace platform
