#pragma once
// A real snaptongue-boards process for the tests, on a free port of 127.0.0.1, over a SQLite
// file or a PostgreSQL server started for the test in a temporary folder.

#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace boardstest {

class BoardsServer {
  public:
    // Waits for the server's "listening" line; `failure` says why there is none.
    // Port 0: any free one.
    BoardsServer(const std::string& database, const std::vector<std::string>& extraArgs = {},
                 int port = 0);
    ~BoardsServer();
    BoardsServer(const BoardsServer&) = delete;
    BoardsServer& operator=(const BoardsServer&) = delete;

    bool Running() const { return port_ > 0; }
    const std::string& failure() const { return failure_; }
    int port() const { return port_; }
    httplib::Client Client() const;
    // SIGKILL, as a crash would.
    void Kill();

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string failure_;
};

// A PostgreSQL cluster of its own (initdb in a temporary folder, run as an unprivileged user
// when the tests run as root). Empty when Debian's postgresql package is not installed.
class PostgresCluster {
  public:
    static std::optional<std::filesystem::path> FindBinaries();
    explicit PostgresCluster(std::filesystem::path binaries);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool Running() const { return running_; }
    const std::string& failure() const { return failure_; }
    // A fresh database for one test.
    std::string NewDatabase();

  private:
    int Run(const std::vector<std::string>& command);

    std::filesystem::path binaries_;
    std::filesystem::path folder_;
    int port_ = 0;
    bool running_ = false;
    int databases_ = 0;
    std::string failure_;
};

// A fresh temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace boardstest
