// The player hears, through the scene's message popup, when progress cannot be saved and why:
// once, however many changes fail, and again when saving works. The save file is replaced only
// where it is a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "tests/progress/save_service_fixture.h"

namespace snaptongue::testing {
namespace {

namespace fs = std::filesystem;

class SaveNoticeTest : public SaveServiceTest {
  protected:
    // The popup's title if a message is up, then the player presses OK; empty if none.
    std::string TakeMessage() {
        NotificationPopup* popup = Engine().scene().FindObjectOfType<NotificationPopup>();
        if (!popup || !popup->IsShown()) return {};
        const std::string title = PopupTitle();
        popup->RemovePopup();
        return title;
    }
    // Changes, with a scene change among them, and the titles shown along the way.
    std::vector<std::string> PlayOn(int changes) {
        std::vector<std::string> shown;
        for (int i = 0; i < changes; ++i) {
            AccessSaveData& save = StartService(i == 1 ? "Start" : "Test");
            if (std::string t = TakeMessage(); !t.empty()) shown.push_back(t);
            save.AddStarBank(1);
            if (std::string t = TakeMessage(); !t.empty()) shown.push_back(t);
        }
        return shown;
    }
};

struct Cause {
    const char* name;
    const char* why;  // in the message
};

TEST_F(SaveNoticeTest, EachCauseIsToldOnceAndSoIsItsEnd) {
    const Cause causes[] = {
        {"read-only folder", "Read-only file system"},
        {"full disk", "No space left on device"},
        {"a file as the data folder", "Not a directory"},
        {"a folder named gamesave.sav.new", "gamesave.sav.new is not a regular file"},
        {"the file cannot be read", "Input/output error"},
        {"a folder named gamesave.sav", "is not a regular file"},
    };
    const std::string name = "gamesave.sav";
    for (const Cause& c : causes) {
        SCOPED_TRACE(c.name);
        ResetProcessState();
        fs::remove_all(folder);
        fs::create_directories(folder);
        StartService().AddStarBank(1);
        EXPECT_EQ(TakeMessage(), "");

        const std::string cause = c.name;
        if (cause == "read-only folder") files.failWritesWith = "Read-only file system";
        if (cause == "full disk") files.failWritesWith = "No space left on device";
        if (cause == "a file as the data folder") {
            fs::remove_all(folder);
            WriteFile(folder, {1});
        }
        if (cause == "a folder named gamesave.sav.new")
            fs::create_directory(folder / (name + ".new"));
        if (cause == "the file cannot be read") files.failReads = true;
        if (cause == "a folder named gamesave.sav") {
            fs::remove(SavePath());
            fs::create_directory(SavePath());
        }
        // The reason reaches the player in the message's words.
        StartService().AddStarBank(1);
        EXPECT_EQ(PopupTitle(), "Progress not saved");
        EXPECT_NE(PopupText().find(c.why), std::string::npos) << PopupText();
        TakeMessage();
        EXPECT_EQ(PlayOn(3), std::vector<std::string>{}) << "told once";
        const int starBank = AccessSaveData::SharedCopy().starBank;

        files.failWritesWith.clear();
        files.failReads = false;
        if (cause == "a file as the data folder") {
            fs::remove(folder);
            fs::create_directories(folder);
        }
        if (cause == "a folder named gamesave.sav.new") fs::remove(folder / (name + ".new"));
        if (cause == "a folder named gamesave.sav") fs::remove(SavePath());
        EXPECT_EQ(PlayOn(3), std::vector<std::string>{"Progress saved"});
        // Nothing the session gained while it could not save is lost, unless the file it
        // could not read held the progress (then the file's record stands).
        if (cause != "the file cannot be read") {
            EXPECT_EQ(OnDisk().starBank, starBank + 3);
        }
    }
}

// The save service of a scene finds the popup it was not given; a scene without any keeps the
// message for the next scene that has one.
TEST_F(SaveNoticeTest, TheMessageReachesAPopupItWasNotGiven) {
    StartService();
    files.failWritesWith = "No space left on device";
    popupKind = PopupKind::InTheScene;
    StartService().AddStarBank(1);
    EXPECT_EQ(TakeMessage(), "Progress not saved");

    files.failWritesWith.clear();
    popupKind = PopupKind::None;
    StartService().AddStarBank(1);
    popupKind = PopupKind::Wired;
    StartService();
    EXPECT_EQ(TakeMessage(), "Progress saved");
}

// A message that must be read waits behind the one up, and holds off later ones.
TEST_F(SaveNoticeTest, APopupMessageIsNotReplacedBeforeItIsRead) {
    AccessSaveData& save = StartService();
    Popup().TryPowerUps();
    files.failWritesWith = "No space left on device";
    save.AddStarBank(1);
    EXPECT_EQ(PopupTitle(), "Try using a Power Up");
    EXPECT_EQ(TakeMessage(), "Try using a Power Up");
    EXPECT_EQ(PopupTitle(), "Progress not saved");
    Popup().TryPowerUps();
    EXPECT_EQ(TakeMessage(), "Progress not saved");
    EXPECT_EQ(TakeMessage(), "Try using a Power Up");
    EXPECT_EQ(TakeMessage(), "");
}

// A save that is a link is read and replaced where it leads: the link stays a link, and a
// damaged file is set aside beside itself.
TEST_F(SaveNoticeTest, ASaveThatIsALinkStaysALink) {
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    WriteFile(elsewhere / "real.sav", EncodeSaveData(SaveData{}));
    fs::create_symlink(elsewhere / "real.sav", SavePath());
    StartService().AddStarBank(7);
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_EQ(OnDisk().starBank, 7);
    ResetProcessState();
    StartService();  // the backup now holds the 7

    WriteFile(elsewhere / "real.sav", {1, 2, 3});
    ResetProcessState();
    StartService();
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_EQ(FileBytes(elsewhere / "real.sav.damaged-1"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(OnDisk().starBank, 7) << "restored from the backup";
}

// A save name that holds, or leads to, a pipe or a device node is never read (the game would
// wait on a pipe for ever) nor replaced; the player is told progress is not saved.
TEST_F(SaveNoticeTest, APipeOrADeviceIsNeverReplaced) {
    struct Target {
        const char* name;
        bool viaLink;
        bool device;
    } targets[] = {
        {"pipe", false, false},
        {"link to a pipe", true, false},
        {"device node", false, true},
        {"link to a device node", true, true},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        ResetProcessState();
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path node = t.viaLink ? folder / "node" : SavePath();
        // The null device's numbers, made where this user may make device nodes.
        const int made = t.device ? mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3))
                                  : mkfifo(node.c_str(), 0600);
        if (made != 0) continue;
        if (t.viaLink) fs::create_symlink(node, SavePath());
        StartService().AddStarBank(1);
        EXPECT_EQ(PopupTitle(), "Progress not saved");
        EXPECT_NE(PopupText().find("is not a regular file"), std::string::npos) << PopupText();
        EXPECT_EQ(fs::status(node).type(),
                  t.device ? fs::file_type::character : fs::file_type::fifo);
        EXPECT_EQ(AccessSaveData::SharedCopy().starBank, 1) << "the session keeps its progress";
    }
}

}  // namespace
}  // namespace snaptongue::testing
