#include "game/progress/save_store.h"

#include "game/platform/save_codec.h"

namespace snaptongue {

SaveStore::SaveStore(std::string folder, SaveFileSystem& files)
    : folder_(std::move(folder)),
      path_(folder_ + "/" + kFileName),
      backupPath_(path_ + ".bak"),
      files_(files) {}

SaveStore::ReadResult SaveStore::Read() {
    ReadResult result;
    auto file = files_.Read(path_, kMaxSaveFileBytes);
    if (file.status != SaveFileSystem::ReadResult::Status::Ok) {
        // Too large to be a save means damaged; a failed read may pass, so the file is kept.
        result.status = file.status == SaveFileSystem::ReadResult::Status::TooLarge
                            ? ReadStatus::Damaged
                            : ReadStatus::Unreadable;
        result.problem = file.error;
        return result;
    }
    DecodedSave decoded;
    SaveDecodeError decodeError;
    if (!DecodeSaveData(file.bytes, decoded, decodeError)) {
        result.status = ReadStatus::Damaged;
        result.problem = "not a valid save file, " + decodeError.Describe();
        return result;
    }
    result.status = ReadStatus::Good;
    result.data = decoded.data;
    return result;
}

bool SaveStore::Write(const SaveData& data, std::string& error) {
    return ReplaceFileDurably(files_, path_, EncodeSaveData(data), error);
}

// A backup that is missing, unreadable, too large or undecodable gives the same empty result, with
// no reason reported.
std::optional<SaveData> SaveStore::ReadBackup() {
    auto file = files_.Read(backupPath_, kMaxSaveFileBytes);
    if (file.status != SaveFileSystem::ReadResult::Status::Ok) return std::nullopt;
    DecodedSave decoded;
    SaveDecodeError decodeError;
    if (!DecodeSaveData(file.bytes, decoded, decodeError)) return std::nullopt;
    return decoded.data;
}

bool SaveStore::WriteBackup(const SaveData& data, std::string& error) {
    return ReplaceFileDurably(files_, backupPath_, EncodeSaveData(data), error);
}

std::optional<std::string> SaveStore::SetAside(std::string& error) {
    // Never overwrite an earlier damaged file: it may be the one support needs to look at.
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path_ + ".damaged-" + std::to_string(n);
        if (files_.Exists(aside)) continue;
        if (!files_.Rename(path_, aside, error)) return std::nullopt;
        files_.SyncFolder(folder_, error);
        return aside;
    }
    error = "too many damaged save files kept aside in " + folder_;
    return std::nullopt;
}

}  // namespace snaptongue
