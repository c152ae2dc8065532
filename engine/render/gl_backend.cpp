/*
 * Draws camera views and the 2D overlay with OpenGL. For each view, drawView binds and clears the
 * target, sets the per-view uniforms once, then walks the items in the order given, fetching their
 * GPU copies from GlResources and changing blend state only when transparency changes. drawOverlay
 * then paints over the screen through GlOverlay, and endFrame drops stale GPU copies from time to
 * time. Each pass leaves blending off and depth writes on, which the next one counts on.
 */
#include "engine/render/gl_backend.h"

#include <epoxy/gl.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

#include "engine/render/gl_overlay.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_resources.h"

namespace engine {

namespace {

// The attribute locations must match the order in which GlResources lays out mesh vertices:
// position, normal, uv, colour.
const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // scale xy, offset zw
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// The cut-out test uses the alpha after texture, material and vertex colour are multiplied, so a
// faded material colour can discard a whole opaque surface. The light direction is the way the
// light travels, hence the minus sign. With ambient 0.2 and light 1, a surface tilted 60 degrees
// from the light gets 0.2 + 0.5 = 0.7 of its colour.
const char* kSurfaceFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uLit;
uniform int uTransparent;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor * vColor;
  if (uTransparent == 0) {
    if (base.a < 0.5) discard;  // cut-out edges of opaque textures
    base.a = 1.0;
  }
  if (uLit != 0) {
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    base.rgb *= uAmbient + uLightColor * diffuse;
  }
  fragColor = base;
}
)";

// The inverse transpose of the upper 3 × 3, so that normals survive uneven scales.
void normalMatrix(const Matrix4& model, float out[9]) {
  // Swapping row and column when reading the inverse does the transposing. A model stretched by 2
  // along x turns the normal (1, 1, 0) into (0.5, 1, 0); the fragment shader restores its length.
  Matrix4 inv = model.inverse();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv.at(c, r);
}

#if defined(__SANITIZE_ADDRESS__)
// Keeps the loaded DRI driver in memory until the process ends. Unloaded at exit, its
// one-time allocations would lose their roots and read as leaks of ours to the checker.
void keepDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE then pins it.
        // The handle is not needed afterwards.
        if (name.size() > 7 && name.substr(name.size() - 7) == "_dri.so")
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
      },
      nullptr);
}
#endif

}  // namespace

GlBackend::GlBackend()
    : resources_(std::make_unique<GlResources>()),
      surface_(std::make_unique<GlProgram>(kSurfaceVertex, kSurfaceFragment, "surface")),
      overlay_(std::make_unique<GlOverlay>()) {
#if defined(__SANITIZE_ADDRESS__)
  // Runs after the members have made their GL objects, so the driver is loaded by now and can be
  // found.
  keepDriverLoaded();
#endif
}

// Defined here, where the three member types are complete, as unique_ptr needs in order to delete
// them. Their destructors call GL, so the context must still be current.
GlBackend::~GlBackend() = default;

void GlBackend::beginFrame(int screenWidth, int screenHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
}

void GlBackend::bindTarget(const CameraView& view) {
  if (view.target) {
    const GlTarget& t = resources_->target(view.target);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(view.x, view.y, view.width, view.height);
  // glClear ignores the viewport but obeys the scissor, so this keeps the clear inside the view's
  // own rectangle and spares other views on the same target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(view.x, view.y, view.width, view.height);
  if (view.clear == ClearMode::SolidColor) {
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (view.clear == ClearMode::DepthOnly) {
    // With other clear modes neither colour nor depth is touched, and the view draws over what is
    // there.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

void GlBackend::drawView(const CameraView& view, const std::vector<DrawItem>& items, const SceneLighting& light) {
  if (!surface_->valid()) return;
  bindTarget(view);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // clockwise triangles face the viewer in our left-handed frame
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  surface_->use();
  // Column-vector order: a point goes through the view matrix first, then the projection.
  Matrix4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(surface_->uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
  Vector3 d = light.direction.normalized();
  glUniform3f(surface_->uniform("uLightDirection"), d.x, d.y, d.z);
  glUniform3f(surface_->uniform("uLightColor"), light.color.r * light.intensity, light.color.g * light.intensity,
              light.color.b * light.intensity);
  glUniform3f(surface_->uniform("uAmbient"), light.ambient.r, light.ambient.g, light.ambient.b);
  glUniform1i(surface_->uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  int uModel = surface_->uniform("uModel"), uNormal = surface_->uniform("uNormalMatrix");
  int uColor = surface_->uniform("uColor"), uUv = surface_->uniform("uUvTransform");
  int uLit = surface_->uniform("uLit"), uTransparent = surface_->uniform("uTransparent");
  // Mirrors the GL blend state, which is off at this point because both this method and the
  // overlay turn it off when they finish.
  bool blending = false;
  for (const DrawItem& item : items) {
    const Material& m = *item.material;
    // The second test matters because two empty pointers compare equal: without it, untextured
    // items would vanish from every view drawn to the screen.
    if (m.mainTexture == view.target && view.target) continue;  // a target cannot sample itself
    const GlMesh& mesh = resources_->mesh(item.mesh);
    if (item.submesh >= static_cast<int>(mesh.submeshes.size())) continue;
    auto range = mesh.submeshes[item.submesh];
    if (range.count == 0) continue;
    if (m.transparent != blending) {
      blending = m.transparent;
      if (blending) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces still test depth but do not write it, so they cannot hide
        // transparent items that come later in the list.
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
      }
    }
    if (m.doubleSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    float normals[9];
    normalMatrix(item.model, normals);
    glUniformMatrix4fv(uModel, 1, GL_FALSE, item.model.data());
    glUniformMatrix3fv(uNormal, 1, GL_FALSE, normals);
    glUniform4f(uColor, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform4f(uUv, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
    glUniform1i(uLit, m.lit ? 1 : 0);
    glUniform1i(uTransparent, m.transparent ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, resources_->texture(m.mainTexture));
    glBindVertexArray(mesh.vao);
    // The last argument is a byte offset into the bound index buffer: a range starting at index 6
    // begins at byte 24.
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.first * sizeof(uint32_t)));
  }
  glDisable(GL_BLEND);
  // Must be restored, since glClear leaves the depth buffer alone while depth writes are off.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlBackend::drawOverlay(const DrawList2D& list, int screenWidth, int screenHeight) {
  // The overlay goes to the screen, whatever target the last view used.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth, screenHeight);
  overlay_->draw(list, screenWidth, screenHeight, *resources_);
}

void GlBackend::endFrame() {
  // Now and then, free the GPU copies of meshes and textures that no longer exist.
  if (++frames_ % 120 == 0) resources_->purge();
}

}  // namespace engine
