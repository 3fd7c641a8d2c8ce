/*
 * Judges a path in two stages: its spelling alone, then the place it reaches on disk once symbolic
 * links are resolved. ResolveInsideAssets runs both and returns the plain join of root and path,
 * not the resolved one. File system errors come back as a reason text.
 */
#include "platform/data/asset_path.h"

#include <system_error>

namespace platform {

namespace {

// Component-wise, so "/a/assets2" is not taken to be inside "/a/assets".
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator
        // A path that runs out before the root does is outside; one equal to the root counts as
        // inside.
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

} // namespace

std::optional<std::string> AssetPathProblem(std::string_view path) {
    if (path.empty()) return "an empty path";
    if (path.front() == '/') return "an absolute path";
    if (path.find('\\') != std::string_view::npos) return "a backslash (use '/')";
    if (path.find('\0') != std::string_view::npos) return "a NUL character";
    if (path.size() >= 2 && path[1] == ':') return "a drive letter";
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        // With no further '/', the count is npos and the rest is taken. For "a/" the second turn
        // starts at 2, the end of the text, and yields an empty segment, so a trailing slash is
        // refused just like "a//b".
        const std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty()) return "an empty segment";
        if (segment == ".") return "a \".\" segment";
        if (segment == "..") return "a \"..\" segment";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> ResolveInsideAssets(const std::filesystem::path& root, std::string_view path,
                                                         std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<std::filesystem::path> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (auto bad = AssetPathProblem(path)) return fail("\"" + std::string(path) + "\" is " + *bad);
    std::error_code error;
    // The root is resolved too, since it may itself be reached through a link and would then not
    // match the resolved target. The weak form accepts a tail that does not exist yet.
    const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, error);
    if (error) return fail("the assets folder " + root.string() + " cannot be read: " + error.message());
    const std::filesystem::path joined = root / std::filesystem::path(std::string(path));
    const std::filesystem::path real = std::filesystem::weakly_canonical(joined, error);
    if (error) return fail("\"" + std::string(path) + "\" cannot be resolved: " + error.message());
    if (!IsInside(real, realRoot)) return fail("\"" + std::string(path) + "\" leads out of the assets folder");
    return joined;
}

} // namespace platform
