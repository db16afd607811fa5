/*
 * Writes a replay as text and reads it back, refusing text that breaks the format's rules.
 * WriteReplay puts out the magic line, header lines, events, frame hashes and end line in an order
 * ReadReplay accepts. ReadReplay walks the text line by line through the states of `part`, handing
 * header lines to ParseHeader and event lines to ParseEvent, which take their words from a
 * LineReader. Both directions share the name tables for event kinds and keys, so renaming an entry
 * makes older files that use it unreadable. The first bad line ends the reading with its number
 * and a reason.
 */
#include "app/replay/replay_file.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/command_line.h"
#include "app/replay/base64.h"
#include "app/summary_line.h"

namespace snaptongue::app {
namespace {

constexpr std::string_view kMagic = "snaptongue-replay";
// The state hash is written as exactly this many hex digits.
constexpr size_t kHashDigits = 16;

struct KindName {
    ReplayEvent::Kind kind;
    std::string_view name;
};
constexpr KindName kKindNames[] = {{ReplayEvent::Kind::Down, "down"},
                                   {ReplayEvent::Kind::Move, "move"},
                                   {ReplayEvent::Kind::Up, "up"},
                                   {ReplayEvent::Kind::Key, "key"},
                                   {ReplayEvent::Kind::Text, "text"}};

bool IsPointer(ReplayEvent::Kind kind) {
    return kind == ReplayEvent::Kind::Down || kind == ReplayEvent::Kind::Move ||
           kind == ReplayEvent::Kind::Up;
}

// Nine significant digits bring every float back exactly.
std::string FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// Ends a pointer line with x and y, a text line with base64 and a key line with the key's name.
// Base64 keeps spaces and line breaks in typed text from splitting the line. A key outside
// kRecordedKeys would leave the line without a name, and ParseEvent refuses such a line.
std::string EventLine(const ReplayEvent& e) {
    std::string line = std::to_string(e.frame) + ' ';
    for (const KindName& k : kKindNames)
        if (k.kind == e.kind) line += k.name;
    if (IsPointer(e.kind))
        return line + ' ' + FloatText(e.position.x) + ' ' + FloatText(e.position.y);
    if (e.kind == ReplayEvent::Kind::Text) return line + ' ' + EncodeBase64(e.text);
    for (const RecordedKey& k : kRecordedKeys)
        if (k.key == e.key) line += ' ' + std::string(k.name);
    return line;
}

std::string FrameHashesText(const std::vector<uint32_t>& hashes) {
    std::string bytes;
    bytes.reserve(hashes.size() * 4);
    // Lowest byte first, whatever the machine's own byte order: 0x11223344 becomes the bytes 44 33
    // 22 11.
    for (uint32_t hash : hashes)
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(hash >> (8 * i) & 0xFF);
    return EncodeBase64(bytes);
}

std::optional<std::vector<uint32_t>> ParseFrameHashes(std::string_view text) {
    const std::optional<std::string> bytes = DecodeBase64(text);
    if (!bytes || bytes->size() % 4 != 0) return std::nullopt;
    std::vector<uint32_t> hashes(bytes->size() / 4);
    // The cast to uint8_t keeps bytes from 0x80 up from turning negative where char is signed,
    // which would spill ones into the higher bytes.
    for (size_t f = 0; f < hashes.size(); ++f)
        for (int i = 0; i < 4; ++i)
            hashes[f] |= uint32_t{static_cast<uint8_t>((*bytes)[4 * f + i])} << (8 * i);
    return hashes;
}

// The words of one line, read in order; a missing or malformed word fails the line.
class LineReader {
  public:
    // Keeps a view, not a copy, so the line's text must outlive the reader; copying a reader
    // copies the place reached in the line.
    explicit LineReader(std::string_view line) : rest_(line) {}

    std::optional<std::string_view> Word() {
        const size_t start = rest_.find_first_not_of(' ');
        if (start == std::string_view::npos) return std::nullopt;
        rest_.remove_prefix(start);
        // With no further space `find` gives npos, and the minimum takes the rest of the line as
        // the word. The space after a word stays in `rest_`, where Rest looks for it.
        const size_t end = std::min(rest_.find(' '), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }
    template <class T>
    std::optional<T> Number(int base = 10) {
        const auto word = Word();
        T value{};
        if (!word) return std::nullopt;
        const auto [ptr, ec] =
            std::from_chars(word->data(), word->data() + word->size(), value, base);
        // A word must be used up whole: `12x` stops at the x and fails, and a number too large for
        // T sets `ec`.
        if (ec != std::errc() || ptr != word->data() + word->size()) return std::nullopt;
        return value;
    }
    std::optional<float> Float() {
        const auto word = Word();
        if (!word) return std::nullopt;
        // strtof needs a terminated string, which a view into the line is not. It reads the
        // hexadecimal form WriteReplay gives the frame time as well as the decimal positions.
        const std::string text(*word);
        char* end = nullptr;
        const float value = std::strtof(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
        return value;
    }
    // The rest of the line after one space (a scene name may hold spaces).
    std::optional<std::string_view> Rest() {
        // After the word `scene` is taken from `scene Big Room`, `rest_` is ` Big Room` and the
        // result is `Big Room`; a lone space or nothing at all fails.
        if (rest_.size() < 2 || rest_[0] != ' ') return std::nullopt;
        const std::string_view rest = rest_.substr(1);
        rest_ = {};
        return rest;
    }
    bool AtEnd() const { return rest_.find_first_not_of(' ') == std::string_view::npos; }

  private:
    std::string_view rest_;
};

// Needs a reader at the start of the line, since the frame number is its first word. Words left
// over after the event's own fail it too.
std::optional<ReplayEvent> ParseEvent(LineReader& line) {
    ReplayEvent e;
    const auto frame = line.Number<int64_t>();
    const auto kindWord = line.Word();
    if (!frame || *frame < 1 || !kindWord) return std::nullopt;
    e.frame = *frame;
    const KindName* kind = nullptr;
    for (const KindName& k : kKindNames)
        if (k.name == *kindWord) kind = &k;
    if (!kind) return std::nullopt;
    e.kind = kind->kind;
    if (IsPointer(e.kind)) {
        const auto x = line.Float();
        const auto y = line.Float();
        if (!x || !y) return std::nullopt;
        e.position = {*x, *y};
    } else if (e.kind == ReplayEvent::Kind::Text) {
        const auto word = line.Word();
        const auto text = word ? DecodeBase64(*word) : std::nullopt;
        if (!text) return std::nullopt;
        e.text = *text;
    } else {
        const auto word = line.Word();
        const RecordedKey* key = nullptr;
        for (const RecordedKey& k : kRecordedKeys)
            if (word && k.name == *word) key = &k;
        if (!key) return std::nullopt;
        e.key = key->key;
    }
    return line.AtEnd() ? std::optional(e) : std::nullopt;
}

// Reads one header line into `replay`; false when it is not a good header line.
bool ParseHeader(std::string_view name, LineReader& line, Replay& replay) {
    if (name == "build") {
        const auto id = line.Word();
        if (id) replay.buildId = std::string(*id);
        return id.has_value();
    }
    if (name == "seed") {
        const auto seed = line.Number<uint64_t>();
        if (seed) replay.seed = *seed;
        return seed.has_value();
    }
    if (name == "scene") {
        const auto scene = line.Rest();
        if (scene) replay.scene = std::string(*scene);
        return scene.has_value();
    }
    if (name == "level") {
        replay.level = line.Number<int>();
        return replay.level && IsSavedLevel(*replay.level);
    }
    if (name == "screen") {
        const auto w = line.Number<int>();
        const auto h = line.Number<int>();
        if (!w || !h || !IsScreenSide(*w) || !IsScreenSide(*h)) return false;
        replay.width = *w;
        replay.height = *h;
        return true;
    }
    if (name == "frame-time") {
        const auto dt = line.Float();
        // Written as a negated range so that a NaN, which fails both comparisons, is refused as
        // well.
        if (!dt || !(*dt > 0 && *dt <= Replay::kMaxFrameTime)) return false;
        replay.frameTime = *dt;
        return true;
    }
    if (name == "data-file") {
        const auto file = line.Word();
        const auto word = line.Word();  // none for an empty file
        const auto bytes = DecodeBase64(word.value_or(""));
        // It is written into the replay's data folder: a plain name, nothing above or beside.
        if (!file || !bytes || file->find_first_of("/\\") != std::string_view::npos ||
            *file == "." || *file == "..")
            return false;
        replay.dataFiles.push_back({std::string(*file), *bytes});
        return true;
    }
    return false;
}

}  // namespace

std::string WriteReplay(const Replay& replay) {
    std::ostringstream out;
    out << kMagic << ' ' << Replay::kVersion << "\nbuild " << replay.buildId << "\nseed "
        << replay.seed << "\nscene " << replay.scene << '\n';
    if (replay.level) out << "level " << *replay.level << '\n';
    char frameTime[40];
    // %a writes the float's binary value in hexadecimal, so it reads back bit for bit; varargs
    // take a double, and widening a float to one loses nothing.
    std::snprintf(frameTime, sizeof frameTime, "%a", static_cast<double>(replay.frameTime));
    out << "screen " << replay.width << ' ' << replay.height << "\nframe-time " << frameTime
        << '\n';
    for (const DataFile& file : replay.dataFiles) {
        out << "data-file " << file.name;
        if (!file.bytes.empty()) out << ' ' << EncodeBase64(file.bytes);
        out << '\n';
    }
    out << "events\n";
    for (const ReplayEvent& e : replay.events) out << EventLine(e) << '\n';
    // An empty list gets no line, because ReadReplay refuses a frame-hashes line without hashes.
    if (!replay.frameHashes.empty())
        out << "frame-hashes " << FrameHashesText(replay.frameHashes) << '\n';
    out << "end " << replay.frames << ' ' << HashHex(replay.finalHash) << '\n';
    return out.str();
}

// Builds the replay in a local and moves it into the result after the last check, so a caller gets
// either a replay or an error, not a half-read one. `part` moves only forward, from Magic through
// Header and Events to Done.
ReplayReadResult ReadReplay(std::string_view text) {
    ReplayReadResult result;
    Replay replay;
    int number = 0;
    enum class Part { Magic, Header, Events, Done } part = Part::Magic;
    auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(number) + ": " + why;
        return result;
    };
    while (!text.empty()) {
        // The last line may lack its newline: for the 3 characters `abc`, `newline` is 3 and the
        // removal is capped at 3, since removing more than the view holds is undefined.
        const size_t newline = std::min(text.find('\n'), text.size());
        std::string_view raw = text.substr(0, newline);
        text.remove_prefix(std::min(newline + 1, text.size()));
        // A file that went through Windows, once or more: a line keeps no carriage return (nor
        // space) at its end, so that it writes back as it reads.
        while (raw.ends_with('\r') || raw.ends_with(' ')) raw.remove_suffix(1);
        ++number;
        LineReader line(raw);
        if (part == Part::Done) {
            if (!line.AtEnd()) return fail("text after the end line");
            continue;
        }
        if (part == Part::Magic) {
            const auto magic = line.Word();
            const auto version = line.Number<int>();
            if (!magic || *magic != kMagic || !version || !line.AtEnd())
                return fail("not a snaptongue replay");
            if (*version < Replay::kOldestVersion || *version > Replay::kVersion)
                return fail("replay format version " + std::to_string(*version) +
                            "; this program reads versions " +
                            std::to_string(Replay::kOldestVersion) + " to " +
                            std::to_string(Replay::kVersion));
            part = Part::Header;
            continue;
        }
        const auto word = line.Word();
        if (!word) return fail("empty line");
        if (part == Part::Header) {
            if (*word == "events") {
                // Zero width or frame time means the line has not come, since ParseHeader refuses
                // both values.
                if (replay.buildId.empty() || replay.scene.empty() || replay.width == 0 ||
                    replay.frameTime == 0)
                    return fail("build, scene, screen and frame-time must come before the events");
                part = Part::Events;
            } else if (!ParseHeader(*word, line, replay) || !line.AtEnd()) {
                return fail("bad header line '" + std::string(raw.substr(0, 60)) + "'");
            }
            continue;
        }
        if (*word == "end") {
            const auto frames = line.Number<int64_t>();
            // A copy of the reader looks at the hash's digits while `line` still parses the same
            // word as a number.
            LineReader hashWord = line;
            const auto digits = hashWord.Word();
            const auto hash = line.Number<uint64_t>(16);
            if (!frames || !hash || !line.AtEnd()) return fail("bad end line");
            // `digits` holds a word here, because `hash` was parsed from that same word. The fixed
            // length catches a hash cut short, which would still be valid hexadecimal.
            if (digits->size() != kHashDigits)
                return fail("bad end line: the state hash has " + std::to_string(digits->size()) +
                            " hex digits, not " + std::to_string(kHashDigits));
            if (*frames < 0 || *frames > Replay::kMaxFrames)
                return fail("bad end line: " + std::to_string(*frames) +
                            " frames; a replay has at most " + std::to_string(Replay::kMaxFrames) +
                            " (a day at 60 frames a second)");
            replay.frames = *frames;
            replay.finalHash = *hash;
            // Events are in frame order, so checking the last one covers the rest: with 845
            // frames, an event in frame 846 is refused.
            if (!replay.events.empty() && replay.events.back().frame > replay.frames)
                return fail("an event after the last frame");
            if (!replay.frameHashes.empty() &&
                static_cast<int64_t>(replay.frameHashes.size()) != replay.frames)
                return fail("frame hashes for " + std::to_string(replay.frameHashes.size()) +
                            " frames, but " + std::to_string(replay.frames) + " frames ran");
            part = Part::Done;
            continue;
        }
        if (*word == "frame-hashes") {
            const auto text = line.Word();
            auto hashes = text ? ParseFrameHashes(*text) : std::nullopt;
            if (!hashes || hashes->empty() || !replay.frameHashes.empty() || !line.AtEnd())
                return fail("bad frame-hashes line");
            replay.frameHashes = std::move(*hashes);
            continue;
        }
        // `line` has already given up its first word, the frame number, so ParseEvent gets a new
        // reader on the whole line.
        LineReader eventLine(raw);
        const auto e = ParseEvent(eventLine);
        if (!e) return fail("bad event '" + std::string(raw.substr(0, 60)) + "'");
        // Equal frames are fine, as one frame can hold several events; QueueEventsOfFrame stops at
        // the first later frame and depends on this order.
        if (!replay.events.empty() && e->frame < replay.events.back().frame)
            return fail("events out of frame order");
        replay.events.push_back(*e);
    }
    if (part != Part::Done) {
        ++number;
        return fail("the file ends before its end line");
    }
    result.replay = std::move(replay);
    return result;
}

}  // namespace snaptongue::app
