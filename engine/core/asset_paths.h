#pragma once
// Where assets are: a list of folders, each holding images/, sounds/ and fonts/.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// <executable folder>/assets (a build tree), the installed assets beside the executable's
// folder (../share/snaptongue/assets), then the source tree's content/assets. A moved install
// finds its assets as long as bin/ and share/ move together.
std::vector<std::filesystem::path> DefaultAssetRoots();

// The first <root>/<folder>/<name><ext> that exists, trying the roots in order and, within
// each, the extensions in order.
std::optional<std::filesystem::path> FindAsset(const std::vector<std::filesystem::path>& roots,
                                               const std::string& folder, const std::string& name,
                                               std::initializer_list<const char*> extensions);

}  // namespace engine
