// Sizes and lengths read from file headers, without decoding: a picture's size (PNG, SVG) and a
// sound's length (WAV, Ogg Vorbis). Headless runs and the image library rely on them alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image_size.h"
#include "engine/sound/clip_length.h"

namespace {

// Picture and sound headers are put together byte by byte in memory, then handed to the engine's
// readers to see which size or length comes back. The helpers write numbers in the byte order of
// each format, high byte first for PNG and low byte first for WAV and Ogg. Refused input must give
// an empty result, and for pictures an error text as well.
std::string Bytes(std::initializer_list<unsigned> values) {
    std::string s;
    for (unsigned v : values) s.push_back(static_cast<char>(v));
    return s;
}
// 1800 is 0x0708 and becomes the bytes 00 00 07 08.
std::string BigEndian32(uint32_t v) {
    return Bytes({v >> 24, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF});
}
// Writes the lowest byte first and pads with zeros up to the given width: 44100 is 0xAC44, so four
// bytes give 44 AC 00 00.
std::string LittleEndian(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}
// The 8-byte signature, the chunk length and the chunk name put the width at byte 16 and the
// height at byte 20. The result ends after the height, at 24 bytes, so cutting it to 20 keeps the
// width and loses the height.
std::string PngHead(uint32_t w, uint32_t h) {
    return "\x89PNG\r\n\x1a\n" + BigEndian32(13) + "IHDR" + BigEndian32(w) + BigEndian32(h);
}

struct SizeCase {
    const char* what;
    std::string head;
    std::optional<engine::ImageSize> size;
};

TEST(ImageSizeOf, ReadsPngAndSvgHeadersAndRefusesWhatHasNoSize) {
    const std::vector<SizeCase> cases = {
        {"png", PngHead(1800, 1000), engine::ImageSize{1800, 1000}},
        {"png cut short", PngHead(1800, 1000).substr(0, 20), std::nullopt},
        {"png of no pixels", PngHead(0, 10), std::nullopt},
        {"svg",
         R"(<?xml version="1.0"?><svg xmlns="x" width="200" height="180" viewBox="0 0 1 1">)",
         engine::ImageSize{200, 180}},
        {"svg in px, rounded up", "<svg\n  height='99.2px'\n  width=\"120px\">",
         engine::ImageSize{120, 100}},
        {"svg sized by percent uses its viewBox",
         R"(<svg width="100%" height="100%" viewBox="0,0 640.5 480">)",
         engine::ImageSize{641, 480}},
        {"stroke-width is no width", R"(<svg stroke-width="3" viewBox="0 0 40 60">)",
         engine::ImageSize{40, 60}},
        {"svg without a size", R"(<svg xmlns="x"><rect/></svg>)", std::nullopt},
        {"svg tag left open", R"(<svg width="10" height="10")", std::nullopt},
        {"neither", "GIF89a", std::nullopt},
    };
    for (const SizeCase& c : cases) {
        std::string error;
        EXPECT_EQ(engine::ImageSizeOf(c.head, error), c.size) << c.what;
        // An error text must be there exactly when the size is not. The string is new for each
        // case, so an earlier message cannot pass for this one.
        EXPECT_EQ(error.empty(), c.size.has_value()) << c.what << ": " << error;
    }
}

// The data chunk announces dataBytes but no samples follow, so a length can only come from
// dataBytes / byteRate.
std::string Wav(uint32_t byteRate, uint32_t dataBytes, bool withList) {
    const std::string fmt = "fmt " + LittleEndian(16, 4) + LittleEndian(1, 2) + LittleEndian(2, 2) +
                            LittleEndian(44100, 4) + LittleEndian(byteRate, 4) +
                            LittleEndian(4, 2) + LittleEndian(16, 2);
    // The chunk says 3 bytes and a fourth pads it. The zero is added as a char because appending
    // the literal "\0" would add nothing.
    const std::string list = withList ? "LIST" + LittleEndian(3, 4) + "abc" + '\0' : "";
    return "RIFF" + LittleEndian(0, 4) + "WAVE" + fmt + list + "data" + LittleEndian(dataBytes, 4);
}

TEST(ClipLength, ReadsWavChunksAndOggPagesWithoutTheSamples) {
    std::string error;
    // 352800 bytes at 176400 bytes a second are 2 seconds.
    EXPECT_DOUBLE_EQ(*engine::WavSecondsOf(Wav(176400, 352800, false), error), 2.0);
    // An odd-sized chunk before the data is padded to an even length.
    EXPECT_DOUBLE_EQ(*engine::WavSecondsOf(Wav(176400, 88200, true), error), 0.5);
    // A byte rate of zero would mean dividing by zero, so it has to be refused.
    EXPECT_FALSE(engine::WavSecondsOf(Wav(0, 100, false), error));
    EXPECT_FALSE(engine::WavSecondsOf("RIFF....AVI ", error));

    const std::string head = "OggS" + std::string(24, '\0') + "\x01vorbis" + LittleEndian(0, 4) +
                             '\x02' + LittleEndian(44100, 4);
    // The 8 bytes after the first six hold the page's position in samples: 3528000 / 44100 = 80
    // seconds. The text put before this page below makes the reader search for it instead of
    // expecting it at the start.
    const std::string lastPage = "OggS" + std::string(2, '\0') + LittleEndian(3528000, 8) + "...";
    EXPECT_DOUBLE_EQ(*engine::OggSecondsOf(head, "audio" + lastPage, error), 80.0);
    EXPECT_FALSE(engine::OggSecondsOf(head, "no page here", error));
    EXPECT_FALSE(engine::OggSecondsOf("OggS but no vorbis", lastPage, error));
}

}  // namespace
