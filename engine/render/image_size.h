#pragma once
// A picture's size read from its file's header, without decoding its pixels: a PNG's IHDR
// chunk, or an SVG's declared width and height (its viewBox when they are missing or relative).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
    bool operator==(const ImageSize&) const = default;
};

// Empty, with `error` saying why, when the file is neither a PNG nor an SVG with a size.
std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file, std::string& error);

// The same for the first bytes of a file (a PNG's first 24 bytes, an SVG up to its root tag).
std::optional<ImageSize> ImageSizeOf(std::string_view head, std::string& error);

}  // namespace engine
