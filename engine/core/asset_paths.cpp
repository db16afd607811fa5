/*
 * Lists the folders where assets may be and looks a name up in them. The list runs from the
 * folders around the executable to the one compiled in, and FindAsset stops at its first match, so
 * this order decides which copy of an asset wins.
 */
#include "engine/core/asset_paths.h"

#include <system_error>

namespace engine {

std::vector<std::filesystem::path> DefaultAssetRoots() {
    std::vector<std::filesystem::path> roots;
    std::error_code ec;
    // Where this link cannot be read, the error code keeps the call from throwing and only the
    // compiled-in folder is listed.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        roots.push_back(exe.parent_path() / "assets");                     // a build tree
        roots.push_back(exe.parent_path() / SNAPTONGUE_INSTALLED_ASSETS);  // installed
    }
    roots.emplace_back(SNAPTONGUE_ASSET_DIR);
    return roots;
}

std::optional<std::filesystem::path> FindAsset(const std::vector<std::filesystem::path>& roots,
                                               const std::string& folder, const std::string& name,
                                               std::initializer_list<const char*> extensions) {
    // A name is a file name, never a path out of the asset folders.
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name == "." || name == "..")
        return std::nullopt;
    for (const auto& root : roots) {
        for (const char* ext : extensions) {
            auto candidate = root / folder / (name + ext);
            std::error_code ec;
            // A candidate that cannot be examined counts as absent, and so does a directory of
            // that name.
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace engine
