#pragma once
// What of the data folder a replay carries: the files that can change a game.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/replay_file.h"

namespace snaptongue::app {

// The files of the data folder that can change a game: the save, the preferences, and the
// save's backup when the save itself is not a good record (the backup then takes its place).
// The analytics and leaderboard logs only grow. A name that holds no regular file (a folder,
// a pipe, a link loop) cannot go into a replay: `error` says which, and nothing is returned.
std::optional<std::vector<DataFile>> SnapshotDataFolder(const std::filesystem::path& folder,
                                                        std::string& error);

}  // namespace snaptongue::app
