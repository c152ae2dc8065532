/*
 * Builds the locker as a hidden panel inside the player panel and hands its pieces to one
 * PanelEquipamiento, whose methods most of the buttons call. buildLocker works from the way-in
 * button through shade, card, tabs, lists and foot buttons to the palette. Catalogue order ties it
 * together: an item's place in the shop's list is also its place in the locker's button list and
 * the index its tap sends. The player panel and the shop must exist first, and
 * connectLockerToPopUps needs the pop-ups.
 */
#include "scenes/main_menu/locker_builder.h"

#include <functional>
#include <string>
#include <vector>

#include "assets/sounds/game_sounds.h"
#include "career/panel_no_energia.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_jugador.h"
#include "scenes/main_menu/shop_look.h"
#include "scenes/main_menu/stacked_rows.h"
#include "scenes/ui/shared_text_size.h"
#include "shop/equipamiento.h"
#include "shop/panel_equipamiento.h"
#include "shop/panel_tienda.h"

namespace scenes {

using assets::textures::Icon;
using engine::TextAlignment;

namespace {

// Scene data of the locker: the card over the player panel's, the tabs' area under the tab
// buttons, rows of the locker's own height, and where the player panel's button opens it
// (the shop tutorial's arrows point there).
constexpr float kCardWidth = 984, kCardHeight = 1920 - 220 - 48, kCardCentre = 48 + kCardHeight / 2;
constexpr float kWide = kCardWidth - 2 * 48;
// Heights here are measured from the card's centre, 826 from either edge. The tabs sit at 612, so
// the list area runs from 518 down to -594: 1112 high, centred on -38. The 48 + 160 + 24 is the
// margin, the foot buttons and a gap, so resizing those buttons means changing it too.
constexpr float kTabsY = kCardHeight / 2 - 24 - 96 - 24 - 70;  // under the title
constexpr float kAreaTop = kTabsY - 70 - 24, kAreaBottom = -kCardHeight / 2 + 48 + 160 + 24;
constexpr float kAreaHeight = kAreaTop - kAreaBottom, kAreaCentre = (kAreaTop + kAreaBottom) / 2;
constexpr float kRowWidth = 860, kRowGap = 24, kButtonHeight = PanelEquipamiento::kAlturaFila - kRowGap;
// The unworn items' blue, which the worn one's green replaces: painted into the card, so the
// button's own colour (white or green) tints it.
constexpr engine::Color kRowBlue = engine::Color::bytes(0x3A, 0x8A, 0xC8);

// The two levels of a tab: panel is switched on and off as a whole, while content is the scrolling
// list inside it that takes the rows.
struct Tab {
  engine::GameObject& panel;
  engine::Transform& content;
};

Tab tab(const char* name, engine::Transform& card, float firstRow) {
  engine::GameObject& panel =
      ui::element(name, card, {{0.5f, 0.5f}, {kWide, kAreaHeight}, {0, kAreaCentre}}).gameObject();
  engine::RectTransform& content =
      look::scrollList("Scroll View", panel.transform(), {{0.5f, 0.5f}, {kWide, kAreaHeight}, {0, 0}}, firstRow);
  // Rows are all created at the same position and spaced by this component. A button is kRowGap
  // (24) shorter than its row, so starting half a gap down leaves 12 above and below each one.
  auto& rows = content.gameObject().addComponent<StackedRows>();
  rows.rowHeight = PanelEquipamiento::kAlturaFila;
  rows.top = kRowGap / 2;
  return {panel, content.transform()};
}

// A locker button, hidden until its entry is owned: the picture "Icono", the name
// "Panel/Text", the bonus lines "Text (1)" and, for hair, the swatch "Image".
engine::GameObject& lockerRow(const std::string& name, engine::Transform& content, const std::string& picture,
                              bool hair, std::function<void()> onClick) {
  engine::Image& card = look::paintedCard(name, content, {{0.5f, 1}, {kRowWidth, kButtonHeight}, {0, 0}}, kRowBlue);
  auto& button = card.gameObject().addComponent<engine::Button>();
  button.pressScale = ui::kPressScale;
  button.onClick.add(std::move(onClick));
  engine::Transform& c = card.transform();
  constexpr float kPicture = 280;
  look::shopPicture("Icono", c, {{0, 0.5f}, {kPicture, kPicture}, {36 + kPicture / 2, 0}}, picture);
  // Centred 20 inside the picture's right edge and 30 above its bottom, so the swatch overlaps
  // that corner. Made after the picture to lie on top of it.
  if (hair)
    look::disc("Image", c, {{0, 0.5f}, {72, 72}, {36 + kPicture - 20, -kPicture / 2 + 30}}, engine::Color::white());
  // The text starts at 36 + 280 + 36 = 352 and is 472 wide, which leaves 36 free at the right of
  // the 860 row.
  constexpr float kLeft = 36 + kPicture + 36, kWidth = kRowWidth - kLeft - 36;
  // Hair has no bonus lines, so its name sits on the row's middle; for other items it moves up 100
  // to clear the bonus text centred 70 below the middle.
  auto& namePanel = ui::element("Panel", c, {{0, 0.5f}, {kWidth, 110}, {kLeft + kWidth / 2, hair ? 0.0f : 100.0f}});
  ui::text("Text", namePanel.transform(), {{0.5f, 0.5f}, {kWidth, 110}, {0, 0}}, "",
           {look::kTitle, look::kText, TextAlignment::MiddleLeft, true, true, ui::kButtonTextMinSize});
  if (!hair)
    ui::text("Text (1)", c, {{0, 0.5f}, {kWidth, 180}, {kLeft + kWidth / 2, -70}}, "",
             {look::kBody, engine::Color::white(), TextAlignment::MiddleLeft, true, true, ui::kSmallMinSize});
  card.gameObject().setActive(false);
  return card.gameObject();
}

// Keeps what follows the last slash, so "a/b/c" gives "Tienda/Botas/c". Without a slash, rfind
// returns npos, npos + 1 wraps to 0 and the whole name is kept.
std::string texturePicture(const std::string& texture) {
  return "Tienda/Botas/" + texture.substr(texture.rfind('/') + 1);
}

// The colour button shares the hair list but is not added to botonesPelos, so the indices there
// still match the catalogue. The locker keeps the drop's image, which starts white, so that its
// tint can be changed later.
void buildColourRow(engine::Transform& content, PanelEquipamiento& locker) {
  engine::Ref<PanelEquipamiento> ref(&locker);
  engine::Button& button =
      look::button("Color", content, {{0.5f, 1}, {kRowWidth, kButtonHeight}, {0, 0}}, look::kSecondary, "", [ref] {
        if (ref) ref->CambiarColor();
      });
  engine::Transform& c = button.transform();
  locker.gota = &look::disc("Gota", c, {{0, 0.5f}, {150, 150}, {36 + 75, 0}}, engine::Color::white());
  // The label is 460 wide and shifted 20 to the right because the drop on the left is wider than
  // the energy icon on the right; this leaves 34 free on both sides.
  ui::label("Texto", c, {{0.5f, 0.5f}, {kRowWidth - 400, 200}, {20, 0}}, "Taquilla.Color",
            {look::kButton, look::kText, TextAlignment::MiddleCenter, true, true, ui::kButtonTextMinSize});
  look::icon("Energia", c, {{1, 0.5f}, {110, 110}, {-36 - 55, 0}}, Icon::Energy);
}

void buildPalette(engine::Transform& card, PanelEquipamiento& locker) {
  engine::Ref<PanelEquipamiento> ref(&locker);
  ui::Modal palette = ui::modal("PanelColores", card, "Caja", {900, 900});
  engine::Transform& box = palette.card.transform();
  ui::label("Titulo", box, {{0.5f, 1}, {820, 110}, {0, -100}}, "Taquilla.ElegirColor",
            {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true, true, ui::kTitleMinSize});
  // Swatch i shows colores[i] and sends i to ColorSelect, so reordering kHairColours changes the
  // colour an index stands for.
  locker.colores.assign(look::kHairColours.begin(), look::kHairColours.end());
  constexpr int kColumns = 4;
  constexpr float kSwatch = 160, kStep = 190;
  for (int i = 0; i < static_cast<int>(locker.colores.size()); ++i) {
    // Columns are centred on the box at -285, -95, 95 and 285, and integer division gives the row:
    // i = 5 is column 1 of row 1, at (-95, -50). Eight colours fill two rows; a ninth would start
    // a third at -240, which runs into the close button.
    const float x = (i % kColumns - (kColumns - 1) / 2.0f) * kStep, y = 140 - (i / kColumns) * kStep;
    engine::Button& swatch = look::button("Color" + std::to_string(i + 1), box,
                                          {{0.5f, 0.5f}, {kSwatch, kSwatch}, {x, y}}, look::kSecondary, "", [ref, i] {
                                            if (ref) ref->ColorSelect(i);
                                          });
    look::disc("Gota", swatch.transform(), {{0.5f, 0.5f}, {110, 110}, {0, 0}}, locker.colores[i]);
  }
  engine::Ref<engine::GameObject> backdrop(&palette.backdrop.gameObject());
  look::button("BotonCerrar", box, {{0.5f, 0}, {760, 150}, {0, 48 + 75}}, look::kSecondary, "Opciones.Cerrar",
               [backdrop] {
                 if (backdrop) backdrop->setActive(false);
               })
      .answersBackKey = true;
  // The locker holds the backdrop, not the inner box, so one switch shows or hides the shade and
  // the box together.
  locker.panelColores = &palette.backdrop.gameObject();
  palette.backdrop.gameObject().setActive(false);
}

}  // namespace

// Returns without building anything when the player panel, the shop or its catalogue is absent;
// panelEquip then stays as it was.
void buildLocker(MainMenuManager& hub) {
  PanelJugador* player = hub.menuJugador.get();
  Equipamiento* shop = hub.menuTienda ? hub.menuTienda->equipo.get() : nullptr;
  if (!player || !shop) return;
  engine::Transform& panel = player->transform();

  auto& object = ui::filling("PanelEquipamiento", panel).gameObject();
  auto& locker = object.addComponent<PanelEquipamiento>();
  // The button handlers capture Refs and test them before each call, because a handler can be kept
  // longer than the panel it acts on.
  engine::Ref<PanelEquipamiento> ref(&locker);
  engine::Ref<PanelTienda> shopPanel(hub.menuTienda);
  locker.jugador = player;
  locker.effectEquipar = assets::sounds::gameSounds().equip;
  player->panelEquip = &locker;

  // The player panel's way in.
  engine::Button& open = look::button("BotonTaquilla", panel, {{0.5f, 0.5f}, kLockerButtonSize, kLockerButtonAt},
                                      look::kPrimary, "Taquilla.Abrir", [ref] {
                                        if (ref) ref->BotonBotas();
                                      });
  // The button was created after the locker object; taking over its sibling index puts the button
  // beneath it, so the open locker covers its own way in.
  open.transform().setSiblingIndex(object.transform().siblingIndex());

  ui::panel("Fondo", object.transform(), look::kShade);  // takes the touches meant for the panel below
  // The palette's card colour is made opaque so that the player panel does not show through.
  engine::Color fill = look::kCard;
  fill.a = 1;
  // Anchored to the bottom edge: a centre at 874 and a height of 1652 span 48 to 1700, which
  // leaves the top 220 of the 1920 canvas free.
  engine::Image& card =
      look::card("Panel", object.transform(), {{0.5f, 0}, {kCardWidth, kCardHeight}, {0, kCardCentre}}, fill);
  engine::Transform& c = card.transform();
  ui::label("Titulo", c, {{0.5f, 1}, {kCardWidth - 96, 96}, {0, -24 - 48}}, "Taquilla.Titulo",
            {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true, true, ui::kTitleMinSize});
  // Three tabs and two gaps fill kWide exactly; (i - 1) below puts the middle tab at 0 and the
  // others one tab and one gap to either side.
  const float tabWidth = (kWide - 2 * look::kGap) / 3;
  const char* tabKeys[] = {"Tienda.Tab.Botas", "Tienda.Tab.Pelos", "Tienda.Tab.Accesorios"};
  const std::function<void()> tabActions[] = {[ref] {
                                                if (ref) ref->BotonBotas();
                                              },
                                              [ref] {
                                                if (ref) ref->BotonPelos();
                                              },
                                              [ref] {
                                                if (ref) ref->BotonAccesorios();
                                              }};
  std::vector<engine::Button*> tabs;
  for (int i = 0; i < 3; ++i)
    tabs.push_back(&look::button(std::string("Pestana") + std::to_string(i + 1), c,
                                 {{0.5f, 0.5f}, {tabWidth, 140}, {(i - 1) * (tabWidth + look::kGap), kTabsY}},
                                 look::kSecondary, tabKeys[i], tabActions[i]));
  ui::shareLabelSize(card.gameObject(), tabs);

  const Tab boots = tab("PanelBotas", c, 0);
  // One hidden row is made per catalogue entry, owned or not, so botonesBotas[i] belongs to
  // botas[i]. The handler takes index by value because i changes with the loop.
  for (size_t i = 0; i < shop->botas.size(); ++i) {
    const int index = static_cast<int>(i);
    locker.botonesBotas.push_back(&lockerRow("Bota" + std::to_string(i + 1), boots.content,
                                             texturePicture(shop->botas[i].textura), false, [ref, index] {
                                               if (ref) ref->EquiparBotas(index);
                                             }));
  }
  // This list is given one extra row's height because the colour button comes before the hair
  // rows; the other two tabs pass 0.
  const Tab hair = tab("PanelPelos", c, PanelEquipamiento::kAlturaFila);
  buildColourRow(hair.content, locker);
  for (size_t i = 0; i < shop->pelos.size(); ++i) {
    const int index = static_cast<int>(i);
    // Hair pictures are numbered by place in the catalogue, starting at 1, so inserting an entry
    // in the middle shifts the pictures of those after it.
    locker.botonesPelos.push_back(&lockerRow("Pelo" + std::to_string(i + 1), hair.content,
                                             "Tienda/Pelos/" + std::to_string(i + 1), true, [ref, index] {
                                               if (ref) ref->EquiparPelos(index);
                                             }));
  }
  const Tab accessories = tab("PanelAccesorios", c, 0);
  for (size_t i = 0; i < shop->accesorios.size(); ++i) {
    const int index = static_cast<int>(i);
    // The picture follows the entry's own indice while the tap sends its list position; the two
    // numbers may differ.
    locker.botonesAccesorios.push_back(&lockerRow("Accesorio" + std::to_string(i + 1), accessories.content,
                                                  "Tienda/Accesorios/" + std::to_string(shop->accesorios[i].indice),
                                                  false, [ref, index] {
                                                    if (ref) ref->EquiparAccesorios(index);
                                                  }));
  }
  // The empty-list message and its shop button hang from the tab's panel rather than from the
  // content, so they are neither stacked as rows nor scrolled.
  locker.noaccesoriosText =
      &ui::label("SinAccesorios", accessories.panel.transform(), {{0.5f, 0.5f}, {kWide - 96, 200}, {0, 200}},
                 "Taquilla.SinAccesorios",
                 {look::kBody, look::kTextSecondary, TextAlignment::MiddleCenter, false, true, ui::kBodyMinSize});
  locker.noaccesoriosButton =
      &look::button("IrATienda", accessories.panel.transform(), {{0.5f, 0.5f}, {700, 160}, {0, -20}}, look::kPrimary,
                    "Taquilla.IrTienda", [shopPanel] {
                      if (shopPanel) shopPanel->ShowDesdeAccesorios();
                    });
  locker.panelBotas = &boots.panel;
  locker.panelPelos = &hair.panel;
  locker.panelAccesorios = &accessories.panel;

  // The two foot buttons and one gap fill kWide. They span 48 to 208 above the card's bottom, 24
  // below the list area.
  const float half = (kWide - look::kGap) / 2;
  look::button("BotonTienda", c, {{0.5f, 0}, {half, 160}, {-(half + look::kGap) / 2, 48 + 80}}, look::kSecondary,
               "Menu.Boton.Tienda", [shopPanel] {
                 if (shopPanel) shopPanel->ShowDesdeAccesorios();
               });
  look::button("BotonCerrar", c, {{0.5f, 0}, {half, 160}, {(half + look::kGap) / 2, 48 + 80}}, look::kPrimary,
               "Opciones.Cerrar",
               [ref] {
                 if (ref) ref->Close();
               })
      .answersBackKey = true;
  // Built after the card, as a later sibling, so that the palette opens over it.
  buildPalette(object.transform(), locker);

  // Only the boots panel stays active within the hidden locker, matching the first tab.
  hair.panel.setActive(false);
  accessories.panel.setActive(false);
  object.setActive(false);
}

// Finds the locker through the player panel's panelEquip, which buildLocker sets. If either the
// locker or the pop-up is absent it does nothing, so calling it too early leaves panelNoEnergia
// unset without any error.
void connectLockerToPopUps(engine::Transform& canvas, MainMenuManager& hub) {
  engine::Transform* found = canvas.find("PanelNoEnergia");
  PanelEquipamiento* locker = hub.menuJugador ? hub.menuJugador->panelEquip.get() : nullptr;
  if (locker && found) locker->panelNoEnergia = found->gameObject().getComponent<PanelNoEnergia>();
}

}  // namespace scenes
