#pragma once
// How a surface looks: a colour, a main texture with its offset and scale, lighting and
// transparency. Renderers hold materials by shared pointer, so one material may dress many.
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  explicit Material(std::string name = "", Color color = Color::white()) : name(std::move(name)), color(color) {}
  static MaterialPtr make(std::string name, Color color = Color::white(), TexturePtr texture = nullptr);
  // Unlit, blended and seen from both sides: trails, particles and other effects.
  static MaterialPtr effect(std::string name);
  MaterialPtr clone() const { return std::make_shared<Material>(*this); }

  std::string name;
  Color color = Color::white();
  TexturePtr mainTexture;  // empty: plain colour
  Vector2 textureOffset{0, 0};
  Vector2 textureScale{1, 1};
  bool transparent = false;  // blended after the opaque surfaces, back to front
  bool lit = true;           // false: colour and texture as they are, no light
  bool doubleSided = false;  // both faces drawn (nets, trails, particles)
};

}  // namespace engine
