/*
 * Builds the team panel in two passes joined by the hub. buildTeamPanel lays out the card from
 * fixed heights, hands PanelEquipo the pieces it moves, writes or recolours, and leaves the hidden
 * panel in hub.menuEquipo. connectTeamPanel later reads it from there and adds the pop-ups, so it
 * has to run after both the panel and the pop-ups exist. The buttons decide nothing themselves:
 * each holds a Ref to the panel and passes its press on.
 */
#include "scenes/main_menu/team_panel_builder.h"

#include "career/panel_no_energia.h"
#include "career/panel_pop_up.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_affinity.h"
#include "menu/panel_equipo.h"
#include "menu/panel_fichajes.h"
#include "scenes/main_menu/menu_look.h"
#include "scenes/ui/shared_text_size.h"
#include "scenes/main_menu/menu_panels_builder.h"
#include "scenes/main_menu/transfers_builder.h"

namespace scenes {

using assets::textures::Icon;
using assets::textures::MenuIcon;
using engine::TextAlignment;

namespace {

// Scene data of the team panel: the slide-in comes from the right in a quarter of a second,
// the bars grow in two thirds of one, and a spent transfer request turns its button grey.
engine::AnimationCurve show() { return engine::AnimationCurve({{0, 700, -1400, -1400}, {1, 0, 0, 0}}); }
constexpr float kShowSpeed = 4;
engine::AnimationCurve barrasAnimation() { return engine::AnimationCurve::easeInOut(0, 0, 1, 1); }
constexpr float kAnimationSpeed = 1.5f;
constexpr engine::Color kBotonTrasTrans = ui::kTextDisabled;

// Layout inside the card (984 × 1652), below its icon and title.
constexpr float kInner = kPanelWidth - 96;
// Tops are measured down from the card's top edge, so they are negative, and each block must end
// above the next one's top. The message ends at -580, 30 above the bars; three bar rows of 170 end
// at -1120, 20 above the actions; these end at -1350, 24 above the request, which ends at -1544 of
// the card's 1652. A change to one height means moving the tops below it.
constexpr float kMessageTop = -350, kMessageHeight = 230;
constexpr float kBarsTop = -610, kBarRow = 170;
constexpr float kArrowRise = 46;  // the arrow's centre above the track's
// With an inner width of 888 the track gets 888 - 120 - 24 = 744.
constexpr float kNumberWidth = 120, kTrackWidth = kInner - kNumberWidth - 24, kTrackHeight = 48;
constexpr float kActionsTop = -1140, kActionHeight = 210;
constexpr float kRequestTop = -1374, kRequestHeight = 170;

// What PanelEquipo needs to move one bar. The first three members share a type, so a changed order
// here or in affinityBar's return would still compile and mix up bar, arrow and spot.
struct BarParts {
  engine::RectTransform* barra;
  engine::RectTransform* flecha;
  engine::RectTransform* posFlecha;
  engine::Text* numero;
};

// A labelled bar: the track with its fill (scaled along x from its left end), the spot just
// above the fill's end that the arrow follows, and the number at the right.
BarParts affinityBar(engine::Transform& card, int row, const char* key, engine::Color fill) {
  // Row 0 starts at -610: its label fills -610 to -666, the arrow's lane of 44 ends at -710 and
  // the track at -758, which leaves 22 before row 1 at -780. The arrow, 40 high and centred at
  // -688, has 2 to spare on either side in its lane.
  const float top = kBarsTop - row * kBarRow;
  const std::string n = std::to_string(row);
  ui::label("Etiqueta" + n, card, {{0, 1}, {kInner, 56}, {48 + kInner / 2, top - 28}}, key,
            {look::kBody, look::kText, TextAlignment::MiddleLeft, true});
  // Label, then the arrow's lane, then the track.
  const float trackY = top - 56 - 44 - kTrackHeight / 2;
  engine::Image& track =
      ui::pill("Pista" + n, card, {{0, 1}, {kTrackWidth, kTrackHeight}, {48 + kTrackWidth / 2, trackY}},
               engine::Color::bytes(0x10, 0x24, 0x42));
  track.raycastTarget = false;
  const float inset = 8;
  engine::Image& bar = ui::box("Barra" + n, track.transform(),
                               {{0, 0.5f}, {kTrackWidth - 2 * inset, kTrackHeight - 2 * inset}, {0, 0}}, fill);
  bar.raycastTarget = false;
  engine::RectTransform& barRect = *bar.rectTransform();
  // The pivot moves to the left end so that scaling x makes the fill grow to the right only; about
  // the centre it would spread both ways. The position is set after it, as it now places that left
  // end, 8 inside the track.
  barRect.setPivot({0, 0.5f});
  barRect.setAnchoredPosition({inset, 0});
  // Starts empty. Only x is scaled, so the fill keeps its height and the spot keeps its rise.
  bar.transform().setLocalScale({0, 1, 1});
  // A child of the fill anchored to its right end, so the scale carries it along: at an x scale of
  // 0.5 it lies 364 from the left end of the 728 wide fill.
  engine::RectTransform& spot = ui::element("PosFlecha" + n, bar.transform(), {{1, 0.5f}, {1, 1}, {0, kArrowRise}});
  // The arrow hangs from the card, not from the fill, whose scale would squash it to nothing at 0.
  // It starts over the fill's left end, at 48 + 8 = 56 from the card's edge, where the spot of an
  // empty bar lies too.
  engine::Image& arrow =
      look::icon("Flecha" + n, card, {{0, 1}, {40, 40}, {48 + inset, trackY + kArrowRise}}, MenuIcon::Arrow);
  engine::Text& number = ui::text("Numero" + n, card, {{1, 1}, {kNumberWidth, 70}, {-48 - kNumberWidth / 2, trackY}},
                                  "0", {look::kButton, look::kGold, TextAlignment::MiddleRight, true});
  return {&barRect, arrow.rectTransform(), &spot, &number};
}

// An affinity action: its picture, its label and its price of one energy.
engine::Text& actionButton(engine::Transform& card, PanelEquipo& panel, int tipo, const char* key, MenuIcon picture) {
  engine::Ref<PanelEquipo> ref(&panel);
  // Two buttons share the 888 with 24 between them: each is 432 wide and centred 228 from the
  // middle, so they run from 12 to 444 on their side. A `tipo` of 1 goes left, another value
  // right.
  const float width = (kInner - 24) / 2;
  const float x = tipo == 1 ? -(width + 24) / 2 : (width + 24) / 2;
  engine::Button& button = look::button(tipo == 1 ? "BotonEntrenador" : "BotonAficion", card,
                                        {{0.5f, 1}, {width, kActionHeight}, {x, kActionsTop - kActionHeight / 2}},
                                        look::kSecondary, "", [ref, tipo] {
                                          // `tipo` goes on to the panel unchanged, so it must be
                                          // the number EventosLiderazgo expects for this action.
                                          if (ref) ref->EventosLiderazgo(tipo);
                                        });
  engine::Transform& b = button.transform();
  look::icon("Icono", b, {{0.5f, 1}, {84, 84}, {0, -16 - 42}}, picture);
  engine::Text& label = ui::label("Texto", b, {{0.5f, 0.5f}, {width - 32, 64}, {0, -20}}, key,
                                  {look::kBody, look::kText, TextAlignment::MiddleCenter, true});
  look::icon("Energia", b, {{0.5f, 0}, {44, 44}, {-30, 16 + 24}}, Icon::Energy);
  // The constant is a change to the energy and so negative; the minus turns it into the price
  // shown.
  ui::text("Coste", b, {{0.5f, 0}, {80, 48}, {26, 16 + 24}}, std::to_string(-PanelEquipo::kCosteEnergia),
           {look::kSmall, look::kGold, TextAlignment::MiddleLeft, true});
  // Returned so that the caller can give both actions' labels one text size.
  return label;
}

void requestButton(engine::Transform& card, PanelEquipo& panel) {
  engine::Ref<PanelEquipo> ref(&panel);
  engine::Button& button =
      look::button("BotonTraspaso", card, {{0.5f, 1}, {kInner, kRequestHeight}, {0, kRequestTop - kRequestHeight / 2}},
                   look::kSecondary, "", [ref] {
                     if (ref) ref->BotonTraspaso();
                   });
  engine::Transform& b = button.transform();
  look::icon("Icono", b, {{0, 0.5f}, {96, 96}, {32 + 48, 0}}, MenuIcon::Contract);
  ui::label("Texto", b, {{0.5f, 0.5f}, {kInner - 280, 64}, {0, 28}}, "Menu.Equipo.PedirTraspaso",
            {look::kButton, look::kText, TextAlignment::MiddleCenter, true});
  ui::label("Coste", b, {{0.5f, 0.5f}, {kInner - 280, 50}, {0, -36}}, "Menu.Equipo.CosteTraspaso",
            {look::kSmall, look::kTextSecondary, TextAlignment::MiddleCenter});
  // The panel gets the button's image, since it is the colour that changes once the request is
  // spent.
  panel.botonTraspaso = button.gameObject().getComponent<engine::Image>();
}

// Both answers go to PedirTraspasoSi, true for yes and false for no. The modal hangs from the
// panel's object rather than its card, so it is hidden along with the panel yet can cover the
// whole of it.
void confirmation(engine::Transform& object, PanelEquipo& panel) {
  engine::Ref<PanelEquipo> ref(&panel);
  ui::Modal modal = ui::modal("PanelTraspaso", object, "Caja", {900, 900});
  engine::Transform& c = modal.card.transform();
  look::icon("Icono", c, {{0.5f, 1}, {150, 150}, {0, -48 - 75}}, MenuIcon::Contract);
  ui::label("Titulo", c, {{0.5f, 1}, {804, 110}, {0, -230 - 55}}, "Menu.Equipo.Traspaso.Titulo",
            {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  ui::label("Texto", c, {{0.5f, 1}, {804, 240}, {0, -364 - 120}}, "Menu.Equipo.Traspaso.Texto",
            {look::kBody, look::kText, TextAlignment::MiddleCenter});
  const float width = (804 - 24) / 2.0f;
  look::button("BotonSi", c, {{0.5f, 0}, {width, 160}, {-(width + 24) / 2, 48 + 80}}, look::kPrimary, "Opciones.Si",
               [ref] {
                 if (ref) ref->PedirTraspasoSi(true);
               });
  look::button("BotonNo", c, {{0.5f, 0}, {width, 160}, {(width + 24) / 2, 48 + 80}}, look::kSecondary, "Opciones.No",
               [ref] {
                 if (ref) ref->PedirTraspasoSi(false);
               });
  panel.panelTraspaso = &modal.backdrop.gameObject();
  modal.backdrop.gameObject().setActive(false);
}

}  // namespace

void buildTeamPanel(engine::Transform& canvas, MainMenuManager& hub) {
  auto& object = ui::filling("PanelEquipo", canvas).gameObject();
  auto& panel = object.addComponent<PanelEquipo>();
  engine::Transform& card = menuCard(object, "Menu.Boton.Equipo", Icon::Team);

  engine::Image& message =
      look::card("Mensaje", card, {{0.5f, 1}, {kInner, kMessageHeight}, {0, kMessageTop - kMessageHeight / 2}},
                 engine::Color::bytes(0x14, 0x2A, 0x4C));
  message.raycastTarget = false;
  look::icon("Mister", message.transform(), {{0, 0.5f}, {150, 150}, {24 + 75, 0}}, MenuIcon::Trainer);
  // The text is 888 - 150 - 72 = 666 wide: the 72 is 24 before the picture, 24 between the two and
  // 24 after the text.
  panel.mensajeEntrenador =
      &ui::text("MensajeEntrenador", message.transform(),
                {{1, 0.5f}, {kInner - 150 - 72, kMessageHeight - 32}, {-24 - (kInner - 150 - 72) / 2, 0}}, "",
                {look::kBody, look::kText, TextAlignment::MiddleLeft, true});

  const BarParts lider = affinityBar(card, 0, "Menu.Equipo.Liderazgo", look::kGold);
  const BarParts entrena = affinityBar(card, 1, "Menu.Equipo.AfinidadMister", look::kGood);
  const BarParts aficio = affinityBar(card, 2, "Menu.Equipo.AfinidadAficion", ui::kSecondary);
  panel.barraLiderazgo = lider.barra;
  panel.flechaLiderazgo = lider.flecha;
  panel.posFlechaLiderazgo = lider.posFlecha;
  panel.lider = lider.numero;
  panel.barraEntrenador = entrena.barra;
  panel.flechaEntrenador = entrena.flecha;
  panel.posFlechaEntrenador = entrena.posFlecha;
  panel.entrena = entrena.numero;
  panel.barraAficion = aficio.barra;
  panel.flechaAficion = aficio.flecha;
  panel.posFlechaAficion = aficio.posFlecha;
  panel.aficio = aficio.numero;

  // The two buttons are built inside this call; a braced list is evaluated from left to right, so
  // the trainer's always comes first among the card's children.
  ui::shareTextSize(object, {&actionButton(card, panel, 1, "Menu.Equipo.AccionEntrenador", MenuIcon::Coach),
                             &actionButton(card, panel, 2, "Menu.Equipo.AccionAficion", MenuIcon::Fans)});
  requestButton(card, panel);
  confirmation(object.transform(), panel);

  panel.botonTrasTrans = kBotonTrasTrans;
  // The starting slope of -1400 is twice the average over the 700 travelled and the final one is
  // 0, so the panel comes in fast and slows to a stop.
  panel.show = show();
  panel.showSpeed = kShowSpeed;
  panel.barrasAnimation = barrasAnimation();
  panel.animationSpeed = kAnimationSpeed;
  panel.panelfichajes = &buildTransfers(canvas);
  hub.menuEquipo = &panel;
  object.setActive(false);
}

void connectTeamPanel(engine::Transform& canvas, MainMenuManager& hub) {
  // Without a team panel there is nothing to connect.
  if (!hub.menuEquipo) return;
  PanelEquipo& panel = *hub.menuEquipo;
  panel.panelPopUp = hub.panelPopUp;
  if (panel.panelfichajes) panel.panelfichajes->popup = hub.panelPopUp;
  // The notices are looked up by object name, so renaming one where it is built leaves its
  // reference here unset, with no error.
  if (engine::Transform* notice = canvas.find("PanelAffinity"))
    panel.panelAffinity = notice->gameObject().getComponent<PanelAffinity>();
  if (engine::Transform* noEnergy = canvas.find("PanelNoEnergia"))
    panel.panelNoEnergia = noEnergy->gameObject().getComponent<PanelNoEnergia>();
}

}  // namespace scenes
