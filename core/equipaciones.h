#pragma once
// A club kit, matched by name against a league row's home and away kit names. The shirt
// texture and the menu icon are asset names.
#include <string>

struct Equipaciones {
  std::string name;
  std::string equipacion;
  std::string iconoEquipacion;
};
