/*
 * Checks the event text, the scene component and the file writer one after another. The first test
 * compares serialised events with exact JSON. The second goes through a scene, so that an event
 * passes from the component to both the data folder's file and the list in memory. The last two
 * drive LocalAnalytics without a scene, to see the file rotate and to see what remains when
 * nothing can be written.
 */
#include "game/services/analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "game/services/json_text.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Analytics, EventsAreJsonWithTheirValuesOfEveryKind) {
    EXPECT_EQ(
        AnalyticsEventJson("Campaign Win",
                           {{"Current Level", 3}, {"Stars Won", 2}, {"Tongues Remaining", 4}}),
        R"({"event":"Campaign Win","values":{"Current Level":3,"Stars Won":2,"Tongues Remaining":4}})");
    EXPECT_EQ(AnalyticsEventJson("Mixed", {{"name", "a \"b\"\n"}, {"on", true}, {"ratio", 0.5}}),
              R"({"event":"Mixed","values":{"name":"a \"b\"\n","on":true,"ratio":0.5}})");
    // 1.0 / 0.0 is infinity, for which JSON has no number, so null stands in and the line stays
    // valid JSON.
    EXPECT_EQ(AnalyticsEventJson("Odd", {{"x", 1.0 / 0.0}}),
              R"({"event":"Odd","values":{"x":null}})");
    // Control characters, a NUL among them, come out escaped.
    EXPECT_EQ(JsonQuoted(std::string("tab\there\x01", 10)), "\"tab\\there\\u0001\\u0000\"");
}

TEST(Analytics, TheSceneComponentWritesOneLinePerEventToTheDataFolder) {
    Analytics* analytics = nullptr;
    auto game = OneScene([&](engine::Scene& s) {
        analytics = &s.CreateEntity("Analytics").AddComponent<Analytics>();
    });
    analytics->CustomEvent("Campaign Lose", {{"Current Level", 1}, {"Bugs Remaining", 2}});
    analytics->CustomEvent("Timer Game", {{"Current Level", 0}, {"Bugs Killed", 12}});
    // Keys come out in sorted order, not in the order of the call: "Bugs Remaining" precedes
    // "Current Level" although it was passed second.
    EXPECT_EQ(
        ReadFile(game->dataDir() / LocalAnalytics::kFileName),
        "{\"event\":\"Campaign Lose\",\"values\":{\"Bugs Remaining\":2,\"Current Level\":1}}\n"
        "{\"event\":\"Timer Game\",\"values\":{\"Bugs Killed\":12,\"Current Level\":0}}\n");
    ASSERT_NE(analytics->Local(), nullptr);
    ASSERT_EQ(analytics->Local()->Events().size(), 2u);
    EXPECT_EQ(analytics->Local()->Events()[1],
              (AnalyticsEvent{"Timer Game", {{"Current Level", 0}, {"Bugs Killed", 12}}}));
}

// A full file becomes the older one (the one before goes): the two stay within their bound and
// hold the latest events, the last one written among them.
TEST(Analytics, TheFileIsRotatedWhenFull) {
    // The process id in the name keeps test programs that run at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("snaptongue-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / LocalAnalytics::kFileName;
    engine::Log log(false);
    LocalAnalytics local(folder, &log);
    for (int i = 0; i < 10000; ++i) {
        local.CustomEvent("Timer Game", {{"Bugs Killed", i}});
        // The 100 bytes leave room for the line that crosses the bound. The longest here, with a
        // four-digit count, takes 53 bytes with its newline.
        ASSERT_LE(std::filesystem::file_size(file), LocalAnalytics::kMaxFileBytes + 100);
    }
    const std::string newest = ReadFile(file);
    EXPECT_NE(newest.find("\"Bugs Killed\":9999}"), std::string::npos);
    // This overload of file_size throws for a missing file, so the line also proves that a
    // rotation took place.
    EXPECT_LE(std::filesystem::file_size(file.string() + ".1"),
              LocalAnalytics::kMaxFileBytes + 100);
    EXPECT_TRUE(log.Entries().empty());
    std::filesystem::remove_all(folder);
}

TEST(Analytics, AnUnwritableFolderKeepsTheEventAndWarns) {
    engine::Log log(false);
    LocalAnalytics local("/nonexistent/folder", &log);
    local.CustomEvent("Ad Watched", {{"Rewarded Item", 1}});
    // The failed write costs only the file's copy: the event is still listed in memory, and the
    // log gets a single warning.
    EXPECT_EQ(local.Events().size(), 1u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
}

}  // namespace
}  // namespace snaptongue::testing
