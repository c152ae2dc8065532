#pragma once
// The club kits, shipped as the data file "Equipaciones": per kit its name, shirt texture
// and icon asset names, and the design (two colours and a pattern) the textures are made of.
#include <string>
#include <vector>

#include "core/equipaciones.h"
#include "engine/math/color.h"

namespace engine {
class Resources;
}

struct KitDesign {
  Equipaciones kit;
  engine::Color colorPrincipal;
  engine::Color colorSecundario;
  std::string patron;  // "Liso", "Rayas", "Franja" or "Mitades"
};

// The kits in file order; a row with a missing cell or an unreadable colour is logged and
// left out.
std::vector<KitDesign> ParseKitList(std::string_view text);
std::vector<KitDesign> LoadKitList(const engine::Resources& resources);
