#pragma once
// A sound file's length in seconds from its headers, without decoding it: a WAV's format and
// data chunks, or an Ogg Vorbis stream's sample rate and the granule position of its last page.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Empty, with `error` saying why, unless the file is a WAV or an Ogg Vorbis file with a length.
std::optional<double> ClipSeconds(const std::filesystem::path& file, std::string& error);

// The same from a WAV's first bytes (up to and including the data chunk's header).
std::optional<double> WavSecondsOf(std::string_view head, std::string& error);
// The same from an Ogg Vorbis file's first bytes (its first page) and its last ones (its last
// page whole).
std::optional<double> OggSecondsOf(std::string_view head, std::string_view tail,
                                   std::string& error);

}  // namespace engine
