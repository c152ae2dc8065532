/*
 * Registers two texture factories for each kit, one for the shirt and one for its icon, under the
 * names the kit list gives them. Nothing is drawn here.
 */
#include "scenes/kit_registration.h"

#include <string>

#include "engine/base/log.h"
#include "engine/render/texture_library.h"

namespace scenes {

// Names must match exactly, capitals included; any other, the empty one too, is logged and drawn
// plain.
assets::textures::KitPattern kitPatternNamed(std::string_view patron) {
  using assets::textures::KitPattern;
  if (patron == "Liso") return KitPattern::Plain;
  if (patron == "Rayas") return KitPattern::Stripes;
  if (patron == "Franja") return KitPattern::Sash;
  if (patron == "Mitades") return KitPattern::Halves;
  engine::log::warning("unknown kit pattern '" + std::string(patron) + "': drawn plain");
  return KitPattern::Plain;
}

void registerKitTextures(engine::TextureLibrary& library, const std::vector<KitDesign>& kits) {
  for (const KitDesign& design : kits) {
    const assets::textures::KitPattern pattern = kitPatternNamed(design.patron);
    // The design is captured by copy because the factory runs later, when the caller's kit list
    // may already be gone.
    library.addFactory(design.kit.equipacion, [design, pattern] {
      return assets::textures::makeKitTexture(design.kit.equipacion, design.colorPrincipal, design.colorSecundario,
                                              pattern);
    });
    library.addFactory(design.kit.iconoEquipacion, [design, pattern] {
      return assets::textures::makeKitIcon(design.kit.iconoEquipacion, design.colorPrincipal, design.colorSecundario,
                                           pattern);
    });
  }
}

}  // namespace scenes
