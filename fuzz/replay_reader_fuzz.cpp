// libFuzzer target for the replay reader (app/replay/replay_file.h). Any text: refused with a
// line number and a reason, or accepted; an accepted replay writes back to a text that reads
// as the same replay and writes again the same text. Built by fuzz/build-and-run; replayed over
// fuzz/corpus-replay in ctest by replay_reader_fuzz_replay.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/replay/replay_file.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace snaptongue::app;
    const ReplayReadResult read =
        ReadReplay(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.replay) {
        Check(read.error.starts_with("line "));
        return 0;
    }
    Check(read.error.empty());
    const std::string text = WriteReplay(*read.replay);
    const ReplayReadResult again = ReadReplay(text);
    Check(again.replay.has_value());
    Check(*again.replay == *read.replay);
    Check(WriteReplay(*again.replay) == text);
    return 0;
}
