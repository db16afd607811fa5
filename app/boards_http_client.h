#pragma once
// The online boards over HTTP(S) (cpp-httplib) for the desktop: requests run one after another
// on a thread of their own, so the frame loop never waits on the network; their answers wait
// until the game polls.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "game/services/boards_client.h"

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
    // Shared with the thread, which may outlive the client by the request it is in: quitting
    // the game never waits on the network.
    struct Line {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::pair<Work, Done>> work;
        std::deque<std::pair<BoardsAnswer, Done>> answered;
        bool stopping = false;
    };
    void Queue(Work work, Done done);
    static void Run(std::shared_ptr<Line> line);

    std::string url_;
    std::shared_ptr<Line> line_;
};

}  // namespace snaptongue::app
