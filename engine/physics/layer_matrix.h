#pragma once
// Which pairs of layers may meet: 32 layers, every pair meeting until told otherwise.
#include <array>
#include <cstdint>

#include "engine/physics/contact.h"

namespace engine {

class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(kAllLayers); }

  void ignore(int a, int b, bool ignored) {
    if (!valid(a) || !valid(b)) return;
    setBit(a, b, !ignored);
    setBit(b, a, !ignored);
  }
  bool collide(int a, int b) const {
    if (!valid(a) || !valid(b)) return true;
    return (rows_[a] >> b) & 1u;
  }
  static bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }
  // A layer mask bit for `layer`; layers out of range fall into layer 0.
  static uint32_t bit(int layer) { return 1u << (valid(layer) ? layer : 0); }

 private:
  void setBit(int row, int column, bool on) {
    if (on)
      rows_[row] |= 1u << column;
    else
      rows_[row] &= ~(1u << column);
  }
  std::array<uint32_t, kLayerCount> rows_{};
};

}  // namespace engine
