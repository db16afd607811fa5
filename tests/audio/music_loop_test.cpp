#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/asset_paths.h"

namespace snaptongue::testing {
namespace {

// The samples of a 16-bit mono WAV file, or none if it is not one.
std::vector<int16_t> ReadMonoWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return {};
    bool mono16 = false;
    for (size_t at = 12; at + 8 <= bytes.size(); at += 8 + u32(at + 4) + (u32(at + 4) & 1)) {
        const size_t size = std::min<size_t>(u32(at + 4), bytes.size() - at - 8);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            uint16_t channels = 0;
            uint16_t bits = 0;
            std::memcpy(&channels, bytes.data() + at + 10, 2);
            std::memcpy(&bits, bytes.data() + at + 22, 2);
            mono16 = channels == 1 && bits == 16;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && mono16) {
            std::vector<int16_t> samples(size / 2);
            std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
            return samples;
        }
    }
    return {};
}

// The music as rendered: shipped as a WAV, or the master the build keeps when it ships Ogg.
std::optional<std::filesystem::path> MusicMaster() {
    if (auto wav = engine::FindAsset(engine::DefaultAssetRoots(), "sounds", "music", {".wav"}))
        return wav;
    const std::filesystem::path kept =
        std::filesystem::path(SNAPTONGUE_BUILD_DIR) / "tools/sound_synth/music.wav";
    if (std::filesystem::exists(kept)) return kept;
    return std::nullopt;
}

// The music loops without a click: where its end runs on into its start, the waveform bends
// no more sharply than it does through most of the music.
TEST(MusicLoop, TheLoopPointIsAsSmoothAsTheMusicInside) {
    const auto file = MusicMaster();
    ASSERT_TRUE(file);
    const std::vector<int16_t> s = ReadMonoWav(*file);
    ASSERT_GT(s.size(), 44100u);
    // The change of slope over three samples in a row.
    auto bend = [&](size_t a, size_t b, size_t c) {
        return std::abs((s[c] - s[b]) - (s[b] - s[a]));
    };
    std::vector<int> inside;
    for (size_t i = 0; i + 2 < s.size(); ++i) inside.push_back(bend(i, i + 1, i + 2));
    const auto p75 = inside.begin() + static_cast<std::ptrdiff_t>(inside.size() * 3 / 4);
    std::nth_element(inside.begin(), p75, inside.end());
    const size_t n = s.size();
    EXPECT_LE(bend(n - 2, n - 1, 0), *p75);
    EXPECT_LE(bend(n - 1, 0, 1), *p75);
}

}  // namespace
}  // namespace snaptongue::testing
