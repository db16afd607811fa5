#include "game/save/save_store.h"

#include "game/save/save_codec.h"

namespace snaptongue {

SaveStore::SaveStore(std::string folder, SaveFileSystem& files)
    : path_(std::move(folder) + "/" + kFileName), backupPath_(path_ + ".bak"), files_(files) {}

SaveStore::ReadResult SaveStore::Read() {
    using Kind = SaveFileSystem::Location::Kind;
    using Status = SaveFileSystem::ReadResult::Status;
    ReadResult result;
    const SaveFileSystem::Location at = files_.Locate(path_);
    if (at.kind == Kind::Missing) {
        result.status = ReadStatus::Missing;
        return result;
    }
    if (at.kind != Kind::Regular) {
        result.problem = at.problem;
        return result;
    }
    auto file = files_.Read(at.path, kMaxSaveFileBytes);
    if (file.status != Status::Ok) {
        // Too large to be a save means damaged; a failed read may pass, so the file is kept.
        result.status =
            file.status == Status::TooLarge ? ReadStatus::Damaged : ReadStatus::Unreadable;
        result.problem = file.error;
        return result;
    }
    DecodedSave decoded;
    SaveDecodeError decodeError;
    if (!DecodeSaveData(file.bytes, decoded, decodeError)) {
        result.status = ReadStatus::Damaged;
        result.problem = "not a valid save file, " + decodeError.Describe();
        result.bytes = std::move(file.bytes);
        return result;
    }
    result.status = ReadStatus::Good;
    result.data = decoded.data;
    return result;
}

bool SaveStore::Write(const SaveData& data, std::string& error) {
    return ReplaceFileDurably(files_, path_, EncodeSaveData(data), Links::Follow, error);
}

std::optional<SaveData> SaveStore::ReadBackup() {
    // The backup is the game's own file: one that is a link is no backup of this save.
    if (files_.Locate(backupPath_).path != backupPath_) return std::nullopt;
    auto file = files_.Read(backupPath_, kMaxSaveFileBytes);
    if (file.status != SaveFileSystem::ReadResult::Status::Ok) return std::nullopt;
    DecodedSave decoded;
    SaveDecodeError decodeError;
    if (!DecodeSaveData(file.bytes, decoded, decodeError)) return std::nullopt;
    return decoded.data;
}

bool SaveStore::WriteBackup(const SaveData& data, std::string& error) {
    return ReplaceFileDurably(files_, backupPath_, EncodeSaveData(data), Links::Refuse, error);
}

std::optional<std::string> SaveStore::SetAside(std::string& error) {
    return MoveAside(path_, ".damaged-", Links::Follow, error);
}

std::optional<std::string> SaveStore::KeepBackupAside(std::string& error) {
    return MoveAside(backupPath_, "-", Links::Refuse, error);
}

std::optional<std::string> SaveStore::MoveAside(const std::string& path, const std::string& mark,
                                                Links links, std::string& error) {
    // The file itself moves aside, beside itself: through a link, the link stays.
    const SaveFileSystem::Location at = files_.Locate(path);
    if (at.kind != SaveFileSystem::Location::Kind::Regular) {
        error = at.kind == SaveFileSystem::Location::Kind::Missing ? path + " is gone" : at.problem;
        return std::nullopt;
    }
    if (links == Links::Refuse && at.path != path) {
        error = path + " is a symbolic link";
        return std::nullopt;
    }
    // Never overwrite a file kept earlier: it may be the one support needs to look at.
    for (int n = 1; n < 1000; ++n) {
        std::string aside = at.path + mark + std::to_string(n);
        if (files_.Exists(aside)) continue;
        if (!files_.Rename(at.path, aside, error)) return std::nullopt;
        SyncFolderOf(files_, at.path, error);
        return aside;
    }
    error = "too many files kept aside as " + at.path + mark + "N";
    return std::nullopt;
}

}  // namespace snaptongue
