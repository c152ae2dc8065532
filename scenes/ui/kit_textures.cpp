/*
 * Hands out the kit's sprites and textures from the world's texture library. Each getter names a
 * path and a painter, and shared() registers the painter the first time and loads by path from
 * then on. The path alone identifies a texture, so different shapes need different names.
 */
#include "scenes/ui/kit_textures.h"

#include <functional>
#include <string>

#include "assets/textures/ui_textures.h"
#include "engine/render/texture_library.h"
#include "engine/scene/world.h"
#include "scenes/ui/style.h"

namespace scenes::ui {

namespace {

using assets::textures::RoundedShape;

constexpr float kPillRadius = 32;

engine::TexturePtr shared(const std::string& path, std::function<engine::TexturePtr()> make) {
  engine::TextureLibrary& library = engine::world().system<engine::TextureLibrary>();
  if (!library.contains(path)) library.addFactory(path, std::move(make));
  return library.load(path);
}

engine::Sprite rounded(const std::string& name, const RoundedShape& shape) {
  // One border serves all four sides, so slicing keeps the corners' shape while the middle
  // stretches.
  const float border = static_cast<float>(assets::textures::roundedBorder(shape));
  // The factory is handed to the library, so it captures the name and shape by value.
  return {shared("Interfaz/" + name, [name, shape] { return assets::textures::makeRoundedRect(name, shape); }),
          {},
          {border, border, border, border}};
}

}  // namespace

// The image's colour multiplies the rim too, so the rim is stored as a ratio. In red, 16 / 27 is
// about 0.59, and tinting by kCard's 27 brings back 16.
engine::Sprite cardSprite() { return rounded("tarjeta", {kCardRadius, 3, 0, tintBetween(kCard, kCardRim)}); }

engine::Sprite buttonSprite() { return rounded("boton", {kButtonRadius, 3, 8, {0.72f, 0.72f, 0.72f, 1}}); }

engine::Sprite pillSprite() {
  return rounded("pastilla", {static_cast<int>(kPillRadius), 2, 0, {0.72f, 0.72f, 0.72f, 1}});
}

engine::Sprite shadowSprite() {
  constexpr int blur = static_cast<int>(kShadowSpread);
  const float border = static_cast<float>(assets::textures::shadowBorder(kCardRadius, blur));
  return {shared("Interfaz/sombra", [] { return assets::textures::makeRoundedShadow("sombra", kCardRadius, blur); }),
          {},
          {border, border, border, border}};
}

engine::TexturePtr backgroundTexture() {
  return shared("Interfaz/fondo",
                [] { return assets::textures::makeVerticalGradient("fondo", kBackgroundTop, kBackgroundBottom); });
}

engine::TexturePtr iconTexture(assets::textures::Icon icon) {
  return shared(std::string("Iconos/") + assets::textures::iconName(icon),
                [icon] { return assets::textures::makeIcon(icon); });
}

}  // namespace scenes::ui
