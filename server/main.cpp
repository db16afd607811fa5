// snaptongue-boards: the online leaderboards, which rank a game only once they have played its
// replay to the score it claims. See docs/boards-api.md and the README.

#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "server/boards_api.h"
#include "server/played_game.h"

namespace {

httplib::Server* runningServer = nullptr;

void StopOnSignal(int) {
    if (runningServer) runningServer->stop();
}

std::filesystem::path OwnProgram(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::absolute(argv0) : self;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace snaptongue::boards;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--check-replay") {
        int64_t frames = 0;
        std::from_chars(args[1].data(), args[1].data() + args[1].size(), frames);
        return RunChecker(frames);
    }
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << kBoardsUsage;
        return 0;
    }
    std::string error;
    std::optional<ServerOptions> options = ParseServerOptions(args, error);
    if (!options) {
        std::cerr << "snaptongue-boards: " << error << "\n" << kBoardsUsage;
        return 2;
    }
    options->verifier.checker = OwnProgram(argv[0]);
    // A checker or a client that goes away mid-answer must not end the server.
    signal(SIGPIPE, SIG_IGN);
    try {
        const std::unique_ptr<BoardStore> store = OpenStore(options->database);
        Verifier verifier(*store, options->verifier);
        BoardsApi api(*options, *store, verifier);
        httplib::Server server;
        api.Install(server);
        // Port 0: any free port, said on the first line (the tests start servers so).
        const int port =
            options->port == 0
                ? server.bind_to_any_port(options->host)
                : (server.bind_to_port(options->host, options->port) ? options->port : -1);
        if (port <= 0) {
            std::cerr << "snaptongue-boards: cannot listen on " << options->host << ":"
                      << options->port << "\n";
            return 1;
        }
        runningServer = &server;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        std::cout << "snaptongue-boards listening on " << options->host << ":" << port << std::endl;
        server.listen_after_bind();
        runningServer = nullptr;
    } catch (const StoreError& e) {
        std::cerr << "snaptongue-boards: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
