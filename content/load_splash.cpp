// The splash scene "Load Splash", the game's first: its picture and name fade in from black,
// stay a moment and fade out; "Start" follows at 2.5 s.

#include "content/authoring.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_image.h"
#include "game/scenes/level_manager.h"
#include "game/scenes/loadscreen.h"

namespace snaptongue::content {

void BuildLoadSplash(engine::Scene& scene) {
    scene.CreateEntity("LevelManager").AddComponent<LevelManager>();
    engine::Entity& canvas = authoring::MakeCanvas(scene, "SplashCanvas", 0);
    // Over the whole screen whatever its shape: the picture covers it, its edges cut off.
    authoring::Span screen;
    screen.overSafeEdges = true;
    auto& picture = authoring::UiSpan(scene, "SplashPicture", canvas, screen)
                        .AddComponent<engine::UIImage>(authoring::ImageSprite(scene, "splash"));
    picture.raycastTarget = false;
    picture.preserveAspect = picture.coverRect = true;
    authoring::UiLabel(scene, "SplashTitle", canvas, {{0.5f, 1}, {0, -200}, {1600, 220}},
                       "Snaptongue", {170, engine::Color::White()});
    auto& splash = scene.CreateEntity("Loadscreen").AddComponent<Loadscreen>();
    splash.blackBox = &authoring::UiFill(scene, "BlackBox", canvas, engine::Color::Black());
}

}  // namespace snaptongue::content
