/*
 * Plays posted replays in child processes and stores what they prove. A place is reserved, then
 * filled by Enqueue; a worker takes the job at the front, feeds its replay to a checker through
 * one pipe, reads the answer from another, has Judge turn it into a verdict and hands that to the
 * store. One mutex guards the queue, the reserved places and the stop flag, and it is not held
 * while a game plays. Destruction waits for games being played but leaves the queued ones.
 */
#include "server/verifier.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <iostream>

#include "game/play/daily_challenge.h"
#include "server/verdict.h"

namespace snaptongue::boards {
namespace {

using Clock = std::chrono::steady_clock;

// The checker's own output is one short line; anything longer is not an answer.
constexpr size_t kMaxAnswerBytes = 4096;
// What a checker may write to its disk (the replay's data files).
constexpr rlim_t kMaxCheckerFileBytes = 64 << 20;

struct Pipe {
    int read = -1;
    int write = -1;
    bool Open() {
        int fds[2];
        // Close-on-exec keeps these descriptors out of checkers that other workers start at the
        // same moment. A stray copy of a write end would hold back the end of file its reader
        // waits for.
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void Close() {
        if (read >= 0) close(read);
        if (write >= 0) close(write);
        read = write = -1;
    }
};

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

[[noreturn]] void ExecChecker(const VerifierOptions& options, const Pipe& in, const Pipe& out) {
    // Only async-signal-safe calls between fork and exec.
    dup2(in.read, STDIN_FILENO);
    // Copies made by dup2 do not close on exec, so the checker keeps its standard streams while
    // the pipe's original descriptors go.
    dup2(out.write, STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    // Processor seconds, enforced by the kernel even if the server is gone. The fraction is
    // dropped and two are added: a limit of 30 gives 32, so a checker busy on one thread meets the
    // wall-clock deadline first.
    const rlim_t cpu = static_cast<rlim_t>(options.secondsLimit) + 2;
    const rlimit cpuLimit{cpu, cpu};
    setrlimit(RLIMIT_CPU, &cpuLimit);
    const rlimit fileLimit{kMaxCheckerFileBytes, kMaxCheckerFileBytes};
    setrlimit(RLIMIT_FSIZE, &fileLimit);
    const std::string frames = std::to_string(options.frameLimit);
    const char* argv[] = {options.checker.c_str(), "--check-replay", frames.c_str(), nullptr};
    execv(argv[0], const_cast<char* const*>(argv));
    // Reached only when exec fails. The nonzero status tells the parent there is no game, and
    // _exit skips the exit handlers and buffers copied from the server.
    _exit(127);
}

}  // namespace

CheckOutcome RunCheckerProcess(const VerifierOptions& options, const std::string& replay) {
    Pipe in, out;
    if (!in.Open() || !out.Open()) {
        in.Close();
        return {std::nullopt, "the server could not start a checker"};
    }
    const pid_t pid = fork();
    if (pid == 0) ExecChecker(options, in, out);
    // The parent drops the child's ends. If it kept the answer's write end open, reading would
    // never come to an end of file.
    CloseFd(in.read);
    CloseFd(out.write);
    if (pid < 0) {
        in.Close();
        out.Close();
        return {std::nullopt, "the server could not start a checker"};
    }
    // A replay can be larger than the pipe has room for. Without blocking, write takes what fits
    // and the loop returns to the deadline and the answer.
    fcntl(in.write, F_SETFL, O_NONBLOCK);
    const auto deadline =
        Clock::now() + std::chrono::milliseconds(static_cast<int64_t>(options.secondsLimit * 1000));
    size_t sent = 0;
    std::string answer;
    bool timedOut = false;
    // Feed the replay and read the answer together, so that neither side waits on a full pipe.
    while (out.read >= 0) {
        // Worked out anew on each round, so partial reads, writes and interrupted polls cannot
        // stretch the total time.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd fds[2] = {{out.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
        // Once the replay is sent, only the answer is polled; the second entry's revents then stay
        // zero.
        const int ready = poll(fds, in.write >= 0 ? 2 : 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) break;
        if (in.write >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(in.write, replay.data() + sent, replay.size() - sent);
            if (n > 0) sent += static_cast<size_t>(n);
            // A failure other than a full pipe ends the sending as if all had gone, but the answer
            // is still read.
            if (n < 0 && errno != EAGAIN) sent = replay.size();
            // Closing is how the checker learns that the replay is complete. An empty replay gets
            // here on its first write of zero bytes.
            if (sent == replay.size()) CloseFd(in.write);
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[1024];
            const ssize_t n = read(out.read, buffer, sizeof buffer);
            if (n <= 0) break;
            answer.append(buffer, static_cast<size_t>(n));
            if (answer.size() > kMaxAnswerBytes) break;
        }
    }
    if (timedOut) kill(pid, SIGKILL);
    in.Close();
    out.Close();
    int status = 0;
    // The child is waited for on each path, so none stays behind as a zombie; a signal to the
    // server only restarts the wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut || (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU))
        return {std::nullopt, "the replay took too long to check"};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {std::nullopt, "the replay could not be played to its end"};
    std::optional<PlayedGame> game = ParsePlayedGameLine(answer);
    if (!game) return {std::nullopt, "the replay could not be played to its end"};
    return {game, ""};
}

Verifier::Verifier(BoardStore& store, VerifierOptions options)
    : store_(store), options_(std::move(options)) {
    // Games posted before a restart are played first.
    for (PendingGame& pending : store_.PendingGames())
        queue_.push_back({pending.game, pending.board, std::move(pending.replay), std::nullopt});
    // Threads start only after the queue is filled, which is why filling it needs no lock.
    for (int i = 0; i < options_.workers; ++i) workers_.emplace_back([this] { Work(); });
}

Verifier::~Verifier() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

bool Verifier::Reserve() {
    std::lock_guard lock(mutex_);
    // Promised places count like waiting games: with a limit of 256, 250 waiting and 6 reserved
    // leave no room. A game already taken by a worker no longer counts.
    if (queue_.size() + reserved_ >= options_.queueLimit) return false;
    ++reserved_;
    return true;
}

void Verifier::Release() {
    std::lock_guard lock(mutex_);
    // The count is unsigned: taking one from zero would wrap round and make the queue look full.
    if (reserved_ > 0) --reserved_;
}

void Verifier::Enqueue(VerifyJob job) {
    {
        std::lock_guard lock(mutex_);
        // The reservation becomes a queue entry under one lock, so no other thread can see the
        // place as free in between.
        if (reserved_ > 0) --reserved_;
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

size_t Verifier::Waiting() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Verifier::Work() {
    for (;;) {
        VerifyJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Checked before the queue, so a stop is not delayed by the games still waiting.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        Verify(job);
    }
}

void Verifier::Verify(const VerifyJob& job) {
    Verdict verdict{GameStatus::refused, "the replay could not be played to its end", "", 0, 0};
    // A game without a board is refused without starting a checker.
    if (!job.board.empty()) {
        const CheckOutcome outcome = RunCheckerProcess(options_, job.replay);
        // The day is read after the check, so a game played across midnight UTC is judged by the
        // new day.
        const int32_t today = UtcDayNumber(std::chrono::system_clock::now());
        verdict = outcome.game ? Judge(job.board, *outcome.game, job.claimed, today)
                               : Verdict{GameStatus::refused, outcome.failure, "", 0, 0};
    }
    try {
        store_.Decide(job.game, verdict);
    } catch (const StoreError& e) {
        // It stays pending and is played again at the next start.
        std::cerr << "snaptongue-boards: game " << job.game << " not decided: " << e.what() << "\n";
    }
}

}  // namespace snaptongue::boards
