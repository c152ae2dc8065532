#pragma once
// The luxury catalogue, in the order of the game manager's owned luxury list.
#include <vector>

#include "core/equip_info.h"
#include "engine/scene/component.h"

class Lujo : public engine::Component {
 public:
  std::vector<EquipInfo> lujos;
};
