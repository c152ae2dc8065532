/*
 * Looks up what a random event offers from constant tables indexed by level and variant.
 * NivelDelClub turns a club's division and slot into a Nivel, and the other functions use that
 * level as the row and the variant number as the column. An interview takes two lookups:
 * EntrevistaDe for the question, then DesenlaceDe with the same level and variant, plus the answer
 * and the coin, for the result. Nothing here draws random numbers or keeps state, so callers bring
 * the variant and the coin themselves.
 */
#include "season/eventos_tablas.h"

#include <algorithm>

#include "core/teams_info.h"

namespace {

// The enum's order is the row order of the tables below, D3 = 0 up to D1Top = 3. Reordering Nivel
// without reordering the rows would hand out another level's events.
int level(Nivel n) { return static_cast<int>(n); }
// Turns a 1-based choice into a column and pulls stray values to the nearest end, so no lookup
// leaves its row: with 3 variants, 0 gives column 0, 2 gives 1 and 7 gives 2.
int variant(int opcion, int variants) { return std::clamp(opcion, 1, variants) - 1; }

// By level: D3, D2, D1, D1 top.
constexpr EventoMaletin kMaletin[] = {{{50, 100}, "Eventos.Maletin.1"},
                                      {{100, 200}, "Eventos.Maletin.2"},
                                      {{200, 500}, "Eventos.Maletin.3"},
                                      {{500, 1000}, "Eventos.Maletin.4"}};

// The prize depends on the level alone; the variant chosen from kPatrocinio changes only the text
// and the cost.
constexpr Rango kPremioPatrocinio[] = {{30, 80}, {75, 100}, {110, 140}, {150, 250}};
constexpr EventoPatrocinio kPatrocinio[4][3] = {
    {{"Eventos.Patrocinio.1", 1}, {"Eventos.Patrocinio.2", 2}, {"Eventos.Patrocinio.3", 1}},
    {{"Eventos.Patrocinio.4", 2}, {"Eventos.Patrocinio.5", 1}, {"Eventos.Patrocinio.5", 1}},
    {{"Eventos.Patrocinio.6", 2}, {"Eventos.Patrocinio.7", 1}, {"Eventos.Patrocinio.8", 1}},
    {{"Eventos.Patrocinio.9", 2}, {"Eventos.Patrocinio.10", 2}, {"Eventos.Patrocinio.8", 2}}};

// Rows are levels and columns variants 1 to 3. The number is the coach flag from 0 to 4, and it
// goes with the text: a key that appears in several rows has the same flag in each.
constexpr EventoSocial kSocial[4][3] = {
    {{"Eventos.Sociales.1", 0}, {"Eventos.Sociales.2", 1}, {"Eventos.Sociales.3", 2}},
    {{"Eventos.Sociales.1", 0}, {"Eventos.Sociales.4", 3}, {"Eventos.Sociales.5", 0}},
    {{"Eventos.Sociales.1", 0}, {"Eventos.Sociales.6", 4}, {"Eventos.Sociales.5", 0}},
    {{"Eventos.Sociales.3", 2}, {"Eventos.Sociales.6", 4}, {"Eventos.Sociales.5", 0}}};

constexpr const char* kOpcion1 = "Eventos.Entrevistas.Opcion1";
constexpr const char* kOpcion2 = "Eventos.Entrevistas.Opcion2";
constexpr const char* kOpcion3 = "Eventos.Entrevistas.Opcion3";
constexpr const char* kOpcion4 = "Eventos.Entrevistas.Opcion4";
constexpr const char* kOpcion5 = "Eventos.Entrevistas.Opcion5";
constexpr const char* kOpcion6 = "Eventos.Entrevistas.Opcion6";
// An entry with only a question leaves both answer keys null, which stands for Yes and No. Each
// cell must stay in step with the same cell of kDesenlace, which holds the outcomes of that
// question.
constexpr EventoEntrevista kEntrevista[4][2] = {
    {{"Eventos.Entrevistas.1", kOpcion1, kOpcion2}, {"Eventos.Entrevistas.2"}},
    {{"Eventos.Entrevistas.3", kOpcion3, kOpcion4}, {"Eventos.Entrevistas.4", kOpcion5, kOpcion6}},
    {{"Eventos.Entrevistas.5", kOpcion3, kOpcion4}, {"Eventos.Entrevistas.2"}},
    {{"Eventos.Entrevistas.6", kOpcion1, kOpcion2}, {"Eventos.Entrevistas.7", kOpcion5, kOpcion6}}};

// Per level and variant: accept with coin 1, accept with coin 2, refuse with 1, refuse with 2.
using C = Cambio;
// In each group of four, coin 1 moves the fans and coin 2 the coach, and refusing moves them the
// opposite way from accepting: kA1 loses fans where kR1 gains them.
constexpr DesenlaceEntrevista kA1 = {"Eventos.Entrevistas.Respuesta1", C::FansMenos},
                              kA2 = {"Eventos.Entrevistas.Respuesta2", C::CoachMas},
                              kR1 = {"Eventos.Entrevistas.Respuesta9", C::FansMas},
                              kR2 = {"Eventos.Entrevistas.Respuesta10", C::CoachMenos};
// Only kB2 and kD2 set banquillo, both for accepting with coin 2 in a variant 2 interview.
constexpr DesenlaceEntrevista kB1 = {"Eventos.Entrevistas.Respuesta3", C::FansMas},
                              kB2 = {"Eventos.Entrevistas.Respuesta4", C::CoachMenos, true},
                              kS1 = {"Eventos.Entrevistas.Respuesta11", C::FansMenos},
                              kS2 = {"Eventos.Entrevistas.Respuesta12", C::CoachMas};
constexpr DesenlaceEntrevista kC1 = {"Eventos.Entrevistas.Respuesta5", C::FansMenos},
                              kC2 = {"Eventos.Entrevistas.Respuesta6", C::CoachMas},
                              kT1 = {"Eventos.Entrevistas.Respuesta13", C::FansMas},
                              kT2 = {"Eventos.Entrevistas.Respuesta14", C::CoachMenos};
constexpr DesenlaceEntrevista kD1 = {"Eventos.Entrevistas.Respuesta7", C::FansMas},
                              kD2 = {"Eventos.Entrevistas.Respuesta8", C::CoachMenos, true},
                              kU1 = {"Eventos.Entrevistas.Respuesta15", C::FansMenos},
                              kU2 = {"Eventos.Entrevistas.Respuesta16", C::CoachMas};
// Variant 1 uses the A or C group, where accepting costs fans or pleases the coach; variant 2 uses
// B or D, where accepting does the reverse.
constexpr DesenlaceEntrevista kDesenlace[4][2][4] = {
    {{kA1, kA2, kR1, kR2}, {kB1, kB2, kS1, kS2}},  // D3
    {{kC1, kC2, kT1, kT2}, {kD1, kD2, kU1, kU2}},  // D2
    {{kC1, kC2, kT1, kT2}, {kB1, kB2, kS1, kS2}},  // D1
    {{kA1, kA2, kR1, kR2}, {kD1, kD2, kU1, kU2}},  // D1 top
};

}  // namespace

// The slot matters only in division 1: slot 5 gives D1Top and slot 6 gives D1. A division other
// than 1 or 2 counts as D3.
Nivel NivelDelClub(const TeamsInfo& club, int slot) {
  switch (club.division) {
    case 1: return slot <= 5 ? Nivel::D1Top : Nivel::D1;
    case 2: return Nivel::D2;
    default: return Nivel::D3;
  }
}

EventoMaletin MaletinDe(Nivel nivel) { return kMaletin[level(nivel)]; }
Rango PremioPatrocinio(Nivel nivel) { return kPremioPatrocinio[level(nivel)]; }
EventoPatrocinio PatrocinioDe(Nivel nivel, int opcion) { return kPatrocinio[level(nivel)][variant(opcion, 3)]; }
EventoSocial SocialDe(Nivel nivel, int opcion) { return kSocial[level(nivel)][variant(opcion, 3)]; }
EventoEntrevista EntrevistaDe(Nivel nivel, int opcion) { return kEntrevista[level(nivel)][variant(opcion, 2)]; }

// The last index puts the two accept outcomes first: refusing with coin 2 gives 2 + 1 = 3, so
// variant 1 at D2 ends in kT2.
DesenlaceEntrevista DesenlaceDe(Nivel nivel, int opcion, bool acepta, int moneda) {
  return kDesenlace[level(nivel)][variant(opcion, 2)][(acepta ? 0 : 2) + variant(moneda, 2)];
}
