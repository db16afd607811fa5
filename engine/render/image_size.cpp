/*
 * Works out a picture's size from the start of its file. ReadImageSize reads at most kHeadBytes
 * and hands them to ImageSizeOf, which picks the PNG or the SVG parser by content, not by file
 * extension. The SVG helpers pass around views into that one buffer, so it must outlive the
 * parsing. A failure is an empty result, with the reason put in `error` by the function that gives
 * up.
 */
#include "engine/render/image_size.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace engine {

namespace {

// An SVG declares its root tag within its first few hundred bytes; this much is read.
constexpr size_t kHeadBytes = 4096;
// None of the eight bytes is zero, so the conversion from a literal keeps them all.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// A PNG's IHDR: the signature, the chunk's length and type, then width and height.
constexpr size_t kPngSizeEnd = 24;

uint32_t BigEndian32(std::string_view bytes) {
    uint32_t value = 0;
    // The most significant byte comes first: 00 00 01 40 gives 320. Without the cast, a byte from
    // 0x80 up would be sign-extended where char is signed and would overwrite the higher bits.
    for (char c : bytes.substr(0, 4)) value = (value << 8) | static_cast<unsigned char>(c);
    return value;
}

std::optional<ImageSize> PngSize(std::string_view head, std::string& error) {
    // The length is tested first because substr throws when it starts past the end; it also covers
    // the reads at 16 and 20.
    if (head.size() < kPngSizeEnd || head.substr(12, 4) != "IHDR") {
        error = "a PNG without its header chunk";
        return std::nullopt;
    }
    const uint32_t w = BigEndian32(head.substr(16));
    const uint32_t h = BigEndian32(head.substr(20));
    // Tested while still unsigned, so the casts to int below cannot overflow. A side of exactly
    // 65536 passes.
    if (w == 0 || h == 0 || w > (1u << 16) || h > (1u << 16)) {
        error = "a PNG of " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

// The value of `name="..."` inside the tag, if any.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // Only a whole attribute name counts. Looking for "width", the match inside stroke-width="2"
    // follows a '-', so the search moves on.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                          tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t eq = at + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        // The bounds test also guarantees that the quote character after the '=' can be read.
        if (!wordStart || eq + 1 >= tag.size() || tag[eq] != '=') continue;
        const char quote = tag[eq + 1];
        if (quote != '"' && quote != '\'') continue;
        const size_t end = tag.find(quote, eq + 2);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(eq + 2, end - eq - 2);
    }
    return std::nullopt;
}

// A length in user units ("120", "120.5", "120px"); none for relative units ("100%", "5em").
std::optional<double> Length(std::string_view text) {
    double value = 0;
    // from_chars skips no leading space, so " 120" has no length. Whatever follows the number is
    // taken as the unit.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view unit(end, text.data() + text.size() - end);
    if (ec != std::errc() || value <= 0 || (!unit.empty() && unit != "px")) return std::nullopt;
    return value;
}

// The viewBox's width and height: its third and fourth numbers.
std::optional<ImageSize> ViewBoxSize(std::string_view box) {
    double numbers[4] = {};
    const char* p = box.data();
    const char* end = box.data() + box.size();
    // "0 0 24 16.5" ends up as 24 x 17. With fewer than four numbers from_chars fails at the end
    // of the text; text after the fourth is ignored.
    for (double& n : numbers) {
        while (p < end && (*p == ' ' || *p == ',')) ++p;
        const auto [next, ec] = std::from_chars(p, end, n);
        if (ec != std::errc()) return std::nullopt;
        p = next;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return ImageSize{static_cast<int>(std::ceil(numbers[2])),
                     static_cast<int>(std::ceil(numbers[3]))};
}

std::optional<ImageSize> SvgSize(std::string_view head, std::string& error) {
    const size_t open = head.find("<svg");
    // A missing tag makes close npos too, so one test covers both that and a tag whose '>' lies
    // beyond the bytes read.
    const size_t close = open == std::string_view::npos ? open : head.find('>', open);
    if (close == std::string_view::npos) {
        error = "no <svg> tag at its start";
        return std::nullopt;
    }
    const std::string_view tag = head.substr(open, close - open);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    const auto w = width ? Length(*width) : std::nullopt;
    const auto h = height ? Length(*height) : std::nullopt;
    // Rounded up, as the rasteriser does.
    if (w && h) return ImageSize{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
    // Reached when either length is unusable: width="100%" with height="50" takes both sides from
    // the viewBox, not just the width.
    if (const auto box = Attribute(tag, "viewBox")) {
        if (const auto size = ViewBoxSize(*box)) return size;
    }
    error = "an SVG without a width and height or a viewBox";
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ImageSizeOf(std::string_view head, std::string& error) {
    // The signature is tried first, so a PNG that happens to contain "<svg" is still read as a
    // PNG.
    if (head.starts_with(kPngSignature)) return PngSize(head, error);
    if (head.find("<svg") != std::string_view::npos) return SvgSize(head, error);
    error = "neither a PNG nor an SVG";
    return std::nullopt;
}

std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer sets the stream's fail state, which is no error here, so only
    // the byte count is used. A file that did not open gives zero bytes, like an empty one.
    head.resize(static_cast<size_t>(in.gcount()));
    if (head.empty()) {
        error = "cannot read it";
        return std::nullopt;
    }
    return ImageSizeOf(head, error);
}

}  // namespace engine
