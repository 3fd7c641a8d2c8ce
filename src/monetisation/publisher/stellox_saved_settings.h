#pragma once
// The publisher's settings file (<data folder>/StelloxSettings.json): the device id, the
// attribution data and the last level and stage.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/background_writer.h"

namespace Corvane {

struct StelloxSavedSettings {
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;

    // The JSON object, keys in the file's order.
    std::string ToJson() const;
    // Throws std::runtime_error naming the place when the text is not such an object or a key
    // holds another type; keys left out keep their values.
    static StelloxSavedSettings FromJson(const std::string& aText, StelloxSavedSettings aBase);
};

// Reads and writes the file; writes go to a thread of their own so no frame waits on the disk.
class StelloxSettingsFile {
public:
    explicit StelloxSettingsFile(std::filesystem::path aFile);

    // The record read over aCurrent. A file that is empty, cut short or of other types logs
    // "Stellox save file was invalid!", is moved aside with a warning naming it and the place,
    // and aCurrent stays.
    StelloxSavedSettings Load(const StelloxSavedSettings& aCurrent) const;
    void Save(const StelloxSavedSettings& aSettings);
    // Returns once the last save is on disk (or failed, which is then logged).
    void WaitForSaves();
    const std::filesystem::path& File() const { return _file; }

private:
    void ReportOutcome();

    std::filesystem::path _file;
    std::unique_ptr<platform::BackgroundWriter> _writer;
    std::uint64_t _version = 0;
};

} // namespace Corvane
