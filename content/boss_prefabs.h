#pragma once
// How the templates of the five bosses and of the cicada's shell are put together: each boss
// carries the templates of the minions it releases. Their rows are in the template table
// (content/bug_prefabs.cpp).

#include "content/bug_prefab_parts.h"

namespace snaptongue::content {

engine::Prefab CicadaTemplate(const parts::TemplateSource& s, const parts::BugLook& look);
engine::Prefab DeathsHeadMothTemplate(const parts::TemplateSource& s, const parts::BugLook& look);
engine::Prefab DragonflyTemplate(const parts::TemplateSource& s, const parts::BugLook& look);
engine::Prefab QueenBeeTemplate(const parts::TemplateSource& s, const parts::BugLook& look);
// Needs the scene's "Dung Beetle Timer" for its beetles to home in.
engine::Prefab RhinoBeetleTemplate(const parts::TemplateSource& s, const parts::BugLook& look);
// An obstacle the cicada drops when it molts: never eaten, it knocks the tongue back.
engine::Prefab CicadaShellTemplate(const parts::TemplateSource& s, const parts::BugLook& look);

}  // namespace snaptongue::content
