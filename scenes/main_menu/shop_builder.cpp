/*
 * Builds the shop panel of the main menu: a card with three main buttons, and behind them the
 * equipment, drinks and luxury sections. The catalogue is loaded first, because the equipment and
 * luxury builders create one item button per entry they find in their component. Clicks come back
 * through checked Refs: main buttons and tabs to PanelTienda, items to the component that sells
 * them. Slide curves share their constants with the places where objects are built. A second call
 * later links the no-money panel into the selling components, through the hub field set by the
 * first.
 */
#include "scenes/main_menu/shop_builder.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "assets/sounds/game_sounds.h"
#include "assets/textures/shop_pictures.h"
#include "career/panel_no_dinero.h"
#include "core/shop_catalog.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "scenes/main_menu/shop_look.h"
#include "scenes/ui/shared_text_size.h"
#include "shop/bebidas.h"
#include "shop/equipamiento.h"
#include "shop/lujo.h"
#include "shop/panel_tienda.h"

namespace scenes {

using assets::textures::Icon;
using engine::TextAlignment;

namespace {

// ---- Scene data of the shop --------------------------------------------------------------
// Motion: the shop slides in from the left in a quarter second; a section's buttons fade and
// move in a quarter second; its strip and items slide in a little slower.
constexpr float kShowSpeed = 4, kSpeedDesvanecimiento = 4, kSpeedMovimientoBoton = 4, kSpeedMovimientoTienda = 3.2f;
// Places inside the shop's card, in the coordinates of the main buttons (their rest heights
// are the shop's own): the group stands a little below the card's middle.
constexpr float kCardWidth = 984, kCardHeight = 1920 - 220 - 48, kCardCentre = 48 + kCardHeight / 2;
// Moves the whole group, so a height in the group's coordinates is 110 higher than the same spot
// measured from the card's middle.
constexpr float kGroupDrop = -110;
constexpr float kWide = kCardWidth - 2 * 48;  // 888
constexpr float kMainButtonHeight = 340;
constexpr float kStripRest = 300, kStripHeight = 140;
// The item area from under the strip to the card's bottom margin.
constexpr float kAreaTop = kStripRest - kStripHeight / 2 - 15;
// The card's bottom edge is at -826 from its middle; adding the 48 margin and taking back the
// group's drop gives -826 + 48 + 110 = -668. Changing the drop therefore leaves the margin intact.
constexpr float kAreaBottom = -kCardHeight / 2 + 48 - kGroupDrop;
// With the top at 300 - 70 - 15 = 215, the area is 883 high and rests centred at -226.5.
constexpr float kAreaHeight = kAreaTop - kAreaBottom, kAreaRest = (kAreaTop + kAreaBottom) / 2;
constexpr float kAreaHidden = kAreaRest - 1200;  // below the card, where the card clips it
constexpr float kRowWidth = 860, kRowHeight = 220, kDrinkRowHeight = 230;
constexpr int kHairColumns = 3;
// Three cells and the two gaps between them fill exactly the width of a normal row, so the hair
// grid lines up with the other lists.
constexpr float kHairCellWidth = (kRowWidth - (kHairColumns - 1) * look::kGap) / kHairColumns, kHairCellHeight = 330;

// The starting slope is twice the average and the final one is zero. Going from 0 to 100, the
// curve sets off at 200 per unit of time and arrives flat.
engine::AnimationCurve easeOut(float from, float to) {
  // Leaves fast, settles softly.
  return engine::AnimationCurve({{0, from, 0, 2 * (to - from)}, {1, to, 0, 0}});
}
// The start lies 1080 to the left, further than the card's own width of 984.
engine::AnimationCurve show() { return easeOut(-1080, 0); }
engine::AnimationCurve desvanecimiento() { return engine::AnimationCurve::easeInOut(0, 1, 1, 0); }

// Which luxury tab holds each catalogue item, by index: vehicles, houses, or the rest.
enum class LuxuryTab { Vehiculos, Casas, Extremo };
// The cases are positions in the catalogue, not item keys, so reordering the catalogue moves items
// to other tabs. An index not listed, such as that of a newly appended item, lands in Extremo. The
// enum's order also numbers the arrays in buildLuxury.
LuxuryTab luxuryTab(int index) {
  switch (index) {
    case 4:
    case 6:
    case 7:
    case 15: return LuxuryTab::Vehiculos;
    case 5:
    case 8:
    case 12:
    case 13: return LuxuryTab::Casas;
    default: return LuxuryTab::Extremo;
  }
}

// `height` is the button's vertical place in the group, not its size, which is fixed at
// kMainButtonHeight.
engine::GameObject& mainButton(const char* name, engine::Transform& parent, float height, const char* labelKey,
                               const std::string& picture, std::function<void()> onClick) {
  engine::Image& card =
      look::paintedCard(name, parent, {{0.5f, 0.5f}, {kWide, kMainButtonHeight}, {0, height}}, look::kSecondary);
  auto& button = card.gameObject().addComponent<engine::Button>();
  button.pressScale = ui::kPressScale;
  button.onClick.add(std::move(onClick));
  constexpr float kBadge = 240;
  engine::Image& badge =
      look::paintedCard("Image", card.transform(), {{0, 0.5f}, {kBadge, kBadge}, {48 + kBadge / 2, 0}},
                        engine::Color::bytes(0x24, 0x4A, 0x86));
  // The badge is decoration on top of the button, so it leaves touches to the card.
  badge.raycastTarget = false;
  look::shopPicture("Image", badge.transform(), {{0.5f, 0.5f}, {180, 180}, {0, 0}}, picture);
  // A thin divider, 36 past the badge's right edge: the middle of the 72 gap between badge and
  // label.
  ui::box("Image (1)", badge.transform(), {{1, 0.5f}, {8, kBadge - 40}, {36, 0}}, engine::Color::white())
      .raycastTarget = false;
  // The badge ends at 48 + 240, so the label starts at 360. With 48 kept free on the right it is
  // 888 - 360 - 48 = 480 wide, centred at 600.
  constexpr float kLabelLeft = 48 + kBadge + 72;
  ui::label("Text", card.transform(),
            {{0, 0.5f}, {kWide - kLabelLeft - 48, 160}, {kLabelLeft + (kWide - kLabelLeft - 48) / 2, 0}}, labelKey,
            {look::kTitle, look::kText, TextAlignment::MiddleLeft, true, true, ui::kTitleMinSize});
  return card.gameObject();
}

// A strip of three tab buttons, hidden behind the section's main button until it slides.
engine::GameObject& tabStrip(const char* name, engine::Transform& parent, const std::array<const char*, 3>& keys,
                             const std::array<std::function<void()>, 3>& actions) {
  // Starts at the height of the equipment button, the place every section's main button moves to
  // when it opens, and as wide as that button but lower, so it is fully covered.
  engine::RectTransform& strip =
      ui::element(name, parent, {{0.5f, 0.5f}, {kWide, kStripHeight}, {0, PanelTienda::kAlturaEquipamiento}});
  const float width = (kWide - 2 * look::kGap) / 3;
  std::vector<engine::Button*> tabs;
  // The factor (i - 1) puts the tabs one step left, in the middle and one step right. Tab i takes
  // keys[i] and actions[i], so both arrays must be in the same order.
  for (int i = 0; i < 3; ++i)
    tabs.push_back(&look::button(std::string("Boton") + std::to_string(i + 1), strip.transform(),
                                 {{0.5f, 0.5f}, {width, kStripHeight}, {(i - 1) * (width + look::kGap), 0}},
                                 look::kSecondary, keys[i], actions[i]));
  // Called after the loop because it needs the complete set of tabs to give them a common label
  // size.
  ui::shareLabelSize(strip.gameObject(), tabs);
  return strip.gameObject();
}

// An item's button: its card with the picture, the owned tick "Image", the name "Panel/Text",
// the bonus line "Panel (1)/Text (1)" and the price tag.
engine::GameObject& itemRow(const std::string& name, engine::Transform& content, const ui::Place& place,
                            const std::string& picture, const std::string& nameKey, std::function<void()> onClick) {
  engine::Image& card = look::card(name, content, place, engine::Color::bytes(0x24, 0x4A, 0x86));
  auto& button = card.gameObject().addComponent<engine::Button>();
  button.pressScale = ui::kPressScale;
  button.onClick.add(std::move(onClick));
  engine::Transform& c = card.transform();
  // The picture is a square with 20 free above and below: a row 220 high gives a side of 180.
  const float side = place.size.y - 40;
  look::shopPicture("Icono", c, {{0, 0.5f}, {side, side}, {24 + side / 2, 0}}, picture);
  // Centred 12 inside the picture's right edge and 30 below the row's top, so it sits on the
  // picture's upper right corner.
  look::icon("Image", c, {{0, 1}, {64, 64}, {24 + side - 12, -30}}, Icon::Tick);
  // The name beside the price at the top, the bonus line across under both.
  constexpr float kTagWidth = 210, kTagHeight = 80;
  // For an 860 by 220 row, the text starts at 24 + 180 + 24 = 228. The name gets 860 - 228 - 210 -
  // 48 = 374 and stops 24 before the price tag; the bonus line gets 608 and ends level with the
  // tag's right edge.
  const float left = 24 + side + 24, nameWidth = place.size.x - left - kTagWidth - 48,
              lineWidth = place.size.x - left - 24;
  const float upper = place.size.y / 4, lower = -place.size.y / 4;
  auto& namePanel = ui::element("Panel", c, {{0, 0.5f}, {nameWidth, 80}, {left + nameWidth / 2, upper}});
  const ui::TextStyle nameStyle{look::kButton, look::kText, TextAlignment::MiddleLeft,
                                true,          true,        ui::kButtonTextMinSize};
  // Boots, drinks and luxury pass no key, so their name starts as a blank plain text; accessories
  // pass one and get a label bound to it.
  if (nameKey.empty())
    ui::text("Text", namePanel.transform(), {{0.5f, 0.5f}, {nameWidth, 80}, {0, 0}}, "", nameStyle);
  else
    ui::label("Text", namePanel.transform(), {{0.5f, 0.5f}, {nameWidth, 80}, {0, 0}}, nameKey, nameStyle);
  auto& bonusPanel = ui::element("Panel (1)", c, {{0, 0.5f}, {lineWidth, 90}, {left + lineWidth / 2, lower}});
  ui::text("Text (1)", bonusPanel.transform(), {{0.5f, 0.5f}, {lineWidth, 90}, {0, 0}}, "",
           {look::kSmall, look::kGood, TextAlignment::MiddleLeft, false, true, ui::kSmallMinSize});
  look::priceTag(c, {{1, 0.5f}, {kTagWidth, kTagHeight}, {-24 - kTagWidth / 2, upper}});
  return card.gameObject();
}

// A hair style's button in a grid: the style on a head, the hair colour's swatch "Image (2)",
// the style's name, the price and the owned tick.
engine::GameObject& hairCell(int i, engine::Transform& content, std::function<void()> onClick) {
  // Cells fill row by row: i = 4 gives column 1, row 1, the middle cell of the second row. The
  // offset (column - 1) below centres the grid just for three columns.
  const int column = i % kHairColumns, row = i / kHairColumns;
  const ui::Place place{{0.5f, 1},
                        {kHairCellWidth, kHairCellHeight},
                        {(column - 1) * (kHairCellWidth + look::kGap),
                         -look::kGap - kHairCellHeight / 2 - row * (kHairCellHeight + look::kGap)}};
  engine::Image& card =
      look::card("Pelo" + std::to_string(i + 1), content, place, engine::Color::bytes(0x24, 0x4A, 0x86));
  auto& button = card.gameObject().addComponent<engine::Button>();
  button.pressScale = ui::kPressScale;
  button.onClick.add(std::move(onClick));
  engine::Transform& c = card.transform();
  // Pictures and name keys count from 1 while `i` counts from 0, so cell 0 shows style 1.
  look::shopPicture("Icono", c, {{0.5f, 1}, {160, 160}, {0, -20 - 80}}, "Tienda/Pelos/" + std::to_string(i + 1));
  look::disc("Image (2)", c, {{0.5f, 1}, {48, 48}, {-90, -44}}, engine::Color::white());
  look::icon("Image", c, {{1, 1}, {56, 56}, {-36, -36}}, Icon::Tick);
  // Stacked from the bottom: 24 of margin, the 80 high price tag, a gap of 12, then half of the
  // name's 60, which puts its centre at 146.
  ui::label("Nombre", c, {{0.5f, 0}, {kHairCellWidth - 32, 60}, {0, 24 + 80 + 12 + 30}},
            "Tienda.Pelos." + std::to_string(i + 1),
            {look::kSmall, look::kText, TextAlignment::MiddleCenter, true, true, ui::kSmallMinSize});
  look::priceTag(c, {{0.5f, 0}, {kHairCellWidth - 48, 80}, {0, 24 + 40}});
  return card.gameObject();
}

// A tab of an item area: its panel, and the content of its scroll list.
struct TabList {
  // References rather than values, so a const TabList still hands out objects that can be changed
  // and stored in the shop.
  engine::GameObject& tab;
  engine::Transform& content;
};
TabList tabList(const char* name, engine::Transform& area, float contentHeight) {
  // Tabs fill the same area and lie on top of each other, so the callers must leave one of them
  // active and switch off the rest.
  engine::GameObject& tab = ui::filling(name, area).gameObject();
  return {tab,
          look::scrollList("Scroll View", tab.transform(), {{0.5f, 0.5f}, {kWide, kAreaHeight}, {0, 0}}, contentHeight)
              .transform()};
}

// One gap above the first row and one below each row, so the last row also keeps its distance from
// the end of the content. No rows leaves a single gap.
float rowsHeight(int rows, float height) { return look::kGap + rows * (height + look::kGap); }

// A section with tabs: the section's panel, its strip of tab buttons and its item area, both
// at the places their slide-ins start from.
struct TabbedSection {
  engine::GameObject& panel;
  engine::GameObject& strip;
  engine::GameObject& area;
};
TabbedSection tabbedSection(const char* name, const char* stripName, const char* areaName, engine::Transform& group,
                            const std::array<const char*, 3>& keys,
                            const std::array<std::function<void()>, 3>& actions) {
  engine::GameObject& section = ui::filling(name, group).gameObject();
  engine::GameObject& strip = tabStrip(stripName, section.transform(), keys, actions);
  // Built at the hidden place, where the curve desplazarTienda starts, so the first frame of the
  // slide does not jump.
  engine::GameObject& area =
      ui::element(areaName, section.transform(), {{0.5f, 0.5f}, {kWide, kAreaHeight}, {0, kAreaHidden}}).gameObject();
  return {section, strip, area};
}

void buildEquipment(engine::Transform& group, PanelTienda& shop, Equipamiento& equipo) {
  // Handlers capture Refs by value instead of the reference parameters, and check them at the
  // click, so they outlive this call and do nothing once the component is gone.
  engine::Ref<PanelTienda> ref(&shop);
  engine::Ref<Equipamiento> items(&equipo);
  const TabbedSection section = tabbedSection("PanelEquipamiento", "PanelBotonesEquipo", "PanelConObjectosEquipamiento",
                                              group, {"Tienda.Tab.Botas", "Tienda.Tab.Pelos", "Tienda.Tab.Accesorios"},
                                              {[ref] {
                                                 if (ref) ref->BotonBotas();
                                               },
                                               [ref] {
                                                 if (ref) ref->BotonPelo();
                                               },
                                               [ref] {
                                                 if (ref) ref->BotonAccesorios();
                                               }});
  shop.panelEquipamiento = &section.panel;
  shop.panelBotonesEquipo = &section.strip;
  shop.panelConObjectosEquipamiento = &section.area;
  engine::Transform& area = section.area.transform();

  // Sizes are read from the component, so its catalogues must be filled before this call; with
  // none the lists come out empty.
  const int boots = static_cast<int>(equipo.botas.size());
  const TabList bootsList = tabList("PanelBotas", area, rowsHeight(boots, kRowHeight));
  for (int i = 0; i < boots; ++i) {
    // The icon is named after the last part of the texture path: "a/Bota2" gives "Bota2". Without
    // a slash, rfind returns npos, npos + 1 wraps to 0 and the whole name is used.
    const std::string texture = equipo.botas[i].textura;
    // Buttons are pushed in catalogue order, so botonBota[i] and the index given to ComprarBota
    // both mean botas[i]. Keep the three in step.
    equipo.botonBota.push_back(&itemRow("Bota" + std::to_string(i + 1), bootsList.content,
                                        look::listRow(i, kRowWidth, kRowHeight),
                                        "Tienda/Botas/" + texture.substr(texture.rfind('/') + 1), "", [items, i] {
                                          if (items) items->ComprarBota(i);
                                        }));
  }
  shop.panelBotas = &bootsList.tab;

  const int styles = static_cast<int>(equipo.pelos.size());
  // Division rounded up, so a partly filled last row still gets its height: 7 styles give (7 + 2)
  // / 3 = 3 rows.
  const int hairRows = (styles + kHairColumns - 1) / kHairColumns;
  const TabList hairList = tabList("PanelPelo", area, rowsHeight(hairRows, kHairCellHeight));
  for (int i = 0; i < styles; ++i)
    equipo.botonPelo.push_back(&hairCell(i, hairList.content, [items, i] {
      if (items) items->ComprarPelo(i);
    }));
  shop.panelPelo = &hairList.tab;

  const int accessories = static_cast<int>(equipo.accesorios.size());
  const TabList accessoryList = tabList("PanelAccesorios", area, rowsHeight(accessories, kRowHeight));
  for (int i = 0; i < accessories; ++i) {
    // Two numbers are at work here: `indice` picks the picture and the name, while the position
    // `i` is what the purchase receives.
    const int indice = equipo.accesorios[i].indice;
    equipo.botonAccesorio.push_back(&itemRow(
        "Accesorio" + std::to_string(i + 1), accessoryList.content, look::listRow(i, kRowWidth, kRowHeight),
        "Tienda/Accesorios/" + std::to_string(indice), "Tienda.Accesorios." + std::to_string(indice), [items, i] {
          if (items) items->ComprarAccesorio(i);
        }));
  }
  shop.panelAccesorios = &accessoryList.tab;
  // The boots tab stays active as the one shown first.
  shop.panelPelo->setActive(false);
  shop.panelAccesorios->setActive(false);
}

void buildDrinks(engine::Transform& group, PanelTienda& shop, const std::vector<EquipInfo>& catalogue) {
  engine::RectTransform& section =
      ui::element("PanelBebidas", group, {{0.5f, 0.5f}, {kWide, kAreaHeight}, {0, kAreaHidden}});
  // Drinks have no tabs, so the sliding area is the section itself and carries its own selling
  // component. That is where connectShopToPopUps looks for it.
  auto& drinks = section.gameObject().addComponent<Bebidas>();
  engine::Ref<Bebidas> ref(&drinks);
  drinks.bebidas = catalogue;
  drinks.effectBuy = assets::sounds::gameSounds().purchase;
  const std::function<void()> buy[] = {[ref] {
                                         if (ref) ref->ComprarEnergia();
                                       },
                                       [ref] {
                                         if (ref) ref->ComprarPotencia();
                                       },
                                       [ref] {
                                         if (ref) ref->ComprarPrecision();
                                       },
                                       [ref] {
                                         if (ref) ref->ComprarResistencia();
                                       }};
  // Pointers to the component's Ref fields, so the loop can fill four separate members. This list,
  // the names, the handlers and the picture numbers 0 to 3 must share one order.
  engine::Ref<engine::GameObject>* buttons[] = {&drinks.botonEnergia, &drinks.botonPotencia, &drinks.botonPrecision,
                                                &drinks.botonResistencia};
  const char* names[] = {"BebidaEnergia", "BebidaPotencia", "BebidaPrecision", "BebidaResistencia"};
  // Without a tab strip, the drinks start where a strip would stand.
  const float top = kStripRest + kStripHeight / 2 - kAreaRest;
  for (int i = 0; i < 4; ++i) {
    ui::Place place = look::listRow(i, kRowWidth, kDrinkRowHeight);
    // The row's place is re-anchored to the section's centre, then raised by 300 + 70 + 226.5 =
    // 596.5, so that at rest the rows are measured from height 370 in the group.
    place.anchor = {0.5f, 0.5f};
    place.position.y += top;
    *buttons[i] = &itemRow(names[i], section.transform(), place, "Tienda/Bebidas/" + std::to_string(i), "", buy[i]);
  }
  shop.panelBebidas = &section.gameObject();
}

void buildLuxury(engine::Transform& group, PanelTienda& shop, Lujo& lujo) {
  engine::Ref<PanelTienda> ref(&shop);
  engine::Ref<Lujo> items(&lujo);
  const TabbedSection section = tabbedSection("PanelLujo", "PanelBotonesLujo", "PanelConObjectosLujo", group,
                                              {"Tienda.Tab.Vehiculos", "Tienda.Tab.Casas", "Tienda.Tab.LujoExtremo"},
                                              {[ref] {
                                                 if (ref) ref->BotonVehiculos();
                                               },
                                               [ref] {
                                                 if (ref) ref->BotonCasas();
                                               },
                                               [ref] {
                                                 if (ref) ref->BotonLujoExtremo();
                                               }});
  shop.panelLujo = &section.panel;
  shop.panelBotonesLujo = &section.strip;
  shop.panelConObjectosLujo = &section.area;
  engine::Transform& area = section.area.transform();

  int counts[3] = {0, 0, 0};
  // A first pass counts the items of each tab, because a list needs its content height when it is
  // created.
  for (size_t i = 0; i < lujo.lujos.size(); ++i) ++counts[static_cast<int>(luxuryTab(static_cast<int>(i)))];
  // Element order must follow LuxuryTab, since the loop below indexes by the enum's value.
  const TabList lists[3] = {tabList("PanelVehiculos", area, rowsHeight(counts[0], kRowHeight)),
                            tabList("PanelCasas", area, rowsHeight(counts[1], kRowHeight)),
                            tabList("PanelLujoExtremo", area, rowsHeight(counts[2], kRowHeight))};
  int placed[3] = {0, 0, 0};
  for (size_t i = 0; i < lujo.lujos.size(); ++i) {
    const int tab = static_cast<int>(luxuryTab(static_cast<int>(i)));
    const int index = static_cast<int>(i);
    // The row comes from the tab's own counter, the purchase from the catalogue index. Index 7 is
    // the third vehicle after 4 and 6, so it takes row 2 but still buys item 7.
    lujo.botonesLujo.push_back(&itemRow("Lujo" + std::to_string(i + 1), lists[tab].content,
                                        look::listRow(placed[tab]++, kRowWidth, kRowHeight),
                                        "Tienda/Lujo/" + std::to_string(lujo.lujos[i].key), "", [items, index] {
                                          if (items) items->ComprarLujo(index);
                                        }));
  }
  shop.panelVehiculos = &lists[0].tab;
  shop.panelCasas = &lists[1].tab;
  shop.panelLujoExtremo = &lists[2].tab;
  // Vehicles remain as the tab shown first.
  shop.panelCasas->setActive(false);
  shop.panelLujoExtremo->setActive(false);
}

}  // namespace

void buildShop(engine::Transform& canvas, MainMenuManager& hub) {
  auto& object = ui::filling("PanelTienda", canvas).gameObject();
  auto& shop = object.addComponent<PanelTienda>();
  engine::Ref<PanelTienda> ref(&shop);
  // The live catalogues, as the shop's scene holds them.
  const ShopCatalog catalog = LoadShopCatalog(engine::world().resources());
  // Equipment and luxury sell from components on the shop's own object, so they exist before any
  // section panel does.
  auto& equipo = object.addComponent<Equipamiento>();
  equipo.botas = catalog.botas;
  equipo.pelos = catalog.pelos;
  equipo.accesorios = catalog.accesorios;
  equipo.effectBuy = assets::sounds::gameSounds().purchase;
  auto& lujo = object.addComponent<Lujo>();
  lujo.lujos = catalog.lujos;
  lujo.effectBuy = assets::sounds::gameSounds().purchase;
  shop.equipo = &equipo;
  shop.lujo = &lujo;

  shop.show = show();
  shop.showSpeed = kShowSpeed;
  shop.desvanecimiento = desvanecimiento();
  shop.speedDesvanecimiento = kSpeedDesvanecimiento;
  // Drinks and luxury buttons travel to the equipment button's height, so an open section has its
  // button in the same top place. The equipment button is already there and gets no curve.
  shop.desplazarBotonBebidas =
      engine::AnimationCurve::easeInOut(0, PanelTienda::kAlturaBebidas, 1, PanelTienda::kAlturaEquipamiento);
  shop.desplazarBotonLujo =
      engine::AnimationCurve::easeInOut(0, PanelTienda::kAlturaLujo, 1, PanelTienda::kAlturaEquipamiento);
  // Starts at the height where tabStrip builds the strips; change one and the other must follow.
  shop.desplazaarBotonesSecundarios = easeOut(PanelTienda::kAlturaEquipamiento, kStripRest);
  shop.speedMovimientoBoton = kSpeedMovimientoBoton;
  // Runs from -1426.5 to -226.5, a rise of 1200.
  shop.desplazarTienda = easeOut(kAreaHidden, kAreaRest);
  // The curves span a time of 0 to 1, so a speed of 3.2 per second finishes in about 0.31 seconds,
  // against 0.25 for a speed of 4.
  shop.speedMovimientoTienda = kSpeedMovimientoTienda;
  shop.musicTienda = assets::sounds::gameSounds().shopMusic;

  // Opaque, like every menu: what the hub leaves under it does not show through.
  engine::Color fill = look::kCard;
  fill.a = 1;
  engine::Image& card =
      look::card("Panel", object.transform(), {{0.5f, 0}, {kCardWidth, kCardHeight}, {0, kCardCentre}}, fill);
  // Its title in the band above the sections' buttons, which never rise into it.
  ui::title("Titulo", card.transform(), {{0.5f, 1}, {kWide, 100}, {0, -48 - 50}}, "Menu.Boton.Tienda");
  // The sections slide in from under the card's edge, which clips them.
  engine::RectTransform& clip = ui::filling("Contenido", card.transform());
  // The mask sits on a parent that keeps the card's bounds. On the group itself it would move down
  // with the drop and clip at the wrong edge.
  clip.gameObject().addComponent<engine::RectMask>();
  engine::RectTransform& group = ui::filling("Secciones", clip.transform());
  group.setAnchoredPosition({0, kGroupDrop});

  buildEquipment(group.transform(), shop, equipo);
  buildDrinks(group.transform(), shop, catalog.bebidas);
  buildLuxury(group.transform(), shop, lujo);
  // Sections are switched off once their contents are built, leaving the three main buttons as the
  // opening view.
  shop.panelEquipamiento->setActive(false);
  shop.panelBebidas->setActive(false);
  shop.panelLujo->setActive(false);

  // Created after the sections so that the buttons draw over them and hide the strips waiting
  // behind.
  shop.botonEquipamiento = &mainButton("BotonEquipamiento", group.transform(), PanelTienda::kAlturaEquipamiento,
                                       "Tienda.Seccion.Equipamiento", "Tienda/Botas/Bota2", [ref] {
                                         if (ref) ref->BotonEquipamiento();
                                       });
  shop.botonBebidas = &mainButton("BotonBebidas", group.transform(), PanelTienda::kAlturaBebidas,
                                  "Tienda.Seccion.Bebidas", "Tienda/Bebidas/0", [ref] {
                                    if (ref) ref->BotonBebidas();
                                  });
  shop.botonLujo = &mainButton("BotonLujo", group.transform(), PanelTienda::kAlturaLujo, "Tienda.Seccion.Lujo",
                               "Tienda/Lujo/gema", [ref] {
                                 if (ref) ref->BotonLujo();
                               });
  // The hub's pointer is what connectShopToPopUps starts from, so this must be set before that
  // call.
  hub.menuTienda = &shop;
  object.setActive(false);
}

// Call it after buildShop and once the no-money panel is on the canvas. If the panel is not found,
// the components are given null.
void connectShopToPopUps(engine::Transform& canvas, MainMenuManager& hub) {
  engine::Transform* found = canvas.find("PanelNoDinero");
  PanelNoDinero* noDinero = found ? found->gameObject().getComponent<PanelNoDinero>() : nullptr;
  PanelTienda* shop = hub.menuTienda.get();
  // Without a shop there is nothing to link, so the call ends quietly.
  if (!shop) return;
  if (shop->equipo) shop->equipo->noDinero = noDinero;
  if (shop->lujo) shop->lujo->noDinero = noDinero;
  // The shop holds the drinks section as a plain object, so its component is looked up there, and
  // a missing section is skipped.
  if (Bebidas* drinks = shop->panelBebidas ? shop->panelBebidas->getComponent<Bebidas>() : nullptr)
    drinks->noDinero = noDinero;
}

}  // namespace scenes
