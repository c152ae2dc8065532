/*
 * Settles the two kit names of a match by comparing the clubs' home kit names, then resolves a
 * name to a kit and puts its icon on an image.
 */
#include "season/kit_clash.h"

#include "core/teams_info.h"
#include "engine/render/texture_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

MatchKits KitsOfMatch(const TeamsInfo& home, const TeamsInfo& away) {
  return {home.equipLocal, home.equipLocal == away.equipLocal ? away.equipVisitante : away.equipLocal};
}

// The result points into `kits`, so it holds only while that vector is unchanged.
const Equipaciones* KitNamed(const std::vector<Equipaciones>& kits, const std::string& kitName) {
  const Equipaciones* found = nullptr;
  for (const Equipaciones& kit : kits)
    if (kit.name == kitName) found = &kit;
  return found;
}

void ShowKitIcon(engine::Image* image, const std::vector<Equipaciones>& kits, const std::string& kitName) {
  const Equipaciones* kit = KitNamed(kits, kitName);
  if (!image || !kit) return;
  image->sprite.texture = engine::world().system<engine::TextureLibrary>().load(kit->iconoEquipacion);
}
