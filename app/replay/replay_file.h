#pragma once
// A replay: everything that decides the course of a session, so that the same build plays it
// again frame for frame. The seed, the scene and level asked for, the screen, the frame time,
// the data folder as the session found it (the save decides the cards and the input method),
// and the pointer and keys as each frame saw them; then the state hash after every frame, how
// many frames ran and the state hash at the end, so a replay checks itself and can tell the
// first frame that went another way.
//
// The file is text, one item a line:
//   snaptongue-replay 2
//   build 3f09c2a1d4e5b677
//   seed 11
//   scene Level_Campaign
//   level 1                          (absent: the saved current level)
//   screen 1280 720
//   frame-time 0x1.111112p-6         (every frame's time, exact)
//   data-file gamesave.sav <base64>  (one per file, none for a fresh folder)
//   events
//   75 down 640 81                   (frame, then what changed in it)
//   76 up 640 81
//   90 key back
//   frame-hashes <base64>            (per frame, the low 32 bits of its state hash, little-endian)
//   end 845 8c1f0e5a9b2d4c77         (frames run, final state hash)
// Version 1 files, from before the frame hashes, are read too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace snaptongue::app {

// One change of the pointer or one key as the game saw it in a frame.
struct ReplayEvent {
    enum class Kind { Down, Move, Up, Key, Text };
    int64_t frame = 0;  // the frame it takes effect in; the first frame is 1
    Kind kind = Kind::Move;
    engine::Vec2 position;                // Down, Move, Up: screen pixels
    engine::Key key = engine::Key::Back;  // Key
    std::string text;                     // Text: UTF-8
    bool operator==(const ReplayEvent&) const = default;
};

// The keys that change a game by themselves, and their names in the file. The direction keys
// and Action move the UI's focus or the aim, which act through the pointer: the pointer events
// are what is recorded.
struct RecordedKey {
    engine::Key key;
    std::string_view name;
};
inline constexpr RecordedKey kRecordedKeys[] = {{engine::Key::Back, "back"},
                                                {engine::Key::Backspace, "backspace"},
                                                {engine::Key::Enter, "enter"},
                                                {engine::Key::Pause, "pause"}};

struct DataFile {
    std::string name;  // a plain file name, inside the data folder
    std::string bytes;
    bool operator==(const DataFile&) const = default;
};

struct Replay {
    static constexpr int kVersion = 2;
    static constexpr int kOldestVersion = 1;  // without frame hashes
    // Longer replays or frames are not recordings of play (and would run for ever).
    static constexpr int64_t kMaxFrames = 60LL * 60 * 60 * 24;
    static constexpr float kMaxFrameTime = 1.0f;

    std::string buildId;
    uint64_t seed = 0;
    std::string scene;
    std::optional<int> level;
    int width = 0;
    int height = 0;
    float frameTime = 0;
    std::vector<DataFile> dataFiles;
    std::vector<ReplayEvent> events;  // by frame
    // FrameHash of the state after each frame, frame 1 first; empty when not recorded.
    std::vector<uint32_t> frameHashes;
    int64_t frames = 0;
    uint64_t finalHash = 0;
    bool operator==(const Replay&) const = default;
};

// What a replay keeps of a frame's state hash: enough to find the first frame that differs.
inline uint32_t FrameHash(uint64_t stateHash) {
    return static_cast<uint32_t>(stateHash);
}

std::string WriteReplay(const Replay& replay);

struct ReplayReadResult {
    std::optional<Replay> replay;
    std::string error;  // why the text is not a replay, with its line number
};
ReplayReadResult ReadReplay(std::string_view text);

}  // namespace snaptongue::app
