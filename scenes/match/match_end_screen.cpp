/*
 * Lays out the whole end screen at once and hands MatchSimulation references to the parts it
 * reveals later. Nothing is animated here: each part is left in the state its reveal starts from,
 * which is a zero scale for the balloons and rating panels, a clear colour for the salary and the
 * panels' contents, and inactive for the two buttons. The screen object itself is switched off
 * last, so the parts must be revealed after it is switched on.
 */
#include "scenes/match/match_end_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/match_simulation.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

using assets::textures::Icon;
using engine::Color;
using engine::TextAlignment;
using engine::Transform;

// Keeps red, green and blue and drops only the alpha, so a fade has to raise nothing but the alpha
// to reach the final colour.
Color clear(Color c) { return {c.r, c.g, c.b, 0}; }

// For the texts the match writes: they start empty, and each caller passes the result on to a
// reference in MatchSimulation.
engine::Text& bold(const std::string& name, Transform& parent, const ui::Place& place, int size, Color colour,
                   TextAlignment alignment = TextAlignment::MiddleCenter) {
  return ui::text(name, parent, place, "", {size, colour, alignment, true, true, ui::kSmallMinSize});
}

// A picture takes no touches, so it cannot block a button beneath it.
engine::Image& picture(const std::string& name, Transform& parent, const ui::Place& place,
                       Color colour = Color::white()) {
  engine::Image& image = ui::box(name, parent, place, colour);
  image.raycastTarget = false;
  return image;
}

// Places the two clubs as mirror images about the card's centre. The icons get no texture and the
// names and scores no text here; only the title and the dash are final.
void result(Transform& screen, MatchSimulation& sim) {
  ui::label("Titulo", screen, {{0.5f, 1}, {900, 80}, {0, -100}}, "Match.FinalPartido",
            {44, ui::kTextSecondary, TextAlignment::MiddleCenter, true, true, ui::kSmallMinSize});
  sim.mensajeFin = &bold("MensajeFin", screen, {{0.5f, 1}, {1000, 130}, {0, -195}}, 96, ui::kGold);
  engine::Image& card = ui::card("Resultado", screen, {{0.5f, 1}, {ui::kContentWidth, 300}, {0, -420}});
  card.raycastTarget = false;
  Transform& t = card.transform();
  sim.team1Icon = &picture("Team1Icon", t, {{0.5f, 0.5f}, {150, 150}, {-380, 50}});
  sim.team2Icon = &picture("Team2Icon", t, {{0.5f, 0.5f}, {150, 150}, {380, 50}});
  sim.nombreTeam1 = &bold("NombreTeam1", t, {{0.5f, 0.5f}, {300, 100}, {-330, -95}}, 28, ui::kText);
  sim.nombreTeam2 = &bold("NombreTeam2", t, {{0.5f, 0.5f}, {300, 100}, {330, -95}}, 28, ui::kText);
  // The scores cover -155 to -15 and 15 to 155, which leaves the middle for the dash.
  sim.resultadoFinLocal = &bold("ResultadoFinLocal", t, {{0.5f, 0.5f}, {140, 160}, {-85, 20}}, 120, ui::kText);
  sim.resultadoFinVisit = &bold("ResultadoFinVisit", t, {{0.5f, 0.5f}, {140, 160}, {85, 20}}, 120, ui::kText);
  ui::text("Guion", t, {{0.5f, 0.5f}, {40, 160}, {0, 26}}, "-", {96, ui::kGold, TextAlignment::MiddleCenter, true});
}

// A balloon grows sideways from its middle; its counter grows with it beside its caption.
void balloon(Transform& screen, const std::string& name, const char* captionKey, float x, float y,
             engine::Ref<engine::GameObject>& globo, engine::Ref<engine::Text>& counter) {
  // The caption covers -207 to 83 from the balloon's centre and the counter 100 to 230, both
  // inside the half width of 240.
  engine::Image& shape = ui::pill(name, screen, {{0.5f, 1}, {480, 150}, {x, y}}, ui::kSecondary);
  shape.raycastTarget = false;
  ui::label("Texto", shape.transform(), {{0.5f, 0.5f}, {290, 70}, {-62, 0}}, captionKey,
            {34, ui::kText, TextAlignment::MiddleLeft, true, true, ui::kSmallMinSize});
  // Only the width starts at zero; height stays at 1, so growing x alone opens the balloon.
  shape.transform().setLocalScale({0, 1, 1});
  globo = &shape.gameObject();
  // The counter is a sibling of the balloon, not its child, so it does not inherit the balloon's
  // scale. It needs its own zero width here, and both must be grown to show the whole.
  counter = &bold(name + "Valor", screen, {{0.5f, 1}, {130, 130}, {x + 165, y}}, 80, ui::kGold);
  counter->transform().setLocalScale({0, 1, 1});
}

void salary(Transform& screen, MatchSimulation& sim) {
  // Starts with the gold's alpha at zero; the coin below starts clear as well.
  sim.sueldo =
      &bold("Sueldo", screen, {{0.5f, 1}, {600, 90}, {50, -1010}}, 56, clear(ui::kGold), TextAlignment::MiddleLeft);
  // The coin hangs from the text's left edge, its centre 56 outside it, so it follows the salary
  // if the text moves. With a width of 76 it ends 18 before the text.
  picture("Image", sim.sueldo->transform(), {{0, 0.5f}, {76, 76}, {-56, 0}}, clear(Color::white())).sprite.texture =
      ui::iconTexture(Icon::Coin);

  engine::Ref<MatchSimulation> simRef(&sim);
  engine::Button& x2 = ui::secondaryButton("BotonX2", screen, {{0.5f, 1}, {720, ui::kButtonHeight}, {0, -1140}},
                                           "Match.SueldoX2", [simRef] {
                                             if (simRef) simRef->OroX2();
                                           });
  // The match gets the button's object, not the button, since showing the offer means activating
  // it.
  sim.BotonX2 = &x2.gameObject();
  x2.gameObject().setActive(false);
}

// A coach or fan panel: the parts the end screen fades in by their names, each starting
// clear in the colour it will take.
void ratingPanel(Transform& screen, const std::string& name, float x, const char* titleKey, Icon titleIcon,
                 engine::Ref<engine::GameObject>& panel, engine::Ref<engine::Text>& verdict,
                 engine::Ref<engine::Text>& rating, engine::Ref<engine::Text>& delta) {
  // The names below serve as lookup keys and repeat at different levels: "Text (2)" is the caption
  // in the rating box and the delta in the verdict box. Renaming a part or moving it to another
  // parent can leave it clear after the fade.
  auto& root = ui::element(name, screen, {{0.5f, 1}, {480, 330}, {x, -1420}});
  // Both axes start at zero, unlike the balloons, so the panel has to grow in height too. Scale
  // and colour are separate: at full size its contents are still clear until they are faded.
  root.transform().setLocalScale({0, 0, 0});
  panel = &root.gameObject();
  Transform& r = root.transform();
  // Four shades with no alpha; each part takes the one whose colour it should end with.
  const Color white = clear(ui::kText), blue = clear(ui::kSecondary), dark = clear(ui::kCardRim),
              grey = clear(ui::kCard);

  // The card's shape without its shadow, which would show before the fade.
  engine::Image& top = ui::card("Panel", r, {{0.5f, 0.5f}, {480, 330}, {0, 0}});
  top.shadow.color = Color::clear();
  top.color = grey;
  top.raycastTarget = false;
  ui::label("Text", top.transform(), {{0.5f, 0.5f}, {340, 60}, {40, 125}}, titleKey,
            {36, white, TextAlignment::MiddleLeft, true, true, ui::kSmallMinSize});
  picture("Image", top.transform(), {{0.5f, 0.5f}, {56, 56}, {-180, 125}}, white).sprite.texture =
      ui::iconTexture(titleIcon);

  engine::Image& line = picture("Panel (1)", r, {{0.5f, 0.5f}, {440, 3}, {0, 88}}, white);
  // Centred 60 from the line's left end, the 120-wide accent covers its first stretch; the small
  // square closes the right end.
  picture("Image", line.transform(), {{0, 0.5f}, {120, 8}, {60, 0}}, blue);
  picture("Image (1)", line.transform(), {{1, 0.5f}, {12, 12}, {-6, 0}}, white);

  // A thin line near the panel's bottom that is also the parent of both boxes, so their heights
  // count from it: the rating box at 187 lies at -152 + 187 = 35 on the panel, the verdict box at
  // 67 lies at -85.
  engine::Image& base = picture("Panel (2)", r, {{0.5f, 0.5f}, {440, 3}, {0, -152}}, white);
  engine::Image& ratingBox = ui::pill("Panel", base.transform(), {{0.5f, 0.5f}, {440, 80}, {0, 187}}, blue);
  ratingBox.raycastTarget = false;
  ui::label("Text (2)", ratingBox.transform(), {{0.5f, 0.5f}, {220, 60}, {-86, 0}}, "Match.Valoracion",
            {28, white, TextAlignment::MiddleLeft, true, true, ui::kSmallMinSize});
  rating =
      &bold("Text", ratingBox.transform(), {{0.5f, 0.5f}, {180, 70}, {115, 0}}, 52, white, TextAlignment::MiddleRight);
  engine::Image& verdictBox = ui::card("Panel (1)", base.transform(), {{0.5f, 0.5f}, {440, 124}, {0, 67}});
  verdictBox.shadow.color = Color::clear();
  verdictBox.color = dark;
  verdictBox.raycastTarget = false;
  // The verdict covers -210 to 106 of the box; the divider at 116 parts it from the star and the
  // delta on the right.
  verdict = &bold("Text (1)", verdictBox.transform(), {{0.5f, 0.5f}, {316, 116}, {-52, 0}}, 26, white,
                  TextAlignment::MiddleLeft);
  picture("Image (1)", verdictBox.transform(), {{0.5f, 0.5f}, {3, 90}, {116, 0}}, white);
  picture("Image", verdictBox.transform(), {{0.5f, 0.5f}, {40, 40}, {145, 22}}, white).sprite.texture =
      ui::iconTexture(Icon::Star);
  delta = &bold("Text (2)", verdictBox.transform(), {{0.5f, 0.5f}, {90, 56}, {172, -24}}, 40, white);
}

}  // namespace

// Expects a live sim, whose fields it fills as it goes. The background comes first so that the
// rest is drawn over it.
void buildEndScreen(Transform& canvas, MatchSimulation& sim) {
  auto& screen = ui::filling("PanelFin", canvas);
  sim.panelFin = &screen.gameObject();
  Transform& t = screen.transform();
  ui::background(t);
  result(t, sim);
  // Two columns at -255 and 255: balloons 480 wide leave 30 between them, and rows 170 apart leave
  // 20 between heights of 150. Each call pairs a balloon with its own counter.
  balloon(t, "GloboPases", "Match.Pases", -255, -680, sim.globoPases, sim.intPasesBuenos);
  balloon(t, "GloboGoles", "Match.Goles", 255, -680, sim.globoGoles, sim.intGoles);
  balloon(t, "GloboAsistencias", "Match.Asistencias", -255, -850, sim.globoAsistencias, sim.intAsistencias);
  balloon(t, "GloboParticipaciones", "Match.Jugadas", 255, -850, sim.globoParticipaciones, sim.intTotalParticipaciones);
  salary(t, sim);
  // Both panels come from the same function; only the side, title, icon and the four references
  // differ, so a change to the layout reaches both.
  ratingPanel(t, "PanelValEntrenador", -255, "Match.Entrenador", Icon::Training, sim.PanelValEntrenador,
              sim.valEntrenador, sim.valEntrenaInt, sim.afinidadGanadaEntrenador);
  ratingPanel(t, "PanelValAficion", 255, "Match.Aficion", Icon::Team, sim.PanelValAficion, sim.valAficionados,
              sim.valAficionInt, sim.afinidadGanadaAficion);
  engine::Ref<MatchSimulation> simRef(&sim);
  engine::Button& leave =
      ui::primaryButton("BotonParaFin", t, {{0.5f, 1}, {700, 150}, {0, -1760}}, "Match.Continuar", [simRef] {
        if (simRef) simRef->ResetPartido();
      });
  sim.botonParaFin = &leave.gameObject();
  // Inactive in its own right, so showing the screen does not show this button; it must be
  // activated separately.
  leave.gameObject().setActive(false);
  screen.gameObject().setActive(false);
}

}  // namespace scenes
