#pragma once
// The four drinks, in the fixed order energy, power, precision, stamina. Whether one is
// bought is a flag of the save record per drink, so they have no owned list.
#include <vector>

#include "core/equip_info.h"
#include "engine/scene/component.h"

class Bebidas : public engine::Component {
 public:
  static constexpr int kEnergia = 0, kPotencia = 1, kPrecision = 2, kResistencia = 3;

  std::vector<EquipInfo> bebidas;
};
