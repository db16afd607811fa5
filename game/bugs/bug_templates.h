#pragma once
// The template fields of the kinds a play field lets in (not the minions, which their bosses
// carry): one per kind, named for it, read through the kind table's templateField. The play
// controllers hold them; spawning copies them. A kind a scene never lets in may stay empty.

#include "engine/core/prefab.h"

namespace snaptongue {

struct BugTemplates {
    engine::Prefab bug_Regular;
    engine::Prefab bug_Gold;
    engine::Prefab bug_Hangry;
    engine::Prefab bug_Horsefly;
    engine::Prefab bug_Lighting;
    engine::Prefab bug_Gnat;
    engine::Prefab bug_Bee;
    engine::Prefab bug_Stinkbug;
    engine::Prefab bug_Ladybug;
    engine::Prefab bug_Freeze;
    engine::Prefab bug_Mosquito;
    engine::Prefab bug_Deerfly;
    engine::Prefab moth_Clown;
    engine::Prefab moth_Tarvel;
    engine::Prefab moth_Imperial;
    engine::Prefab boss_Dragonfly;
    engine::Prefab boss_DH;
    engine::Prefab boss_Rhino;
    engine::Prefab boss_Cicada;
    engine::Prefab boss_QueenBee;
};

}  // namespace snaptongue
