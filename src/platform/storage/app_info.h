#pragma once
// What the running build knows about itself.
#include "platform/storage/language.h"

#include <string>
#include <string_view>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {

enum class TargetPlatform { Android, IOS, Other };

#if defined(__ANDROID__)
inline constexpr TargetPlatform kBuildPlatform = TargetPlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
inline constexpr TargetPlatform kBuildPlatform = TargetPlatform::IOS;
#else
inline constexpr TargetPlatform kBuildPlatform = TargetPlatform::Other;
#endif

class AppInfo {
public:
    // The project version the build was configured with, e.g. "0.1.0".
    static std::string_view Version();
    // The same value as kBuildPlatform, for code that branches at run time.
    static TargetPlatform Platform() { return kBuildPlatform; }
    // No editor exists; code that asks takes the device path.
    static constexpr bool kIsEditor = false;
    // The device language from the process locale.
    static Language DeviceLanguage() { return LanguageFromEnvironment(); }
    // The phone's own language code ("en", "pt"); desktop has none and gives "".
    static std::string NativeLanguageCode();
};

} // namespace platform
