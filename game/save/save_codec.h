#pragma once
// Reads and writes the save record in the MS-NRBF binary serialization format.
// The reader treats its input as untrusted: anything that is not exactly the record is refused
// with the offset and the reason.
//
// What the reader takes: a SerializationHeaderRecord (version 1.0, HeaderId -1, RootId = the
// record's ObjectId); BinaryLibrary records (any name, at most 8, ids unique); one
// ClassWithMembersAndTypes named "SaveData" whose LibraryId names a library given before it, with
// the 23 members matched by name (any order; each exactly once, with its wire type; no others);
// each array member a MemberReference to an ArraySinglePrimitive that follows, of the member's
// element type and fixed length; MessageEnd, and nothing after it. Booleans are 00 or 01,
// DateTime ticks at most 9999-12-31, strings valid UTF-8. Mapping and records are in
// nrbf_reader.h (records) and save_codec.cpp (the record); neither recurses.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/save_data.h"

namespace snaptongue {

inline constexpr std::string_view kSaveLibraryName =
    "Snaptongue, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::size_t kMaxSaveFileBytes = 64 * 1024;

struct SaveDecodeError {
    std::size_t offset = 0;
    std::string reason;
    std::string Describe() const;  // "at offset N: reason"
};

struct DecodedSave {
    SaveData data;
    std::string libraryName;  // as the file gives it; earlier builds wrote other names
};

// The file's bytes: header, BinaryLibrary (LibraryId 2) with `libraryName`, the SaveData class
// record (ObjectId 1), the six arrays (ObjectIds 3 to 8 in member order), MessageEnd.
std::vector<uint8_t> EncodeSaveData(const SaveData& data,
                                    std::string_view libraryName = kSaveLibraryName);
// The same into `out` (cleared first), for callers that keep a buffer.
void EncodeSaveDataInto(const SaveData& data, std::vector<uint8_t>& out,
                        std::string_view libraryName = kSaveLibraryName);
// The exact length of the encoding: 8934 bytes with kSaveLibraryName.
std::size_t EncodedSaveSize(std::string_view libraryName = kSaveLibraryName);

// True and `out` filled when the bytes are exactly one SaveData record; false and `error` set
// otherwise. `out` is unspecified after a failure.
bool DecodeSaveData(std::span<const uint8_t> bytes, DecodedSave& out, SaveDecodeError& error);

// An array member that a salvaged file holds with another length than the record's.
struct ResizedArray {
    std::string_view member;
    std::size_t fileLength = 0;
    std::size_t recordLength = 0;
};

// For a file written with other array lengths (another build's): reads it as DecodeSaveData
// does, but takes arrays of any length, keeping the elements the record has room for and the
// values already in `out.data` after them. True only when other lengths were the file's only
// fault; `resized` then lists the arrays concerned.
bool SalvageSaveData(std::span<const uint8_t> bytes, DecodedSave& out,
                     std::vector<ResizedArray>& resized, SaveDecodeError& error);

}  // namespace snaptongue
