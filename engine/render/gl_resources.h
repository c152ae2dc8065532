#pragma once
// GPU copies of meshes, textures and render targets, made on first use and refreshed when
// the CPU side's version changes. Entries whose source is gone are released by `purge`.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

struct GlMesh {
  unsigned vao = 0, vbo = 0, ebo = 0;
  struct Range {
    int first = 0, count = 0;
  };
  std::vector<Range> submeshes;
};

struct GlTarget {
  unsigned framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0;
};

class GlResources {
 public:
  GlResources();
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  const GlMesh& mesh(const MeshPtr& mesh);
  // The texture object to sample; a render target's colour buffer; white when empty.
  unsigned texture(const TexturePtr& texture);
  const GlTarget& target(const TexturePtr& texture);
  // Releases the GPU copies whose CPU side was destroyed.
  void purge();

 private:
  template <class T, class G>
  struct Entry {
    std::weak_ptr<T> source;
    uint64_t version = 0;
    G gpu;
  };
  void upload(const Mesh& mesh, GlMesh& gpu);
  void upload(const Texture& texture, unsigned id);

  std::unordered_map<const Mesh*, Entry<Mesh, GlMesh>> meshes_;
  std::unordered_map<const Texture*, Entry<Texture, unsigned>> textures_;
  std::unordered_map<const Texture*, Entry<Texture, GlTarget>> targets_;
  unsigned white_ = 0;
  std::vector<float> scratch_;
};

}  // namespace engine
