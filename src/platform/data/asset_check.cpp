/*
 * Runs the files below an assets folder through the loaders that fit them and gathers the problems
 * in a list rather than stopping at the first. One Checker serves one run: Files lists the paths,
 * CheckFile picks a reader by extension and then by the kind of the JSON document, and what is
 * found passes through Add, which drops repeats. The readers share one resource store, which setup
 * has to prepare before Run touches it.
 */
#include "platform/data/asset_check.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "platform/data/asset_path.h"
#include "platform/data/build_list.h"
#include "platform/data/data_files.h"
#include "platform/data/data_format.h"
#include "platform/data/json_text.h"
#include "platform/data/resources.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {

constexpr std::string_view kSolutionSuffix = ".solution.json";

class Checker {
public:
    Checker(const std::filesystem::path& root, const std::function<void(Resources&)>& setup)
        : root_(root), resources_(root) {
        // An empty std::function throws when called, and the default argument is an empty one.
        if (setup) setup(resources_);
    }

    AssetCheck Run() {
        std::error_code error;
        // With the error_code overload a missing or unreadable root gives false instead of an
        // exception, so it becomes an ordinary issue.
        if (!std::filesystem::is_directory(root_, error)) {
            Add({root_.string(), "", "is not a folder"});
            return Finish();
        }
        for (const std::string& file : Files()) {
            // Whatever one file does, the others are still checked.
            try {
                CheckFile(file);
            } catch (const std::exception& error) {
                Add({resources_.ShownName(file), "", error.what()});
            }
        }
        // CheckBuildList runs only for a file that was listed, so a missing build list has to be
        // noticed here.
        if (!resources_.FileExists(data_format::kBuildListFile))
            Add({resources_.ShownName(data_format::kBuildListFile), "", "missing; it lists the scenes, the boot scene first"});
        return Finish();
    }

private:
    // Every file below the root, '/'-separated and sorted, so reports come in a stable order.
    std::vector<std::string> Files() {
        std::vector<std::string> files;
        std::error_code error;
        auto options = std::filesystem::directory_options::skip_permission_denied;
        // The iterator does not follow folder links by default. A failed step sets error and ends
        // the loop.
        for (auto it = std::filesystem::recursive_directory_iterator(root_, options, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const std::string file = it->path().lexically_relative(root_).generic_string();
            // A link leading out is listed so that CheckFile reports it; a folder link that
            // stays inside is not walked again.
            if (it->is_symlink(error) && !ResolveInsideAssets(root_, file)) {
                files.push_back(file);
            } else if (!it->is_directory(error)) {
                files.push_back(file);
            }
        }
        // The paths gathered before the failure are still returned, so they are checked as well.
        if (error) Add({root_.string(), "", "cannot be listed: " + error.message()});
        std::sort(files.begin(), files.end());
        return files;
    }

    void CheckFile(const std::string& file) {
        ++files_;
        const std::string shown = resources_.ShownName(file);
        std::string problem;
        // This comes before any read, so a path leading outside the root is reported but never
        // opened.
        if (!ResolveInsideAssets(root_, file, &problem)) return Add({shown, "", problem});
        const std::filesystem::path extension = std::filesystem::path(file).extension();
        // Files with other extensions are counted and have their path checked, nothing more.
        if (extension != ".json") {
            if (extension == ".txt" || extension == ".bytes") CheckResource(file, extension.string());
            return;
        }
        // The extension of "Level_03.solution.json" is just ".json", so the whole suffix has to be
        // compared.
        if (file.ends_with(kSolutionSuffix)) return;

        std::string text;
        try {
            text = resources_.ReadFile(file);
        } catch (const DataFileError& error) {
            return AddAll(error.Issues());
        }
        IssueList issues(shown);
        // Parsed here to learn the kind. Malformed JSON ends the check at this point, so no reader
        // reports it a second time.
        std::optional<Json> document = ParseDataText(text, issues);
        if (!document) return AddAll(issues.Take());
        switch (KindOf(*document)) {
            case DataFileKind::Scene:
                try {
                    // The result is dropped; only the issues thrown on the way matter.
                    ReadSceneText(resources_, shown, text);
                } catch (const DataFileError& error) {
                    AddAll(error.Issues());
                }
                return;
            case DataFileKind::Prefab:
            case DataFileKind::Asset: return CheckResource(file, ".json");
            case DataFileKind::BuildList: return CheckBuildList(file, shown, text);
            case DataFileKind::Unknown: break;
        }
        Add({shown, "", "not a scene, prefab, asset or build list file"});
    }

    void CheckResource(const std::string& file, const std::string& extension) {
        // Resource paths carry no extension: "prefabs/Zombie.json" is 19 characters, less 5 for
        // ".json", which leaves "prefabs/Zombie".
        const Resources::Outcome outcome = resources_.Fetch(file.substr(0, file.size() - extension.size()));
        if (!outcome.problem.empty()) Add({resources_.ShownName(file), "", outcome.problem});
        AddAll(outcome.issues);
    }

    void CheckBuildList(const std::string& file, const std::string& shown, const std::string& text) {
        if (file != data_format::kBuildListFile)
            return Add({shown, "", "a build list belongs in " + resources_.ShownName(data_format::kBuildListFile)});
        try {
            // A failure here does not end the method, so the entries that are well formed still
            // get the scene check below.
            BuildList::ReadText(resources_, shown, text);
        } catch (const DataFileError& error) {
            AddAll(error.Issues());
        }
        // Each listed file must be a scene; the list's own check only knows it exists.
        IssueList ignored(shown);
        std::optional<Json> document = ParseDataText(text, ignored);
        if (!document) return;
        const Json& listed = *document;
        auto scenes = listed.find("scenes");
        if (scenes == listed.end() || !scenes->is_array()) return;
        for (std::size_t i = 0; i < scenes->size(); ++i) {
            const Json& entry = (*scenes)[i];
            // A non-object entry takes the end iterator, so one test covers both a wrong entry and
            // a missing "file".
            auto name = entry.is_object() ? entry.find("file") : entry.end();
            if (name == entry.end() || !name->is_string()) continue;
            const std::string& sceneFile = name->get_ref<const std::string&>();
            // Badly named or missing files are already errors of BuildList::ReadText.
            if (!sceneFile.ends_with(".json") || !resources_.FileExists(sceneFile)) continue;
            std::string sceneText;
            try {
                sceneText = resources_.ReadFile(sceneFile);
            } catch (const DataFileError&) {
                continue;  // the file's own check reports it
            }
            std::optional<Json> scene = ParseDataText(sceneText, ignored);
            const DataFileKind kind = scene ? KindOf(*scene) : DataFileKind::Scene;  // bad JSON is reported there
            // For the third entry the issue's path is "/scenes/2/file", as the index counts from
            // 0.
            if (kind != DataFileKind::Scene)
                Add({shown, JsonPathKey(JsonPathIndex("/scenes", i), "file"),
                     resources_.ShownName(sceneFile) + " is " + KindName(kind) + " file, not a scene"});
        }
    }

    // The key is the full text, so the same message at another place in a file is kept. It is
    // inserted before the move, while the issue still holds its strings.
    void Add(DataIssue issue) {
        // A broken prefab is reported by every file that places it; list each line once.
        if (seen_.insert(issue.Text()).second) issues_.push_back(std::move(issue));
    }
    void AddAll(const std::vector<DataIssue>& issues) {
        for (const DataIssue& issue : issues) Add(issue);
    }

    // Moves the issues out while seen_ keeps its keys, so a second Run on the same Checker would
    // lose repeated problems.
    AssetCheck Finish() { return {files_, std::move(issues_)}; }

    std::filesystem::path root_;
    Resources resources_;
    // Counts the paths given to CheckFile, including solutions and those whose path is refused.
    std::size_t files_ = 0;
    std::vector<DataIssue> issues_;
    std::set<std::string> seen_;
};

} // namespace

AssetCheck CheckAssets(const std::filesystem::path& root, const std::function<void(Resources&)>& setup) {
    return Checker(root, setup).Run();
}

} // namespace platform
