/*
 * Runs the save tool's command line: RunSaveTool picks a command by its first argument and returns
 * that command's exit code. Dump and check share LoadSave, which reads a bounded file and decodes
 * it, then they print the record or a verdict. Write goes the other way, from JSON to a record to
 * encoded bytes, and decodes those bytes again before it replaces the target. Nothing is kept
 * between calls, and results and messages go to the streams passed in.
 */
#include "tools/save_tool/save_tool_commands.h"

#include <cstdio>
#include <ostream>

#include "game/save/save_codec.h"
#include "game/save/save_file_system.h"
#include "game/save/save_json.h"

namespace snaptongue {
namespace {

// 1 << 20 is 1,048,576 bytes, the most that write reads of its JSON input.
constexpr std::size_t kMaxJsonBytes = 1 << 20;

constexpr const char* kUsage =
    "usage: snaptongue-save dump FILE\n"
    "       snaptongue-save write [--library NAME] JSON FILE\n"
    "       snaptongue-save check FILE\n"
    "exit status: 0 good; 1 usage or I/O error; 2 not a valid save file\n";

// Reads and decodes; prints why not on `report` and returns the exit code when it fails.
int LoadSave(const std::string& path, DecodedSave& decoded, std::ostream& report,
             std::ostream& err) {
    // Failures part here by kind: a file that cannot be read goes to `err` with code 1, while one
    // that was read but is no save goes to `report` with code 2.
    PosixSaveFileSystem files;
    const auto file = files.Read(path, kMaxSaveFileBytes);
    if (file.status == SaveFileSystem::ReadResult::Status::Failed ||
        file.status == SaveFileSystem::ReadResult::Status::NotRegular) {
        err << "snaptongue-save: " << file.error << '\n';
        return kSaveToolUsageOrIo;
    }
    if (file.status == SaveFileSystem::ReadResult::Status::TooLarge) {
        // Offsets count from 0, so the limit itself is the offset of the first byte too many.
        report << path << ": not a valid save file: at offset " << kMaxSaveFileBytes
               << ": the file is larger than the " << kMaxSaveFileBytes
               << " bytes a save file may have\n";
        return kSaveToolInvalidSave;
    }
    SaveDecodeError decodeError;
    if (!DecodeSaveData(file.bytes, decoded, decodeError)) {
        report << path << ": not a valid save file: " << decodeError.Describe() << '\n';
        return kSaveToolInvalidSave;
    }
    return kSaveToolOk;
}

}  // namespace

int SaveToolDump(const std::string& path, std::ostream& out, std::ostream& err) {
    DecodedSave decoded;
    // `err` also serves as the report stream, so `out` carries nothing but JSON even when the file
    // is invalid.
    if (const int code = LoadSave(path, decoded, err, err); code != kSaveToolOk) return code;
    out << SaveDataToJson(decoded.data);
    return kSaveToolOk;
}

int SaveToolCheck(const std::string& path, std::ostream& out, std::ostream& err) {
    DecodedSave decoded;
    // The verdict is what check is asked for, so an invalid file is reported on `out`; only read
    // failures go to `err`.
    if (const int code = LoadSave(path, decoded, out, err); code != kSaveToolOk) return code;
    out << path << ": a valid save file (library \"" << decoded.libraryName << "\")\n";
    return kSaveToolOk;
}

int SaveToolWrite(const std::string& jsonPath, const std::string& savePath,
                  std::string_view libraryName, std::ostream& /*out*/, std::ostream& err) {
    PosixSaveFileSystem files;
    const auto text = files.Read(jsonPath, kMaxJsonBytes);
    if (text.status == SaveFileSystem::ReadResult::Status::Failed ||
        text.status == SaveFileSystem::ReadResult::Status::NotRegular) {
        err << "snaptongue-save: " << text.error << '\n';
        return kSaveToolUsageOrIo;
    }
    // Too large gives code 1 here, not 2 as in LoadSave, because the oversized input is JSON and
    // not a save.
    if (text.status == SaveFileSystem::ReadResult::Status::TooLarge) {
        err << "snaptongue-save: " << jsonPath << ": larger than " << kMaxJsonBytes << " bytes\n";
        return kSaveToolUsageOrIo;
    }
    SaveData data;
    SaveJsonError jsonError;
    // The view borrows the bytes held by `text`, which must stay alive and unchanged until parsing
    // is done.
    const std::string_view json(reinterpret_cast<const char*>(text.bytes.data()),
                                text.bytes.size());
    if (!SaveDataFromJson(json, data, jsonError)) {
        err << "snaptongue-save: " << jsonPath << ": " << jsonError.Describe() << '\n';
        return kSaveToolUsageOrIo;
    }
    // Only what reads back as a save is written: a library name too long for a save file, or
    // not UTF-8, would make a file that this tool's own check refuses.
    const std::vector<uint8_t> bytes = EncodeSaveData(data, libraryName);
    DecodedSave decoded;
    SaveDecodeError decodeError;
    if (!DecodeSaveData(bytes, decoded, decodeError)) {
        err << "snaptongue-save: the library name cannot be written as a valid save file ("
            << decodeError.reason << ")\n";
        return kSaveToolUsageOrIo;
    }
    std::string error;
    if (!ReplaceFileDurably(files, savePath, bytes, Links::Follow, error)) {
        err << "snaptongue-save: " << error << '\n';
        return kSaveToolUsageOrIo;
    }
    return kSaveToolOk;
}

int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    auto usage = [&](const std::string& problem) {
        if (!problem.empty()) err << "snaptongue-save: " << problem << '\n';
        err << kUsage;
        return kSaveToolUsageOrIo;
    };
    if (args.empty()) return usage("no command");
    const std::string& command = args[0];
    const auto rest = args.subspan(1);
    if (command == "help" || command == "--help" || command == "-h") {
        out << kUsage;
        return kSaveToolOk;
    }
    if (command == "dump" || command == "check") {
        if (rest.size() != 1) return usage(command + " takes one FILE");
        return command == "dump" ? SaveToolDump(rest[0], out, err)
                                 : SaveToolCheck(rest[0], out, err);
    }
    if (command == "write") {
        std::string library(kSaveLibraryName);
        std::size_t i = 0;
        // The option counts only directly after `write`. With `--library N a.json b.sav`, i
        // becomes 2 and 4 - 2 leaves the two paths.
        if (rest.size() >= 2 && rest[0] == "--library") {
            library = rest[1];
            i = 2;
        }
        // i is 2 only when rest has at least two entries, so the unsigned subtraction cannot wrap;
        // `--library N` alone gives 0 and ends in the usage text.
        if (rest.size() - i != 2) return usage("write takes [--library NAME] JSON FILE");
        return SaveToolWrite(rest[i], rest[i + 1], library, out, err);
    }
    return usage("unknown command '" + command + "'");
}

}  // namespace snaptongue
