#pragma once
// A headless engine with one scene holding a save service over a temporary data folder, a
// clock the test sets, and a file layer that counts (and can break) what the service does.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_text.h"
#include "game/process_state.h"
#include "game/progress/access_save_data.h"
#include "game/save/save_codec.h"
#include "game/scenes/level_manager.h"
#include "game/ui/notification_popup.h"
#include "tests/progress/test_file_systems.h"
#include "tests/support/temporary_folder.h"

namespace snaptongue::testing {

inline constexpr int64_t kMinute = DateTime::kTicksPerMinute;

// A player part-way through the campaign: stars on every level below `level`.
inline SaveData Progressed(int level) {
    SaveData d;
    d.bug_Tutorial.fill(true);
    d.showBiomeTransition.fill(true);
    d.current_level = level;
    d.starBank = level * 2;
    d.bugKills = level * 10;
    for (int i = 1; i < level; ++i) d.stars_per_level[i] = 1 + i % 3;
    return d;
}

class SaveServiceTest : public ::testing::Test {
  protected:
    // 2026-12-22 12:00:00 UTC.
    static constexpr int64_t kNoon = 639'335'376'000'000'000;

    void SetUp() override {
        ResetProcessState();
        folder = testsupport::MakeTemporaryFolder("snaptongue-save-");
        SetNow(kNoon);
    }
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(folder);
    }

    // Starts a scene with one save service, as a scene load would; later calls start a new
    // scene in the same process (the shared copy stays).
    AccessSaveData& StartService(const std::string& sceneName = "Test") {
        if (!engine_) {
            engine::EngineConfig config;
            config.backend = engine::BackendKind::Headless;
            config.dataDir = folder;
            config.clock = &clock;
            config.seed = 1;
            config.logToStderr = false;
            engine::SceneTable table;
            for (const char* name : {"Test", "Start", "Trophy", "Load Splash"}) {
                table.Add(name, [this](engine::Scene& scene) {
                    auto& save = scene.CreateEntity("Save Data").AddComponent<AccessSaveData>();
                    save.files = &files;
                    save.test_Trophy = testTrophy;
                    save.test_IAP = testIAP;
                    save.levelManager = scene.CreateEntity("Levels").AddComponent<LevelManager>();
                    if (popupKind == PopupKind::None) return;
                    auto& popup = scene.CreateEntity("Popup").AddComponent<NotificationPopup>();
                    popup.notificationHeader =
                        scene.CreateEntity("Header").AddComponent<engine::UIText>();
                    popup.notificationText =
                        scene.CreateEntity("Body").AddComponent<engine::UIText>();
                    popup.notificationCanvas =
                        scene.CreateEntity("Canvas").AddComponent<engine::Canvas>();
                    if (popupKind == PopupKind::Wired) save.notificationPopup = popup;
                });
            }
            engine_ = std::make_unique<engine::Engine>(config, std::move(table));
        }
        engine_->StartScene(sceneName);
        engine_->RunFrame();
        return *engine_->scene().FindObjectOfType<AccessSaveData>();
    }

    void SetNow(int64_t utcTicks) {
        using namespace std::chrono;
        const int64_t sinceEpoch = utcTicks - DateTime::kUnixEpochTicks;
        clock.Set(
            engine::WallTime{duration_cast<system_clock::duration>(nanoseconds(sinceEpoch * 100))});
    }

    std::filesystem::path SavePath() const { return folder / "gamesave.sav"; }
    std::vector<uint8_t> FileBytes(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    SaveData OnDisk() const {
        DecodedSave decoded;
        SaveDecodeError error;
        EXPECT_TRUE(DecodeSaveData(FileBytes(SavePath()), decoded, error)) << error.Describe();
        return decoded.data;
    }
    // Puts a record on disk behind the service's back.
    void PutOnDisk(const SaveData& data) { WriteFile(SavePath(), EncodeSaveData(data)); }

    engine::Log& Log() { return engine_->log(); }
    bool Logged(engine::LogLevel level, const std::string& part) {
        for (const auto& entry : Log().Entries())
            if (entry.level == level && entry.text.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Engine& Engine() { return *engine_; }

    std::filesystem::path folder;
    engine::ManualClock clock;
    FaultyFileSystem files;
    // Test-build flags for the services of scenes started from now on.
    bool testTrophy = false;
    bool testIAP = false;
    // Whether scenes started from now on have a message popup, and whether their save service
    // is given it (as the play scenes do) or has to find it.
    enum class PopupKind { Wired, InTheScene, None } popupKind = PopupKind::Wired;

    // The title and text of the scene's message popup.
    std::string PopupTitle() {
        return engine_->scene().FindEntity("Header")->GetComponent<engine::UIText>()->text;
    }
    std::string PopupText() {
        return engine_->scene().FindEntity("Body")->GetComponent<engine::UIText>()->text;
    }
    NotificationPopup& Popup() { return *engine_->scene().FindObjectOfType<NotificationPopup>(); }

  private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace snaptongue::testing
