/*
 * Keeps the season's-end record in the key-value store as JSON under a single key and reads it
 * back. The two field lists pair each JSON name with a member, and the offers are written as a
 * nested list inside the record. Loading hands out the stored record only for the season asked
 * for, and a blank one otherwise; saving replaces the whole value, so changes made in memory last
 * only once SaveFinTemporada is called.
 */
#include "season/fin_temporada_guardada.h"

#include <tuple>

#include "engine/services/json_record.h"
#include "engine/store/key_value_store.h"
#include "engine/base/log.h"

template <>
struct engine::RecordFields<OfertaGuardada> {
  static constexpr auto list() {
    using O = OfertaGuardada;
    return std::make_tuple(field("equipo", &O::equipo), field("division", &O::division), field("nombre", &O::nombre),
                           field("equipacion", &O::equipacion), field("cobra", &O::cobra));
  }
};

// A member added to the struct survives a restart only if it is listed here too.
template <>
struct engine::RecordFields<FinTemporadaGuardada> {
  static constexpr auto list() {
    using F = FinTemporadaGuardada;
    return std::make_tuple(
        field("temporada", &F::temporada), field("division", &F::division), field("movimientos", &F::movimientos),
        field("campeon", &F::campeon), field("subcampeon", &F::subcampeon), field("baja1a21", &F::baja1a21),
        field("baja1a22", &F::baja1a22), field("sube2a11", &F::sube2a11), field("sube2a12", &F::sube2a12),
        field("baja2a31", &F::baja2a31), field("baja2a32", &F::baja2a32), field("sube3a21", &F::sube3a21),
        field("sube3a22", &F::sube3a22), field("bajaA2a1", &F::bajaA2a1), field("bajaA2a2", &F::bajaA2a2),
        field("subeA1a1", &F::subeA1a1), field("subeA1a2", &F::subeA1a2), field("bajaA3a1", &F::bajaA3a1),
        field("bajaA3a2", &F::bajaA3a2), field("subeA2a1", &F::subeA2a1), field("subeA2a2", &F::subeA2a2),
        field("ligasActualizadas", &F::ligasActualizadas), field("ofertas", &F::ofertas));
  }
};

FinTemporadaGuardada LoadFinTemporada(const engine::KeyValueStore& store, int temporada) {
  FinTemporadaGuardada fresh;
  // The blank record carries its season from the start, so that once it is filled and saved the
  // next load for that season finds it.
  fresh.temporada = temporada;
  if (!store.hasKey(FinTemporadaGuardada::kKey)) return fresh;
  std::optional<FinTemporadaGuardada> stored =
      engine::fromJson<FinTemporadaGuardada>(store.getString(FinTemporadaGuardada::kKey), FinTemporadaGuardada::kKey);
  if (!stored) {
    engine::log::warning(std::string("stored '") + FinTemporadaGuardada::kKey +
                         "' cannot be read; the season's end starts afresh");
    return fresh;
  }
  // With a record of season 20 stored, asking for season 21 gives the blank one; the old record
  // stays in the store until the next save overwrites it.
  return stored->temporada == temporada ? *stored : fresh;
}

void SaveFinTemporada(engine::KeyValueStore& store, const FinTemporadaGuardada& record) {
  store.setString(FinTemporadaGuardada::kKey, engine::toJson(record));
}
