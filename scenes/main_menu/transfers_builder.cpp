/*
 * Builds the transfer screen over the whole canvas and returns its panel switched off. Each offer
 * card takes its position, name, flag, click handler and slot in panel.ofertas from the same
 * country value, so these stay in step. The offer texts start empty and the kit picture without a
 * texture; the panel receives references to them for filling in.
 */
#include "scenes/main_menu/transfers_builder.h"

#include <string>

#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/panel_fichajes.h"
#include "scenes/main_menu/menu_look.h"
#include "scenes/main_menu/menu_panels_builder.h"

namespace scenes {

using engine::TextAlignment;

namespace {

// Layout inside the card (984 × 1652): the title, five offers, and the way back at the bottom.
constexpr float kInner = kPanelWidth - 96;
// The top edge of the first offer, measured down from the card's top. Places use centres, so the
// first card sits at -250 - 105 = -355 and each later one 210 plus the gap lower.
constexpr float kOffersTop = -250, kOfferHeight = 210;

// pais counts from 0, while object names count from 1: country 0 is "Oferta1".
void offerCard(engine::Transform& card, PanelFichajes& panel, PanelFichajes::Pais pais) {
  engine::Ref<PanelFichajes> ref(&panel);
  const float y = kOffersTop - kOfferHeight / 2 - static_cast<int>(pais) * (kOfferHeight + look::kGap);
  const std::string name = "Oferta" + std::to_string(pais + 1);
  engine::Image& slot =
      look::card(name, card, {{0.5f, 1}, {kInner, kOfferHeight}, {0, y}}, engine::Color::bytes(0x14, 0x2A, 0x4C));
  // Indexed by pais, so the order must follow the enum. With five entries only 0 to 4 are valid,
  // and another country needs a handler here too.
  void (PanelFichajes::*firmar[])() = {&PanelFichajes::Boton1, &PanelFichajes::Boton2, &PanelFichajes::Boton3,
                                       &PanelFichajes::Boton4, &PanelFichajes::Boton5};
  // The chosen member pointer is copied out because the table is local and the click comes after
  // this function has returned.
  auto accept = firmar[pais];
  slot.gameObject().addComponent<engine::Button>().onClick.add([ref, accept] {
    if (ref) ((*ref).*accept)();
  });
  engine::Transform& s = slot.transform();
  PanelFichajes::Oferta& oferta = panel.ofertas[pais];
  oferta.icono = &ui::box("Equipacion", s, {{0, 0.5f}, {160, 160}, {32 + 80, 0}}, engine::Color::white());
  oferta.icono->raycastTarget = false;
  // The flag depends only on the country, so it is loaded once here and no reference to it is
  // kept.
  ui::box("Bandera", s, {{1, 1}, {96, 64}, {-32 - 48, -24 - 32}}, engine::Color::white()).sprite.texture =
      engine::world().system<engine::TextureLibrary>().load(std::string("Banderas/") + PanelFichajes::LeagueName(pais));
  // With a 984-wide card kInner is 888: the text starts at 216 and the name is 520 wide, ending at
  // 736, which is 24 before the flag.
  constexpr float kTextLeft = 32 + 160 + 24, kNameWidth = kInner - kTextLeft - 32 - 96 - 24;
  oferta.nombreText = &ui::text("Nombre", s, {{0, 1}, {kNameWidth, 90}, {kTextLeft + kNameWidth / 2, -20 - 45}}, "",
                                {look::kButton, look::kText, TextAlignment::MiddleLeft, true});
  // Division and salary split the lower line with 24 between them: 308 each, from 216 to 524 and
  // from 548 to 856.
  constexpr float kLineWidth = (kInner - kTextLeft - 32 - 24) / 2;
  oferta.divisionText = &ui::text("Division", s, {{0, 0}, {kLineWidth, 60}, {kTextLeft + kLineWidth / 2, 24 + 30}}, "",
                                  {look::kBody, look::kTextSecondary, TextAlignment::MiddleLeft});
  oferta.sueldoText = &ui::text("Sueldo", s, {{1, 0}, {kLineWidth, 60}, {-32 - kLineWidth / 2, 24 + 30}}, "",
                                {look::kBody, look::kGold, TextAlignment::MiddleRight, true});
}

}  // namespace

PanelFichajes& buildTransfers(engine::Transform& canvas) {
  auto& object = ui::filling("PanelFichajes", canvas).gameObject();
  auto& panel = object.addComponent<PanelFichajes>();
  engine::Ref<PanelFichajes> ref(&panel);
  engine::Transform& card = menuPanelCard(object);
  ui::label("Titulo", card, {{0.5f, 1}, {kInner, 100}, {0, -48 - 50}}, "Fichar.Titulo",
            {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  ui::label("Elige", card, {{0.5f, 1}, {kInner, 70}, {0, -48 - 100 - 12 - 35}}, "Fichar.Elige",
            {look::kBody, look::kTextSecondary, TextAlignment::MiddleCenter});
  // Casting the counter relies on the countries being numbered from 0 without gaps.
  for (int pais = 0; pais < PanelFichajes::kPaises; ++pais)
    offerCard(card, panel, static_cast<PanelFichajes::Pais>(pais));
  // Leaving by the button goes through Atras, and answersBackKey ties the Back key to the same
  // button.
  ui::destructiveButton("BotonQuedarse", card, {{0.5f, 0}, {kInner, 160}, {0, 48 + 80}}, "Fichar.Cancelar", [ref] {
    if (ref) ref->Atras();
  }).answersBackKey = true;
  object.setActive(false);
  return panel;
}

}  // namespace scenes
