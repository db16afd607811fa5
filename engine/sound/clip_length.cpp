#include "engine/sound/clip_length.h"

#include <cstdint>
#include <fstream>

namespace engine {

namespace {

// The chunks before a WAV's "data" are short (format, a list of tags), and an Ogg page is at
// most 65 307 bytes: this much of each end is read.
constexpr size_t kHeadBytes = 4096;
constexpr size_t kTailBytes = 65536;

uint64_t LittleEndian(std::string_view bytes, size_t at, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

std::string ReadRange(std::ifstream& in, std::streamoff from, size_t bytes) {
    std::string text(bytes, '\0');
    in.clear();
    in.seekg(from);
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

}  // namespace

std::optional<double> WavSecondsOf(std::string_view head, std::string& error) {
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    uint64_t bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= head.size();) {
        const std::string_view id = head.substr(at, 4);
        const uint64_t size = LittleEndian(head, at + 4, 4);
        if (id == "fmt " && at + 8 + 12 <= head.size()) {
            bytesPerSecond = LittleEndian(head, at + 8 + 8, 4);
        } else if (id == "data") {
            if (bytesPerSecond == 0) break;
            return static_cast<double>(size) / static_cast<double>(bytesPerSecond);
        }
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    error = "no format and data chunks at its start";
    return std::nullopt;
}

std::optional<double> OggSecondsOf(std::string_view head, std::string_view tail,
                                   std::string& error) {
    // The first page holds the identification header: "\x01vorbis", version, channels, rate.
    const size_t id = head.find("\x01vorbis");
    if (!head.starts_with("OggS") || id == std::string_view::npos || id + 16 > head.size()) {
        error = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    const uint64_t rate = LittleEndian(head, id + 12, 4);
    // The last page's granule position is the number of samples up to its end.
    const size_t last = tail.rfind("OggS");
    if (rate == 0 || last == std::string_view::npos || last + 14 > tail.size()) {
        error = "no last page with a position";
        return std::nullopt;
    }
    const uint64_t samples = LittleEndian(tail, last + 6, 8);
    return static_cast<double>(samples) / static_cast<double>(rate);
}

std::optional<double> ClipSeconds(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size <= 0) {
        error = "cannot read it";
        return std::nullopt;
    }
    const std::string head = ReadRange(in, 0, kHeadBytes);
    if (file.extension() == ".ogg") {
        const std::streamoff from = std::max<std::streamoff>(0, size - kTailBytes);
        return OggSecondsOf(head, ReadRange(in, from, static_cast<size_t>(size - from)), error);
    }
    return WavSecondsOf(head, error);
}

}  // namespace engine
