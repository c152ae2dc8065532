#pragma once
// The shop's equipment catalogues: boots, hair styles (entry i is style i + 1) and
// accessories, each in the order of the game manager's owned list of that kind.
#include <vector>

#include "core/equip_info.h"
#include "engine/scene/component.h"

class Equipamiento : public engine::Component {
 public:
  std::vector<EquipInfo> botas;
  std::vector<EquipInfo> pelos;
  std::vector<EquipInfo> accesorios;
};
