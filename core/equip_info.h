#pragma once
// One shop item and its owned state, used by the shop's catalogues and by the game
// manager's owned-item lists. The model and texture are held by asset name, so an owned
// entry still designates them after a restart.
#include <string>

struct EquipInfo {
  int key = 0;
  std::string name;
  int price = 0;
  std::string tipo;
  int durabilidad = 0;
  bool comprado = false;
  bool equipado = false;
  int modEnergia = 0;
  int modPotencia = 0;
  int modPrecision = 0;
  int modResistencia = 0;
  int modTiempoMin = 0;
  int modTiempoSec = 0;
  std::string objeto;   // model asset, e.g. "Pelos/Pelo3"; empty for none
  std::string textura;  // texture asset, e.g. "Botas/Bota1"; empty for none
  int indice = 0;
};
