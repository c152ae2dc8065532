/*
 * Takes the player through the end of a season in three screens: his final position, the clubs
 * that go up and down, and the choice between staying and five foreign or home offers. Show() must
 * come first, because it loads guardada_, the record that the later screens read. Whatever is
 * drawn at random goes into that record and is saved at once, so opening the screens again shows
 * the same moves and offers instead of new ones. BotonContinuar() or sign() then starts the next
 * league, and closeIntoTheNextSeason() hands control back to the hub.
 */
#include "season/fin_liga.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "career/hub_receivers.h"
#include "core/reward_receivers.h"
#include "career/panel_pop_up.h"
#include "core/button_click.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "core/offer_salary.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/text/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/text.h"
#include "season/kit_clash.h"
#include "season/league_rows.h"

namespace {

// Given to both the fans' and the coach's affinity when an offer is signed; staying at the club
// leaves the two as they are.
constexpr float kNewClubAffinity = 30;
constexpr int kPromoted = 2;        // positions 1 and 2 go up
constexpr int kRelegatedFrom = 15;  // positions 15 and 16 go down

// Each offer card: its country and where its club, division, name, salary and kit are held.
struct Card {
  // Also the key for gm.Liga() and the text flagOf() compares with a row's leagueName, so the
  // spelling must match the league data exactly, accent included.
  const char* pais;
  int CareerData::*equipo;
  int FinLiga::*division;
  std::string FinLiga::*nombre;
  int FinLiga::*cobra;
  std::string FinLiga::*equipacion;
};
// The order is shared by index: ofertas[i] on screen, the flags in paises, the offers in the saved
// record and the card numbers 1 to 5 of sign(). Reordering the rows would make an already saved
// record restore one country's offer on another's card.
const Card kCards[5] = {
    {"Alemania", &CareerData::equipoAleman, &FinLiga::divisioAle, &FinLiga::nombreAle, &FinLiga::cobraAle,
     &FinLiga::equipacionAle},
    {"Francia", &CareerData::equipoFrances, &FinLiga::divisioFra, &FinLiga::nombreFra, &FinLiga::cobraFra,
     &FinLiga::equipacionFra},
    {"Inglaterra", &CareerData::equipoIngles, &FinLiga::divisioIng, &FinLiga::nombreIng, &FinLiga::cobraIng,
     &FinLiga::equipacionIng},
    {"Italia", &CareerData::equipoItaliano, &FinLiga::divisioIta, &FinLiga::nombreIta, &FinLiga::cobraIta,
     &FinLiga::equipacionIta},
    {"España", &CareerData::equipoEspanol, &FinLiga::divisioEsp, &FinLiga::nombreEsp, &FinLiga::cobraEsp,
     &FinLiga::equipacionEsp},
};

// Screen 2's names and the season-move keys, as the panel shows them and the record keeps them.
struct MovedName {
  engine::Ref<engine::Text> FinLiga::*text;
  std::string FinTemporadaGuardada::*stored;
};
using F = FinTemporadaGuardada;
// rememberMoves() and recallMoves() both walk this list and kMovedKeys, so a label or key added to
// screen 2 needs an entry here or it is lost when the screen is opened again.
const MovedName kMovedNames[] = {{&FinLiga::campeon, &F::campeon},   {&FinLiga::subcampeon, &F::subcampeon},
                                 {&FinLiga::baja1a21, &F::baja1a21}, {&FinLiga::baja1a22, &F::baja1a22},
                                 {&FinLiga::sube2a11, &F::sube2a11}, {&FinLiga::sube2a12, &F::sube2a12},
                                 {&FinLiga::baja2a31, &F::baja2a31}, {&FinLiga::baja2a32, &F::baja2a32},
                                 {&FinLiga::sube3a21, &F::sube3a21}, {&FinLiga::sube3a22, &F::sube3a22}};
struct MovedKey {
  int CareerData::*key;
  int FinTemporadaGuardada::*stored;
};
const MovedKey kMovedKeys[] = {{&CareerData::bajaA2a1, &F::bajaA2a1}, {&CareerData::bajaA2a2, &F::bajaA2a2},
                               {&CareerData::subeA1a1, &F::subeA1a1}, {&CareerData::subeA1a2, &F::subeA1a2},
                               {&CareerData::bajaA3a1, &F::bajaA3a1}, {&CareerData::bajaA3a2, &F::bajaA3a2},
                               {&CareerData::subeA2a1, &F::subeA2a1}, {&CareerData::subeA2a2, &F::subeA2a2}};

// The flag of a country, in the order of `paises`.
int flagOf(const std::string& pais) {
  for (int i = 0; i < 5; ++i)
    if (pais == kCards[i].pais) return i;
  // The caller tests for a negative index and then leaves the flag's texture as it was.
  return -1;
}

engine::Random& gameRandom() { return engine::world().random(); }

const std::string& nameOf(const engine::Ref<engine::Text>& text) {
  // Static because the function returns a reference: it must still refer to a live string when the
  // label is missing.
  static const std::string none;
  return text ? text->text() : none;
}

std::string text(const char* key) { return GameText(key); }
template <class... Args>
std::string text(const char* key, const Args&... args) {
  // Line breaks are arguments like the others, which is why the calls pass "\n" next to the
  // division and the country.
  return engine::formatText(GameText(key), args...);
}

// A draw from `from` to `to`, both included, unlike every value in `taken`.
int drawApart(int from, int to, std::initializer_list<int> taken) {
  // Draws again until the value is free, so the interval must hold at least one value outside
  // `taken` or the loop never ends. The tightest call here draws from 0 to 15 with three taken,
  // which leaves 13.
  for (;;) {
    // The upper bound of range() is exclusive, hence the + 1: from 6 to 15 calls range(6, 16).
    const int drawn = gameRandom().range(from, to + 1);
    bool free = true;
    for (int t : taken) free = free && drawn != t;
    if (free) return drawn;
  }
}

// The division of the country's tables that holds the club, or 0.
int divisionHolding(const std::string& pais, int key) {
  GameManager& gm = *GameManager::Instance();
  for (int division = 1; division <= 3; ++division)
    if (const LeagueTable* table = gm.Liga(pais, division))
      for (const TeamsInfo& row : *table)
        if (row.key == key) return division;
  // Divisions start at 1, so 0 can't be mistaken for a real one; BotonContinuar() relies on it
  // being false in a condition.
  return 0;
}

// The player's league becomes rows of its own: rearranging the stored leagues must leave the
// final table of the season just played on screen and in the saves until the choice is made.
void keepFinalTable() {
  GameManager& gm = *GameManager::Instance();
  LeagueTable own;
  for (int i = 0; i < LeagueTable::kRows; ++i) own[i] = gm.ligaJugador[i];
  gm.ligaJugador = own;
}

}  // namespace

// Null when the player's slot has no row in his league, so callers test the result before using
// it.
TeamsInfo* FinLiga::club() const {
  GameManager& gm = *GameManager::Instance();
  return RowAtSlot(gm.ligaJugador, gm.GamePersistentData().Team());
}

void FinLiga::save() { SaveFinTemporada(engine::services().store(), guardada_); }

// ---- Screen 1 ------------------------------------------------------------------------

void FinLiga::Show() {
  if (!GameManager::Instance()) return;
  gameObject().setActive(true);
  if (CareerHub* mainmenu = CareerHub::Find()) {
    if (engine::GameObject* play = mainmenu->PlayButton()) play->setActive(false);
    if (engine::GameObject* bar = mainmenu->PanelObject(HubPanel::kTopBar)) bar->setActive(false);
  }
  // Every opening starts at the first screen.
  setActive(pantallaFinLiga, true);
  setActive(pantallaDeAscensos, false);
  setActive(pantallaFichajes, false);
  // The record is looked up by the player's age.
  guardada_ = LoadFinTemporada(engine::services().store(), GameManager::Instance()->GamePersistentData().Edad());

  const TeamsInfo* t = club();
  // Without a row there is no position to tell: the first screen stays open with its message
  // untouched.
  if (!t) {
    engine::log::warning("FinLiga: the player's slot is not a club of his league");
    return;
  }
  // Once the season's moves are settled the record holds the division played in: the club's
  // row may already show next season's.
  if (guardada_.division == 0) guardada_.division = t->division;
  // From here on the division comes from the record and not from the row, which
  // OfertasFinTemporada() overwrites with next season's.
  const int d = guardada_.division;
  const int r = t->clasificacion;
  const std::string c = t->leagueName;  // the country as the club table names it
  std::string message;
  bool cup = false;
  // The order of the branches matters: the first two take positions 1 and 2 of the first division,
  // so the promotion text below, which names division d - 1, is reached only from divisions 2 and
  // 3. A winner of division 2 reads that he goes up to 1 and also gets the cup; a runner-up gets
  // the text without the cup.
  if (r == 1 && d == 1) {
    message = text("Fintemporada.mensaje.Champion", "\n", c);
    cup = true;
  } else if (r == 2 && d == 1) {
    message = text("Fintemporada.mensaje.second", "\n", d, c);
  } else if (r <= 2 && r >= 1) {
    message = text(r == 1 ? "Fintemporada.mensaje.win" : "Fintemporada.mensaje.second", "\n", d, c) +
              text("Fintemporada.mensaje.ascenso", "\n", "\n", d - 1, c);
    cup = r == 1;
  } else if (r >= 3 && r <= 14) {
    message = text("Fintemporada.mensaje.nada", r, d, c);
  } else if (r >= kRelegatedFrom && r <= LeagueTable::kRows) {
    message = text("Fintemporada.mensaje.baja", "\n", d, c);
    // The third division has nothing below it, so its last two get the result without the
    // relegation text.
    if (d < 3) message += text("Fintemporada.mensaje.descenso", "\n", "\n", d + 1, c);
  } else {
    engine::log::warning("FinLiga: the player's club has no final position (" + std::to_string(r) + ")");
  }
  setText(mensaje, message);
  if (cup) setActive(imagenCopa, true);
}

// ---- Screen 2 ------------------------------------------------------------------------

void FinLiga::BotonContinueAPantallaDeAscensosYDespcensos() {
  PlayButtonClick();
  setActive(pantallaFinLiga, false);
  setActive(pantallaDeAscensos, true);
  const TeamsInfo* t = club();
  if (!t) return;
  // The moves of this season were settled on an earlier opening: they are shown again, because a
  // new draw would contradict the record and the leagues that may already follow it.
  if (guardada_.movimientos) {
    recallMoves();
    return;
  }
  const int d = guardada_.division;
  // The player's own division has a real final table; the other two were not played out, so their
  // movers are drawn.
  switch (d) {
    case 1:
      CalcularResultadosOtrasLigas(2, t->leagueName);
      CalcularResultadosOtrasLigas(3, t->leagueName);
      break;
    case 2:
      CalcularResultadosOtrasLigas(1, t->leagueName);
      CalcularResultadosOtrasLigas(3, t->leagueName);
      break;
    case 3:
      CalcularResultadosOtrasLigas(1, t->leagueName);
      CalcularResultadosOtrasLigas(2, t->leagueName);
      break;
    // A division outside 1 to 3 ends here, before anything is marked as settled or saved.
    default: return;
  }
  ownLeagueMoves(d);
  // Must follow both the draws and ownLeagueMoves(), since it copies what they left in the labels
  // and in the GameManager.
  rememberMoves();
  save();
}

// Fills the player's division from its real table, by final position. In division 2, for example,
// the club in position 15 has its name put in baja2a31 and its key in bajaA3a1.
void FinLiga::ownLeagueMoves(int d) {
  GameManager& gm = *GameManager::Instance();
  struct Move {
    engine::Ref<engine::Text>* text;
    int* key;
  };
  // By division, the texts and keys of positions 1, 2, 15 and 16.
  const std::array<Move, 4> moves =
      d == 1   ? std::array<Move, 4>{{{&campeon, nullptr},
                                      {&subcampeon, nullptr},
                                      {&baja1a21, &gm.bajaA2a1},
                                      {&baja1a22, &gm.bajaA2a2}}}
      : d == 2 ? std::array<Move, 4>{{{&sube2a11, &gm.subeA1a1},
                                      {&sube2a12, &gm.subeA1a2},
                                      {&baja2a31, &gm.bajaA3a1},
                                      {&baja2a32, &gm.bajaA3a2}}}
               : std::array<Move, 4>{
                     {{&sube3a21, &gm.subeA2a1}, {&sube3a22, &gm.subeA2a2}, {nullptr, nullptr}, {nullptr, nullptr}}};
  const int positions[4] = {1, 2, 15, 16};
  for (const TeamsInfo& row : gm.ligaJugador)
    for (int i = 0; i < 4; ++i) {
      // A null text marks a position without a move: the last two of the third division stay
      // there. The champion and runner-up of the first have a text but no key, as they change no
      // division.
      if (row.clasificacion != positions[i] || !moves[i].text) continue;
      setText(*moves[i].text, row.name);
      if (moves[i].key) *moves[i].key = row.key;
    }
}

// Draws the movers of a division the player was not in. The four numbers are indexes into the
// table's rows, not final positions.
void FinLiga::CalcularResultadosOtrasLigas(int division, const std::string& pais) {
  if (division == 1) {
    // In the first division the top two come from rows 0 to 5 and the relegated two from rows 6 to
    // 15, so the pairs can't overlap and each draw only has to avoid its own partner.
    primero = gameRandom().range(0, 6);
    segundo = drawApart(0, 5, {primero});
    penultimo = gameRandom().range(6, 16);
    ultimo = drawApart(6, 15, {penultimo});
  } else {
    // In the lower divisions any row can finish anywhere, so each draw must avoid all the earlier
    // ones, or one club could go both up and down.
    primero = gameRandom().range(0, 16);
    segundo = drawApart(0, 15, {primero});
    penultimo = drawApart(0, 15, {primero, segundo});
    ultimo = drawApart(0, 15, {primero, segundo, penultimo});
  }
  const LeagueTable* table = GameManager::Instance()->Liga(pais, division);
  if (!table) return;
  GameManager& gm = *GameManager::Instance();
  const TeamsInfo& first = (*table)[primero];
  const TeamsInfo& second = (*table)[segundo];
  const TeamsInfo& beforeLast = (*table)[penultimo];
  const TeamsInfo& last = (*table)[ultimo];
  switch (division) {
    case 1:
      setText(campeon, first.name);
      setText(subcampeon, second.name);
      setText(baja1a21, beforeLast.name);
      gm.bajaA2a1 = beforeLast.key;
      setText(baja1a22, last.name);
      gm.bajaA2a2 = last.key;
      break;
    case 2:
      setText(sube2a11, first.name);
      gm.subeA1a1 = first.key;
      setText(sube2a12, second.name);
      gm.subeA1a2 = second.key;
      setText(baja2a31, beforeLast.name);
      gm.bajaA3a1 = beforeLast.key;
      setText(baja2a32, last.name);
      gm.bajaA3a2 = last.key;
      break;
    // Only the two promoted clubs are used; the other two draws have no effect for the third
    // division.
    case 3:
      setText(sube3a21, first.name);
      gm.subeA2a1 = first.key;
      setText(sube3a22, second.name);
      gm.subeA2a2 = second.key;
      break;
    default: break;
  }
}

void FinLiga::rememberMoves() {
  guardada_.movimientos = true;
  // The names are read back from the labels on screen, so the labels must still hold this season's
  // clubs; a missing label is stored as an empty name.
  for (const MovedName& m : kMovedNames) guardada_.*m.stored = nameOf(this->*m.text);
  GameManager& gm = *GameManager::Instance();
  for (const MovedKey& m : kMovedKeys) guardada_.*m.stored = gm.*m.key;
}

void FinLiga::recallMoves() {
  for (const MovedName& m : kMovedNames) setText(this->*m.text, guardada_.*m.stored);
  GameManager& gm = *GameManager::Instance();
  // The keys go back into the GameManager too, not just the names onto the screen, so that it
  // holds the same moves as when they were first settled.
  for (const MovedKey& m : kMovedKeys) gm.*m.key = guardada_.*m.stored;
}

// ---- Screen 3 ------------------------------------------------------------------------

void FinLiga::OfertasFinTemporada() {
  PlayButtonClick();
  GameManager& gm = *GameManager::Instance();
  TeamsInfo* t = club();
  if (!t) return;
  // Reading the row's division here would move the club twice on a second opening: relegated from
  // 1 to 2, it would then go from 2 to 3.
  const int d = guardada_.division;
  const int r = t->clasificacion;
  int next = d;
  // Position 2 in division 3 gives 2 and position 16 in division 1 gives 2, while a champion of
  // the first or a last place in the third keeps its division.
  if (r >= 1 && r <= kPromoted && d != 1) next = d - 1;
  if (r >= kRelegatedFrom && r <= LeagueTable::kRows && d != 3) next = d + 1;
  t->Division(next);
  setActive(pantallaDeAscensos, false);
  setActive(pantallaFichajes, true);

  setText(continuar, t->name);
  setText(divisionContinuar, text("Fichar.Division") + ": " + std::to_string(next));
  setText(sueldoContinuar, text("Fichar.Sueldo") + ": " + std::to_string(gm.GamePersistentData().GainedCoins()));
  ShowKitIcon(iconoContinuar.get(), gm.equipaciones, t->equipLocal);
  if (const int flag = flagOf(t->leagueName); flag >= 0 && paisContinuar) paisContinuar->sprite.texture = paises[flag];

  // These two are the terms of staying, which BotonContinuar() reads; sign() replaces tempEquipo
  // with the chosen club's key.
  gm.tempEquipo = t->key;
  divisio = next;
  const std::string pais = t->leagueName;
  // The rearranged leagues, the record that says so and the offers drawn are saved together.
  auto group = engine::services().store().group();
  // The leagues may be rearranged just once a season: a second run would apply the same promotions
  // and relegations to tables that already have them. keepFinalTable() has to come before
  // ActualizarLigas(), which changes the stored leagues.
  if (!guardada_.ligasActualizadas) {
    keepFinalTable();
    gm.ActualizarLigas(pais);
    guardada_.ligasActualizadas = true;
    save();
  }
  // An empty list means that no offers have been drawn yet this season.
  if (guardada_.ofertas.empty())
    drawOffers();
  else
    recallOffers();
  showCards();
}

// Turns the club key held for each country into a card's division, name and kit by searching that
// country's three divisions, then draws the salaries and records the lot.
void FinLiga::drawOffers() {
  GameManager& gm = *GameManager::Instance();
  gm.EquiposInteresados();
  for (const Card& card : kCards)
    for (int i = 0; i < LeagueTable::kRows; ++i)
      for (int division = 1; division <= 3; ++division) {
        const TeamsInfo& row = (*gm.Liga(card.pais, division))[i];
        // A key found in none of the three tables leaves the card's fields as they were;
        // showCards() hides a card whose name is empty.
        if (row.key != gm.*card.equipo) continue;
        this->*card.division = row.division;
        this->*card.nombre = row.name;
        this->*card.equipacion = row.equipLocal;
      }
  // Has to follow the search, which sets divisioEsp. The Spanish offer's division and club fix one
  // salary range for all five cards.
  DineroCobrara(divisioEsp);
  // Filled in the order of kCards, because recallOffers() matches the entries to the cards by
  // index alone.
  guardada_.ofertas.clear();
  for (const Card& card : kCards)
    guardada_.ofertas.push_back(
        {gm.*card.equipo, this->*card.division, this->*card.nombre, this->*card.equipacion, this->*card.cobra});
  save();
}

void FinLiga::recallOffers() {
  GameManager& gm = *GameManager::Instance();
  // Stops at the end of the record or after five cards, whichever comes first, so a shorter list
  // leaves the remaining cards unchanged.
  for (size_t i = 0; i < guardada_.ofertas.size() && i < 5; ++i) {
    const OfertaGuardada& offer = guardada_.ofertas[i];
    const Card& card = kCards[i];
    gm.*card.equipo = offer.equipo;
    this->*card.division = offer.division;
    this->*card.nombre = offer.nombre;
    this->*card.equipacion = offer.equipacion;
    this->*card.cobra = offer.cobra;
  }
}

// Reads only the members and the GameManager, so offers just drawn and offers recalled from the
// record are shown the same way.
void FinLiga::showCards() {
  GameManager& gm = *GameManager::Instance();
  for (size_t i = 0; i < std::size(kCards); ++i) {
    const Card& card = kCards[i];
    const Oferta& shown = ofertas[i];
    // An offer that names no club is not offered.
    setActive(shown.tarjeta, !(this->*card.nombre).empty());
    setText(shown.nombre, this->*card.nombre);
    setText(shown.division, text("Fichar.Division") + ": " + std::to_string(this->*card.division));
    setText(shown.sueldo, text("Fichar.Sueldo") + ": " + std::to_string(this->*card.cobra));
    ShowKitIcon(shown.icono.get(), gm.equipaciones, this->*card.equipacion);
  }
}

void FinLiga::DineroCobrara(int division) {
  const std::optional<RangoSueldo> rango = RangoSueldoOferta(division, GameManager::Instance()->equipoEspanol);
  // Without a range for this division and club the salaries keep their values.
  if (!rango) return;
  // Each country gets its own draw, both ends included: a range of 10 to 12 calls range(10, 13)
  // and can give 10, 11 or 12.
  for (int FinLiga::*cobra :
       {&FinLiga::cobraAle, &FinLiga::cobraEsp, &FinLiga::cobraIta, &FinLiga::cobraFra, &FinLiga::cobraIng})
    this->*cobra = gameRandom().range(rango->minimo, rango->maximo + 1);
}

// ---- The choice ----------------------------------------------------------------------

void FinLiga::BotonContinuar() {
  GameManager& gm = *GameManager::Instance();
  const TeamsInfo* t = club();
  if (!t) return;
  const std::string pais = t->leagueName;
  // The club is where the rearranged leagues put it.
  int division = divisio;
  // The tables win over divisio: if it says 2 but the club is found in 1, the season starts in 1.
  // A result of 0, club not found, keeps divisio.
  if (const int holding = divisionHolding(pais, gm.tempEquipo); holding && holding != division) {
    engine::log::warning("FinLiga: the club is in division " + std::to_string(holding) + " of " + pais + ", not " +
                         std::to_string(division) + "; it plays there");
    division = holding;
  }
  auto group = engine::services().store().group();  // the new season and the record together
  gm.EmpezarNuevaLiga(pais, division);
  if (CareerHub* mainmenu = CareerHub::Find()) mainmenu->UpdateValues();
  closeIntoTheNextSeason();
  gm.SaveData();
}

// Takes the card number from 1 to 5, so sign(5) uses kCards[4], the offer from España. Unlike
// BotonContinuar(), it also changes the salary and both affinities.
void FinLiga::sign(int card) {
  GameManager& gm = *GameManager::Instance();
  const Card& offer = kCards[card - 1];
  const int key = gm.*offer.equipo;
  const int division = this->*offer.division;
  // The offer must name the division where the tables hold the club now. The test for 0 is needed
  // as well: divisionHolding() returns 0 for an unknown club, which would equal the division of an
  // offer left at 0.
  if (divisionHolding(offer.pais, key) != division || division == 0) {
    // Nothing is signed, nothing is paid: the screen stays for another choice.
    engine::log::warning(std::string("FinLiga: the offer of ") + offer.pais + " names no club (key " +
                         std::to_string(key) + ", division " + std::to_string(division) + "); nothing is signed");
    return;
  }
  gm.tempEquipo = key;
  auto group = engine::services().store().group();  // the new season and the signing's terms together
  gm.EmpezarNuevaLiga(offer.pais, division);
  if (CareerHub* mainmenu = CareerHub::Find()) mainmenu->UpdateValues();
  ::GamePersistentData& record = gm.GamePersistentData();
  record.GainedCoins(this->*offer.cobra);
  record.Aficion(kNewClubAffinity);
  record.Entrenador(kNewClubAffinity);
  closeIntoTheNextSeason();
  if (popup) popup->Show(3);
  // Saved last, once the salary and affinities are set, so that the new club's terms are part of
  // what is written.
  gm.SaveData();
}

// The buttons follow the order of kCards: Alemania, Francia, Inglaterra, Italia, España.
void FinLiga::BotonFichaje1() { sign(1); }
void FinLiga::BotonFichaje2() { sign(2); }
void FinLiga::BotonFichaje3() { sign(3); }
void FinLiga::BotonFichaje4() { sign(4); }
void FinLiga::BotonFichaje5() { sign(5); }

// Undoes what Show() did to the hub, bringing back the play button and the top bar. With no hub it
// only closes the panel, and sueldoPorCobrar stays set.
void FinLiga::closeIntoTheNextSeason() {
  gameObject().setActive(false);
  CareerHub* mainmenu = CareerHub::Find();
  if (!mainmenu) return;
  mainmenu->Atras();
  if (engine::GameObject* play = mainmenu->PlayButton()) play->setActive(true);
  if (engine::GameObject* bar = mainmenu->PanelObject(HubPanel::kTopBar)) {
    bar->setActive(true);
    // The receiver sits on the top bar, so the bar is made active before its salary animation is
    // started.
    if (auto* counts = bar->getComponent<CoinRewardReceiver>(); counts && sueldoPorCobrar)
      counts->HacerAnimacionCobrar();
  }
  // Cleared even if the bar or its receiver is missing, so a pending animation is not carried over
  // to a later close.
  sueldoPorCobrar = false;
}
