#include "monetisation/publisher/stellox_saved_settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/storage/safe_file.h"
#include "platform/storage/storage_error.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

constexpr const char* kTag = "[Stellox]";

template <class T>
void Take(const nlohmann::json& aObject, const char* aKey, T& aField) {
    const auto found = aObject.find(aKey);
    if (found == aObject.end()) return;
    bool fits = false;
    if constexpr (std::is_same_v<T, std::string>) fits = found->is_string();
    else if constexpr (std::is_same_v<T, bool>) fits = found->is_boolean();
    else fits = found->is_number_integer();
    if (!fits) throw std::runtime_error(std::string(aKey) + ": expected " +
                                        (std::is_same_v<T, std::string> ? "a string" : std::is_same_v<T, bool> ? "true or false" : "a whole number") +
                                        ", found " + found->type_name());
    aField = found->get<T>();
}

} // namespace

std::string StelloxSavedSettings::ToJson() const {
    nlohmann::ordered_json json;
    json["deviceId"] = deviceId;
    json["source"] = source;
    json["campaign"] = campaign;
    json["creative"] = creative;
    json["tracker"] = tracker;
    json["externalDeviceId"] = externalDeviceId;
    json["sourceAppId"] = sourceAppId;
    json["level"] = level;
    json["stage"] = stage;
    json["trackingPopupShown"] = trackingPopupShown;
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

StelloxSavedSettings StelloxSavedSettings::FromJson(const std::string& aText, StelloxSavedSettings aBase) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(aText);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(aText.empty() ? std::string("the file is empty") : std::string(error.what()));
    }
    if (!json.is_object()) throw std::runtime_error(std::string("expected an object, found ") + json.type_name());
    Take(json, "deviceId", aBase.deviceId);
    Take(json, "source", aBase.source);
    Take(json, "campaign", aBase.campaign);
    Take(json, "creative", aBase.creative);
    Take(json, "tracker", aBase.tracker);
    Take(json, "externalDeviceId", aBase.externalDeviceId);
    Take(json, "sourceAppId", aBase.sourceAppId);
    Take(json, "level", aBase.level);
    Take(json, "stage", aBase.stage);
    Take(json, "trackingPopupShown", aBase.trackingPopupShown);
    return aBase;
}

StelloxSettingsFile::StelloxSettingsFile(std::filesystem::path aFile) : _file(std::move(aFile)) {}

StelloxSavedSettings StelloxSettingsFile::Load(const StelloxSavedSettings& aCurrent) const {
    std::optional<std::string> text;
    try {
        text = platform::ReadFileIfPresent(_file);
        if (!text) return aCurrent;
        return StelloxSavedSettings::FromJson(*text, aCurrent);
    } catch (const std::exception& error) {
        A::Error("Stellox save file was invalid!", kTag);
        if (text) {
            try {
                const std::filesystem::path aside = platform::MoveAside(_file);
                A::Warning(_file.string() + ": " + error.what() + "; moved aside to " + aside.filename().string() +
                               ", the defaults are used",
                           kTag);
            } catch (const std::exception& moveError) {
                A::Warning(_file.string() + ": " + error.what() + "; " + moveError.what(), kTag);
            }
        } else {
            A::Warning(_file.string() + ": " + error.what(), kTag);
        }
        return aCurrent;
    }
}

void StelloxSettingsFile::Save(const StelloxSavedSettings& aSettings) {
    ReportOutcome();
    if (!_writer) _writer = std::make_unique<platform::BackgroundWriter>(_file);
    _writer->Write(++_version, [text = aSettings.ToJson()] { return text; });
}

void StelloxSettingsFile::WaitForSaves() {
    if (_writer) _writer->Wait();
    ReportOutcome();
}

void StelloxSettingsFile::ReportOutcome() {
    if (!_writer) return;
    if (auto outcome = _writer->TakeOutcome(); outcome && !outcome->error.empty())
        A::Error("Setting save exception: " + outcome->error, kTag);
}

} // namespace Corvane
