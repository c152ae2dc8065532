#pragma once
// One row of a league table: a club and its standings of the season. Integer setters clamp
// at zero; `clasificacion` is worked out by the standings and never saved.
#include <optional>
#include <string>

class TeamsInfo {
 public:
  int key = 0;
  std::string name;
  int teamValue = 0;
  int division = 0;
  int league = 0;
  std::string leagueName;
  std::string equipLocal;
  std::string equipVisitante;
  int puntos = 0;
  int clasificacion = 0;
  int totalPartidos = 0;
  int partidosGanados = 0;
  int partidosEmpatados = 0;

  int Key() const { return key; }
  void Key(int value);
  const std::string& Name() const { return name; }
  // A missing text (a lookup of an unknown club) stores the empty text.
  void Name(const std::optional<std::string>& value) { name = value.value_or(""); }
  int TeamValue() const { return teamValue; }
  void TeamValue(int value);
  int Division() const { return division; }
  void Division(int value);
  int League() const { return league; }
  void League(int value);
  const std::string& LeagueName() const { return leagueName; }
  void LeagueName(const std::optional<std::string>& value) { leagueName = value.value_or(""); }
  const std::string& EquipLocal() const { return equipLocal; }
  void EquipLocal(const std::optional<std::string>& value) { equipLocal = value.value_or(""); }
  const std::string& EquipVisitante() const { return equipVisitante; }
  void EquipVisitante(const std::optional<std::string>& value) { equipVisitante = value.value_or(""); }
  int Puntos() const { return puntos; }
  void Puntos(int value);
  int Clasificacion() const { return clasificacion; }
  void Clasificacion(int value);
  int PartidosTotales() const { return totalPartidos; }
  void PartidosTotales(int value);
  int PartidosGanados() const { return partidosGanados; }
  void PartidosGanados(int value);
  int PartidosEmpatados() const { return partidosEmpatados; }
  void PartidosEmpatados(int value);
  // Derived, unclamped.
  int PartidosPerdidos() const { return totalPartidos - partidosGanados - partidosEmpatados; }
};
