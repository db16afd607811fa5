// The data-file helpers against what can stand at a file's name: a read takes only a regular
// file within its cap, without waiting on a pipe and allocating only what the file holds; a
// write follows no link and replaces only a regular file.
#include "engine/core/data_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Status = engine::FileRead::Status;

struct DataFileTest : ::testing::Test {
    fs::path dir = MakeDir();
    static fs::path MakeDir() {
        std::string pattern = (fs::temp_directory_path() / "data-file-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    ~DataFileTest() override { fs::remove_all(dir); }
    void Put(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Text(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(DataFileTest, AReadTakesOnlyARegularFileWithinItsCap) {
    Put(dir / "ten", "0123456789");
    Put(dir / "eleven", "0123456789A");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zeros");
    fs::create_symlink(dir / "ten", dir / "link");
    struct Case {
        const char* name;
        Status status;
        const char* error;  // a part of the message
    } cases[] = {
        {"ten", Status::Ok, ""},
        {"link", Status::Ok, ""},
        {"eleven", Status::TooLarge, "eleven is larger than the 10 bytes a test file can be"},
        {"missing", Status::Missing, "cannot open"},
        {"folder", Status::NotRegular, "folder is not a regular file"},
        {"pipe", Status::NotRegular, "pipe is not a regular file"},
        {"zeros", Status::NotRegular, "zeros is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::FileRead read = engine::ReadFileCapped(dir / c.name, 10, "a test file");
        EXPECT_EQ(read.status, c.status);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        EXPECT_EQ(read.bytes, c.status == Status::Ok ? "0123456789" : "");
    }
    // A cap far above the file costs nothing: only what the file holds is allocated.
    const engine::FileRead small = engine::ReadFileCapped(dir / "ten", size_t{1} << 30, "a replay");
    EXPECT_EQ(small.bytes, "0123456789");
    EXPECT_LT(small.bytes.capacity(), 4096u);
}

TEST_F(DataFileTest, SizesReadAsAMessageGivesThem) {
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0 bytes"},     {1, "1 byte"},      {1023, "1023 bytes"},
        {1024, "1 KiB"},    {1536, "1.5 KiB"},  {64 * 1024, "64 KiB"},
        {1 << 20, "1 MiB"}, {1 << 30, "1 GiB"}, {uint64_t{3} << 40, "3 TiB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(engine::ByteSizeText(bytes), text);
}

// A link, a pipe or a folder at the name is refused and stays; a regular file is emptied or
// added to.
TEST_F(DataFileTest, AWriteFollowsNoLinkAndOpensNoPipe) {
    const fs::path outside = dir / "outside";
    Put(outside, "keep");
    fs::create_symlink(outside, dir / "link");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    for (const char* name : {"link", "pipe", "folder"}) {
        SCOPED_TRACE(name);
        std::string error;
        for (auto mode : {engine::WritableFile::Mode::Truncate, engine::WritableFile::Mode::Append})
            EXPECT_FALSE(engine::WritableFile::Open(dir / name, mode, error));
        EXPECT_FALSE(engine::AppendLine(dir / name, "line", true, error));
        EXPECT_FALSE(engine::ReplaceFile(dir / name, "new", error));
        EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
        EXPECT_EQ(Text(outside), "keep");
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "link")));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "pipe")));

    std::string error;
    Put(dir / "file", "cut");
    ASSERT_TRUE(engine::AppendLine(dir / "file", "next", false, error)) << error;
    EXPECT_EQ(Text(dir / "file"), "cut\nnext\n") << "a line cut short stays the only damaged one";
    ASSERT_TRUE(engine::ReplaceFile(dir / "file", "whole", error)) << error;
    EXPECT_EQ(Text(dir / "file"), "whole");
    EXPECT_FALSE(fs::exists(dir / "file.new"));
}

}  // namespace
