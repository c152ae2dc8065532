/*
 * Factories for shared materials: `effect` starts from a plain white `make` without a texture and
 * changes three flags.
 */
#include "engine/render/material.h"

namespace engine {

MaterialPtr Material::make(std::string name, Color color, TexturePtr texture) {
  auto m = std::make_shared<Material>(std::move(name), color);
  m->mainTexture = std::move(texture);
  return m;
}

MaterialPtr Material::effect(std::string name) {
  auto m = make(std::move(name));
  m->transparent = true;
  m->lit = false;
  m->doubleSided = true;
  return m;
}

}  // namespace engine
