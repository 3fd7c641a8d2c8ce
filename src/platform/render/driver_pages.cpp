/*
 * Walks the kernel's list of this process's mappings, picks the executable ones whose file name
 * marks them as driver code, and tells the kernel to drop their resident pages. Away from Linux it
 * does nothing and returns 0.
 */
#include "platform/render/driver_pages.h"

#include <cstdio>
#include <cstring>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {

namespace {

// Mesa's drivers (swrast_dri.so and its kin) and the LLVM they link.
bool IsDriverCode(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // The size test comes first because size() - 7 would wrap round for a shorter name.
    return file.rfind("libLLVM", 0) == 0 || (file.size() > 7 && file.compare(file.size() - 7, 7, "_dri.so") == 0);
}

} // namespace

int ReleaseDriverStartupCode() {
#if defined(__linux__) && defined(MADV_DONTNEED)
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr) return 0;
    int released = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long begin = 0, end = 0;
        char permissions[8] = {};
        int pathAt = 0;
        // %n stores where the path starts; it stays 0 when the line ends too early, and such a
        // line is skipped.
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &begin, &end, permissions, &pathAt) < 3 || pathAt == 0) continue;
        // Private, read-only code only: dropping a written page would lose what was written.
        if (std::strcmp(permissions, "r-xp") != 0) continue;
        std::string path(line + pathAt);
        while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) path.pop_back();
        if (!IsDriverCode(path)) continue;
        if (::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) ++released;
    }
    std::fclose(maps);
    return released;
#else
    return 0;
#endif
}

} // namespace platform
