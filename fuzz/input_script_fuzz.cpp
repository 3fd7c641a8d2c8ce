// The input-script parser on any text: a replay or solution either reads or fails with
// InputScriptError naming the file and line; anything else escaping, a crash or a leak is a
// fault. The parser reads files, so each input is written to one first.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/input/input_script.h"

namespace {

std::string g_file;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/corvane-fuzz-script-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    g_file = name;
    std::atexit([] { std::remove(g_file.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        const platform::InputScript script = platform::InputScript::Read(g_file);
        for (const platform::InputScriptFrame& frame : script.Frames()) (void)script.EventsAt(frame.frame);
    } catch (const platform::InputScriptError&) {
    }
    return 0;
}
