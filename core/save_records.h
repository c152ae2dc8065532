#pragma once
// The stored members of the career's records, by field name and in declaration order. The
// record's two dates are stored apart, and a row's standings position not at all.
#include <tuple>

#include "core/equip_info.h"
#include "core/game_persistent_data.h"
#include "core/teams_info.h"
#include "engine/platform/json_record.h"

template <>
struct engine::RecordFields<GamePersistentData> {
  using R = GamePersistentData;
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
        field("totalPases", &R::totalPases), field("totalGoals", &R::totalGoals),
        field("totalAsist", &R::totalAsist), field("totalMatch", &R::totalMatch), field("totalWin", &R::totalWin),
        field("pocionEnergia", &R::pocionEnergia), field("pocionPotencia", &R::pocionPotencia),
        field("pocionPrecision", &R::pocionPrecision), field("pocionResistencia", &R::pocionResistencia),
        field("affinityCoach", &R::affinityCoach), field("affinityFans", &R::affinityFans),
        field("notificationReward", &R::notificationReward), field("peloIndex", &R::peloIndex));
  }
};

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
};
