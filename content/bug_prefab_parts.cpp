/*
 * Turns a look into what a bug is made of. Frames loads the sprites while a template is being put
 * together; BuildBody, ChildPicture and ContactSound run later, on an entity that KindPrefab's
 * function or its tune step is dressing.
 */
#include "content/bug_prefab_parts.h"

#include "content/authoring.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound.h"

namespace snaptongue::content::parts {

namespace {

// Bugs pass through each other and still touch the tongue.
constexpr engine::CollisionFilter kBugFilter{0x0002, 0xFFFF, -1};

}  // namespace

std::string FrameName(std::string_view kind, std::string_view set, int frame) {
    std::string name = "bug_" + std::string(kind) + "_";
    // An empty set name adds no extra underscore: gnat frame 1 is bug_gnat_1, while ladybug set
    // hurt frame 2 is bug_ladybug_hurt_2.
    if (!set.empty()) name += std::string(set) + "_";
    return name + std::to_string(frame);
}

std::vector<engine::Sprite> Frames(engine::Scene& scene, const BugLook& look,
                                   const std::string& set, int frames) {
    std::vector<engine::Sprite> sprites;
    // Counts from 1 to match the picture names. A primary set needs at least one frame, because
    // KindPrefab takes its front as the first picture.
    for (int i = 1; i <= frames; ++i)
        sprites.push_back(authoring::SizedSprite(scene, FrameName(look.kind, set, i), look.size));
    return sprites;
}

void BuildBody(engine::Entity& e, const engine::Sprite& firstFrame, const BugLook& look,
               int sortingLayer) {
    // Looks with breakable false, the lighting bug and the cicada's shell, keep the entity's
    // default tag.
    if (look.breakable) e.tag = "Breakable";
    e.AddComponent<engine::SpriteRenderer>(firstFrame).sortingLayer = sortingLayer;
    e.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
    e.AddComponent<engine::CircleCollider>(look.radius).SetFilter(kBugFilter);
}

engine::SpriteRenderer& ChildPicture(engine::Entity& bug, const std::string& name,
                                     const engine::Sprite& sprite, engine::Vec2 offset,
                                     int sortingLayer) {
    engine::Entity& child = bug.scene().CreateEntity(name, &bug);
    // The position is local to the bug, so the child follows it without any code of its own.
    child.transform().SetLocalPosition({offset.x, offset.y, 0});
    auto& renderer = child.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.sortingLayer = sortingLayer;
    return renderer;
}

engine::AudioSource& ContactSound(engine::Entity& bug, const std::string& clip, float volume) {
    engine::Entity& child = bug.scene().CreateEntity(clip, &bug);
    auto& source = child.AddComponent<engine::AudioSource>(bug.scene().engine().sound().Clip(clip));
    source.SetVolume(volume);
    return source;
}

}  // namespace snaptongue::content::parts
