#pragma once
// The save record as JSON, in the form of the save-file fixtures' .json files: one object with
// the 23 members in declaration order, two spaces of indent, arrays on one line, the stamp as
// {"kind", "ticks", "raw", "utcTicks" (Local only), "iso"}, a newline at the end.
//
// Local stamps follow the game's convention: the file holds UTC ticks with bit 63 set. In the
// JSON, "ticks" is the local wall-clock time of that instant (in the zone of TZ), "utcTicks" the
// low 62 bits, "raw" the eight bytes as a number. Reading: "raw", when given, is the stamp's
// bytes exactly (its kind bits must agree with "kind"; for Utc and Unspecified its ticks must
// equal "ticks"); without "raw" a Local "ticks" is wall-clock time in the zone of TZ, converted
// to UTC ticks with bit 63 set, and Utc or Unspecified ticks are taken as they are.

#include <string>
#include <string_view>

#include "game/save/save_data.h"

namespace snaptongue {

std::string SaveDataToJson(const SaveData& data);

struct SaveJsonError {
    int line = 1;
    int column = 1;
    std::string reason;
    std::string Describe() const;  // "line L, column C: reason"
};

// "NaN" reads as .NET's float.NaN (bits 0xFFC00000).
// Strict: exactly the 23 members, each once, no others; arrays of exactly the record's lengths;
// whole numbers in range. `out` is unspecified after a failure.
bool SaveDataFromJson(std::string_view text, SaveData& out, SaveJsonError& error);

// The shortest text that reads back as the same float; "NaN", "Infinity", "-Infinity" quoted.
std::string FloatToJson(float value);

}  // namespace snaptongue
