/*
 * Draws kit textures pixel by pixel from a design. Shirts fill the whole square with the pattern,
 * while icons cut it to a shield with a rim. Registration only stores factories, so no pixel is
 * drawn until the library calls one.
 */
#include "core/kit_textures.h"

#include <cmath>

#include "engine/render/texture_library.h"

namespace {

const engine::Color kRim = engine::Color::bytes(30, 30, 36);

// The pattern's colour at (u, v), both from 0 to 1.
engine::Color patternAt(const KitDesign& design, float u, float v) {
  const engine::Color& a = design.colorPrincipal;
  const engine::Color& b = design.colorSecundario;
  // Eight stripes, starting with the main colour: u = 0.1 falls in stripe 0 and u = 0.2 in stripe
  // 1.
  if (design.patron == "Rayas") return static_cast<int>(u * 8) % 2 == 0 ? a : b;
  // The band is centred on u = 1 - v; at v = 0.25 it covers about 0.61 to 0.89.
  if (design.patron == "Franja") return std::fabs(u - (1 - v)) < 0.14f ? b : a;
  if (design.patron == "Mitades") return u < 0.5f ? a : b;
  // "Liso" and any unknown pattern name end here as a plain shirt.
  return a;
}

// Inside a shield: straight sides in the upper part, closing to a point at the bottom.
bool insideShield(float u, float v) {
  // Half the shield's width, shrinking evenly to 0 at v = 0; at v = 0.225 it is 0.21.
  const float half = v > 0.45f ? 0.42f : 0.42f * (v / 0.45f);
  return v <= 0.95f && std::fabs(u - 0.5f) <= half;
}

}  // namespace

engine::TexturePtr MakeKitShirt(const KitDesign& design) {
  auto texture = std::make_shared<engine::Texture>(kKitShirtSize, kKitShirtSize, design.kit.equipacion);
  for (int y = 0; y < kKitShirtSize; ++y)
    for (int x = 0; x < kKitShirtSize; ++x)
      texture->setPixel(x, y, patternAt(design, (x + 0.5f) / kKitShirtSize, (y + 0.5f) / kKitShirtSize));
  return texture;
}

engine::TexturePtr MakeKitIcon(const KitDesign& design) {
  auto texture = std::make_shared<engine::Texture>(kKitIconSize, kKitIconSize, design.kit.iconoEquipacion);
  const float rim = 1.5f / kKitIconSize;
  for (int y = 0; y < kKitIconSize; ++y)
    for (int x = 0; x < kKitIconSize; ++x) {
      const float u = (x + 0.5f) / kKitIconSize, v = (y + 0.5f) / kKitIconSize;
      engine::Color c = engine::Color::clear();
      if (insideShield(u, v)) {
        // A pixel belongs to the rim when a point 1.5 pixels away in any of four directions lies
        // outside.
        const bool edge = !insideShield(u - rim, v) || !insideShield(u + rim, v) || !insideShield(u, v + rim) ||
                          !insideShield(u, v - rim);
        c = edge ? kRim : patternAt(design, u, v);
      }
      texture->setPixel(x, y, c);
    }
  return texture;
}

void RegisterKitTextures(engine::TextureLibrary& library, const std::vector<KitDesign>& kits) {
  for (const KitDesign& design : kits) {
    // Captures the design by value, since the factory may run after the list is gone.
    library.addFactory(design.kit.equipacion, [design] { return MakeKitShirt(design); });
    library.addFactory(design.kit.iconoEquipacion, [design] { return MakeKitIcon(design); });
  }
}
