/*
 * Keeps GPU copies of meshes, textures and render targets in maps keyed by the source's address.
 * Each lookup checks through a weak pointer that the entry still belongs to the same object, then
 * uploads again if the version differs, or for a target rebuilds it if the size differs. The weak
 * pointers keep no source alive, so purge can find and free what has expired. All of it,
 * destruction included, needs a current GL context.
 */
#include "engine/render/gl_resources.h"

#include <epoxy/gl.h>

#include "engine/base/log.h"

namespace engine {

namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// The names are not reset to 0 here, so callers must drop or overwrite the struct afterwards.
void release(GlMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ebo);
}

void release(GlTarget& t) {
  glDeleteFramebuffers(1, &t.framebuffer);
  glDeleteTextures(1, &t.color);
  glDeleteRenderbuffers(1, &t.depth);
}

// Acts on the texture currently bound. No mipmaps are made, so the minifying filter has to be one
// that does not use them; GL's default does and would leave the texture incomplete.
void setSampling(const Texture& t) {
  GLint filter = t.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  GLint wrap = t.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GlResources::GlResources() {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  // All bytes are equal, so byte order makes no difference.
  uint32_t pixel = 0xffffffffu;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlResources::~GlResources() {
  for (auto& [_, e] : meshes_) release(e.gpu);
  for (auto& [_, e] : textures_) glDeleteTextures(1, &e.gpu);
  for (auto& [_, e] : targets_) release(e.gpu);
  glDeleteTextures(1, &white_);
}

// Packs the vertex arrays into one interleaved buffer and all submeshes into one index buffer.
// `scratch_` is shared between uploads to save allocations.
void GlResources::upload(const Mesh& mesh, GlMesh& gpu) {
  size_t n = mesh.vertices.size();
  scratch_.resize(n * kFloatsPerVertex);
  // An optional array counts only if it has one entry per vertex; otherwise every vertex gets the
  // default.
  bool normals = mesh.normals.size() == n, uvs = mesh.uvs.size() == n, colors = mesh.colors.size() == n;
  for (size_t i = 0; i < n; ++i) {
    float* v = &scratch_[i * kFloatsPerVertex];
    Vector3 p = mesh.vertices[i];
    Vector3 nr = normals ? mesh.normals[i] : Vector3::up();
    Vector2 uv = uvs ? mesh.uvs[i] : Vector2{0, 0};
    Color c = colors ? mesh.colors[i] : Color::white();
    float values[kFloatsPerVertex] = {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
    std::copy(values, values + kFloatsPerVertex, v);
  }
  std::vector<uint32_t> indices;
  gpu.submeshes.clear();
  for (auto& s : mesh.submeshes) {
    // Submeshes of 6 and 3 indices become the ranges {0, 6} and {6, 3}. An empty submesh still
    // gets a range, so that submesh numbers match those of the mesh.
    GlMesh::Range r{static_cast<int>(indices.size()), 0};
    // Leaves out an incomplete last triangle and any triangle that refers to a missing vertex, so
    // the GPU never reads past the vertex buffer.
    for (size_t i = 0; i + 2 < s.size(); i += 3)
      if (s[i] < n && s[i + 1] < n && s[i + 2] < n) indices.insert(indices.end(), {s[i], s[i + 1], s[i + 2]});
    r.count = static_cast<int>(indices.size()) - r.first;
    gpu.submeshes.push_back(r);
  }
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    // The index buffer binding is stored in the vertex array, so the vertex array must be bound
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (int a = 0; a < 4; ++a) {
      glEnableVertexAttribArray(a);
      // The offsets come to 0, 3, 6 and 8 floats within a stride of 12.
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
      offset += sizes[a];
    }
  } else {
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  }
  // Replacing the storage keeps the buffer's name, so the attribute setup made on the first upload
  // stays valid at any size.
  glBufferData(GL_ARRAY_BUFFER, scratch_.size() * sizeof(float), scratch_.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_DYNAMIC_DRAW);
}

// `mesh` must not be empty. The returned reference survives later insertions into the map but not
// a purge that erases the entry.
const GlMesh& GlResources::mesh(const MeshPtr& mesh) {
  auto& e = meshes_[mesh.get()];
  if (e.source.lock() != mesh) {  // a new mesh, or a new one at a recycled address
    e.source = mesh;
    // Version 0 stands for nothing uploaded yet. GL objects left from a previous mesh at this
    // address are kept and refilled.
    e.version = 0;
  }
  if (e.version != mesh->version()) {
    upload(*mesh, e.gpu);
    e.version = mesh->version();
  }
  return e.gpu;
}

void GlResources::upload(const Texture& t, unsigned id) {
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows of four-byte pixels always meet this alignment, whatever the width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
  // Filter and wrap are read only here, so a change to them shows at the next upload.
  setSampling(t);
}

unsigned GlResources::texture(const TexturePtr& texture) {
  if (!texture) return white_;
  // Render targets are drawn on the GPU and have no pixels to upload, so they bypass the version
  // check.
  if (texture->isRenderTarget()) return target(texture).color;
  auto& e = textures_[texture.get()];
  if (e.source.lock() != texture) {
    e.source = texture;
    e.version = 0;
    if (!e.gpu) glGenTextures(1, &e.gpu);
  }
  if (e.version != texture->version()) {
    upload(*texture, e.gpu);
    e.version = texture->version();
  }
  return e.gpu;
}

const GlTarget& GlResources::target(const TexturePtr& texture) {
  auto& e = targets_[texture.get()];
  // The version plays no part here: only a different source or a new size calls for new GL
  // objects.
  if (e.source.lock() != texture || e.gpu.width != texture->width() || e.gpu.height != texture->height()) {
    // Zero means the entry is new and owns nothing yet.
    if (e.gpu.framebuffer) release(e.gpu);
    e.source = texture;
    GlTarget& t = e.gpu;
    t.width = texture->width();
    t.height = texture->height();
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Only reserves storage; the contents are undefined until a view clears or draws into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setSampling(*texture);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      log::error("render target " + texture->name() + " is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  return e.gpu;
}

void GlResources::purge() {
  auto sweep = [](auto& entries, auto releaseGpu) {
    for (auto it = entries.begin(); it != entries.end();)
      if (it->second.source.expired()) {
        releaseGpu(it->second.gpu);
        // erase returns the next entry, so the loop advances only in the other branch.
        it = entries.erase(it);
      } else {
        ++it;
      }
  };
  sweep(meshes_, [](GlMesh& m) { release(m); });
  sweep(textures_, [](unsigned& id) { glDeleteTextures(1, &id); });
  sweep(targets_, [](GlTarget& t) { release(t); });
}

}  // namespace engine
