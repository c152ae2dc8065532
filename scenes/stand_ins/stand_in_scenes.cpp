/*
 * Assembles the reset scene from two separate parts: a screen with a title on a plain dark panel,
 * and an object carrying the TotalReset component. The screen is display only; nothing here links
 * it to that component.
 */
#include "scenes/stand_ins/stand_in_scenes.h"

#include "core/total_reset.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

const engine::Color kNight = engine::Color::bytes(12, 24, 44);
const engine::Color kGold = engine::Color::bytes(255, 210, 70);

// The title of a stand-in screen and its background.
engine::Transform& standInScreen(const char* titleKey) {
  engine::Transform& canvas = ui::canvas("Canvas");
  ui::panel("Fondo", canvas, kNight);
  ui::label("Titulo", canvas, {{0.5f, 0.75f}, {1000, 200}, {0, 0}}, titleKey, {80, kGold});
  return canvas;
}

}  // namespace

void buildTotalReset(engine::Scene&) {
  standInScreen("Provisional.Reinicio");
  engine::GameObject::create("TotalReset").addComponent<TotalReset>();
}

}  // namespace scenes
