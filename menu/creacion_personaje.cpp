/*
 * Builds the footballer from the chosen template and keeps three indices, for hair, skin and
 * colour, which the buttons step and Continuar turns into values in the save record. Show has to
 * run first: it creates the body and the hair objects in pelazos, one slot per style, and step
 * then switches which of them is active. The tint belongs to the hair object, so a style is
 * coloured when it is made and again when it is selected.
 */
#include "menu/creacion_personaje.h"

#include "core/footballer_dressing.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "core/shirt_number.h"
#include "engine/text/text_case.h"
#include "engine/text/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/drag_turn.h"
#include "shop/equipamiento.h"
#include "shop/panel_tienda.h"

namespace {

// The added n lifts the negative remainder C++ gives for steps below zero: index 0, by -1, count 5
// gives -1, then 4. A count of 0 would divide by zero, so callers test for an empty list first.
int wrapped(int index, int by, size_t count) {
  const int n = static_cast<int>(count);
  return ((index + by) % n + n) % n;
}

}  // namespace

void CreacionPersonaje::Show() {
  gameObject().setActive(true);
  GameManager* manager = GameManager::Instance();
  if (!manager || !posCuerpo) return;
  engine::Transform& spot = posCuerpo->transform();
  cuerpoObj = engine::world().resources().instantiate(cuerpo, spot.position(), spot.rotation(), &spot);
  if (!cuerpoObj) return;
  if (!texturas.empty()) footballer::DressSkin(*cuerpoObj, texturas[itexture]);
  if (engine::Transform* headTop = cuerpoObj->transform().find(footballer::kHeadTopBone))
    posPelo = &headTop->gameObject();
  pelazos.resize(std::max(pelazos.size(), pelos.size()));
  for (size_t i = 0; i < pelos.size(); ++i) {
    engine::Ref<engine::GameObject> hair = footballer::PutHairOn(*cuerpoObj, spot, pelos[i]);
    pelazos[i] = hair;
    if (!hair) continue;
    hair->setActive(i == 0);
    hair->setName("pelo" + std::to_string(i));
    tint(*hair, static_cast<int>(i));
  }
  if (bienvenido)
    bienvenido->setText(engine::toUpper(
        engine::formatText(GameText("Menu.Inicio.Bienvenida"), "\n", manager->GamePersistentData().Nombre())));
  if (static_cast<size_t>(ipelo) < pelazos.size()) pelo = pelazos[ipelo];
  SaberDorsal();
}

void CreacionPersonaje::tint(engine::GameObject& hair, int index) {
  if (colores.empty()) return;
  // TintHair takes the style's number counted from 1, while the indices here start at 0.
  footballer::TintHair(hair, index + 1, colores[icolor]);
}

void CreacionPersonaje::BotonMas(int parte) { step(parte, 1); }
void CreacionPersonaje::BotonMenos(int parte) { step(parte, -1); }

void CreacionPersonaje::step(int parte, int by) {
  switch (parte) {
    case 1:
      if (pelos.empty()) return;
      // The old style is hidden while ipelo still points at it.
      if (pelazos[ipelo]) pelazos[ipelo]->setActive(false);
      ipelo = wrapped(ipelo, by, pelos.size());
      pelo = pelazos[ipelo];
      if (pelo) {
        pelo->setActive(true);
        tint(*pelo, ipelo);
      }
      break;
    case 2:
      if (texturas.empty()) return;
      itexture = wrapped(itexture, by, texturas.size());
      if (cuerpoObj) footballer::DressSkin(*cuerpoObj, texturas[itexture]);
      break;
    case 3:
      if (colores.empty()) return;
      icolor = wrapped(icolor, by, colores.size());
      // Styles that are hidden keep their former colour until case 1 brings them up and tints
      // them.
      if (pelo) tint(*pelo, ipelo);
      for (engine::Image* drop : {gotaDerecha.get(), gotaIzquierda.get()})
        if (drop) drop->color = colores[icolor];
      break;
    default: break;
  }
}

void CreacionPersonaje::SaberDorsal() {
  GameManager* manager = GameManager::Instance();
  if (!manager || !cuerpoObj) return;
  const ::GamePersistentData& record = manager->GamePersistentData();
  DressShirtNumber(*cuerpoObj, record.DorsalDerecha(), record.DorsalIzquierda());
}

void CreacionPersonaje::onFrame() { TurnByDrag(personaje.get(), posini, factorRotacion); }

void CreacionPersonaje::Continuar() {
  GameManager* manager = GameManager::Instance();
  // With these lists filled, the indexed reads below have an element to read.
  if (!manager || pelos.empty() || texturas.empty() || colores.empty()) return;
  ::GamePersistentData& record = manager->GamePersistentData();
  const std::string& chosen = pelos[ipelo];
  record.Pelo(chosen);
  record.Cuerpo(cuerpo);
  record.Textura(texturas[itexture]);
  record.Botas(kBotasIniciales);
  record.Color(colores[icolor]);
  if (peloadquirido && peloadquirido->equipo) {
    std::vector<EquipInfo>& catalogue = peloadquirido->equipo->pelos;
    // The match is by template name, and the position found serves both lists: an entry at i = 2
    // updates pelosComprados[2] and stores 3 as PeloIndex and indice. The loop runs on after a
    // match, so with duplicate names the last one sets PeloIndex.
    for (size_t i = 0; i < catalogue.size(); ++i) {
      EquipInfo& entry = catalogue[i];
      if (entry.objeto != chosen) continue;
      entry.comprado = entry.equipado = true;
      if (i < manager->pelosComprados.size()) {
        EquipInfo& owned = manager->pelosComprados[i];
        owned.name = entry.name;
        owned.comprado = entry.comprado;
        owned.equipado = entry.equipado;
        owned.objeto = entry.objeto;
        owned.indice = static_cast<int>(i) + 1;
      }
      record.PeloIndex(static_cast<int>(i) + 1);
    }
  }
  if (panelTexto) panelTexto->setActive(true);
  if (panelBotones) panelBotones->setActive(true);
  gameObject().setActive(false);
}
