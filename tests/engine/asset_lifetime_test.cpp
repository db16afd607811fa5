// Pictures and sounds are kept while a scene uses them: a scene change releases what only the
// scene before used and keeps what the new one uses too (the same image, not loaded again), and
// what a persistent entity holds.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/image_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound.h"
#include "tests/support/headless_game.h"

namespace {

void Picture(engine::Scene& scene, const char* image) {
    scene.CreateEntity(image).AddComponent<engine::SpriteRenderer>(
        engine::Sprite::FromImage(scene.engine().images().Load(image)));
}

engine::SceneTable Scenes() {
    engine::SceneTable table;
    table.Add("Menu", [](engine::Scene& scene) {
        Picture(scene, "frog");
        Picture(scene, "panel");
        scene.CreateEntity("Click").AddComponent<engine::AudioSource>(
            scene.engine().sound().Clip("popup"));
        auto& music = scene.CreateEntity("Music");
        music.AddComponent<engine::AudioSource>(scene.engine().sound().Music("music"));
        scene.DontDestroyOnLoad(music);
    });
    table.Add("Field", [](engine::Scene& scene) { Picture(scene, "frog"); });
    return table;
}

TEST(AssetLifetime, ASceneChangeReleasesWhatOnlyTheSceneBeforeUsed) {
    testsupport::HeadlessGame game(Scenes(), "Menu");
    engine::Engine& engine = game.engine();
    const engine::Image* frog = engine.images().Load("frog").get();
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(engine.images().LoadedCount(), 2);
    EXPECT_EQ(engine.sound().ClipCount(), 2);

    engine.LoadScene("Field");
    game.StepFrames(1);
    EXPECT_EQ(engine.images().LoadedCount(), 1);
    EXPECT_EQ(engine.images().Load("frog").get(), frog);
    EXPECT_EQ(engine.sound().ClipCount(), 1);  // the music, held by its persistent entity
    EXPECT_TRUE(engine.sound().Music("music")->Loaded());
    EXPECT_GE(engine.sound().Music("music")->LengthSeconds(), 60);
}

}  // namespace
