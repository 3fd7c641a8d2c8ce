/*
 * Turns a resource path into a shared asset, or into the reason there is none. Load calls Fetch,
 * which answers from the cache or has LoadUncached find the one matching file and read it. Reading
 * a data file can lead back into Fetch for the assets it names, so loading_ holds the chain of
 * paths in progress. Outcomes of finished loads are cached, failures included, so a file corrected
 * on disk keeps failing until Clear. Fetch hands problems back silently; Load logs them.
 */
#include "platform/data/resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/data/asset_path.h"
#include "platform/data/data_files.h"
#include "platform/data/data_limits.h"
#include "platform/data/data_types.h"
#include "platform/data/prefab.h"
#include "platform/data/text_asset.h"
#include "platform/log/console.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"

namespace platform {

namespace {

// Head of a chain linked through previous_current_: a new store takes over, and its destructor
// hands back to the one before.
Resources* current_resources = nullptr;

std::shared_ptr<Asset> ReadTextAsset(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    // An empty file passes and gives an empty asset: inserting nothing sets the fail bit on
    // contents, not on in. A failed open has set it on in.
    if (!in) throw DataFileError(shownName, "", "cannot be read");
    return std::make_shared<TextAsset>(std::move(contents).str());
}

} // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)), previous_current_(current_resources) {
    RegisterDataTypes();
    loaders_.emplace_back(".txt", ReadTextAsset);
    loaders_.emplace_back(".bytes", ReadTextAsset);
    current_resources = this;
}

Resources::~Resources() {
    if (current_resources == this) current_resources = previous_current_;
}

Resources& Resources::Current() {
    if (!current_resources) throw std::logic_error("there is no resource store");
    return *current_resources;
}

Resources* Resources::CurrentOrNull() { return current_resources; }

std::string Resources::ShownName(std::string_view file) const {
    std::filesystem::path folder = root_.filename();
    // "game/assets/" has an empty filename; its parent path "game/assets" gives "assets".
    if (folder.empty()) folder = root_.parent_path().filename();  // a root given with a trailing '/'
    return (folder.empty() ? std::string("assets") : folder.string()) + "/" + std::string(file);
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
    Outcome outcome = Fetch(path);
    if (outcome.asset) return outcome.asset;
    const std::string key(path);
    if (!outcome.problem.empty()) LogOnce(key, outcome.problem);
    // Each issue has its own key, so several errors in one file are all logged, each once.
    for (const DataIssue& issue : outcome.issues) LogOnce(key + "\n" + issue.Text(), issue.Text());
    return nullptr;
}

Resources::Outcome Resources::Fetch(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    const std::string key(path);
    // If A names B and B names A, the second Fetch of A ends here. The cache cannot catch this, as
    // A is entered only once its load has finished.
    if (loading_.count(key)) return {nullptr, "\"" + key + "\" includes itself", {}};
    // Not kept: the same file may well load where it is placed less deep.
    if (loading_.size() >= static_cast<std::size_t>(data_limits::kMaxPrefabNesting))
        return {nullptr, "\"" + key + "\" is nested more than " + std::to_string(data_limits::kMaxPrefabNesting) +
                             " prefab files deep", {}};
    loading_.insert(key);
    Outcome outcome;
    try {
        outcome = LoadUncached(key);
    } catch (...) {
        // A path left in loading_ would be refused as including itself on every later Fetch, and
        // would count towards the nesting limit.
        loading_.erase(key);
        throw;
    }
    loading_.erase(key);
    // An asset that comes without a name takes the last part of its path: "prefabs/Zombie" gives
    // "Zombie".
    if (outcome.asset && outcome.asset->Name().empty()) {
        const std::size_t slash = key.rfind('/');
        outcome.asset->SetName(slash == std::string::npos ? key : key.substr(slash + 1));
    }
    return cache_.emplace(key, std::move(outcome)).first->second;
}

Resources::Outcome Resources::LoadUncached(const std::string& path) {
    if (auto bad = AssetPathProblem(path)) return {nullptr, "\"" + path + "\" is " + *bad, {}};
    // Data files first, then the added kinds; a null loader stands for a data file.
    std::vector<std::pair<std::string, const FileLoader*>> found;
    // Returns text only when the path is refused; a file that merely doesn't exist adds nothing to
    // found and is no problem yet.
    auto look = [&](const std::string& extension, const FileLoader* loader) -> std::string {
        std::string problem;
        auto resolved = ResolveInsideAssets(root_, path + extension, &problem);
        if (!resolved) return problem;
        std::error_code error;
        if (std::filesystem::is_regular_file(*resolved, error)) found.emplace_back(path + extension, loader);
        return {};
    };
    if (std::string problem = look(".json", nullptr); !problem.empty()) return {nullptr, problem, {}};
    // Bound by reference because found keeps the loader's address until it is called below.
    for (const auto& [extension, loader] : loaders_)
        if (std::string problem = look(extension, &loader); !problem.empty()) return {nullptr, problem, {}};
    if (found.empty()) return {nullptr, "no asset at \"" + path + "\"", {}};
    // Every extension is tried even after a hit, so that names.txt beside names.json is reported
    // instead of one silently winning.
    if (found.size() > 1)
        return {nullptr, "\"" + path + "\" is ambiguous: both " + found[0].first + " and " + found[1].first, {}};

    const std::string& file = found[0].first;
    const std::string shown = ShownName(file);
    try {
        std::shared_ptr<Asset> asset;
        if (!found[0].second) {
            asset = ReadResourceText(*this, shown, ReadFile(file));
        } else {
            asset = (*found[0].second)(root_ / file, shown);
        }
        // Keeps the rule that an outcome without an asset carries a reason, even when a loader
        // returns null.
        if (!asset) return {nullptr, shown + " gives no asset", {}};
        return {std::move(asset), "", {}};
    } catch (const DataFileError& error) {
        // Must come before the general handler, which would flatten the file's separate issues
        // into one.
        return {nullptr, "", error.Issues()};
    } catch (const std::exception& error) {
        return {nullptr, "", {{shown, "", error.what()}}};
    }
}

std::string Resources::ReadFile(std::string_view file) const {
    std::string problem;
    auto resolved = ResolveInsideAssets(root_, file, &problem);
    if (!resolved) throw DataFileError(ShownName(file), "", problem);
    std::error_code error;
    // With the error_code overload a failed file query counts as "no such file" instead of
    // throwing a filesystem error.
    if (!std::filesystem::is_regular_file(*resolved, error)) throw DataFileError(ShownName(file), "", "no such file");
    std::ifstream in(*resolved, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    if (!in) throw DataFileError(ShownName(file), "", "cannot be read");
    return std::move(contents).str();
}

bool Resources::FileExists(std::string_view file) const {
    auto resolved = ResolveInsideAssets(root_, file);
    std::error_code error;
    return resolved && std::filesystem::is_regular_file(*resolved, error);
}

// Searches the cache by address, so after Clear an asset still held elsewhere has no path.
std::string Resources::PathOf(const Asset& asset) const {
    for (const auto& [path, outcome] : cache_)
        if (outcome.asset.get() == &asset) return path;
    return {};
}

std::string Resources::PrefabPathOf(const SceneObject& object) const {
    for (const auto& [path, outcome] : cache_) {
        // Failed outcomes hold null, which the cast passes through as null. Only the root matches;
        // a child of the prefab gives an empty path.
        const auto* prefab = dynamic_cast<const Prefab*>(outcome.asset.get());
        if (prefab && &prefab->Root() == &object) return path;
    }
    return {};
}

// A known extension keeps its place in the order and gets the new loader. Cached outcomes stay, so
// a path that already failed is not tried with it until Clear.
void Resources::AddLoader(std::string extension, FileLoader loader) {
    for (auto& [existing, current] : loaders_) {
        if (existing == extension) {
            current = std::move(loader);
            return;
        }
    }
    loaders_.emplace_back(std::move(extension), std::move(loader));
}

void Resources::Clear() {
    cache_.clear();
    // Lets a file that is still broken be reported again after the reload.
    logged_.clear();
}

void Resources::LogOnce(const std::string& key, const std::string& text) {
    if (logged_.insert(key).second) console::Error(text);
}

void Resources::LogWrongType(std::string_view path, const Asset& asset, const std::type_info& wanted) {
    const TypeInfo* actual = TypeRegistry::Global().Find(typeid(asset));
    // The wanted type is part of the key, so asking for one path as two wrong types logs both.
    const std::string key = std::string(path) + "\n" + wanted.name();
    LogOnce(key, "\"" + std::string(path) + "\" is a " + (actual ? actual->Name() : "other asset") +
                     ", not a " + scene_detail::TypeNameFor(wanted));
}

} // namespace platform
