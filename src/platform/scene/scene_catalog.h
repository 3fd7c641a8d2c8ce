#pragma once
// The scenes the game can load, by name or build index, each with the builder that fills a
// fresh scene with its objects. The data-file loader adds one entry per scene of the build
// list; tests add builders that make objects in code.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

struct SceneEntry {
    std::string name;
    int build_index = -1;
    // Fills the scene (which is not running yet, so no hooks run). Throws DataError or another
    // std::exception when the scene cannot be built; nothing of it is kept then.
    std::function<void(Scene&)> build;
};

class SceneCatalog {
public:
    // Replaces an entry of the same name.
    void Add(SceneEntry entry);
    const SceneEntry* Find(std::string_view name) const;
    const SceneEntry* Find(int buildIndex) const;
    const std::vector<SceneEntry>& Entries() const { return entries_; }

private:
    std::vector<SceneEntry> entries_;
};

} // namespace platform
