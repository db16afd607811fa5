/*
 * One table holds a row per bug kind, and both the kind's template and its bestiary card are made
 * from that row, so they agree on picture names. BugTemplate finds the row by the kind's numeric
 * value and calls its maker, which loads the sprites at once and returns a prefab whose function
 * dresses an entity with them later. The boss makers call BugTemplate again for their minions, so
 * no minion's row may lead back to its boss, or the calls would never end. SmokePrefab stands
 * apart from the table.
 */
#include "content/bug_prefabs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/authoring.h"
#include "content/bestiary_cards.h"
#include "content/boss_prefabs.h"
#include "content/bug_prefab_parts.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/bugs/bosses.h"
#include "game/bugs/minions.h"
#include "game/bugs/moths.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/ui/destroy_after_seconds.h"
#include "game/ui/fade_in_out.h"

namespace snaptongue::content {

using parts::BugLook;
using parts::TemplateSource;

namespace {

// The stinkbug's puff: four units across at its fullest.
constexpr engine::Vec2 kCloudSize{1, 1};

// Takes the base Bug, so this one function fits KindPrefab's tune step for different kinds.
constexpr auto NoTuning = [](engine::Entity&, Bug&) {};

// A counted one-set kind with nothing to tune.
template <class Kind>
engine::Prefab Plain(const TemplateSource& s, const BugLook& look) {
    return parts::KindPrefab<Kind>(look, {parts::Frames(s.scene, look), {}, {}}, kLayerBugs, false,
                                   NoTuning);
}

// A counted kind that shows it is hurt after its first hit.
template <class Kind>
engine::Prefab Hurtable(const TemplateSource& s, const BugLook& look) {
    // The second set needs pictures of its own: the ladybug loads bug_ladybug_1 and _2, then
    // bug_ladybug_hurt_1 and _2.
    return parts::KindPrefab<Kind>(
        look, {parts::Frames(s.scene, look), parts::Frames(s.scene, look, "hurt"), {}}, kLayerBugs,
        false, NoTuning);
}

// A one-set kind whose kill is not counted: the bee, and the minions of the bosses.
template <class Kind>
engine::Prefab Uncounted(const TemplateSource& s, const BugLook& look) {
    // The true here becomes the bug's isDrone, which the bee gets as well although no boss carries
    // it.
    return parts::KindPrefab<Kind>(look, {parts::Frames(s.scene, look), {}, {}}, kLayerBugs, true,
                                   NoTuning);
}

// Uncounted; it carries its stink cloud.
engine::Prefab Stinkbug(const TemplateSource& s, const BugLook& look) {
    const engine::Sprite cloud = authoring::SizedSprite(s.scene, "stink_cloud", kCloudSize);
    // The function captures the sprite by value and not the source, which is a temporary made in
    // BugTemplate and gone by the time an entity is dressed. Other makers must do the same.
    return parts::KindPrefab<Bug_Stinkbug>(
        look, {parts::Frames(s.scene, look), {}, {}}, kLayerBugs, true,
        [cloud](engine::Entity& e, Bug_Stinkbug& bug) {
            auto& puff = parts::ChildPicture(e, "StinkCloud", cloud, {0, 0}, kLayerEffects);
            // A zero scale in x and y hides the cloud while its entity and renderer already exist
            // for the bug to refer to.
            puff.transform().SetLocalScale({0, 0, 1});  // until the first hit
            bug.stinkCloud = &puff.entity();
        });
}

// The night levels' light: it dims the night overlay while its light is on.
engine::Prefab Lighting(const TemplateSource& s, const BugLook& look) {
    const engine::Sprite rays = authoring::SizedSprite(s.scene, "light_rays", {7, 7});
    // Used twice: as the secondary wing set and, through the capture, for the very first picture.
    std::vector<engine::Sprite> lit = parts::Frames(s.scene, look, "lit");
    return parts::KindPrefab<Bug_Lighting>(
        look, {parts::Frames(s.scene, look), lit, {}}, kLayerLightSource, false,
        [rays, lit, darkness = s.darkness](engine::Entity& e, Bug_Lighting& bug) {
            // BuildBody has already added the renderer with the first primary frame, because
            // KindPrefab runs this step last; without this line the bug would appear unlit at
            // first.
            e.GetComponent<engine::SpriteRenderer>()->sprite = lit.front();  // it starts lit
            bug.lightRaysLit = &parts::ChildPicture(e, "LightRays", rays, {0, 0}, kLayerLight);
            // Every lighting bug from this template shares the scene's one overlay, whereas the
            // rays above are a child of each bug. The reference may be null.
            bug.lightRaysDarkBackground = darkness;
        });
}

// One row per kind, in the order of BugKind: its look, how its template is put together, and
// its bestiary card's hint (empty: no card) and the picture set the card shows.
struct TemplateRow {
    // Read only by the order check below; lookups go by the row's position.
    BugKind kind;
    BugLook look;
    // A plain function pointer, so a maker can capture nothing and gets all it needs from the
    // source and the look.
    parts::TemplateMaker make;
    std::string_view cardHint;
    std::string_view cardSet = "";
};

using K = BugKind;
// clang-format off
constexpr std::array<TemplateRow, kBugKindCount> kTemplates = {{
    {K::Regular,  {"regular",  {1.0f, 0.9f}, 0.42f},  &Plain<Bug_Regular>,  "One snap and it's lunch."},
    {K::Gnat,     {"gnat",     {0.6f, 0.55f}, 0.26f}, &Plain<Bug_Gnat>,     "Tiny! Aim true."},
    {K::Mosquito, {"mosquito", {0.8f, 0.77f}, 0.32f}, &Plain<Bug_Mosquito>, "Small, quick and tasty."},
    {K::Hangry,   {"hangry",   {1.2f, 1.04f}, 0.5f},  &Plain<Bug_Hangry>,
     "Eat it for a faster tongue!"},
    {K::Freeze,   {"freeze",   {1.0f, 0.95f}, 0.43f}, &Hurtable<Bug_Freeze>,
     "Two snaps and every bug slows to a crawl."},
    {K::Gold,     {"gold",     {1.0f, 0.95f}, 0.43f}, &Plain<Bug_Gold>,
     "Catch it for every power at once!"},
    {K::Bee,      {"bee",      {1.1f, 1.1f}, 0.48f},  &Uncounted<Bug_Bee>,
     "Each sting swells your tongue. Ten to eat it."},
    {K::ClownMoth,    {"clownmoth",    {1.3f, 1.0f}, 0.5f},  &Plain<Bug_Moth_Clown>,
     "Flutters, then dives. Catch the dive."},
    {K::TarvelMoth,   {"tarvelmoth",   {1.3f, 1.0f}, 0.5f},  &Plain<Bug_Moth_Tarvel>,
     "Dives twice before it climbs."},
    {K::ImperialMoth, {"imperialmoth", {1.5f, 1.1f}, 0.55f}, &Plain<Bug_Moth_Imperial>,
     "Swoops toward the middle."},
    {K::Horsefly, {"horsefly", {1.3f, 1.15f}, 0.52f}, &Plain<Bug_Horsefly>,
     "Dawdles, then bolts: snap while it's slow."},
    {K::Deerfly,  {"deerfly",  {1.1f, 1.0f}, 0.45f},  &Plain<Bug_Deerfly>,
     "Dashes across: lead your shot."},
    {K::Ladybug,  {"ladybug",  {1.0f, 1.0f}, 0.45f},  &Hurtable<Bug_Ladybug>,
     "Tough shell: it takes two snaps."},
    {K::Stinkbug, {"stinkbug", {1.2f, 1.2f}, 0.5f},   &Stinkbug,
     "Three snaps. Each one makes it faster and smellier!"},
    {K::Dragonfly,  {"dragonfly",   {2.6f, 2.0f}, 0.9f},  &DragonflyTemplate,
     "Wait until the fire stops, then strike."},
    {K::DeathsHead, {"deathshead",  {2.6f, 2.0f}, 0.95f}, &DeathsHeadMothTemplate,
     "Every hit calls in more moths."},
    {K::Rhino,      {"rhinobeetle", {2.2f, 2.0f}, 0.85f}, &RhinoBeetleTemplate,
     "Dodge its beetles and hit it three times."},
    {K::Cicada,     {"cicada",      {2.0f, 1.8f}, 0.8f},  &CicadaTemplate,
     "Hit it again quickly, before it molts back."},
    {K::QueenBee,   {"queenbee",    {2.2f, 2.0f}, 0.85f}, &QueenBeeTemplate,
     "Her drones guard her. Thin them out!"},
    // The tongue cannot eat the lighting bug; its card shows it lit.
    {K::Lighting, {"lighting", {1.0f, 0.96f}, 0.42f, false}, &Lighting,
     "Touch it to light up the night.", "lit"},
    {K::CicadaShell, {"cicadashell", {1.6f, 1.4f}, 0.6f, false}, &CicadaShellTemplate, ""},
    {K::BeeDrone,    {"beedrone",    {0.7f, 0.7f}, 0.3f},   &Uncounted<Bug_BeeDrone>, ""},
    {K::DungBeetle,  {"dungbeetle",  {0.8f, 0.8f}, 0.35f},  &Uncounted<Bug_DungBeetleDrone>, ""},
    {K::FireDrone,   {"firedrone",   {0.6f, 0.6f}, 0.26f},  &Uncounted<Bug_FireDrone>, ""},
}};
// clang-format on

constexpr bool InKindOrder() {
    // Swapping two rows stops the build instead of giving one kind another's look. A row missing
    // at the end is caught too: the array fills the gap with kind 0, which does not match its
    // index.
    for (int i = 0; i < kBugKindCount; ++i)
        if (static_cast<int>(kTemplates[i].kind) != i) return false;
    return true;
}
static_assert(InKindOrder(), "the rows follow BugKind");

// The index is not range-checked, so the kind must be a real one below kBugKindCount. The
// reference stays valid for the whole program, since the table is a constant.
const TemplateRow& RowOf(BugKind kind) {
    return kTemplates[static_cast<int>(kind)];
}

}  // namespace

engine::Prefab BugTemplate(BugKind kind, engine::Scene& scene,
                           engine::Ref<engine::SpriteRenderer> darkness) {
    // For the queen bee this calls QueenBeeTemplate, which asks for BeeDrone and so comes back
    // here to reach Uncounted<Bug_BeeDrone>. The overlay is handed down the same way, though only
    // Lighting uses it.
    const TemplateRow& row = RowOf(kind);
    return row.make({scene, darkness}, row.look);
}

std::string_view PictureKind(BugKind kind) {
    // The view points at a string literal in the table, so callers may keep it.
    return RowOf(kind).look.kind;
}

Card BestiaryCard(int number) {
    // The result is dereferenced at once, so the number must belong to a card.
    const BugKindInfo& kind = *KindWithCard(number);
    const TemplateRow& row = RowOf(kind.kind);
    // Shows frame 1 of the card's set: the lighting bug gives bug_lighting_lit_1, a row without a
    // set gives a primary picture such as bug_gnat_1.
    return {kind.name, parts::FrameName(row.look.kind, row.cardSet, 1), row.cardHint};
}

engine::Prefab SmokePrefab(engine::Scene& scene) {
    engine::Sprite puff = authoring::SizedSprite(scene, "smoke", {1.1f, 1.1f});
    return {"SmokePuff", [puff](engine::Entity& e) {
                e.AddComponent<engine::SpriteRenderer>(puff).sortingLayer = kLayerEffects;
                auto& fade = e.AddComponent<FadeInOut>();
                // The two fade times add up to 0.45 seconds, just under the 0.5 given for the
                // puff's removal, so change the three together.
                fade.timeDuration = 0.35f;
                fade.waitDuration = 0.1f;
                e.AddComponent<DestroyAfterSeconds>().seconds = 0.5f;
            }};
}

}  // namespace snaptongue::content
