#pragma once
// The online boards over HTTP(S) (cpp-httplib) for the desktop: requests run one after another
// on a thread of their own, so the frame loop never waits on the network; their answers wait
// until the game polls.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "game/platform/boards_client.h"

namespace snaptongue::app {

class HttpBoardsClient final : public BoardsClient {
  public:
    // `url`: "http://host:port" or "https://host" (services.cfg's boards.url).
    explicit HttpBoardsClient(std::string url);
    ~HttpBoardsClient() override;

    void Register(const std::string& token, Done done) override;
    void PostGame(const std::string& token, const std::string& replay,
                  std::optional<int64_t> claimed, Done done) override;
    void AskGame(int64_t game, Done done) override;
    void AskBoard(const std::string& board, const std::string& player, Done done) override;
    void Poll() override;

  private:
    using Work = std::function<BoardsAnswer()>;
    void Queue(Work work, Done done);
    void Run();

    std::string url_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<Work, Done>> work_;
    std::deque<std::pair<BoardsAnswer, Done>> answered_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace snaptongue::app
