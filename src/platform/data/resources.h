#pragma once
// The resource store: assets loaded by resource path from the assets folder and cached.
//
//   Resources resources(*FindAssetsRoot());             // current until destroyed
//   auto pool = Resources::Current().Load<KivPoolPreset>("Pools/sounds_pool");
//   auto zombie = resources.Load<Prefab>("prefabs/Zombie");
//
// A resource path is a path below the folder without the file's extension; the store tries
// ".json" (prefabs and presets, see data_format.h), then ".txt" and ".bytes" (text assets), then
// extensions added with AddLoader. A path that is badly spelt, leads out of the folder, names no
// file or more than one, or a file with errors gives null, never an exception; the problem is
// logged once per path. The same goes for an asset of another type than asked for.
//
// Loaded assets stay cached for the store's life (or until Clear). Data files read through the
// store can name assets; the store loads those first and refuses a file that includes itself.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/data/data_file_error.h"
#include "platform/scene/asset.h"

namespace platform {

class SceneObject;

class Resources {
public:
    // Makes the asset of one file: throws DataFileError (or another std::exception) when it
    // cannot. shownName is the file as messages name it.
    using FileLoader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, const std::string& shownName)>;

    struct Outcome {
        std::shared_ptr<Asset> asset;
        std::string problem;            // when there is no asset: why, in one line
        std::vector<DataIssue> issues;  // the errors of the file, when it has some
    };

    // The folder need not exist yet (tests fill it later); paths are resolved on each load.
    explicit Resources(std::filesystem::path root);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The store made last that still exists; std::logic_error when there is none.
    static Resources& Current();
    static Resources* CurrentOrNull();

    const std::filesystem::path& Root() const { return root_; }
    // How messages name a file below the folder: "assets/levels/Level_03.json".
    std::string ShownName(std::string_view file) const;

    std::shared_ptr<Asset> Load(std::string_view path);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<Asset> asset = Load(path);
        if (!asset) return nullptr;
        if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        LogWrongType(path, *asset, typeid(T));
        return nullptr;
    }
    // Load without logging: the asset, or why there is none.
    Outcome Fetch(std::string_view path);

    // A file below the folder (with its extension). ReadFile throws DataFileError naming the
    // file when the path is refused or the file cannot be read.
    std::string ReadFile(std::string_view file) const;
    bool FileExists(std::string_view file) const;

    // The resource path a cached asset was loaded from; empty for one that was not.
    std::string PathOf(const Asset& asset) const;
    // The resource path of the prefab whose root this is; empty for any other object.
    std::string PrefabPathOf(const SceneObject& object) const;

    // Files with this extension (".wav") become assets through loader. Extensions added later
    // are tried after those added before.
    void AddLoader(std::string extension, FileLoader loader);

    // Forgets every cached asset. Fields holding an asset keep it; handles to a prefab's
    // objects read null once nothing else holds the prefab.
    void Clear();

private:
    Outcome LoadUncached(const std::string& path);
    void LogOnce(const std::string& key, const std::string& text);
    void LogWrongType(std::string_view path, const Asset& asset, const std::type_info& wanted);

    std::filesystem::path root_;
    std::vector<std::pair<std::string, FileLoader>> loaders_;
    std::map<std::string, Outcome, std::less<>> cache_;
    std::set<std::string, std::less<>> loading_;
    std::set<std::string, std::less<>> logged_;
    Resources* previous_current_ = nullptr;
};

} // namespace platform
