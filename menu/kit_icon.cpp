/*
 * Finds a kit by name in the game manager's list and loads its icon into an image.
 */
#include "menu/kit_icon.h"

#include "core/game_manager.h"
#include "engine/render/texture_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

void ShowKitIcon(engine::Image* image, const std::string& kitName) {
  GameManager* manager = GameManager::Instance();
  if (!image || !manager) return;
  const Equipaciones* shown = nullptr;
  // The search runs to the end before loading, so a repeated name costs one texture load, not two.
  for (const Equipaciones& kit : manager->equipaciones)
    if (kit.name == kitName) shown = &kit;
  if (shown) image->sprite.texture = engine::world().system<engine::TextureLibrary>().load(shown->iconoEquipacion);
}
