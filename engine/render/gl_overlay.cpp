/*
 * Draws a list of 2D quads as textured, blended triangles over the bound framebuffer. draw turns
 * each run of adjacent quads with the same texture and clip into vertices in `vertices_`, and
 * flush uploads and draws them in one call before the next run begins. Only neighbours are merged,
 * so list order stays intact: textures A, B, A make three draw calls.
 */
#include "engine/render/gl_overlay.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/render/gl_program.h"
#include "engine/render/gl_resources.h"

namespace engine {

namespace {

constexpr int kFloatsPerVertex = 8;  // position 2, uv 2, colour 4

// Maps pixels to clip space: on a screen 1920 wide, x = 960 becomes 0 and x = 1920 becomes 1.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

bool sameBatch(const Quad2D& a, const Quad2D& b) {
  if (a.texture != b.texture || a.hasClip != b.hasClip) return false;
  return !a.hasClip || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
                        a.clip.height == b.clip.height);
}

}  // namespace

// The vertex array remembers the buffer bound at each glVertexAttribPointer call, so `vbo_` has to
// be bound before the attributes are described.
GlOverlay::GlOverlay() : program_(std::make_unique<GlProgram>(kVertex, kFragment, "overlay")) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
}

GlOverlay::~GlOverlay() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// `count` is in quads, each being six vertices or 48 floats. The caller must have `vao_` and
// `vbo_` bound.
void GlOverlay::flush(int count) {
  if (count == 0) return;
  // Fresh storage for each batch leaves the data of earlier draws untouched; clearing `vertices_`
  // afterwards keeps its capacity for the next batch.
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(float), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, count * 6);
  vertices_.clear();
}

void GlOverlay::draw(const DrawList2D& list, int screenWidth, int screenHeight, GlResources& resources) {
  const auto& quads = list.quads();
  if (quads.empty() || !program_->valid()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that an opaque destination stays opaque: 0.5 over 1 gives
  // 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->use();
  glUniform2f(program_->uniform("uScreen"), static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  glUniform1i(program_->uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);

  size_t i = 0;
  while (i < quads.size()) {
    const Quad2D& first = quads[i];
    // An empty texture yields the white one, so the shader leaves the quad's plain colour
    // unchanged.
    glBindTexture(GL_TEXTURE_2D, resources.texture(first.texture));
    if (first.hasClip) {
      glEnable(GL_SCISSOR_TEST);
      // Scissor values are whole pixels: x 10.6 becomes 10 and width 20.2 becomes 21. Negative
      // sizes are raised to 0, as GL rejects them.
      glScissor(static_cast<int>(std::floor(first.clip.x)), static_cast<int>(std::floor(first.clip.y)),
                static_cast<int>(std::ceil(std::max(first.clip.width, 0.0f))),
                static_cast<int>(std::ceil(std::max(first.clip.height, 0.0f))));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    int count = 0;
    for (; i < quads.size() && sameBatch(first, quads[i]); ++i, ++count) {
      const Quad2D& q = quads[i];
      const Vector2 uv[4] = {
          {q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMin.x, q.uvMax.y}};
      // Two triangles that share the diagonal from bottom-left to top-right.
      for (int corner : {0, 1, 2, 0, 2, 3}) {
        const Vector2 p = q.corners[corner];
        const float v[kFloatsPerVertex] = {p.x,       p.y,       uv[corner].x, uv[corner].y,
                                           q.color.r, q.color.g, q.color.b,    q.color.a};
        vertices_.insert(vertices_.end(), v, v + kFloatsPerVertex);
      }
    }
    flush(count);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine
