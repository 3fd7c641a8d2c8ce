// The data-file loader on any text: a scene, prefab or preset must either load or fail with
// DataFileError; anything else escaping, a crash or a leak is a fault. The input is read as the
// file "assets/fuzz.json" beside a few valid files it may refer to.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_types.h"
#include "platform/data/data_file_error.h"
#include "platform/data/data_files.h"
#include "platform/data/json_text.h"
#include "platform/data/resources.h"
#include "platform/log/capture.h"

namespace {

std::filesystem::path g_root;

void WriteFile(const std::string& file, std::string_view text) {
    const std::filesystem::path path = g_root / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    corvane_fuzz::RegisterFuzzTypes();
    char folder[] = "/tmp/corvane-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    g_root = std::filesystem::path(folder) / "assets";
    WriteFile("prefabs/Box.json",
              R"({"format": 1, "prefab": {"id": 1, "name": "Box", "components": [{"type": "Cup", "capacity": 2}],
                  "children": [{"id": 2, "name": "Lid", "components": [{"type": "GlassCup"}]}]}})");
    WriteFile("prefabs/Crate.json", R"({"format": 1, "prefab": {"id": 1, "prefab": "prefabs/Box", "name": "Crate"}})");
    WriteFile("presets/Tray.json", R"({"format": 1, "type": "Tray", "speed": 2, "notes": "presets/notes"})");
    WriteFile("presets/notes.txt", "notes");
    WriteFile("prefabs/effects/Burst.json", R"({"format": 1, "prefab": {"id": 1, "name": "Burst"}})");
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_root.parent_path(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::console::LogCapture quiet;  // loads log what they skip; keep the output short
    platform::Resources resources(g_root);
    platform::IssueList issues("assets/fuzz.json");
    std::optional<platform::Json> document = platform::ParseDataText(text, issues);
    if (!document) return 0;
    try {
        switch (platform::KindOf(*document)) {
            case platform::DataFileKind::Scene: platform::ReadSceneText(resources, "assets/fuzz.json", text); break;
            case platform::DataFileKind::Prefab:
            case platform::DataFileKind::Asset: platform::ReadResourceText(resources, "assets/fuzz.json", text); break;
            default: break;
        }
    } catch (const platform::DataFileError&) {
    }
    return 0;
}
