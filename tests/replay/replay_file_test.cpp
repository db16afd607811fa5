/*
 * Pins down the replay text format from both sides: a filled-in replay must survive writing and
 * reading unchanged, and malformed text must be refused with an exact message. The round-trip
 * tests share one sample replay and compare whole records, some after altering the text between
 * writing and reading. Base64, which carries data files and frame hashes in that text, is checked
 * on its own. The refusal cases form a table run through one parameterized test.
 */
#include "app/replay/replay_file.h"

#include <gtest/gtest.h>

#include <string>

#include "app/replay/base64.h"

namespace snaptongue::app {
namespace {

using Kind = ReplayEvent::Kind;

// Key and text keep their defaults: a pointer line holds only frame, kind and position, as in "2
// down 640 80".
ReplayEvent Pointer(int64_t frame, Kind kind, engine::Vec2 at) {
    ReplayEvent e;
    e.frame = frame;
    e.kind = kind;
    e.position = at;
    return e;
}

// Values are picked to break a careless writer or reader. TheTextIsSmallAndReadable spells out
// parts of the resulting text, so a change to the build, events or hashes here must be matched
// there.
Replay Example() {
    Replay r;
    r.buildId = "0123456789abcdef";
    // The largest unsigned 64-bit value: a detour through a signed integer or a double would not
    // bring it back.
    r.seed = 18446744073709551615ull;
    r.scene = "Level_Campaign";
    r.level = 999;
    r.width = 1280;
    r.height = 720;
    // Has no exact short decimal form, so it compares equal only if enough digits are written.
    r.frameTime = 1.0f / 60.0f;
    // The explicit length keeps the leading zero byte, where a plain literal would end. The 13
    // bytes are the 12 spelled out plus the literal's closing zero. The second file checks that
    // empty contents survive too.
    r.dataFiles = {{"gamesave.sav", std::string("\0\x01\xff\x80 binary\n", 13)}, {"prefs.txt", ""}};
    // The positions test float printing: 719.99994 is the last float below 720, and 3.4e38 is
    // close to the largest float. Two events share frame 3, so their order within a frame must be
    // kept as well.
    r.events = {Pointer(1, Kind::Move, {0.1f, 719.99994f}), Pointer(2, Kind::Down, {640, 80}),
                Pointer(3, Kind::Up, {640, 80}), Pointer(3, Kind::Down, {1e-7f, 3.4e38f})};
    ReplayEvent key;
    key.frame = 9;
    key.kind = Kind::Key;
    key.key = engine::Key::Backspace;
    ReplayEvent text;
    text.frame = 9;
    text.kind = Kind::Text;
    // Holds a non-ASCII letter, a space and a line break, none of which may split or end the
    // event's line.
    text.text = "é b\n";
    r.events.push_back(key);
    r.events.push_back(text);
    r.frames = 10;
    // One hash for each of the 10 frames, since the reader refuses a count that differs from the
    // frames run. The values include 0 and ones with the top bit set; the last equals the low 32
    // bits of finalHash.
    r.frameHashes = {0, 1, 0xffffffffu, 0x80000000u, 5, 6, 7, 8, 9, 0x9b2d4c77u};
    r.finalHash = 0x8c1f0e5a9b2d4c77ull;
    return r;
}

TEST(ReplayFile, EverythingComesBackExactly) {
    const Replay replay = Example();
    const std::string text = WriteReplay(replay);
    const ReplayReadResult read = ReadReplay(text);
    ASSERT_TRUE(read.replay) << read.error << "\n" << text;
    EXPECT_EQ(*read.replay, replay);
    // Written again, it is the same text: nothing depends on how it was read.
    EXPECT_EQ(WriteReplay(*read.replay), text);

    // The optional parts left out together: no level, no data files, no frame hashes. A failed
    // read gives an empty result, which compares unequal, so the single check below covers that
    // too.
    Replay savedLevel = replay;
    savedLevel.level.reset();
    savedLevel.dataFiles.clear();
    savedLevel.frameHashes.clear();
    EXPECT_EQ(ReadReplay(WriteReplay(savedLevel)).replay, savedLevel);
}

// A replay that went through a Windows editor or mail program reads the same, also when it went
// through twice (two carriage returns before each line break), and writes back as it reads.
TEST(ReplayFile, WindowsLineEndingsReadTheSame) {
    const Replay replay = Example();
    for (const char* ending : {"\r\n", "\r\r\n"}) {
        // Traces the length, 2 or 3, because carriage returns would not show in a failure message.
        SCOPED_TRACE(std::string(ending).size());
        std::string text;
        for (char c : WriteReplay(replay)) {
            if (c == '\n')
                text += ending;
            else
                text += c;
        }
        const ReplayReadResult read = ReadReplay(text);
        ASSERT_TRUE(read.replay) << read.error;
        EXPECT_EQ(*read.replay, replay);
        EXPECT_EQ(WriteReplay(*read.replay), WriteReplay(replay));
    }
}

TEST(ReplayFile, TheTextIsSmallAndReadable) {
    const std::string text = WriteReplay(Example());
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(text.rfind("snaptongue-replay 2\nbuild 0123456789abcdef\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n2 down 640 80\n3 up 640 80\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n9 key backspace\n"), std::string::npos) << text;
    // Four little-endian bytes a frame: 0, 1, ffffffff, 80000000, ...
    EXPECT_NE(text.find("\nframe-hashes AAAAAAEAAAD/////AAAAgAUAAAAGAAAABwAAAAgAAAAJAAAAd0wtmw==\n"
                        "end 10 8c1f0e5a9b2d4c77\n"),
              std::string::npos)
        << text;
}

// Replays recorded before the frame hashes play on, judged by their end.
TEST(ReplayFile, AVersion1FileIsReadWithoutFrameHashes) {
    // Without hashes the sample holds nothing that version 1 lacks, so changing the first line is
    // enough to make an old file.
    Replay old = Example();
    old.frameHashes.clear();
    std::string text = WriteReplay(old);
    text.replace(0, std::string_view("snaptongue-replay 2").size(), "snaptongue-replay 1");
    const ReplayReadResult read = ReadReplay(text);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, old);
}

TEST(Base64, RoundTripsEveryLengthAndRefusesBadText) {
    // Lengths 0 to 4 cover each remainder modulo 3, and so each amount of padding, with and
    // without a full group before it. The 256 bytes of 0xfe check that high bytes are not mangled
    // by a signed char.
    for (const std::string& bytes :
         {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
          std::string("foob"), std::string(256, '\xfe')})
        EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
    EXPECT_EQ(EncodeBase64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(EncodeBase64("fooba"), "Zm9vYmE=");
    // In order: a length not divisible by four, a space inside, padding before a digit, padding in
    // the middle, a lone digit (6 bits, less than a byte), and a character outside the alphabet.
    for (const char* bad : {"Zm9", "Zm9v YmFy", "Zm=v", "Zg==Zg==", "Z===", "Zm9*"})
        EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct BadReplay {
    const char* name;
    std::string text;
    const char* error;
};

// GoogleTest finds this through the argument's type, so it must stay in the same namespace as
// BadReplay.
void PrintTo(const BadReplay& bad, std::ostream* out) {
    *out << bad.name;
}

class BadReplayText : public ::testing::TestWithParam<BadReplay> {};

TEST_P(BadReplayText, IsRefusedWithTheLine) {
    const ReplayReadResult read = ReadReplay(GetParam().text);
    EXPECT_FALSE(read.replay);
    // The whole message is compared, so rewording an error in the reader means changing the table
    // below.
    EXPECT_EQ(read.error, GetParam().error);
}

const std::string kHeader =
    "snaptongue-replay 1\nbuild ab\nseed 1\nscene S\nscreen 10 10\nframe-time 0.5\nevents\n";

// The line named is where the reader notices the problem: a missing build shows at the "events"
// line, and an event on frame 30 of 20 only at the end line. A cut-off file is reported one past
// its last line. For the hash cases, "AAAA" decodes to 3 bytes, not a multiple of 4, while
// "AAAAAAEAAAA=" gives 8 bytes, so 2 frames against the 3 that ran.
INSTANTIATE_TEST_SUITE_P(
    Refused, BadReplayText,
    ::testing::Values(
        BadReplay{"Empty", "", "line 1: the file ends before its end line"},
        BadReplay{"OtherFile", "hello\n", "line 1: not a snaptongue replay"},
        BadReplay{"NewerVersion", "snaptongue-replay 3\n",
                  "line 1: replay format version 3; this program reads versions 1 to 2"},
        BadReplay{"NoBuild",
                  "snaptongue-replay 1\nseed 1\nscene S\nscreen 1 1\nframe-time 1\nevents\n",
                  "line 6: build, scene, screen and frame-time must come before the events"},
        BadReplay{"UnknownHeader", "snaptongue-replay 1\ncolour red\n",
                  "line 2: bad header line 'colour red'"},
        BadReplay{"BadScreen", "snaptongue-replay 1\nscreen 0 720\n",
                  "line 2: bad header line 'screen 0 720'"},
        BadReplay{"BadData", "snaptongue-replay 1\ndata-file gamesave.sav Zm9\n",
                  "line 2: bad header line 'data-file gamesave.sav Zm9'"},
        BadReplay{"DataOutsideItsFolder", "snaptongue-replay 1\ndata-file ../prefs.txt Zm9v\n",
                  "line 2: bad header line 'data-file ../prefs.txt Zm9v'"},
        BadReplay{"DataFolderItself", "snaptongue-replay 1\ndata-file .. Zm9v\n",
                  "line 2: bad header line 'data-file .. Zm9v'"},
        BadReplay{"Truncated", kHeader + "3 down 1 2\n",
                  "line 9: the file ends before its end line"},
        BadReplay{"BadEvent", kHeader + "3 jump 1 2\n", "line 8: bad event '3 jump 1 2'"},
        BadReplay{"FrameZero", kHeader + "0 down 1 2\n", "line 8: bad event '0 down 1 2'"},
        BadReplay{"MissingY", kHeader + "3 down 1\n", "line 8: bad event '3 down 1'"},
        BadReplay{"UnknownKey", kHeader + "3 key space\n", "line 8: bad event '3 key space'"},
        BadReplay{"OutOfOrder", kHeader + "3 down 1 2\n2 up 1 2\n",
                  "line 9: events out of frame order"},
        BadReplay{"EventAfterEnd", kHeader + "30 down 1 2\nend 20 00000000000000ff\n",
                  "line 9: an event after the last frame"},
        BadReplay{"BadHash", kHeader + "end 20 xyz\n", "line 8: bad end line"},
        // A digit cut off would compare as another hash: "went another way" for a game that
        // ended as recorded.
        BadReplay{"HashDigitCutOff", kHeader + "end 20 8c1f0e5a9b2d4c7\n",
                  "line 8: bad end line: the state hash has 15 hex digits, not 16"},
        BadReplay{"EndsNever", kHeader + "end 9223372036854775807 8c1f0e5a9b2d4c77\n",
                  "line 8: bad end line: 9223372036854775807 frames; a replay has at most "
                  "5184000 (a day at 60 frames a second)"},
        BadReplay{"LevelPastTheSaveSlots", "snaptongue-replay 1\nlevel 2147483647\n",
                  "line 2: bad header line 'level 2147483647'"},
        BadReplay{"LevelBelowZero", "snaptongue-replay 1\nlevel -2147483648\n",
                  "line 2: bad header line 'level -2147483648'"},
        BadReplay{"HugeScreen", "snaptongue-replay 1\nscreen 99999 99999\n",
                  "line 2: bad header line 'screen 99999 99999'"},
        BadReplay{"EndlessFrameTime", "snaptongue-replay 1\nframe-time inf\n",
                  "line 2: bad header line 'frame-time inf'"},
        BadReplay{"BadFrameHashes", kHeader + "frame-hashes AAAA\nend 1 00000000000000ff\n",
                  "line 8: bad frame-hashes line"},
        BadReplay{"FrameHashesForOtherFrames",
                  kHeader + "frame-hashes AAAAAAEAAAA=\nend 3 00000000000000ff\n",
                  "line 9: frame hashes for 2 frames, but 3 frames ran"},
        BadReplay{"TextAfterEnd", kHeader + "end 20 00000000000000ff\n4 up 1 2\n",
                  "line 9: text after the end line"}),
    [](const ::testing::TestParamInfo<BadReplay>& info) { return info.param.name; });

}  // namespace
}  // namespace snaptongue::app
