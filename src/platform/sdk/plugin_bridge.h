#pragma once
// Static method calls and static field reads on the platform's native plug-in classes (the
// Android Java bridge). This machine has no plug-ins: every call and read is appended as one
// JSON object per line to the record file (<data folder>/plugin_calls.jsonl once the storage is
// open), so tests and people can read what a plug-in would have received, and field reads
// answer what tests set or the desktop default.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace platform::sdk {

// An argument of a plug-in call. A secret reaches the plug-in but is written to the record
// as "[hidden]".
struct PluginArg {
    std::variant<std::string, long long, bool> value;
    bool secret = false;

    PluginArg(std::string text) : value(std::move(text)) {}
    PluginArg(const char* text) : value(std::string(text)) {}
    PluginArg(int number) : value(static_cast<long long>(number)) {}
    PluginArg(bool flag) : value(flag) {}
    static PluginArg Secret(std::string text) {
        PluginArg arg(std::move(text));
        arg.secret = true;
        return arg;
    }
};

class PluginBridge {
public:
    static void CallStatic(const std::string& className, const std::string& method, const std::vector<PluginArg>& args);
    static bool GetStaticBool(const std::string& className, const std::string& field);
    static std::string GetStaticString(const std::string& className, const std::string& field);

    // The answers of field reads on this machine (tests and desktop defaults).
    static void SetStaticField(const std::string& className, const std::string& field, std::variant<std::string, bool> value);
    // Where the record goes; empty: the data folder's plugin_calls.jsonl while the storage is open.
    static void SetRecordFile(std::filesystem::path file);
    static std::filesystem::path RecordFile();
    // Forgets the fields set and the record file chosen.
    static void Reset();
};

inline constexpr const char* kPluginRecordFile = "plugin_calls.jsonl";

} // namespace platform::sdk
