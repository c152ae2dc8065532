/*
 * Decides without changing the record, and takes a random draw only without the bonus and after
 * three matchdays.
 */
#include "season/event_decision.h"

#include "core/game_persistent_data.h"
#include "engine/scene/random.h"

bool EventComes(const GamePersistentData& record, engine::Random& random) {
  const int sinceLast = record.JornadasSinEventos();
  if (record.PlusEventos()) return sinceLast >= 2;
  if (sinceLast < 3) return false;
  return record.Aficion() >= static_cast<float>(random.range(1, 100));
}
