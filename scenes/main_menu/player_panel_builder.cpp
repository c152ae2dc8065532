/*
 * Builds the player's screen of the main menu and hands it to the hub, switched off.
 * buildPlayerPanel puts a PanelJugador on an object that fills the canvas, then fills its card
 * from top to bottom; the helpers create the widgets, and the changing ones are stored in the
 * panel's fields so that names, numbers and bars can be set later. The footballer stands outside
 * the canvas, on a spot in the world, and a studio camera brings the picture into the card's
 * RawImage. hub.cuerpoModelo has to be set before this runs, since the panel takes it during the
 * build.
 */
#include "scenes/main_menu/player_panel_builder.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_jugador.h"
#include "scenes/main_menu/menu_look.h"
#include "scenes/main_menu/menu_panels_builder.h"
#include "scenes/main_menu/studio_camera.h"

namespace scenes {

using engine::TextAlignment;

namespace {

// Scene data of the player panel: the slide-in falls from above, the bars grow in about
// two thirds of a second, and the drag turns the footballer four degrees a frame.
engine::AnimationCurve show() { return engine::AnimationCurve({{0, 360, -720, -720}, {1, 0, 0, 0}}); }
constexpr float kShowSpeed = 4;
engine::AnimationCurve statsAnim() { return engine::AnimationCurve::easeInOut(0, 0, 1, 100); }
// Curve time per second: the curve above spans 0 to 1, so at 1.5 it is through after 1 / 1.5,
// about 0.67 s.
constexpr float kAnimSpeed = 1.5f;
constexpr float kFactorRotacion = 4;

// The footballer's turntable, far from the hub's photo and the creation turntable so that
// each camera sees its own figure only.
const engine::Vector3 kSpot{300, 0, 0};
constexpr float kSpotTurn = 20;

// Layout inside the panel's card (984 × 1652): the photo and the player's lines on top, the
// statistics under them, then the career totals.
constexpr float kInner = kPanelWidth - 96;
constexpr float kPhotoWidth = 440, kPhotoHeight = 700;
// With the card's 984 units, kInner is 888, so the column starts at 48 + 440 + 24 = 512 and is 888
// - 440 - 24 = 424 wide. It ends at 936, which leaves the same margin of 48 as on the left.
constexpr float kColumnX = 48 + kPhotoWidth + 24, kColumnWidth = kInner - kPhotoWidth - 24;
// Centre of the first row, measured down from the card's top: -878. The 130 under the photo has to
// hold the turning hint as well as half a row.
constexpr float kStatsTop = -48 - kPhotoHeight - 130;
constexpr float kStatRow = 125;
constexpr float kBarWidth = 440, kBarHeight = 40;

const ui::TextStyle kLabelStyle{look::kBody, look::kText, TextAlignment::MiddleLeft, true};
const ui::TextStyle kNumberStyle{look::kButton, look::kGold, TextAlignment::MiddleRight, true};
const ui::TextStyle kTotalStyle{look::kBody, look::kText, TextAlignment::MiddleCenter, true};

// A bar's dark track with a fill that grows from the left.
engine::Image& bar(const std::string& name, engine::Transform& parent, const ui::Place& place, engine::Color fill) {
  engine::Image& track = ui::pill(name, parent, place, engine::Color::bytes(0x10, 0x24, 0x42));
  track.raycastTarget = false;
  // The fill is 16 smaller each way, so 8 units of track stay visible around it: a 440 × 40 bar
  // holds a 424 × 24 fill.
  engine::Image& filled =
      ui::box("Relleno", track.transform(), {{0.5f, 0.5f}, {place.size.x - 16, place.size.y - 16}, {0, 0}}, fill);
  // The fill amount only has an effect on a Filled image, so the type is set before the bar is
  // emptied.
  filled.type = engine::Image::Type::Filled;
  filled.setFillAmount(0);
  filled.raycastTarget = false;
  return filled;
}

// One statistic: its label, its bar and its number.
void statRow(engine::Transform& card, int row, const char* key, engine::Ref<engine::Image>& barField,
             engine::Ref<engine::Text>& numberField) {
  // Rows step down by 125 from -878: row 1 lies at -1003 and row 2 at -1128.
  const float y = kStatsTop - row * kStatRow;
  ui::label("Etiqueta" + std::to_string(row), card, {{0, 1}, {300, 80}, {48 + 150, y}}, key, kLabelStyle);
  // The field gets the fill that bar() returns, not the track, so setting its amount leaves the
  // dark part as it is. The bar runs from x = 372 to 812, and the number's box starts at 840.
  barField = &bar("Barra" + std::to_string(row), card, {{0, 1}, {kBarWidth, kBarHeight}, {48 + 324 + kBarWidth / 2, y}},
                  look::kGold);
  numberField = &ui::text("Numero" + std::to_string(row), card, {{1, 1}, {96, 80}, {-48 - 48, y}}, "0", kNumberStyle);
}

// A career total ("label\nnumber") in a small card of its own.
engine::Text& totalBox(engine::Transform& card, const char* name, const ui::Place& place) {
  engine::Image& box = look::card(name, card, place, engine::Color::bytes(0x14, 0x2A, 0x4C));
  box.raycastTarget = false;
  return ui::text("Texto", box.transform(), {{0.5f, 0.5f}, {place.size.x - 24, place.size.y - 16}, {0, 0}}, "",
                  kTotalStyle);
}

void buildColumn(engine::Transform& card, PanelJugador& panel) {
  const float x = kColumnX + kColumnWidth / 2;
  // The texts stay empty here; their positions add up the heights above them plus gaps of 12. The
  // name takes 48 to 198 below the top, the age 210 to 270 and the club 282 to 402.
  panel.nombre = &ui::text("TextoNombre", card, {{0, 1}, {kColumnWidth, 150}, {x, -48 - 75}}, "",
                           {look::kTitle, look::kText, TextAlignment::MiddleLeft, true});
  panel.edad = &ui::text("TextoEdad", card, {{0, 1}, {kColumnWidth, 60}, {x, -48 - 150 - 12 - 30}}, "",
                         {look::kBody, look::kGold, TextAlignment::MiddleLeft, true});
  panel.equipo = &ui::text("TextoEquipo", card, {{0, 1}, {kColumnWidth, 120}, {x, -48 - 222 - 12 - 60}}, "",
                           {look::kBody, look::kTextSecondary, TextAlignment::UpperLeft});
  ui::label("EtiquetaVictorias", card, {{0, 1}, {kColumnWidth, 60}, {x, -470}}, "Menu.Player.Victorias", kLabelStyle);
  panel.winBar = &bar("BarraVictorias", card, {{0, 1}, {kColumnWidth, kBarHeight}, {x, -530}}, look::kGood);
  // Two boxes with 24 between them: (424 - 24) / 2 = 200 each, centred at 612 and 836. Their
  // centres lie 75, half their height, above the photo's lower edge, so both end level with it.
  const float half = (kColumnWidth - 24) / 2;
  panel.jugados = &totalBox(card, "Jugados", {{0, 1}, {half, 150}, {kColumnX + half / 2, -48 - kPhotoHeight + 75}});
  panel.ganados =
      &totalBox(card, "Ganados", {{0, 1}, {half, 150}, {kColumnX + half * 1.5f + 24, -48 - kPhotoHeight + 75}});
}

}  // namespace

void buildPlayerPanel(engine::Transform& canvas, MainMenuManager& hub) {
  auto& object = ui::filling("PanelJugador", canvas).gameObject();
  auto& panel = object.addComponent<PanelJugador>();
  engine::Transform& card = menuPanelCard(object);

  look::card("Escenario", card, {{0, 1}, {kPhotoWidth, kPhotoHeight}, {48 + kPhotoWidth / 2, -48 - kPhotoHeight / 2}},
             engine::Color::bytes(0x24, 0x4A, 0x86))
      .raycastTarget = false;
  auto& photo =
      ui::element("Foto", card,
                  {{0, 1}, {kPhotoWidth - 16, kPhotoHeight - 16}, {48 + kPhotoWidth / 2, -48 - kPhotoHeight / 2}})
          .gameObject()
          .addComponent<engine::RawImage>();
  photo.raycastTarget = false;
  ui::label("Girar", card, {{0, 1}, {kPhotoWidth, 50}, {48 + kPhotoWidth / 2, -48 - kPhotoHeight - 36}},
            "Creacion.Girar", {look::kSmall, look::kTextSecondary, TextAlignment::MiddleCenter});
  buildColumn(card, panel);

  statRow(card, 0, "Player.Stats.Potencia", panel.potBar, panel.numPot);
  statRow(card, 1, "Player.Stats.Precision", panel.preBar, panel.numPre);
  statRow(card, 2, "Player.Stats.Resistencia", panel.resBar, panel.numRes);
  // Below them room is left for the locker's button.
  const float totalsY = kStatsTop - 2 * kStatRow - 40 - 32 - 80;
  // Three boxes and two gaps fill the inner width: (888 - 48) / 3 = 280, with centres at 188, 492
  // and 796. The last one ends at 936, in line with the column above.
  const float third = (kInner - 2 * 24) / 3;
  panel.pases = &totalBox(card, "Pases", {{0, 1}, {third, 160}, {48 + third / 2, totalsY}});
  panel.goles = &totalBox(card, "Goles", {{0, 1}, {third, 160}, {48 + third * 1.5f + 24, totalsY}});
  panel.asis = &totalBox(card, "Asistencias", {{0, 1}, {third, 160}, {48 + third * 2.5f + 48, totalsY}});

  auto& spot = engine::GameObject::create("PosCuerpoJugador");
  spot.transform().setPosition(kSpot);
  spot.transform().setEulerAngles({0, kSpotTurn, 0});
  // The camera's picture is 424 × 684, the same as the RawImage (photo size less 16), so the
  // figure is not stretched. Change both together.
  showIn(studio("CamaraJugador", kSpot, engine::Color::bytes(0x24, 0x4A, 0x86), 424, 684, 3.9f), &photo.transform());
  panel.posCuerpo = &spot;
  // The place for the body and the object that the drag turns are one and the same, so a body
  // parented to the spot turns with it.
  panel.personaje = &spot;
  panel.factorRotacion = kFactorRotacion;
  panel.cuerpoModelo = hub.cuerpoModelo;
  panel.show = show();
  panel.showSpeed = kShowSpeed;
  panel.statsAnim = statsAnim();
  panel.animSpeed = kAnimSpeed;
  hub.menuJugador = &panel;
  object.setActive(false);
}

}  // namespace scenes
