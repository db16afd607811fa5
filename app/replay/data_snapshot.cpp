/*
 * Reads the save and the preferences from a data folder into named byte blocks for a replay to
 * carry. The save is decoded here just to judge it: when it is missing or does not decode, its
 * backup is read as well. A missing file is skipped, while any other failed read turns the whole
 * snapshot into an error.
 */
#include "app/replay/data_snapshot.h"

#include "engine/core/data_file.h"
#include "engine/core/prefs.h"
#include "game/save/save_codec.h"
#include "game/save/save_store.h"

namespace snaptongue::app {

std::optional<std::vector<DataFile>> SnapshotDataFolder(const std::filesystem::path& folder,
                                                        std::string& error) {
    auto read = [&](const std::string& name) -> std::optional<DataFile> {
        const engine::FileRead file =
            engine::ReadFileCapped(folder / name, kMaxSaveFileBytes * 16, "a data file");
        if (file.status == engine::FileRead::Status::Missing) return std::nullopt;
        if (!file.Ok()) {
            if (error.empty()) error = "cannot record the data folder: " + file.error;
            return std::nullopt;
        }
        return DataFile{name, file.bytes};
    };
    std::vector<DataFile> files;
    const std::optional<DataFile> save = read(SaveStore::kFileName);
    DecodedSave decoded;
    SaveDecodeError decodeError;
    const bool good = save && DecodeSaveData({reinterpret_cast<const uint8_t*>(save->bytes.data()),
                                              save->bytes.size()},
                                             decoded, decodeError);
    if (save) files.push_back(*save);
    if (!good) {
        if (auto backup = read(std::string(SaveStore::kFileName) + ".bak"))
            files.push_back(*backup);
    }
    if (auto prefs = read(engine::Prefs::kFileName)) files.push_back(*prefs);
    // `read` answers empty both for a missing file and for a failed one, so `error` tells them
    // apart; it must come in empty, or the snapshot fails.
    if (!error.empty()) return std::nullopt;
    return files;
}

}  // namespace snaptongue::app
