// Without a sound card OpenAL Soft and the ALSA library it loads print a page of errors on
// stderr before we can say, once, that the game runs silent. Both are told to keep quiet
// before the first device is opened; a developer who sets ALSOFT_LOGLEVEL gets them back.
#include "platform/audio/quiet_library.h"

#include <dlfcn.h>

#include <cstdlib>

namespace platform::audio_detail {
namespace {

// ALSA's error handler type, without its header: the library is only there on Linux desktops.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    // The same soname OpenAL Soft loads, so both see one copy of the library. The handle is kept:
    // the handler must stay valid for as long as the library is loaded.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&SilentAlsaError);
}

} // namespace

void QuietSoundLibraries() {
    static const bool done = [] {
        if (std::getenv("ALSOFT_LOGLEVEL")) return true;
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
        QuietAlsa();
        return true;
    }();
    (void)done;
}

} // namespace platform::audio_detail
