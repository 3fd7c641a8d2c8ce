/*
 * Saves the main camera's picture as a PNG in the data folder, and loads pictures from that folder
 * or from the resources. Failures come back as false or an empty optional, and runtime errors from
 * resolving, reading or writing a file are caught and logged. Both loaders end in Decode, which
 * turns the bytes they read into an image.
 */
#include "level/active/game_data.h"

#include <filesystem>
#include <span>

#include "platform/data/resources.h"
#include "platform/render/components/camera_capture.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_error.h"
#include "platform/storage/safe_file.h"
#include "platform/storage/storage.h"
#include "shell/log/log.h"

namespace Corvane {
namespace {

constexpr const char* kSender = "[GameData]";

// A plain file name: anything that could reach another folder is refused.
bool IsPlainFileName(const std::string& name) {
    // Two dots are refused anywhere in the name, so "shot..1.png" fails while "shot.1.png" passes.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::optional<platform::Image> Decode(const std::string& bytes, const std::string& shownName) {
    try {
        // The span only views the string's memory, so bytes has to stay alive until decoding is
        // done.
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        return platform::DecodeImage(std::span<const std::uint8_t>(data, bytes.size()), shownName);
    } catch (const platform::RenderError& error) {
        // Only RenderError stops here; other exceptions go on to the caller.
        A::Error(error.what(), kSender);
        return std::nullopt;
    }
}

} // namespace

bool GameData::SaveScreenshot(const std::string& /*filePath*/, const std::string& fileName, int resWidth,
                              int resHeight) {
    // The name, the folder and the camera are checked before the capture, so a call that fails on
    // them draws nothing.
    if (!IsPlainFileName(fileName)) {
        A::Error("SaveScreenshot: refused the file name \"" + fileName +
                     "\": it must be a plain name inside the data folder (no path separators, no \"..\")",
                 kSender);
        return false;
    }
    if (!platform::storage::IsOpen()) {
        A::Error("SaveScreenshot: no data folder is open, \"" + fileName + "\" not written", kSender);
        return false;
    }
    platform::CameraComponent* camera = platform::CameraComponent::Main();
    if (!camera) {
        A::Warning("SaveScreenshot: there is no main camera, \"" + fileName + "\" not written", kSender);
        return false;
    }
    // Filled in by the capture, and used only for the warning when there is no picture.
    std::string whyNot;
    std::optional<platform::Image> shot = platform::CaptureCamera(*camera, resWidth, resHeight, whyNot);
    if (!shot) {
        A::Warning("SaveScreenshot: no picture, \"" + fileName + "\" not written: " + whyNot, kSender);
        return false;
    }
    try {
        // Resolving the name and writing the file share one try, since either may throw.
        platform::WritePng(platform::storage::Folder().Resolve(fileName).string(), *shot);
    } catch (const std::runtime_error& error) {  // RenderError or StorageError, both name the file
        A::Error(std::string("SaveScreenshot: ") + error.what(), kSender);
        return false;
    }
    return true;
}

std::optional<platform::Image> GameData::LoadTextureFromPersistentDataPath(const std::string& nameFile) {
    if (!platform::storage::IsOpen()) return std::nullopt;
    // Both are declared outside the try because the decoding after it needs them.
    std::optional<std::string> bytes;
    std::filesystem::path file;
    try {
        file = platform::storage::Folder().Resolve(nameFile);
        bytes = platform::ReadFileIfPresent(file);
    } catch (const std::runtime_error& error) {  // a refused name, or a folder in the file's place
        A::Error(std::string("LoadTextureFromPersistentDataPath: ") + error.what(), kSender);
        return std::nullopt;
    }
    // A missing file gives none without a log entry, unlike a refused name or a failed read.
    if (!bytes) return std::nullopt;
    return Decode(*bytes, file.string());
}

std::optional<platform::Image> GameData::LoadTextureFromResources(const std::string& filePath) {
    if (platform::Resources* resources = platform::Resources::CurrentOrNull()) {
        // The first extension that exists decides: for "UI/Logo", a UI/Logo.png that fails to
        // decode gives none, even with a UI/Logo.jpg beside it.
        for (const char* extension : {".png", ".jpg", ".jpeg"}) {
            const std::string file = filePath + extension;
            if (!resources->FileExists(file)) continue;
            try {
                return Decode(resources->ReadFile(file), resources->ShownName(file));
            } catch (const std::runtime_error& error) {  // unreadable: DataFileError names the file
                A::Error(error.what(), kSender);
                return std::nullopt;
            }
        }
    }
    // Also reached when there is no current Resources, so the message doesn't prove that a file
    // was looked for.
    A::Log("LoadPNG FILE NO Exists: " + filePath);
    return std::nullopt;
}

} // namespace Corvane
