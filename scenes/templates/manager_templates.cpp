#include "scenes/templates/manager_templates.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/kit_list.h"
#include "core/save_failure_notice.h"
#include "core/shop_catalog.h"
#include "core/template_data.h"
#include "engine/scene/world.h"
#include "scenes/core_panels.h"
#include "assets/sounds/game_sounds.h"

namespace scenes {

namespace {

// What an editor would have placed on the game manager: the club keys 1 to 240 in the
// tables' declaration order (the new-career panel fills in the rest of each row), one empty
// owned-item entry per catalogue item, and the kits.
void fillGameManager(GameManager& manager, const ShopCatalog& catalog, const std::vector<KitDesign>& kits) {
  LeagueTable* tables[] = {&manager.ligaEspanola1, &manager.ligaEspanola2, &manager.ligaEspanola3,
                           &manager.ligaAlemana1,  &manager.ligaAlemana2,  &manager.ligaAlemana3,
                           &manager.ligaFrancesa1, &manager.ligaFrancesa2, &manager.ligaFrancesa3,
                           &manager.ligaItaliana1, &manager.ligaItaliana2, &manager.ligaItaliana3,
                           &manager.ligaInglesa1,  &manager.ligaInglesa2,  &manager.ligaInglesa3};
  int key = 1;
  for (LeagueTable* table : tables)
    for (TeamsInfo& row : *table) row.Key(key++);
  FillTemplateData(manager, catalog, kits);
}

}  // namespace

void addManagerTemplates(engine::World& world, const std::vector<KitDesign>& kits) {
  engine::Resources& resources = world.resources();
  resources.addTemplate(GameManager::Template().Name(), [&resources, kits](engine::GameObject& root) {
    GameManager& manager = root.addComponent<GameManager>();
    fillGameManager(manager, LoadShopCatalog(resources), kits);
    manager.saveFailureNotice = &buildSaveFailureNotice(root.transform());
  });
  resources.addTemplate(AudioManager::Template().Name(), [](engine::GameObject& root) {
    root.addComponent<AudioManager>().effectBoton = assets::sounds::gameSounds().buttonClick;
  });
}

}  // namespace scenes
