#pragma once
// The usage-analytics service: named events with a dictionary of values. The game reaches it
// through the scene's `Analytics` component; the service behind it is replaceable (tests, a
// real backend later). The local service appends each event as one JSON line to
// "analytics.jsonl" in the data folder and keeps the events in memory; a full file becomes
// "analytics.jsonl.1" (the one before goes), so the two hold the latest events within a bound.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Log;
}

namespace snaptongue {

// int64_t rather than int so that a plain int argument converts without ambiguity.
using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsValues values;
    bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void CustomEvent(const std::string& name, const AnalyticsValues& values) = 0;
};

class LocalAnalytics final : public AnalyticsService {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // Some thousand events, about seventy hours of play.
    static constexpr uint64_t kMaxFileBytes = 256 * 1024;

    // log may be null; a failed write is logged there and the event is still kept in memory.
    LocalAnalytics(std::filesystem::path dataFolder, engine::Log* log);

    void CustomEvent(const std::string& name, const AnalyticsValues& values) override;

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
    engine::Log* log_;
    std::vector<AnalyticsEvent> events_;
};

// One JSON object per event: {"event":"Campaign Win","values":{"Current Level":3,...}}.
std::string AnalyticsEventJson(const std::string& name, const AnalyticsValues& values);

// The scene's access point. Usage:
//   analytics->CustomEvent("Campaign Win", {{"Current Level", level}, {"Stars Won", stars}});
class Analytics : public engine::Component {
  public:
    // Set by authoring or a test; left empty, Awake puts a LocalAnalytics in the data folder.
    std::shared_ptr<AnalyticsService> service;

    void Awake() override;
    void CustomEvent(const std::string& name, const AnalyticsValues& values);

    // The local service when that is the one in use (tests read its events), else null.
    LocalAnalytics* Local() const { return dynamic_cast<LocalAnalytics*>(service.get()); }
};

}  // namespace snaptongue
