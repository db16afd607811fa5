/*
 * Turns each event into one line of JSON and keeps it on the device. Analytics logs the event and
 * hands it to its service; LocalAnalytics, the default one, adds it to a list in memory and
 * appends it to a file.
 */
#include "game/services/analytics.h"

#include <cmath>
#include <cstdio>

#include "engine/core/data_file.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/services/json_text.h"

namespace snaptongue {

namespace {

std::string ValueJson(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return JsonQuoted(s); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const {
            // JSON has no NaN or infinities.
            if (!std::isfinite(d)) return "null";
            // The longest result, such as -1.7976931348623157e+308, has 24 characters, so 32 bytes
            // hold it; 17 digits let a double be read back exactly.
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", d);
            return text;
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace

// An event "win" with level 3 becomes {"event":"win","values":{"level":3}}; with no values the
// inner braces stay empty.
std::string AnalyticsEventJson(const std::string& name, const AnalyticsValues& values) {
    std::string out = "{\"event\":" + JsonQuoted(name) + ",\"values\":{";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) out += ',';
        first = false;
        out += JsonQuoted(key) + ':' + ValueJson(value);
    }
    return out + "}}";
}

LocalAnalytics::LocalAnalytics(std::filesystem::path dataFolder, engine::Log* log)
    : file_(std::move(dataFolder) / kFileName), log_(log) {}

void LocalAnalytics::CustomEvent(const std::string& name, const AnalyticsValues& values) {
    events_.push_back({name, values});
    // Analytics never stands in the player's way: a failed write is only logged.
    std::string error;
    // Rotation comes before the append, and its failure does not stop the append. Both calls stand
    // left of the && so they run even when there is no log.
    if (!engine::RotateWhenFull(file_, kMaxFileBytes, error) && log_)
        log_->Warning("Analytics file not rotated: " + error);
    if (!engine::AppendLine(file_, AnalyticsEventJson(name, values), false, error) && log_)
        log_->Warning("Analytics event not written: " + error);
}

void Analytics::Awake() {
    // A service set before Awake is kept.
    if (!service) service = std::make_shared<LocalAnalytics>(engine().dataPath(), &log());
}

void Analytics::CustomEvent(const std::string& name, const AnalyticsValues& values) {
    log().Info("Analytics event: " + AnalyticsEventJson(name, values));
    if (service) service->CustomEvent(name, values);
}

}  // namespace snaptongue
