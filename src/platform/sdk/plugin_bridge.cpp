/*
 * Writes plug-in calls and field reads as JSON lines, and answers the reads from a table that
 * SetStaticField fills. Calls and reads both pass through Append, which asks RecordFile for the
 * destination and drops the entry when there is none. The mutex is not recursive, so a method that
 * holds it must not call Append or RecordFile.
 */
#include "platform/sdk/plugin_bridge.h"

#include <fstream>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/log/console.h"
#include "platform/storage/storage.h"

namespace platform::sdk {

namespace {

struct State {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, std::variant<std::string, bool>> fields;
    std::filesystem::path recordFile;
    std::string reportedFailure;
};

State& S() {
    static State state;
    return state;
}

nlohmann::json ArgJson(const PluginArg& arg) {
    // Decided before the value is visited, so the record shows neither the text nor its length.
    if (arg.secret) return "[hidden]";
    return std::visit([](const auto& v) { return nlohmann::json(v); }, arg.value);
}

void Append(const nlohmann::json& entry) {
    const std::filesystem::path file = PluginBridge::RecordFile();
    if (file.empty()) return;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // The indent of -1 keeps the entry on one line. The replace handler swaps invalid UTF-8 for a
    // replacement character, where the default would throw out of the plug-in call.
    out << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    // Tested after the flush, since a buffered write may fail only then; a failed open ends up
    // here too.
    if (!out) {
        // Said once: a record that cannot be written must not flood the log every frame.
        State& s = S();
        if (s.reportedFailure != file.string()) {
            s.reportedFailure = file.string();
            console::Warning(file.string() + ": cannot append the plug-in call record");
        }
    }
}

} // namespace

void PluginBridge::CallStatic(const std::string& className, const std::string& method, const std::vector<PluginArg>& args) {
    nlohmann::json list = nlohmann::json::array();
    for (const PluginArg& arg : args) list.push_back(ArgJson(arg));
    Append({{"class", className}, {"method", method}, {"args", list}});
}

bool PluginBridge::GetStaticBool(const std::string& className, const std::string& field) {
    // Recorded before the lock is taken, because RecordFile locks the same mutex.
    Append({{"class", className}, {"field", field}});
    std::lock_guard lock(S().mutex);
    const auto found = S().fields.find({className, field});
    // A field set with the other type counts as unset: text stored under this name reads as false.
    if (found != S().fields.end())
        if (const bool* flag = std::get_if<bool>(&found->second)) return *flag;
    return false;
}

std::string PluginBridge::GetStaticString(const std::string& className, const std::string& field) {
    Append({{"class", className}, {"field", field}});
    std::lock_guard lock(S().mutex);
    const auto found = S().fields.find({className, field});
    if (found != S().fields.end())
        if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
    return "";
}

void PluginBridge::SetStaticField(const std::string& className, const std::string& field, std::variant<std::string, bool> value) {
    std::lock_guard lock(S().mutex);
    S().fields[{className, field}] = std::move(value);
}

void PluginBridge::SetRecordFile(std::filesystem::path file) {
    std::lock_guard lock(S().mutex);
    S().recordFile = std::move(file);
}

std::filesystem::path PluginBridge::RecordFile() {
    {
        // The lock ends with this block, before the storage is asked.
        std::lock_guard lock(S().mutex);
        if (!S().recordFile.empty()) return S().recordFile;
    }
    if (!storage::IsOpen()) return {};
    return storage::Folder().Resolve(kPluginRecordFile);
}

void PluginBridge::Reset() {
    std::lock_guard lock(S().mutex);
    S().fields.clear();
    S().recordFile.clear();
    S().reportedFailure.clear();
}

} // namespace platform::sdk
