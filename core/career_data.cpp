/*
 * Ties each stored prefix to a country, a division and a table, so that saving, loading and lookup
 * all walk one list.
 */
#include "core/career_data.h"

// The entries hold member pointers, not addresses, so one shared list, built on the first call,
// serves every CareerData object.
const std::array<CareerData::LeagueEntry, 15>& CareerData::Leagues() {
  static const std::array<LeagueEntry, 15> leagues{{
      {"Esp1", "España", 1, &CareerData::ligaEspanola1},
      {"Esp2", "España", 2, &CareerData::ligaEspanola2},
      {"Esp3", "España", 3, &CareerData::ligaEspanola3},
      {"Ale1", "Alemania", 1, &CareerData::ligaAlemana1},
      {"Ale2", "Alemania", 2, &CareerData::ligaAlemana2},
      {"Ale3", "Alemania", 3, &CareerData::ligaAlemana3},
      {"Ita1", "Italia", 1, &CareerData::ligaItaliana1},
      {"Ita2", "Italia", 2, &CareerData::ligaItaliana2},
      {"Ita3", "Italia", 3, &CareerData::ligaItaliana3},
      {"Fra1", "Francia", 1, &CareerData::ligaFrancesa1},
      {"Fra2", "Francia", 2, &CareerData::ligaFrancesa2},
      {"Fra3", "Francia", 3, &CareerData::ligaFrancesa3},
      {"Ing1", "Inglaterra", 1, &CareerData::ligaInglesa1},
      {"Ing2", "Inglaterra", 2, &CareerData::ligaInglesa2},
      {"Ing3", "Inglaterra", 3, &CareerData::ligaInglesa3},
  }};
  return leagues;
}

// "Italia" with 2 gives this object's ligaItaliana2; division 4 or an unlisted spelling gives
// null, which callers must check.
LeagueTable* CareerData::Liga(std::string_view pais, int division) {
  for (const LeagueEntry& entry : Leagues())
    if (pais == entry.pais && division == entry.division) return &(this->*entry.table);
  return nullptr;
}
