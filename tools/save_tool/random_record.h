#pragma once
// Seeded random save records, for round-trip tests, the fuzz corpus and the cross-check with the
// independent serializer. Values lean on the edges: 0, ±1, the Int32 limits, all stamp kinds
// (Local also with kind bits 11), ticks up to the largest date.

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <type_traits>

#include "game/save/save_data.h"
#include "game/save/save_members.h"

namespace snaptongue {

struct RandomRecordOptions {
    // Any 32-bit pattern for highScore, NaN payloads included. Off: NaN only as .NET's float.NaN
    // (0xFFC00000, what the JSON "NaN" reads as), so the record survives its JSON form exactly.
    bool anyFloatBits = true;
};

inline SaveData RandomSaveRecord(uint64_t seed, RandomRecordOptions options = {}) {
    const float kCanonicalNaN = std::bit_cast<float>(uint32_t{0xFFC00000});
    std::mt19937_64 rng(seed);
    auto pick = [&](uint64_t n) { return static_cast<uint64_t>(rng() % n); };
    auto randomInt = [&]() -> int32_t {
        switch (pick(6)) {
            case 0:
                return 0;
            case 1:
                return static_cast<int32_t>(pick(4));
            case 2:
                return -1;
            case 3:
                return std::numeric_limits<int32_t>::min();
            case 4:
                return std::numeric_limits<int32_t>::max();
            default:
                return static_cast<int32_t>(static_cast<uint32_t>(rng()));
        }
    };
    auto randomFloat = [&]() -> float {
        switch (pick(6)) {
            case 0:
                return 0.0f;
            case 1:
                return static_cast<float>(pick(2000)) / 8.0f;
            case 2:
                return std::numeric_limits<float>::infinity() * (pick(2) ? 1.0f : -1.0f);
            case 3:
                return kCanonicalNaN;
            default: {
                const float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
                if (f != f && !options.anyFloatBits) return kCanonicalNaN;
                return f;
            }
        }
    };
    auto randomStamp = [&]() -> DateTime {
        const int64_t ticks =
            pick(5) == 0 ? 0 : static_cast<int64_t>(pick(DateTime::kMaxTicks + 1));
        switch (pick(4)) {
            case 0:
                return DateTime::FromRaw(static_cast<uint64_t>(ticks));
            case 1:
                return DateTime::UtcFromTicks(ticks);
            case 2:
                return DateTime::LocalFromUtcTicks(ticks);
            default:
                return DateTime::FromRaw(DateTime::kLocalBit | DateTime::kUtcBit |
                                         static_cast<uint64_t>(ticks));
        }
    };

    SaveData d;
    for (int i = 0; i < kSaveMemberCount; ++i) {
        VisitSaveMember(d, i, [&](auto&& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, float>) {
                field = randomFloat();
            } else if constexpr (std::is_same_v<T, int32_t>) {
                field = randomInt();
            } else if constexpr (std::is_same_v<T, bool>) {
                field = pick(2) == 1;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                field = randomStamp();
            } else if constexpr (std::is_same_v<T, std::span<bool>>) {
                for (bool& b : field) b = pick(2) == 1;
            } else {
                for (int32_t& v : field)
                    v = pick(3) == 0 ? randomInt() : static_cast<int32_t>(pick(4));
            }
        });
    }
    return d;
}

}  // namespace snaptongue
