#pragma once
// What the end of a season has settled, kept in the store until the next season starts: the
// clubs that go up and down (drawn once), whether the leagues have been rearranged with them,
// and the five offers (drawn once). Opening the end of season again — after a restart, or a
// second time in one run — shows and does the same, and never rearranges the leagues twice.
#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

struct OfertaGuardada {
  int equipo = 0;
  int division = 0;
  std::string nombre;
  std::string equipacion;
  int cobra = 0;
};

struct FinTemporadaGuardada {
  static constexpr const char* kKey = "FinTemporada";

  // The season it belongs to, by the player's age in it.
  int temporada = 0;
  // The division the season was played in.
  int division = 0;
  bool movimientos = false;
  std::string campeon, subcampeon, baja1a21, baja1a22, sube2a11, sube2a12, baja2a31, baja2a32, sube3a21, sube3a22;
  int bajaA2a1 = 0, bajaA2a2 = 0, subeA1a1 = 0, subeA1a2 = 0, bajaA3a1 = 0, bajaA3a2 = 0, subeA2a1 = 0, subeA2a2 = 0;
  bool ligasActualizadas = false;
  // Germany, France, England, Italy, Spain; empty until they are drawn.
  std::vector<OfertaGuardada> ofertas;
};

// The stored record of season `temporada`; a new one for it when the store holds none (or one
// of another season, or one it cannot read).
FinTemporadaGuardada LoadFinTemporada(const engine::KeyValueStore& store, int temporada);
void SaveFinTemporada(engine::KeyValueStore& store, const FinTemporadaGuardada& record);
