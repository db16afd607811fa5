#pragma once
// The pieces every bug template is made of, shared by the template files: the look of a kind
// (its picture sets, size and body), the entity parts every kind has, and child pictures that
// ride along with a bug (a cloud, a flame, light rays).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/bugs/bug_kinds.h"

namespace engine {
class AudioSource;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace snaptongue::content::parts {

// Pictures are named bug_<kind>_<frame> for the primary set and bug_<kind>_<set>_<frame> for
// the others ("hurt", "wounded", "molted", "lit", "flame").
struct BugLook {
    std::string_view kind;
    engine::Vec2 size;  // world units
    float radius;       // of the body's circle
    bool breakable = true;
};

// What a template may take from its scene besides the pictures.
struct TemplateSource {
    engine::Scene& scene;
    engine::Ref<engine::SpriteRenderer> darkness;  // the night overlay; may be null
};

// How a kind's template is put together from its look: a row of the template table.
using TemplateMaker = engine::Prefab (*)(const TemplateSource& source, const BugLook& look);

// The picture of frame `frame` (from 1) of a kind's set; an empty set name is the primary one.
std::string FrameName(std::string_view kind, std::string_view set, int frame);

// The two wing frames of a set; an empty set name is the primary one.
std::vector<engine::Sprite> Frames(engine::Scene& scene, const BugLook& look,
                                   const std::string& set = "", int frames = 2);

// Picture, dynamic body with a circle that passes through other bugs, and the tag that makes
// tongue contacts count as hits. The kind's component is added after it, so its start finds
// the body.
void BuildBody(engine::Entity& e, const engine::Sprite& firstFrame, const BugLook& look,
               int sortingLayer);

// A picture that rides on a bug, drawn at `offset` from it.
engine::SpriteRenderer& ChildPicture(engine::Entity& bug, const std::string& name,
                                     const engine::Sprite& sprite, engine::Vec2 offset,
                                     int sortingLayer);

// The sound a template plays on every tongue contact.
engine::AudioSource& ContactSound(engine::Entity& bug, const std::string& clip, float volume);

// A template of a kind built from its look, its primary frames and, per set, extra frames.
struct KindSets {
    std::vector<engine::Sprite> primary;
    std::vector<engine::Sprite> secondary;
    std::vector<engine::Sprite> tertiary;
};

// Named as the kind table names the kind's template.
template <class Kind, class Tune>
engine::Prefab KindPrefab(BugLook look, KindSets sets, int sortingLayer, bool isDrone, Tune tune) {
    return {KindInfo(Kind::kKind).templateName,
            [look, sets, sortingLayer, isDrone, tune](engine::Entity& e) {
                BuildBody(e, sets.primary.front(), look, sortingLayer);
                auto& bug = e.AddComponent<Kind>();
                bug.wingSprites = sets.primary;
                bug.wingSprites_Secondary = sets.secondary;
                bug.wingSprites_Tertiary = sets.tertiary;
                bug.isDrone = isDrone;
                tune(e, bug);
            }};
}

}  // namespace snaptongue::content::parts
