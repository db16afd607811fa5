// The load the boards' bench puts on a running snaptongue-boards:
//   boards_load post PORT FILE...   posts each replay as its own player (the token made from the
//                                   file's name) and waits until every game is decided; prints
//                                   the games proven per second
//   boards_load read PORT READERS SECONDS
//                                   READERS threads, each on its own connection, read the timer
//                                   board around one of the players for SECONDS; prints the
//                                   reads per second and their latency percentiles
// One JSON line of figures on standard output.

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "server/secrets.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The same file argument gives the same token on every run, so posting it again comes from the
// same player. The path as typed is hashed, so two spellings of one file make two players.
std::string TokenFor(const std::string& name) {
    return "bench-" + snaptongue::boards::Sha256Hex(name).substr(0, 40);
}

// Posts the files one after another on a single client, then asks for each accepted game until it
// is decided. Posts that fail go to standard error and are left out of the figures.
int Post(int port, const std::vector<std::string>& files) {
    std::vector<int64_t> games;
    std::vector<std::string> players;
    const auto start = Clock::now();
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30);
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string replay(std::istreambuf_iterator<char>(in), {});
        const httplib::Headers auth = {{"Authorization", "Bearer " + TokenFor(file)}};
        const auto answer = client.Post("/v1/games", auth, replay, "text/plain");
        // No answer has no status to read, so it is tested first. Both 200 and 202 count as
        // accepted.
        if (!answer || (answer->status != 202 && answer->status != 200)) {
            std::cerr << file << ": " << (answer ? answer->body : "no answer") << "\n";
            continue;
        }
        const json body = json::parse(answer->body);
        games.push_back(body["game"]);
        players.push_back(body["player"]);
    }
    const double postSeconds = Since(start);
    int proven = 0, refused = 0;
    for (int64_t game : games) {
        // Only "proven" or "refused" ends the wait; any other status, or no answer, is asked again
        // after 20 ms. Games are waited for in posting order, and one decided in the meantime is
        // counted at its first request.
        for (;;) {
            const auto answer = client.Get(("/v1/games/" + std::to_string(game)).c_str());
            const std::string status = answer ? json::parse(answer->body).value("status", "") : "";
            if (status == "proven") ++proven;
            if (status == "refused") ++refused;
            if (status == "proven" || status == "refused") break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Measured from before the first post, so the rate covers posting and proving together: 40
    // games proven in 8 seconds give 5 per second.
    const double seconds = Since(start);
    std::cout << json{{"posted", games.size()}, {"proven", proven},
                      {"refused", refused},     {"post_seconds", postSeconds},
                      {"seconds", seconds},     {"proven_per_second", proven / seconds}}
                     .dump()
              << std::endl;
    return 0;
}

int Read(int port, int readers, double seconds) {
    httplib::Client probe("127.0.0.1", port);
    const auto top = probe.Get("/v1/boards/timer?limit=100");
    std::vector<std::string> players;
    if (top)
        for (const json& row : json::parse(top->body)["top"]) players.push_back(row["player"]);
    // With no answer or an empty board, one id keeps the list filled, since the readers take a
    // remainder by its size.
    if (players.empty()) players.push_back("000000000000");
    // One list per reader, all made before the threads start, so each thread appends to its own
    // without a lock. The failure count is shared and therefore atomic.
    std::vector<std::vector<double>> latencies(static_cast<size_t>(readers));
    std::atomic<int> failures = 0;
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int r = 0; r < readers; ++r) {
        // r is captured by value because the loop goes on changing it; the rest is captured by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, r] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_read_timeout(10);
            // Readers share out the players in turn: with 5 players, reader 7 asks around index 2.
            const std::string path = "/v1/boards/timer?limit=10&around=" +
                                     players[static_cast<size_t>(r) % players.size()];
            // Checked between reads, so a last read may end after the limit; the rate below uses
            // the time really elapsed.
            while (Since(start) < seconds) {
                const auto before = Clock::now();
                const auto answer = client.Get(path.c_str());
                if (!answer || answer->status != 200) ++failures;
                // Failed reads are timed too and count among the reads.
                latencies[static_cast<size_t>(r)].push_back(Since(before));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    const double elapsed = Since(start);
    std::vector<double> all;
    for (const auto& list : latencies) all.insert(all.end(), list.begin(), list.end());
    std::sort(all.begin(), all.end());
    // Picks from the sorted list at q times its size, rounded down: of 150 reads, p50 is index 75
    // and p99 is index 148. The index is held to the last entry, and no reads give 0.
    const auto at = [&](double q) {
        return all.empty() ? 0.0
                           : all[std::min(all.size() - 1, static_cast<size_t>(q * all.size()))];
    };
    std::cout << json{{"readers", readers},          {"reads", all.size()},
                      {"failures", failures.load()}, {"reads_per_second", all.size() / elapsed},
                      {"p50_ms", at(0.50) * 1000},   {"p99_ms", at(0.99) * 1000}}
                     .dump()
              << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The size check comes first, so that skipping two arguments stays within the list.
    if (args.size() >= 2 && args[0] == "post")
        return Post(std::stoi(args[1]), {args.begin() + 2, args.end()});
    if (args.size() == 4 && args[0] == "read")
        return Read(std::stoi(args[1]), std::stoi(args[2]), std::stod(args[3]));
    std::cerr << "usage: boards_load post PORT FILE... | read PORT READERS SECONDS\n";
    return 2;
}
