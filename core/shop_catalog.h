#pragma once
// The shop's catalogues, shipped as the data file "ShopCatalog": boots, hair styles (style
// i + 1 at index i), accessories, the four drinks (energy, power, precision, stamina) and
// the luxury items. The owned-item lists of the game manager match them index by index.
#include <vector>

#include "core/equip_info.h"

namespace engine {
class Resources;
}

struct ShopCatalog {
  static constexpr const char* kResourceName = "ShopCatalog";

  std::vector<EquipInfo> botas;
  std::vector<EquipInfo> pelos;
  std::vector<EquipInfo> accesorios;
  std::vector<EquipInfo> bebidas;
  std::vector<EquipInfo> lujos;
};

// The shipped catalogues; empty lists (logged) when the file is missing or unreadable.
ShopCatalog LoadShopCatalog(const engine::Resources& resources);
