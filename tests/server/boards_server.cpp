/*
 * Runs the boards server and, where asked, a PostgreSQL cluster as child processes of the test,
 * each with its files in a temporary folder. Programs are started through Spawn and reaped through
 * Wait. A constructor that fails at a setup step leaves a text in failure_ and returns, so a test
 * has to check Running() before it uses the object. The destructors stop the processes and remove
 * the folders, so a folder or cluster has to be declared before the server that uses it and so
 * outlive it.
 */
#include "tests/server/boards_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <thread>

namespace boardstest {
namespace fs = std::filesystem;

namespace {

// The parent gets the child's pid at once, or -1 if fork fails. A child whose exec fails leaves
// with 127 through _exit, so it does not run the test's own exit handlers or flush its buffers a
// second time.
pid_t Spawn(const std::vector<std::string>& command, int stdoutFd) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Gives the exit code, or -1 both when waitpid fails and when a signal ended the child, so 0 means
// a normal, successful exit.
int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binding to port 0 lets the kernel choose, and getsockname reads the choice back. The socket is
// closed before the return, so another process may take the port before the caller does. Gives 0
// on failure.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "snaptongue-boards-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place. If it fails, path_ stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

BoardsServer::BoardsServer(const std::string& database, const std::vector<std::string>& extraArgs,
                           int port) {
    std::vector<std::string> command = {SNAPTONGUE_BOARDS_BIN, "--listen",
                                        "127.0.0.1:" + std::to_string(port), "--database",
                                        database};
    command.insert(command.end(), extraArgs.begin(), extraArgs.end());
    int fds[2];
    if (pipe(fds) != 0) {
        failure_ = "no pipe";
        return;
    }
    pid_ = Spawn(command, fds[1]);
    // The parent must drop its copy of the write end, or fgets would wait forever for a server
    // that died without printing a line.
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    char line[256];
    const std::regex listening(R"(listening on 127\.0\.0\.1:(\d+))");
    if (out && fgets(line, sizeof line, out)) {
        std::cmatch match;
        if (std::regex_search(line, match, listening)) port_ = std::stoi(match[1]);
    }
    if (out) fclose(out);
    if (port_ == 0) failure_ = "the server did not start with " + database;
}

BoardsServer::~BoardsServer() {
    // The guard matters, since kill with -1 would signal every process the user may signal.
    // Waiting afterwards means the server has let go of its database before the folder under it is
    // removed.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        Wait(pid_);
    }
}

void BoardsServer::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    Wait(pid_);
    // Forgetting the pid keeps the destructor from signalling a process that is already reaped,
    // and port 0 makes Running() false.
    pid_ = -1;
    port_ = 0;
}

httplib::Client BoardsServer::Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(20);
    return client;
}

std::optional<fs::path> PostgresCluster::FindBinaries() {
    std::error_code ec;
    // A missing folder sets ec and gives an empty loop instead of an exception. With several
    // versions installed, the first one listed that has initdb is taken, in no set order.
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec)) {
        if (fs::exists(entry.path() / "bin" / "initdb")) return entry.path() / "bin";
    }
    return std::nullopt;
}

int PostgresCluster::Run(const std::vector<std::string>& command) {
    std::vector<std::string> full;
    // PostgreSQL refuses to run as root.
    if (geteuid() == 0) full = {"runuser", "-u", "nobody", "--"};
    full.insert(full.end(), command.begin(), command.end());
    const int quiet = open("/dev/null", O_WRONLY);
    const int status = Wait(Spawn(full, quiet));
    close(quiet);
    return status;
}

PostgresCluster::PostgresCluster(fs::path binaries) : binaries_(std::move(binaries)) {
    std::string pattern = (fs::temp_directory_path() / "snaptongue-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        failure_ = "no temporary folder";
        return;
    }
    folder_ = pattern;
    if (geteuid() == 0) {
        // As root the commands run as nobody, who must own the folder to create the data in it.
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(folder_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
            failure_ = "cannot give the folder to the user nobody";
            return;
        }
    }
    // Changes the test process itself, so programs spawned later inherit it too.
    setenv("LC_ALL", "C", 1);
    const std::string data = (folder_ / "data").string();
    if (Run({(binaries_ / "initdb").string(), "-D", data, "-U", "boards", "-A", "trust",
             "--no-sync", "-E", "UTF8", "--locale=C"}) != 0) {
        failure_ = "initdb failed";
        return;
    }
    // FreePort's port can be taken before the server binds it, so each of up to three attempts
    // asks for a new one.
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
        port_ = FreePort();
        // The socket goes into the cluster's own folder, away from any installed server's, and
        // fsync is off because the data is thrown away.
        const std::string options = "-p " + std::to_string(port_) + " -k " + folder_.string() +
                                    " -c listen_addresses=127.0.0.1 -c fsync=off";
        running_ = Run({(binaries_ / "pg_ctl").string(), "-D", data, "-l",
                        (folder_ / "log").string(), "-w", "-o", options, "start"}) == 0;
    }
    if (!running_)
        failure_ = "pg_ctl could not start the server (see " + folder_.string() + "/log)";
}

PostgresCluster::~PostgresCluster() {
    // An immediate stop skips the orderly shutdown, which is enough for data that is deleted next.
    if (running_)
        Run({(binaries_ / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-m", "immediate",
             "stop"});
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

// The counter keeps names apart within a cluster: boards1, then boards2. The address carries no
// password because initdb was given "trust".
std::string PostgresCluster::NewDatabase() {
    const std::string name = "boards" + std::to_string(++databases_);
    Run({(binaries_ / "createdb").string(), "-h", "127.0.0.1", "-p", std::to_string(port_), "-U",
         "boards", name});
    return "postgresql://boards@127.0.0.1:" + std::to_string(port_) + "/" + name;
}

}  // namespace boardstest
