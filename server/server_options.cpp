/*
 * Turns the command line into ServerOptions, or names the first argument it cannot accept. A table
 * maps each option that takes a value to a setter, which writes into the local options and returns
 * false to refuse. The loop walks the arguments once from left to right, so a repeated option
 * keeps its last value and one not given keeps its default.
 */
#include "server/server_options.h"

#include <charconv>
#include <functional>
#include <map>

namespace snaptongue::boards {
namespace {

// Both bounds are inclusive. The whole text must be used, so "80x" and an empty text fail, and
// `out` is written only on success.
template <class Number>
bool ParseNumber(const std::string& text, Number min, Number max, Number& out) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return false;
    out = value;
    return true;
}

bool ParseListen(const std::string& text, ServerOptions& options) {
    // The last colon splits host from port, so "[::1]:8080" gives the host "::1" and port 8080. An
    // empty host is refused.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    // The host is set before the port is checked; a bad port does no harm, as the caller then
    // drops all the options.
    options.host = text.substr(0, colon);
    if (options.host.size() > 2 && options.host.front() == '[' && options.host.back() == ']')
        options.host = options.host.substr(1, options.host.size() - 2);
    return ParseNumber(text.substr(colon + 1), 0, 65535, options.port);
}

}  // namespace

std::optional<ServerOptions> ParseServerOptions(std::span<const std::string> args,
                                                std::string& error) {
    ServerOptions options;
    using Setter = std::function<bool(const std::string&)>;
    // The setters hold `options` by reference, so the table must not outlive this call.
    const std::map<std::string, Setter> valued = {
        {"--listen", [&](const std::string& v) { return ParseListen(v, options); }},
        {"--database",
         [&](const std::string& v) {
             options.database = v;
             return !v.empty();
         }},
        {"--origin",
         [&](const std::string& v) {
             options.origin = v;
             return !v.empty();
         }},
        {"--threads",
         [&](const std::string& v) { return ParseNumber(v, 1, 1024, options.threads); }},
        {"--checkers",
         [&](const std::string& v) { return ParseNumber(v, 1, 256, options.verifier.workers); }},
        {"--queue",
         [&](const std::string& v) {
             // The type is named because the bounds are int literals and the target is size_t,
             // which would leave Number ambiguous.
             return ParseNumber<size_t>(v, 1, 100000, options.verifier.queueLimit);
         }},
        {"--max-replay-bytes",
         [&](const std::string& v) {
             // The upper bound, 64 << 20, is 67108864 bytes (64 MiB).
             return ParseNumber<size_t>(v, 1024, 64 << 20, options.maxReplayBytes);
         }},
        {"--frame-limit",
         [&](const std::string& v) {
             return ParseNumber<int64_t>(v, 1, app::Replay::kMaxFrames,
                                         options.verifier.frameLimit);
         }},
        {"--seconds-limit",
         [&](const std::string& v) {
             return ParseNumber(v, 0.1, 3600.0, options.verifier.secondsLimit);
         }},
        {"--posts-per-minute",
         [&](const std::string& v) { return ParseNumber(v, 0.0, 1e6, options.postsPerMinute); }},
        {"--post-burst",
         [&](const std::string& v) { return ParseNumber(v, 1.0, 1e6, options.postBurst); }},
        {"--requests-per-minute",
         [&](const std::string& v) { return ParseNumber(v, 0.0, 1e7, options.requestsPerMinute); }},
        {"--request-burst",
         [&](const std::string& v) { return ParseNumber(v, 1.0, 1e7, options.requestBurst); }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Handled before the lookup because it takes no value.
        if (arg == "--behind-proxy") {
            options.behindProxy = true;
            continue;
        }
        const auto setter = valued.find(arg);
        if (setter == valued.end()) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
        // Must come before the setter call, which reads the next argument.
        if (i + 1 == args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The increment steps over the value, so args[i] is then the value while `arg` still names
        // the option: "--threads 0" reports "bad value '0' for --threads". The value is taken even
        // if it looks like an option.
        if (!setter->second(args[++i])) {
            error = "bad value '" + args[i] + "' for " + arg;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace snaptongue::boards
