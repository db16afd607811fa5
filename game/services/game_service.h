#pragma once
// The platform's game service (sign-in and leaderboards) as the game uses it. Answers come
// later, through callbacks on the main thread. The local service stands in where no
// platform service exists: the local player needs no account (known once the service is
// active, unless the settings say the player refuses to sign in), answers come a moment
// later, every score report is kept in "leaderboard_posts.jsonl" in the data folder
// (game/services/score_log.h), and its leaderboard screen is the LocalLeaderboardScreen
// component's, which reads that file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Clock;
class Log;
}  // namespace engine

namespace snaptongue {

class GameService {
  public:
    using Answer = std::function<void(bool success)>;

    virtual ~GameService() = default;
    // Configure the client with its defaults, enable its debug log, make it the social platform.
    virtual void Activate() = 0;
    virtual void Authenticate(Answer answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(int64_t value, const std::string& leaderboardId, Answer answer) = 0;
    virtual void ShowLeaderboardUI() = 0;
    // Delivers the answers that have come in (called once per frame by the game, with the
    // frame's seconds).
    virtual void DeliverAnswers(float seconds) = 0;
};

struct ScorePost {
    std::string leaderboardId;
    int64_t value = 0;
    bool operator==(const ScorePost&) const = default;
};

class LocalGameService final : public GameService {
  public:
    static constexpr const char* kFileName = "leaderboard_posts.jsonl";
    // How long the answers take, as a platform's would.
    static constexpr float kSignInSeconds = 0.5f;
    static constexpr float kReportSeconds = 0.2f;

    // log may be null; clock stamps the reports (the system clock when null).
    LocalGameService(std::filesystem::path dataFolder, engine::Log* log,
                     const engine::Clock* clock = nullptr, bool playerSignsIn = true);

    void Activate() override;
    void Authenticate(Answer answer) override;
    bool IsAuthenticated() const override { return active_ && playerSignsIn_; }
    void ReportScore(int64_t value, const std::string& leaderboardId, Answer answer) override;
    void ShowLeaderboardUI() override;
    void DeliverAnswers(float seconds) override;

    const std::filesystem::path& File() const { return file_; }
    // The screen was asked for since the last call.
    bool TakeScreenRequest();

    const std::vector<ScorePost>& Posts() const { return posts_; }
    int AuthenticationRequests() const { return authenticationRequests_; }

  private:
    struct Pending {
        float secondsLeft;
        std::function<void()> deliver;
    };
    void Later(float seconds, std::function<void()> deliver);

    std::filesystem::path file_;
    engine::Log* log_;
    const engine::Clock* clock_;
    bool playerSignsIn_;
    bool active_ = false;
    bool screenRequested_ = false;
    int authenticationRequests_ = 0;
    std::vector<ScorePost> posts_;
    std::vector<Pending> pending_;
};

}  // namespace snaptongue
