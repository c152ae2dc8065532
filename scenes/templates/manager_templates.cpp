#include "scenes/templates/manager_templates.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/kit_list.h"
#include "core/shop_catalog.h"
#include "engine/scene/world.h"
#include "scenes/sounds/ui_sounds.h"

namespace scenes {

namespace {

// What an editor would have placed on the game manager: the club keys 1 to 240 in the
// tables' declaration order (the new-career panel fills in the rest of each row), one
// owned-item entry per catalogue item, and the kits.
void fillGameManager(GameManager& manager, const engine::Resources& resources) {
  LeagueTable* tables[] = {&manager.ligaEspanola1, &manager.ligaEspanola2, &manager.ligaEspanola3,
                           &manager.ligaAlemana1,  &manager.ligaAlemana2,  &manager.ligaAlemana3,
                           &manager.ligaFrancesa1, &manager.ligaFrancesa2, &manager.ligaFrancesa3,
                           &manager.ligaItaliana1, &manager.ligaItaliana2, &manager.ligaItaliana3,
                           &manager.ligaInglesa1,  &manager.ligaInglesa2,  &manager.ligaInglesa3};
  int key = 1;
  for (LeagueTable* table : tables)
    for (TeamsInfo& row : *table) row.Key(key++);

  const ShopCatalog catalog = LoadShopCatalog(resources);
  manager.botasCompradas = catalog.botas;
  manager.pelosComprados = catalog.pelos;
  manager.accesoriosComprados = catalog.accesorios;
  manager.lujoComprados = catalog.lujos;
  // A luxury entry carries its recharge reduction only once the shop copies it in on purchase.
  for (EquipInfo& item : manager.lujoComprados) item.modTiempoMin = item.modTiempoSec = 0;
  for (const KitDesign& design : LoadKitList(resources)) manager.equipaciones.push_back(design.kit);
}

}  // namespace

void addManagerTemplates(engine::World& world) {
  engine::Resources& resources = world.resources();
  resources.addTemplate(GameManager::Template().Name(), [&resources](engine::GameObject& root) {
    fillGameManager(root.addComponent<GameManager>(), resources);
  });
  resources.addTemplate(AudioManager::Template().Name(), [](engine::GameObject& root) {
    root.addComponent<AudioManager>().effectBoton = sounds::buttonClick();
  });
}

}  // namespace scenes
