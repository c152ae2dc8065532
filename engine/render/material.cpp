#include "engine/render/material.h"

namespace engine {

MaterialPtr Material::make(std::string name, Color color, TexturePtr texture) {
  auto m = std::make_shared<Material>(std::move(name), color);
  m->mainTexture = std::move(texture);
  return m;
}

}  // namespace engine
