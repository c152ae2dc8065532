// The league algorithms of the career data: end of season, transfer suitors, season start.
#include <string>

#include "core/career_data.h"
#include "core/career_save.h"
#include "core/club_rows.h"
#include "engine/base/log.h"
#include "engine/scene/random.h"

namespace {

// A const table still gives writable rows, and copies share them, so zeroing one copy clears the
// standings seen through the others.
void zeroStandings(const LeagueTable& table) {
  for (TeamsInfo& row : table) {
    row.PartidosEmpatados(0);
    row.PartidosGanados(0);
    row.PartidosTotales(0);
    row.Puntos(0);
  }
}

// The row takes the club table's facts of club `key` and the table's division.
void becomeClub(TeamsInfo& row, int key, int division) {
  TakeClubIdentity(row, key);
  row.Division(division);
}

// The club in `leaving` gives up its row in `division` to the club in `arriving`. Each exchange is
// listed from both sides: with bajaA2a1 = 5 and subeA1a1 = 20, club 5's row in division 1 becomes
// club 20, and club 20's row in division 2 becomes club 5.
struct Swap {
  int division;
  int CareerData::*leaving;
  int CareerData::*arriving;
};

// Per division, in the order each row is checked.
constexpr Swap kSwaps[] = {
    {1, &CareerData::bajaA2a1, &CareerData::subeA1a1}, {1, &CareerData::bajaA2a2, &CareerData::subeA1a2},
    {2, &CareerData::subeA1a1, &CareerData::bajaA2a1}, {2, &CareerData::subeA1a2, &CareerData::bajaA2a2},
    {2, &CareerData::bajaA3a1, &CareerData::subeA2a1}, {2, &CareerData::bajaA3a2, &CareerData::subeA2a2},
    {3, &CareerData::subeA2a1, &CareerData::bajaA3a1}, {3, &CareerData::subeA2a2, &CareerData::bajaA3a2},
};

struct OfferRange {
  int division;
  int firstRow;
  int lastRow;
};

// The sum picks the division and the part of its table that bids. A player in division 2 with 225
// or more gets rows 6 to 15 of division 1, with 153 to 224 any row of division 2, and with less
// any row of division 3.
std::optional<OfferRange> offerRange(int playerDivision, int sum) {
  switch (playerDivision) {
    case 3: return sum >= 210 ? OfferRange{2, 0, 15} : OfferRange{3, 0, 15};
    case 2:
      if (sum >= 225) return OfferRange{1, 6, 15};
      return sum >= 153 ? OfferRange{2, 0, 15} : OfferRange{3, 0, 15};
    case 1:
      if (sum >= 270) return OfferRange{1, 0, 5};
      return sum >= 210 ? OfferRange{1, 6, 15} : OfferRange{2, 6, 15};
    default: return std::nullopt;
  }
}

// A row index from first to last, skipping the row of `excludedKey` when the range holds it.
int drawRow(engine::Random& random, const LeagueTable& table, OfferRange range, int excludedKey) {
  int excluded = -1;
  for (int i = range.firstRow; i <= range.lastRow; ++i)
    if (table[i].key == excludedKey) excluded = i;
  if (excluded < 0 || range.firstRow == range.lastRow) return random.range(range.firstRow, range.lastRow + 1);
  // Draws from one row fewer and steps over the excluded one: for rows 6 to 15 without 9 the draw
  // is 6 to 14, where 8 stays 8, 9 becomes 10 and 14 becomes 15.
  const int drawn = random.range(range.firstRow, range.lastRow);
  return drawn >= excluded ? drawn + 1 : drawn;
}

bool validSlot(int team) { return team >= 1 && team <= LeagueTable::kRows; }

}  // namespace

// Works on the stored leagues, so the load comes first. The standings are zeroed before the save,
// or the finished season's points would be stored with the new clubs. When Liga gives no table the
// swaps stop, but the zeroing and the save still run.
void CareerData::ActualizarLigas(std::string_view pais, engine::KeyValueStore& store) {
  career_save::LoadLigas(store, *this);
  for (int division = 1; division <= 3; ++division) {
    LeagueTable* table = Liga(pais, division);
    if (!table) break;
    for (TeamsInfo& row : *table)
      for (const Swap& swap : kSwaps)
        if (swap.division == division && row.key == this->*swap.leaving)
          becomeClub(row, this->*swap.arriving, division);
  }
  ResetearDatosLigas();
  career_save::SaveLigas(store, *this);
}

void CareerData::EquiposInteresados(engine::Random& random) {
  const GamePersistentData& record = gamePersistentData;
  const int sum = record.Potencia() + record.Precision() + record.Resistencia();
  // Returning here, or below without a range, leaves the five offer fields as they were.
  if (!validSlot(record.Team())) {
    engine::log::warning("EquiposInteresados: the player's slot " + std::to_string(record.Team()) +
                         " is not a row of his league; no offers");
    return;
  }
  const TeamsInfo& playerRow = ligaJugador[record.Team() - 1];
  const std::optional<OfferRange> range = offerRange(playerRow.division, sum);
  if (!range) return;
  struct Offer {
    const char* pais;
    int CareerData::*field;
  };
  constexpr Offer kOffers[] = {{"Alemania", &CareerData::equipoAleman},
                               {"España", &CareerData::equipoEspanol},
                               {"Francia", &CareerData::equipoFrances},
                               {"Inglaterra", &CareerData::equipoIngles},
                               {"Italia", &CareerData::equipoItaliano}};
  for (const Offer& offer : kOffers) {
    const LeagueTable& table = *Liga(offer.pais, range->division);
    this->*offer.field = table[drawRow(random, table, *range, playerRow.key)].key;
  }
}

// Expects the club's key in tempEquipo. If the table holds it, the slot becomes its row index + 1
// and the player's league shares that table's rows, so the zeroing at the end clears both.
// Otherwise slot and league stay, and the league's standings are still zeroed.
void CareerData::EmpezarNuevaLiga(std::string_view pais, int division) {
  GamePersistentData& record = gamePersistentData;
  record.Traspasado(false);
  record.Jornada(1);
  record.Edad(record.Edad() + 1);
  if (record.Stamina() <= 14) record.Stamina(15);
  record.ExtraExtra(false);
  if (LeagueTable* table = Liga(pais, division)) {
    for (int i = 0; i < LeagueTable::kRows; ++i) {
      if ((*table)[i].key != tempEquipo) continue;
      record.Team(i + 1);
      ligaJugador = *table;
    }
  }
  zeroStandings(ligaJugador);
}

void CareerData::ResetearDatosLigas() {
  for (const LeagueEntry& league : Leagues()) zeroStandings(this->*league.table);
}

// Makes the country table with the player's clubs share his rows again, so a change through one
// shows in the other. His rows are the ones kept; all 16 keys must match in the same order, and
// the first such table is taken.
void CareerData::RejoinPlayerLeague() {
  if (!gamePersistentData.Iniciado()) return;
  // Keys from 1 are clubs; rows never filled (a save without its leagues) hold 0.
  const auto sameClubs = [&](const LeagueTable& table) {
    for (int i = 0; i < LeagueTable::kRows; ++i)
      if (table[i].key < 1 || table[i].key != ligaJugador[i].key) return false;
    return true;
  };
  for (const LeagueEntry& league : Leagues()) {
    LeagueTable& table = this->*league.table;
    if (!sameClubs(table)) continue;
    table = ligaJugador;
    return;
  }
}
