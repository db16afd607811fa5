#pragma once
// File layers for save tests: one that counts what the save service does, and one that fails
// or stops dead (as a crash or power cut would) at a chosen operation.

#include <stdexcept>
#include <string>

#include "game/save/save_file_system.h"

namespace snaptongue::testing {

class CountingFileSystem : public SaveFileSystem {
  public:
    int reads = 0;
    int writes = 0;
    int renames = 0;

    bool Exists(const std::string& path) override { return real_.Exists(path); }
    Location Locate(const std::string& path) override { return real_.Locate(path); }
    ReadResult Read(const std::string& path, std::size_t maxBytes) override {
        ++reads;
        return real_.Read(path, maxBytes);
    }
    bool WriteDurably(const std::string& path, const std::vector<uint8_t>& bytes,
                      std::string& error) override {
        ++writes;
        return real_.WriteDurably(path, bytes, error);
    }
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        ++renames;
        return real_.Rename(from, to, error);
    }
    bool SyncFolder(const std::string& folder, std::string& error) override {
        return real_.SyncFolder(folder, error);
    }
    void Remove(const std::string& path) override { real_.Remove(path); }

  protected:
    PosixSaveFileSystem real_;
};

// The power goes out: nothing after this point happens.
struct PowerCut : std::runtime_error {
    PowerCut() : std::runtime_error("power cut") {}
};

// Counts the changing operations (write, flush, rename, folder flush) and, at number `failAt`,
// either fails it, stops dead in the middle of it (half the bytes written, then a PowerCut), or
// freezes the disk: from that operation on nothing reaches it while the game goes on, so the
// files are what a process killed just before it would have left.
class FaultyFileSystem : public CountingFileSystem {
  public:
    enum class Mode { Fail, Stop, Freeze };
    int failAt = -1;
    Mode mode = Mode::Fail;
    bool failReads = false;
    // Not empty: every write fails with this reason ("No space left on device").
    std::string failWritesWith;
    bool failRenames = false;
    int operations = 0;

    ReadResult Read(const std::string& path, std::size_t maxBytes) override {
        if (failReads) {
            ReadResult result;
            result.error = "cannot read " + path + ": Input/output error";
            return result;
        }
        return CountingFileSystem::Read(path, maxBytes);
    }
    bool WriteDurably(const std::string& path, const std::vector<uint8_t>& bytes,
                      std::string& error) override {
        if (Frozen()) return true;
        if (!failWritesWith.empty()) {
            error = "cannot create " + path + ": " + failWritesWith;
            return false;
        }
        if (Hit()) {
            if (mode == Mode::Stop) {
                std::vector<uint8_t> half(bytes.begin(), bytes.begin() + bytes.size() / 2);
                real_.WriteDurably(path, half, error);
                throw PowerCut();
            }
            error = "cannot write " + path + ": No space left on device";
            return false;
        }
        // The flush inside a write is an operation of its own: stop after the bytes, before it.
        if (Hit())
            return Cut(error, "cannot flush " + path, [&] {
                std::string ignored;
                real_.WriteDurably(path, bytes, ignored);
            });
        return CountingFileSystem::WriteDurably(path, bytes, error);
    }
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        if (Frozen()) return true;
        if (failRenames) {
            error = "cannot rename " + from + " to " + to + ": Operation not permitted";
            return false;
        }
        if (Hit()) return Cut(error, "cannot rename " + from, [] {});
        return CountingFileSystem::Rename(from, to, error);
    }
    bool SyncFolder(const std::string& folder, std::string& error) override {
        if (Frozen()) return true;
        if (Hit()) return Cut(error, "cannot flush folder " + folder, [] {});
        return CountingFileSystem::SyncFolder(folder, error);
    }

    void Remove(const std::string& path) override {
        if (!(mode == Mode::Freeze && failAt >= 0 && operations >= failAt)) real_.Remove(path);
    }

  private:
    bool Hit() { return operations++ == failAt && mode != Mode::Freeze; }
    bool Frozen() {
        if (mode != Mode::Freeze || failAt < 0 || operations < failAt) return false;
        ++operations;
        return true;
    }
    template <typename Partial>
    bool Cut(std::string& error, const std::string& what, Partial partial) {
        if (mode == Mode::Stop) {
            partial();
            throw PowerCut();
        }
        error = what + ": Read-only file system";
        return false;
    }
};

}  // namespace snaptongue::testing
