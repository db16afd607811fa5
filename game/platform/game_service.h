#pragma once
// The platform's game service (sign-in and leaderboards) as the game uses it. Answers come
// later, through callbacks on the main thread. The local service stands in where no
// platform service exists: the local player needs no account (signed in once the service is
// active), and every score report is appended as one JSON line to "leaderboard_posts.jsonl"
// in the data folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Log;
}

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
    // Delivers the answers that have come in (called once per frame by the game).
    virtual void DeliverAnswers() = 0;
};

struct ScorePost {
    std::string leaderboardId;
    int64_t value = 0;
    bool operator==(const ScorePost&) const = default;
};

class LocalGameService final : public GameService {
  public:
    static constexpr const char* kFileName = "leaderboard_posts.jsonl";

    // log may be null.
    LocalGameService(std::filesystem::path dataFolder, engine::Log* log);

    void Activate() override;
    void Authenticate(Answer answer) override;
    bool IsAuthenticated() const override { return active_; }
    void ReportScore(int64_t value, const std::string& leaderboardId, Answer answer) override;
    void ShowLeaderboardUI() override;
    void DeliverAnswers() override;

    const std::vector<ScorePost>& Posts() const { return posts_; }
    int AuthenticationRequests() const { return authenticationRequests_; }

  private:
    bool AppendPost(const ScorePost& post);

    std::filesystem::path file_;
    engine::Log* log_;
    bool active_ = false;
    int authenticationRequests_ = 0;
    std::vector<ScorePost> posts_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace snaptongue
