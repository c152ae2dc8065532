/*
 * Stacks three statistic rows and a limit text on a card, then gives the panel the widgets and
 * curves it animates. Each row returns its number and bar, which buildTrainingPanel copies into
 * the panel's fields. The notice hangs from the panel itself instead of the card, and starts
 * hidden. Button callbacks hold an engine::Ref and test it, so a click does nothing once the panel
 * is gone.
 */
#include "scenes/main_menu/training_panel_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/panel_entrenar.h"
#include "scenes/main_menu/menu_look.h"

namespace scenes {

namespace {

using engine::TextAlignment;

// Scene data: the panel slides in from the left in a quarter of a second, and each bar fills
// from empty at the same pace (a statistic of 100 takes the whole curve).
constexpr float kShowSpeed = 4;
// The value runs from -1080 at time 0 to 0 at time 1, so the last key is the panel's resting
// place.
engine::AnimationCurve showCurve() { return engine::AnimationCurve::easeInOut(0, -1080, 1, 0); }
engine::AnimationCurve statsCurve() { return engine::AnimationCurve::easeInOut(0, 0, 1, 100); }

// Offsets from the card's top edge: the three rows fall at -470, -850 and -1230.
constexpr float kFirstRow = -470, kRowStep = 380;

// Carries one row's widgets from statRow to the panel's fields; it owns neither of them.
struct Row {
  engine::Text* number;
  engine::Image* bar;
};

// A statistic's name and number, its bar, and the button that trains it.
Row statRow(engine::Transform& card, float width, int tipo, const char* statKey, PanelEntrenar& panel) {
  // tipo counts from 1, so the first row gets kFirstRow itself and the third -470 - 2 * 380 =
  // -1230.
  const float y = kFirstRow - (tipo - 1) * kRowStep;
  const float inner = width - 2 * look::kMargin;
  const std::string n = std::to_string(tipo);
  // Being 220 narrower and moved 110 left keeps the name's left edge on the margin. Its right edge
  // ends 20 before the 200-wide number, which finishes on the opposite margin.
  ui::label("Estadistica" + n, card, {{0.5f, 1}, {inner - 220, 80}, {-110, y}}, statKey,
            {look::kButton, look::kText, TextAlignment::MiddleLeft, true});
  engine::Text& number = ui::text("Valor" + n, card, {{0.5f, 1}, {200, 80}, {inner / 2 - 100, y}}, "0",
                                  {look::kButton, look::kGold, TextAlignment::MiddleRight, true});
  // Track and bar share one place, so the filled part covers the track exactly; the bar is made
  // second to lie over it.
  const ui::Place track{{0.5f, 1}, {inner, 36}, {0, y - 80}};
  ui::pill("Pista" + n, card, track, ui::kCardRim).raycastTarget = false;
  engine::Image& bar = ui::pill("Barra" + n, card, track, look::kGold);
  bar.type = engine::Image::Type::Filled;
  bar.raycastTarget = false;
  bar.setFillAmount(0);
  engine::Ref<PanelEntrenar> ref(&panel);
  look::button("BotonEntreno" + n, card, {{0.5f, 1}, {inner, 150}, {0, y - 200}}, look::kPrimary, "Entrenos.Entrenar",
               [ref, tipo] {
                 // The row's own number goes to Entreno, so it must keep matching the statistic
                 // shown in that row.
                 if (ref) ref->Entreno(tipo);
               });
  return {&number, &bar};
}

// Returns the backdrop, not the card: that is the object to switch on to show the notice.
engine::GameObject& noMoreNotice(PanelEntrenar& panel) {
  ui::Modal notice = ui::modal("PanelNoMas", panel.transform(), "Caja", {900, 820});
  engine::Transform& c = notice.card.transform();
  look::icon("Icono", c, {{0.5f, 1}, {170, 170}, {0, -140}}, assets::textures::Icon::Lock);
  ui::label("Titulo", c, {{0.5f, 1}, {804, 110}, {0, -300}}, "Entrenos.NoMas.Titulo",
            {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  ui::label("Texto", c, {{0.5f, 1}, {804, 220}, {0, -480}}, "Entrenos.NoMas.Texto",
            {look::kBody, look::kText, TextAlignment::MiddleCenter});
  engine::Ref<PanelEntrenar> ref(&panel);
  look::button("BotonCerrar", c, {{0.5f, 0}, {760, 150}, {0, 48 + 75}}, look::kSecondary, "Opciones.Cerrar", [ref] {
    if (ref) ref->CloseNoMasEntrenos();
  });
  notice.backdrop.gameObject().setActive(false);
  return notice.backdrop.gameObject();
}

}  // namespace

void buildTrainingPanel(PanelEntrenar& panel, engine::Transform& card, float cardWidth) {
  ui::label("Limite", card, {{0.5f, 1}, {cardWidth - 2 * look::kMargin, 80}, {0, -350}}, "Entrenos.Limite",
            {look::kSmall, look::kTextSecondary, TextAlignment::MiddleCenter});
  // The numbers 1, 2 and 3 fix the row's position, its object names and the training it asks for;
  // reordering them changes all three.
  const Row power = statRow(card, cardWidth, 1, "Player.Stats.Potencia", panel);
  const Row precision = statRow(card, cardWidth, 2, "Player.Stats.Precision", panel);
  const Row stamina = statRow(card, cardWidth, 3, "Player.Stats.Resistencia", panel);
  panel.potencia = power.number;
  panel.precision = precision.number;
  panel.resistencia = stamina.number;
  panel.potenciaBar = power.bar;
  panel.precisionBar = precision.bar;
  panel.resistenciaBar = stamina.bar;
  panel.panelNoMas = &noMoreNotice(panel);
  panel.show = showCurve();
  panel.stats = statsCurve();
  panel.showSpeed = kShowSpeed;
}

}  // namespace scenes
