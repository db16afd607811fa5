#pragma once
// The bestiary's cards in card order: each kind's picture, name and how to catch it. The
// first-meeting cards and the bestiary screen show them.

#include <array>
#include <string_view>

namespace snaptongue::content {

// One card of the bestiary strip, in card order: the kind, its name, and how to catch it.
struct Card {
    std::string_view name;
    std::string_view image;
    std::string_view hint;
};
inline constexpr std::array<Card, 20> kCards = {{
    {"Fly", "bug_regular_1", "One snap and it's lunch."},
    {"Hangry Fly", "bug_hangry_1", "Eat it for a faster tongue!"},
    {"Horsefly", "bug_horsefly_1", "Dawdles, then bolts: snap while it's slow."},
    {"Mosquito", "bug_mosquito_1", "Small, quick and tasty."},
    {"Lighting Bug", "bug_lighting_lit_1", "Touch it to light up the night."},
    {"Stinkbug", "bug_stinkbug_1", "Three snaps. Each one makes it faster and smellier!"},
    {"Dragonfly", "bug_dragonfly_1", "Wait until the fire stops, then strike."},
    {"Gnat", "bug_gnat_1", "Tiny! Aim true."},
    {"Bee", "bug_bee_1", "Each sting swells your tongue. Ten to eat it."},
    {"Freeze Fly", "bug_freeze_1", "Two snaps and every bug slows to a crawl."},
    {"Gold Fly", "bug_gold_1", "Catch it for every power at once!"},
    {"Deerfly", "bug_deerfly_1", "Dashes across: lead your shot."},
    {"Ladybug", "bug_ladybug_1", "Tough shell: it takes two snaps."},
    {"Death's-Head Moth", "bug_deathshead_1", "Every hit calls in more moths."},
    {"Rhino Beetle", "bug_rhinobeetle_1", "Dodge its beetles and hit it three times."},
    {"Cicada", "bug_cicada_1", "Hit it again quickly, before it molts back."},
    {"Queen Bee", "bug_queenbee_1", "Her drones guard her. Thin them out!"},
    {"Clown Moth", "bug_clownmoth_1", "Flutters, then dives. Catch the dive."},
    {"Tarvel Moth", "bug_tarvelmoth_1", "Dives twice before it climbs."},
    {"Imperial Moth", "bug_imperialmoth_1", "Swoops toward the middle."},
}};

}  // namespace snaptongue::content
