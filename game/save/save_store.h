#pragma once
// The save file on disk: reading it, replacing it without ever leaving a half-written file,
// keeping one backup of the last good record, and setting damaged files aside. A save that is
// a symbolic link is read and replaced where it leads, so the link stays; a backup that is one
// is neither read, replaced nor moved.

#include <optional>
#include <string>
#include <vector>

#include "game/save/save_data.h"
#include "game/save/save_file_system.h"

namespace snaptongue {

class SaveStore {
  public:
    static constexpr const char* kFileName = "gamesave.sav";

    SaveStore(std::string folder, SaveFileSystem& files);

    const std::string& Path() const { return path_; }
    const std::string& BackupPath() const { return backupPath_; }

    enum class ReadStatus { Missing, Good, Damaged, Unreadable };
    struct ReadResult {
        ReadStatus status = ReadStatus::Unreadable;
        SaveData data;
        std::string problem;         // what is wrong, for the log and the player
        std::vector<uint8_t> bytes;  // Damaged: the file as it is, for salvage
    };
    // Reads and decodes the save file. Damaged: the bytes are not a save record.
    // Unreadable: the file could not be read at all (permissions, I/O error), or the name holds
    // something that is not a file (a folder, a device, a link loop).
    ReadResult Read();

    // Replaces the save file durably: a crash at any point leaves the old or the new record.
    bool Write(const SaveData& data, std::string& error);

    // The backup of the last good record, if there is a readable one.
    std::optional<SaveData> ReadBackup();
    // Refreshes the backup from the save file's current record.
    bool WriteBackup(const SaveData& data, std::string& error);

    // Moves the damaged save file out of the way under a name that says so; returns that name.
    std::optional<std::string> SetAside(std::string& error);
    // Keeps the backup under a name of its own (gamesave.sav.bak-N), so a new one can be made.
    std::optional<std::string> KeepBackupAside(std::string& error);

  private:
    // `path` (where its links lead, when they are followed) renamed to the first free
    // `path` + `mark` + N.
    std::optional<std::string> MoveAside(const std::string& path, const std::string& mark,
                                         Links links, std::string& error);

    std::string path_;
    std::string backupPath_;
    SaveFileSystem& files_;
};

}  // namespace snaptongue
