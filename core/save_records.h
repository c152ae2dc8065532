/*
 * Tells the JSON record code how to store three record types: each engine::RecordFields
 * specialisation pairs stored names with member pointers in list() and gives the accepted bounds
 * of some of them in ranges(). The two tables are separate, so a new stored member needs an entry
 * in list(), and one in ranges() if it is to be bounded. The shop catalogue reads its items
 * through the same EquipInfo tables, so a change there reaches shipped data as well as saves.
 */
#pragma once
// The stored members of the career's records, by field name and in declaration order, and
// the ranges their numbers and the caps their typed texts are read into (stored_ranges.h).
// The record's two dates are stored apart, and a row's standings position not at all.
#include <tuple>

#include "core/equip_info.h"
#include "core/game_persistent_data.h"
#include "core/stored_ranges.h"
#include "core/teams_info.h"
#include "engine/services/json_record.h"

namespace stored_limits {
// Roomy against any career, yet far enough below the integer limit that sums stay inside it.
inline constexpr int kCount = 1'000'000'000;
inline constexpr int kPoints = 9'999;  // energy, statistics and bonuses: points gained one by one
// 31 must stay storable: a cap of 30 would lose the value that marks a finished season.
inline constexpr int kMatchdays = 31;  // above 30 the season is over
inline constexpr int kAge = 200;
// Caps gainedCoins a thousand times below coins: at both limits their sum is 1,001,000,000, well
// inside a 32-bit int.
inline constexpr int kSalary = 1'000'000;
inline constexpr float kSalaryBonus = 100;
inline constexpr float kAffinity = 100;
inline constexpr int kRechargeMinutes = 30;  // an item cannot shorten the period by more than all of it
// The same 30 minutes in seconds, 1,800. The two caps apply separately, so one item at both takes
// off 60 minutes, and rechargePeriod then returns its one-minute floor.
inline constexpr int kRechargeSeconds = 30 * 60;
inline constexpr int kClubs = 16;
inline constexpr int kDivisions = 3;
}  // namespace stored_limits

// The specialisation has to be seen before any code uses the record's fields, so whatever reads or
// writes a GamePersistentData as JSON needs this header.
template <>
struct engine::RecordFields<GamePersistentData> {
  using R = GamePersistentData;
  // Each string is the stored name and stands apart from the member pointer: a member can be
  // renamed in C++ with its string kept, while a changed string no longer matches records already
  // written.
  static constexpr auto list() {
    return std::make_tuple(
        field("empezado", &R::empezado), field("primerPartido", &R::primerPartido),
        field("tutorialTienda", &R::tutorialTienda), field("jornada", &R::jornada),
        field("jornadasSinEventos", &R::jornadasSinEventos), field("extraExtra", &R::extraExtra),
        field("traspasado", &R::traspasado), field("multiplicadorSueldo", &R::multiplicadorSueldo),
        field("plusEntrenador", &R::plusEntrenador), field("plusAficion", &R::plusAficion),
        field("plusEntrenos", &R::plusEntrenos), field("plusEventos", &R::plusEventos), field("name", &R::name),
        field("dorsalDerecha", &R::dorsalDerecha), field("dorsalIzquierda", &R::dorsalIzquierda),
        field("liga", &R::liga), field("edad", &R::edad), field("team", &R::team), field("stamina", &R::stamina),
        field("coins", &R::coins), field("gainedCoins", &R::gainedCoins), field("diamonds", &R::diamonds),
        field("liderazgo", &R::liderazgo), field("entrenador", &R::entrenador), field("aficion", &R::aficion),
        field("suplente", &R::suplente), field("capitan", &R::capitan), field("potencia", &R::potencia),
        field("precision", &R::precision), field("resistencia", &R::resistencia), field("textura", &R::textura),
        field("botas", &R::botas), field("cuerpo", &R::cuerpo), field("pelo", &R::pelo), field("color", &R::color),
        field("totalPases", &R::totalPases), field("totalGoals", &R::totalGoals), field("totalAsist", &R::totalAsist),
        field("totalMatch", &R::totalMatch), field("totalWin", &R::totalWin), field("pocionEnergia", &R::pocionEnergia),
        field("pocionPotencia", &R::pocionPotencia), field("pocionPrecision", &R::pocionPrecision),
        field("pocionResistencia", &R::pocionResistencia), field("affinityCoach", &R::affinityCoach),
        field("affinityFans", &R::affinityFans), field("notificationReward", &R::notificationReward),
        field("peloIndex", &R::peloIndex), field("regaloTienda", &R::regaloTienda));
  }
  // Each entry bounds one member by itself, with both ends accepted; relations between members,
  // such as totalWin against totalMatch, are not expressed here. Members left out, such as liga,
  // get no bound from this table.
  static constexpr auto ranges() {
    using namespace stored_limits;
    // dorsalIzquierda needs the 10 because DressShirtNumber takes 10 or more as the one-digit
    // mark: with a limit of 9, shirt 7, held as left 10 and right 7, could not be kept. The name's
    // cap comes from the record class, so that limit is defined in one place.
    return std::make_tuple(
        storedRange("jornada", &R::jornada, 0, kMatchdays),
        storedRange("jornadasSinEventos", &R::jornadasSinEventos, 0, kCount),
        storedRange("multiplicadorSueldo", &R::multiplicadorSueldo, 0.0f, kSalaryBonus),
        storedRange("dorsalDerecha", &R::dorsalDerecha, 0, 9),
        storedRange("dorsalIzquierda", &R::dorsalIzquierda, 0, 10),  // 10: a one-digit number
        storedRange("edad", &R::edad, 0, kAge), storedRange("team", &R::team, 0, kClubs),
        storedRange("stamina", &R::stamina, 0, kPoints), storedRange("coins", &R::coins, 0, kCount),
        storedRange("gainedCoins", &R::gainedCoins, 0, kSalary), storedRange("diamonds", &R::diamonds, 0, kCount),
        storedRange("entrenador", &R::entrenador, 0.0f, kAffinity),
        storedRange("aficion", &R::aficion, 0.0f, kAffinity), storedRange("potencia", &R::potencia, 0, kPoints),
        storedRange("precision", &R::precision, 0, kPoints), storedRange("resistencia", &R::resistencia, 0, kPoints),
        storedRange("totalPases", &R::totalPases, 0, kCount), storedRange("totalGoals", &R::totalGoals, 0, kCount),
        storedRange("totalAsist", &R::totalAsist, 0, kCount), storedRange("totalMatch", &R::totalMatch, 0, kCount),
        storedRange("totalWin", &R::totalWin, 0, kCount), storedRange("peloIndex", &R::peloIndex, 0, kCount),
        storedTextCap("name", &R::name, R::kNameCharacters));
  }
};

// One row of a league table. Losses have no entry: they can be worked out as totalPartidos less
// partidosGanados and partidosEmpatados, so 10 played, 6 won and 3 drawn leaves 1.
template <>
struct engine::RecordFields<TeamsInfo> {
  using R = TeamsInfo;
  static constexpr auto list() {
    return std::make_tuple(field("key", &R::key), field("name", &R::name), field("teamValue", &R::teamValue),
                           field("division", &R::division), field("league", &R::league),
                           field("leagueName", &R::leagueName), field("equipLocal", &R::equipLocal),
                           field("equipVisitante", &R::equipVisitante), field("puntos", &R::puntos),
                           field("totalPartidos", &R::totalPartidos), field("partidosGanados", &R::partidosGanados),
                           field("partidosEmpatados", &R::partidosEmpatados));
  }
  static constexpr auto ranges() {
    using namespace stored_limits;
    // Every lower bound is 0, so negative counts are out of range. teamValue takes the tighter
    // 9,999 and division stops at 3; equipLocal and equipVisitante have no bound here.
    return std::make_tuple(storedRange("key", &R::key, 0, kCount), storedRange("teamValue", &R::teamValue, 0, kPoints),
                           storedRange("division", &R::division, 0, kDivisions),
                           storedRange("puntos", &R::puntos, 0, kCount),
                           storedRange("totalPartidos", &R::totalPartidos, 0, kCount),
                           storedRange("partidosGanados", &R::partidosGanados, 0, kCount),
                           storedRange("partidosEmpatados", &R::partidosEmpatados, 0, kCount));
  }
};

template <>
struct engine::RecordFields<EquipInfo> {
  using R = EquipInfo;
  static constexpr auto list() {
    return std::make_tuple(field("key", &R::key), field("name", &R::name), field("price", &R::price),
                           field("tipo", &R::tipo), field("durabilidad", &R::durabilidad),
                           field("comprado", &R::comprado), field("equipado", &R::equipado),
                           field("modEnergia", &R::modEnergia), field("modPotencia", &R::modPotencia),
                           field("modPrecision", &R::modPrecision), field("modResistencia", &R::modResistencia),
                           field("modTiempoMin", &R::modTiempoMin), field("modTiempoSec", &R::modTiempoSec),
                           field("objeto", &R::objeto), field("textura", &R::textura), field("indice", &R::indice));
  }
  static constexpr auto ranges() {
    using namespace stored_limits;
    // A lower bound of 0 on modTiempoMin and modTiempoSec keeps an item from lengthening the
    // recharge: rechargePeriod subtracts them, and a negative value would add time.
    return std::make_tuple(storedRange("key", &R::key, 0, kCount), storedRange("price", &R::price, 0, kCount),
                           storedRange("durabilidad", &R::durabilidad, 0, kCount),
                           storedRange("modEnergia", &R::modEnergia, 0, kPoints),
                           storedRange("modPotencia", &R::modPotencia, 0, kPoints),
                           storedRange("modPrecision", &R::modPrecision, 0, kPoints),
                           storedRange("modResistencia", &R::modResistencia, 0, kPoints),
                           storedRange("modTiempoMin", &R::modTiempoMin, 0, kRechargeMinutes),
                           storedRange("modTiempoSec", &R::modTiempoSec, 0, kRechargeSeconds),
                           storedRange("indice", &R::indice, 0, kCount));
  }
};
