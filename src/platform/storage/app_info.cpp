/*
 * Supplies the version text from a macro the build must define, or compilation stops; an Android
 * build stops at the language query.
 */
#include "platform/storage/app_info.h"

#ifndef CORVANE_VERSION
#error "CORVANE_VERSION comes from the project version in src/platform/storage/CMakeLists.txt"
#endif

namespace platform {

std::string_view AppInfo::Version() { return CORVANE_VERSION; }

std::string AppInfo::NativeLanguageCode() {
#if defined(__ANDROID__)
#error "the native language code needs the Java bridge (Locale.getDefault().getLanguage())"
#else
    return "";
#endif
}

} // namespace platform
