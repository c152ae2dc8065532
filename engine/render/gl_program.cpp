/*
 * Builds a GLSL program from two sources and caches its uniform locations. An `id_` of 0 marks a
 * failed build, which callers check through valid() before use.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/base/log.h"

namespace engine {

namespace {

// True when the status is good; otherwise logs the driver's message.
template <class GetStatus, class GetLog>
bool succeeded(GLuint id, GLenum status, GetStatus getStatus, GetLog getLog, const char* name, const char* what) {
  // The getters are parameters so that one function serves both shaders and programs. The log is
  // cut to fit the buffer, which starts zeroed and so is a valid string even if nothing is
  // written.
  GLint ok = 0;
  getStatus(id, status, &ok);
  if (ok) return true;
  char message[1024] = {};
  getLog(id, sizeof message, nullptr, message);
  log::error(std::string("shader ") + name + " does not " + what + ": " + message);
  return false;
}

GLuint compile(GLenum kind, const char* source, const char* name) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  if (succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, name, "compile")) return shader;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* name) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name);
  // Compiled even if the vertex shader failed, so that both errors reach the log in one run.
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    if (!succeeded(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name, "link")) {
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // A linked program no longer needs its shader objects; GL keeps attached ones until the program
  // goes.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

void GlProgram::use() const { glUseProgram(id_); }

int GlProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  int location = glGetUniformLocation(id_, name);
  // A name the program lacks is cached too, as -1, which glUniform calls silently ignore.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace engine
