#pragma once
// The commands of the save-file tool `snaptongue-save`, as functions that tests call directly.
//   dump FILE                      the record as JSON (the fixtures' form) on `out`
//   write [--library NAME] JSON FILE
//                                  a save file from such JSON, through a temporary file and a
//                                  rename, so a failed write never leaves half a file
//   check FILE                     whether FILE is a valid save file, and why not
// Exit codes: 0 good, 1 usage or I/O error (a bad JSON file too), 2 not a valid save file.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace snaptongue {

inline constexpr int kSaveToolOk = 0;
inline constexpr int kSaveToolUsageOrIo = 1;
inline constexpr int kSaveToolInvalidSave = 2;

int SaveToolDump(const std::string& path, std::ostream& out, std::ostream& err);
int SaveToolWrite(const std::string& jsonPath, const std::string& savePath,
                  std::string_view libraryName, std::ostream& out, std::ostream& err);
int SaveToolCheck(const std::string& path, std::ostream& out, std::ostream& err);

// The whole command line, without the program name.
int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace snaptongue
