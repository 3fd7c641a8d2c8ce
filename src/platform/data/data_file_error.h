#pragma once
// What a data file load reports: every problem found, each naming its file and the place in
// it, e.g. "assets/levels/Level_03.json: /objects/2/components/1/WinDelay: expected a number".
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/data_error.h"

namespace platform {

struct DataIssue {
    std::string file;  // as shown to people, e.g. "assets/prefabs/Zombie.json"
    std::string path;  // a JSON path ("/objects/2/name"), "line 3, column 7", or "" for the file
    std::string message;

    // "file: path: message" ("file: message" without a path).
    std::string Text() const;
    bool operator==(const DataIssue&) const = default;
};

class DataFileError : public std::runtime_error {
public:
    explicit DataFileError(std::vector<DataIssue> issues);
    DataFileError(std::string file, std::string path, std::string message);
    // Never empty; the first is the one that stopped the load.
    const std::vector<DataIssue>& Issues() const { return issues_; }

private:
    std::vector<DataIssue> issues_;
};

// Collects the problems of one load. Past a limit further issues are counted, not kept, so a
// file that is wrong everywhere still gives a readable report.
class IssueList {
public:
    static constexpr std::size_t kLimit = 50;

    explicit IssueList(std::string file) : file_(std::move(file)) {}
    const std::string& File() const { return file_; }

    void Add(std::string path, std::string message);
    void Add(const DataError& error) { Add(error.Path(), error.Message()); }
    // Issues of another file this one depends on (a prefab it places, an asset it names).
    void AddFrom(const std::vector<DataIssue>& issues);
    bool Empty() const { return issues_.empty(); }
    std::size_t Count() const { return issues_.size() + dropped_; }
    // Throws DataFileError when there is any issue.
    void ThrowIfAny() const;
    std::vector<DataIssue> Take();

private:
    void Keep(DataIssue issue);

    std::string file_;
    std::vector<DataIssue> issues_;
    std::size_t dropped_ = 0;
};

} // namespace platform
