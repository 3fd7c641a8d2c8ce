/*
 * Gathers the problems of a load and turns them into one exception whose text joins them line by
 * line. IssueList keeps the first kLimit issues and only counts the rest. Take hands them over
 * with that count as a closing entry, and ThrowIfAny throws the same list as a DataFileError.
 */
#include "platform/data/data_file_error.h"

namespace platform {

namespace {

std::string Joined(const std::vector<DataIssue>& issues) {
    std::string text;
    for (const DataIssue& issue : issues) {
        if (!text.empty()) text += '\n';
        text += issue.Text();
    }
    return text;
}

} // namespace

std::string DataIssue::Text() const {
    std::string text = file;
    if (!path.empty()) text += ": " + path;
    return text + ": " + message;
}

// The base class is initialised first, so Joined reads the full list before issues_ takes it over.
DataFileError::DataFileError(std::vector<DataIssue> issues)
    : std::runtime_error(Joined(issues)), issues_(std::move(issues)) {
    if (issues_.empty()) issues_.push_back({"?", "", "unknown data error"});
}

DataFileError::DataFileError(std::string file, std::string path, std::string message)
    : DataFileError(std::vector<DataIssue>{{std::move(file), std::move(path), std::move(message)}}) {}

void IssueList::Keep(DataIssue issue) {
    if (issues_.size() < kLimit) {
        issues_.push_back(std::move(issue));
    } else {
        ++dropped_;
    }
}

void IssueList::Add(std::string path, std::string message) { Keep({file_, std::move(path), std::move(message)}); }

void IssueList::AddFrom(const std::vector<DataIssue>& issues) {
    for (const DataIssue& issue : issues) Keep(issue);
}

std::vector<DataIssue> IssueList::Take() {
    std::vector<DataIssue> out = std::move(issues_);
    // After 53 issues the result has 51 entries, the last reading "and 3 more errors".
    if (dropped_ > 0) out.push_back({file_, "", "and " + std::to_string(dropped_) + " more errors"});
    issues_.clear();
    dropped_ = 0;
    return out;
}

void IssueList::ThrowIfAny() const {
    if (issues_.empty()) return;
    // Take empties the list it runs on, so this const method works on a copy.
    IssueList copy = *this;
    throw DataFileError(copy.Take());
}

} // namespace platform
