/*
 * Rates a finished training and pays its reward. Show reads which training flag is set in the game
 * manager, turns the matching counter into 0 to 3 stars, chooses the star sprites and adds the
 * points to that statistic in the career record. The pop-in routines start last and only change
 * the stars' scale, so the payment doesn't depend on the animation running to its end.
 */
#include "match/panel_fin_entrenamiento.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/text/number_format.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "match/entrenos_manager.h"

int PanelFinEntrenamiento::EstrellasGoles(int goles) {
  if (goles <= 0) return 0;
  if (goles <= 2) return 1;
  if (goles <= 4) return 2;
  return 3;
}

// The bounds are strict, so a time exactly on one earns the better rating: 10 seconds gives one
// star, 8.5 gives two and 7 gives three.
int PanelFinEntrenamiento::EstrellasTiempo(float tiempo) {
  if (tiempo > 10) return 0;
  if (tiempo > 8.5f) return 1;
  if (tiempo > 7) return 2;
  return 3;
}

void PanelFinEntrenamiento::Show() {
  gameObject().setActive(true);
  GameManager* manager = GameManager::Instance();
  if (shown_ || !manager || !entreno) return;
  // Set only once the manager and the counters are there, so a call that found either missing can
  // be repeated; a later call just activates the panel.
  shown_ = true;
  const bool power = manager->entrPotencia, precision = manager->entrPrecision, stamina = manager->entrResistencia;
  int estrellas = 0;
  if (power)
    estrellas = EstrellasGoles(entreno->goles);
  else if (precision)
    estrellas = EstrellasGoles(entreno->pases);
  else if (stamina)
    estrellas = EstrellasTiempo(entreno->tiempo);
  // Element 0 lights first, then element 2, then element 1.
  const std::array<bool, 3> lit{estrellas >= 1, estrellas >= 3, estrellas >= 2};
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->sprite = lit[i] ? bien : mal;
  puntosConseguidos = estrellas;
  if (mensaje) mensaje->setText(GameTextUpper("Entrenos.Fin"));
  GamePersistentData& record = manager->GamePersistentData();
  // The bonus doesn't depend on the stars: three become 4 points, and none still gives 1.
  if (record.PlusEntrenos()) ++puntosConseguidos;

  const std::string puntos = " +" + std::to_string(puntosConseguidos);
  std::string result;
  // Stored without a cap: the statistic's getter reads at most 100.
  if (power) {
    result = GameTextUpper("Player.Stats.Potencia") + puntos;
    record.potencia += puntosConseguidos;
  } else if (precision) {
    result = GameTextUpper("Player.Stats.Precision") + puntos;
    record.precision += puntosConseguidos;
  } else if (stamina) {
    result =
        engine::formatNumber(entreno->tiempo, "##.##") + "s\n" + GameTextUpper("Player.Stats.Resistencia") + puntos;
    record.resistencia += puntosConseguidos;
  }
  if (conseguido) conseguido->setText(result);
  startRoutine(AnimacionEstrellas(velocidadEstrellas));
}

engine::Routine PanelFinEntrenamiento::AnimacionEstrellas(float tiempo) {
  startRoutine(AnimacionEstrella(0));
  co_await engine::waitSeconds(tiempo);
  startRoutine(AnimacionEstrella(2));
  co_await engine::waitSeconds(tiempo);
  startRoutine(AnimacionEstrella(1));
}

engine::Routine PanelFinEntrenamiento::AnimacionEstrella(int element) {
  engine::Ref<engine::Image> star = stars[static_cast<size_t>(element)];
  float t = 0, v = animEstrellas.evaluate(0);
  // Runs until the curve gives 1 or more, so a curve that stays below 1 keeps the routine going.
  while (v < 1) {
    t += engine::world().time().deltaTime * speedAnim;
    v = animEstrellas.evaluate(t);
    if (star) star->transform().setLocalScale({v, v, v});
    co_await engine::nextFrame();
  }
}
