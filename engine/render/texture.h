#pragma once
// A texture: RGBA8 pixels kept on the CPU side, uploaded by the active backend whenever
// its version changes. A render target's pixels live on the GPU instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class Texture {
 public:
  enum class Filter { Nearest, Linear };
  enum class Wrap { Clamp, Repeat };

  Texture(int width, int height, std::string name = "");
  // A texture that a camera draws into (the GPU keeps its pixels).
  static std::shared_ptr<Texture> renderTarget(int width, int height, std::string name = "");

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  bool isRenderTarget() const { return renderTarget_; }

  // Pixels in rows from the bottom, each 0xAABBGGRR (bytes R, G, B, A in memory).
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void setPixel(int x, int y, Color c) {
    pixels_[static_cast<size_t>(y) * width_ + x] = c.rgba32();
    touch();
  }
  void setPixels(std::vector<uint32_t> pixels);
  void fill(Color c);
  // Changed pixels must be followed by touch() when written through a raw pointer.
  uint32_t* data() { return pixels_.data(); }
  void touch() { ++version_; }
  uint64_t version() const { return version_; }

  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Clamp;

 private:
  int width_, height_;
  std::string name_;
  bool renderTarget_ = false;
  std::vector<uint32_t> pixels_;
  uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
