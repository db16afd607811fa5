#pragma once
// Where assets are: a list of folders, each holding images/, sounds/ and fonts/.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// <executable folder>/assets, then the source tree's content/assets.
std::vector<std::filesystem::path> DefaultAssetRoots();

// The first <root>/<folder>/<name><ext> that exists, trying the roots in order and, within
// each, the extensions in order.
std::optional<std::filesystem::path> FindAsset(const std::vector<std::filesystem::path>& roots,
                                               const std::string& folder, const std::string& name,
                                               std::initializer_list<const char*> extensions);

}  // namespace engine
