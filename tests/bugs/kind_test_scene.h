#pragma once
// The play test scene with helpers for watching one bug kind: let a template in, touch it with
// the tongue, read its velocity and the picture it shows, and count entities by name.
//
// Test templates draw plain rectangles whose size tells the set and the frame apart: the
// primary set is 0.6 high, the secondary 0.7, the tertiary 0.8; the first frame of each is
// 0.1 wider than the second.

#include <functional>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/audio_sound_fx.h"
#include "game/bugs/bug.h"
#include "game/bugs/ordinary_bugs.h"
#include "tests/play/play_test_scene.h"

namespace kindtest {

using engine::Vec2;

// A play controller that judges nothing and counts the replacements its bugs ask for.
struct Idle : snaptongue::GameManager {
    int replacements = 0;
    void ReplaceEatenBug() override { ++replacements; }
};

// A test template of a kind with all three sets, and `tune` run on its component.
template <class Kind>
engine::Prefab Template(std::string name, std::function<void(Kind&)> tune = {},
                        bool breakable = true, bool drone = false) {
    engine::Prefab prefab = playtest::BugPrefab<Kind>(name, breakable, drone);
    auto build = prefab.build;
    prefab.build = [build, tune](engine::Entity& e) {
        build(e);
        auto& bug = *e.GetComponent<Kind>();
        bug.wingSprites_Tertiary = {engine::Sprite::Solid({0.8f, 0.8f}),
                                    engine::Sprite::Solid({0.7f, 0.8f})};
        if (tune) tune(bug);
    };
    return prefab;
}

// The lighting bug with a dark overlay and light rays of its own.
inline engine::Prefab LightingTemplate() {
    return {"Lighting Bug", [](engine::Entity& e) {
                e.AddComponent<engine::SpriteRenderer>(engine::Sprite::Solid({0.6f, 0.6f}));
                e.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
                e.AddComponent<engine::CircleCollider>(0.3f).SetFilter(
                    engine::CollisionFilter::InGroup(-1));
                auto& bug = e.AddComponent<snaptongue::Bug_Lighting>();
                bug.wingSprites = {engine::Sprite::Solid({0.6f, 0.6f}),
                                   engine::Sprite::Solid({0.5f, 0.6f})};
                bug.wingSprites_Secondary = {engine::Sprite::Solid({0.7f, 0.7f}),
                                             engine::Sprite::Solid({0.6f, 0.7f})};
                auto& dark = e.scene().CreateEntity("Darkness");
                bug.lightRaysDarkBackground =
                    &dark.AddComponent<engine::SpriteRenderer>(engine::Sprite::Solid({18, 10}));
                auto& rays = e.scene().CreateEntity("Light Rays");
                bug.lightRaysLit =
                    &rays.AddComponent<engine::SpriteRenderer>(engine::Sprite::Solid({3, 3}));
            }};
}

struct KindTest : playtest::PlaySceneTest {
    void Start(playtest::SceneSetup setup = {}, uint64_t seed = 1) {
        StartScene<Idle>(playtest::SeenAllRecord(1), setup, seed);
    }

    // Lets the template in and runs the frame in which it starts.
    engine::Entity& Spawn(const engine::Prefab& prefab, Vec2 at) {
        engine::Entity* e = &testsupport::LetIn(game->scene(), prefab, engine::Vec3(at, 0));
        game->StepFrames(1);
        return *e;
    }
    template <class Kind>
    Kind& SpawnKind(const engine::Prefab& prefab, Vec2 at) {
        return *Spawn(prefab, at).GetComponent<Kind>();
    }
    void Touch(engine::Entity& bug) {
        bug.GetComponent<snaptongue::Bug>()->OnTriggerEnter(
            *parts.tongue->GetComponent<engine::PolygonCollider>());
    }
    void Touch(snaptongue::Bug& bug) { Touch(bug.entity()); }

    static Vec2 Velocity(const engine::Entity& bug) {
        return bug.GetComponent<engine::RigidBody>()->Velocity();
    }
    static Vec2 Position(const engine::Entity& bug) {
        return bug.GetComponent<engine::RigidBody>()->Position();
    }
    static Vec2 Picture(const engine::Entity& bug) {
        return bug.GetComponent<engine::SpriteRenderer>()->sprite.worldSize;
    }
    // 0.6, 0.7 or 0.8: the set in use (see above).
    static float SetShown(const engine::Entity& bug) { return Picture(bug).y; }
    // The bug sounds are the clips "bug_<key>".
    int Played(const std::string& key) const { return game->SoundCount("bug_" + key); }
    int BugSoundsPlayed() const {
        int count = 0;
        for (int i = 0; i < snaptongue::AudioSoundFX::kBugSoundCount; ++i)
            count += Played(std::string(snaptongue::AudioSoundFX::BugSoundKey(i)));
        return count;
    }
};

}  // namespace kindtest
