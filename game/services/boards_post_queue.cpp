/*
 * Keeps the unsent games, the latest verdicts and the player's token as plain files in the data
 * folder. Add writes one file for each game, Load turns the folder back into posts in name order,
 * and Remove deletes a file once its post is settled. SaveGames and LoadGames are a pair that must
 * agree on the order of the tab-separated fields. Nothing is cached here but the counter used in
 * file names, so the disk is the only record and the caller holds the lists.
 */
#include "game/services/boards_post_queue.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/core/data_file.h"

namespace snaptongue {
namespace {

namespace fs = std::filesystem;

// Add writes this and Load demands it at the very start, final space included. Changing it makes
// the posts already queued count as damaged.
constexpr std::string_view kPostHeader = "snaptongue-post 1 ";
// Comes out as 43 characters of text, above the 32 that Token asks of a stored one.
constexpr size_t kTokenBytes = 32;
constexpr size_t kMaxGamesFileBytes = 64 << 10;

std::optional<std::string> ReadSmallFile(const fs::path& path, size_t maxBytes) {
    engine::FileRead read = engine::ReadFileCapped(path, maxBytes, "a file of the boards' queue");
    if (!read.Ok()) return std::nullopt;
    // The move is spelled out because bytes is a member of a local, which a return would otherwise
    // copy.
    return std::move(read.bytes);
}

// Through a rename: a crash leaves the old file or the whole new one; never through a link.
bool WriteWhole(const fs::path& path, const std::string& text, std::string& error) {
    return engine::ReplaceFile(path, text, error);
}

// The whole text must be one decimal number that fits: "-5" passes, while "", "+5", "12a" and an
// overflowing value give nullopt.
std::optional<int64_t> Number(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A tab or a line break in a reason would split its line.
std::string OneField(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Six bits make one character, highest bits first, with no '=' padding. The single byte 0xFF gives
// 63, '_', then its last two bits shifted up to 48, 'w'. Bits already used are left to drift up in
// the accumulator, where the mask hides them.
std::string Base64Url(const uint8_t* bytes, size_t count) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    uint32_t bits = 0;
    int held = 0;
    for (size_t i = 0; i < count; ++i) {
        bits = (bits << 8) | bytes[i];
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kAlphabet[(bits >> held) & 63];
        }
    }
    // 32 bytes are 256 bits: 42 full characters with 4 bits over, which become the high bits of a
    // 43rd.
    if (held > 0) text += kAlphabet[(bits << (6 - held)) & 63];
    return text;
}

}  // namespace

BoardsPostQueue::BoardsPostQueue(fs::path dataFolder)
    : data_(std::move(dataFolder)), folder_(data_ / kFolderName) {}

bool BoardsPostQueue::Add(const std::string& board, int64_t claimed, const std::string& replay,
                          std::string& error) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = "cannot make " + folder_.string() + ": " + ec.message();
        return false;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // Zero-padded, so that the names sort as the posts were made.
    char name[64];
    // The counter separates posts made within one millisecond. At 1700000000000 ms the first post
    // of a run is "001700000000000-0000.post".
    std::snprintf(name, sizeof name, "%015lld-%04d.post", static_cast<long long>(ms),
                  added_++ % 10000);
    // The board must hold no space, because Load splits the header at the first one: "a b 5" would
    // leave "b 5" as the score and fail. The replay follows untouched and may have line breaks of
    // its own.
    const std::string text =
        std::string(kPostHeader) + OneField(board) + " " + std::to_string(claimed) + "\n" + replay;
    return WriteWhole(folder_ / name, text, error);
}

// A folder that does not exist yet gives an empty list. Damaged files are reported but left on
// disk, and files without the ".post" extension are passed over in silence.
std::vector<QueuedPost> BoardsPostQueue::Load(std::vector<std::string>* damaged) const {
    std::vector<QueuedPost> posts;
    std::error_code ec;
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder_, ec))
        if (entry.path().extension() == ".post") names.push_back(entry.path());
    // A directory is listed in no particular order; sorting the padded names puts the oldest
    // first.
    std::sort(names.begin(), names.end());
    for (const fs::path& path : names) {
        const std::optional<std::string> text = ReadSmallFile(path, kMaxPostBytes);
        // An unreadable file counts as one without a line end, so the test below stops before it
        // touches the empty optional.
        const size_t lineEnd = text ? text->find('\n') : std::string::npos;
        std::optional<QueuedPost> post;
        if (lineEnd != std::string::npos && text->rfind(kPostHeader, 0) == 0) {
            // For "snaptongue-post 1 timer 5230" this leaves "timer 5230", split into the board
            // and 5230. The length cannot wrap below zero: the prefix has no line break, so
            // lineEnd lies at or after its end.
            const std::string_view header =
                std::string_view(*text).substr(kPostHeader.size(), lineEnd - kPostHeader.size());
            const size_t space = header.find(' ');
            const auto claimed =
                space == std::string_view::npos ? std::nullopt : Number(header.substr(space + 1));
            if (claimed)
                post = QueuedPost{path.filename().string(), std::string(header.substr(0, space)),
                                  *claimed, text->substr(lineEnd + 1)};
        }
        if (post)
            posts.push_back(std::move(*post));
        else if (damaged)
            damaged->push_back(path.filename().string());
    }
    return posts;
}

// The error code takes the place of an exception; a file that is already gone is no error.
void BoardsPostQueue::Remove(const QueuedPost& post) {
    std::error_code ec;
    fs::remove(folder_ / post.file, ec);
}

std::vector<SentGame> BoardsPostQueue::LoadGames() const {
    std::vector<SentGame> games;
    const std::optional<std::string> text =
        ReadSmallFile(data_ / kGamesFileName, kMaxGamesFileBytes);
    if (!text) return games;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line) && games.size() < kGamesKept) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
        // Four fields are enough, because getline yields no empty last field: a line saved with an
        // empty reason ends in a tab and comes back as four. A line that is short or has a bad
        // number is skipped and the rest still load.
        if (fields.size() < 4) continue;
        const auto game = Number(fields[0]);
        const auto score = Number(fields[3]);
        if (!game || !score) continue;
        games.push_back({*game, fields[1], fields[2], *score, fields.size() > 4 ? fields[4] : ""});
    }
    return games;
}

bool BoardsPostQueue::SaveGames(const std::vector<SentGame>& games, std::string& error) {
    std::string text;
    // The list comes newest first, so the cap cuts the oldest, and LoadGames returns the same
    // order.
    for (size_t i = 0; i < games.size() && i < kGamesKept; ++i) {
        const SentGame& g = games[i];
        text += std::to_string(g.game) + "\t" + OneField(g.board) + "\t" + OneField(g.status) +
                "\t" + std::to_string(g.score) + "\t" + OneField(g.reason) + "\n";
    }
    return WriteWhole(data_ / kGamesFileName, text, error);
}

std::string BoardsPostQueue::Token(std::string& error) {
    const fs::path path = data_ / kTokenFileName;
    if (std::optional<std::string> token = ReadSmallFile(path, 256)) {
        while (!token->empty() && (token->back() == '\n' || token->back() == '\r'))
            token->pop_back();
        // A shorter text is not taken for a token and is replaced by a new one below. The trimming
        // undoes the line end this method writes after the token.
        if (token->size() >= 32) return *token;
    }
    std::random_device device;
    uint8_t bytes[kTokenBytes];
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(device());
    const std::string token = Base64Url(bytes, kTokenBytes);
    // A token that could not be kept is not handed out, since the next start would make a
    // different one. The empty result makes the service leave the boards off.
    if (!WriteWhole(path, token + "\n", error)) return "";
    // A secret: for the player's eyes only.
    chmod(path.c_str(), S_IRUSR | S_IWUSR);
    return token;
}

}  // namespace snaptongue
