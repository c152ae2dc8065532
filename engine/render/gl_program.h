#pragma once
// A linked GLSL program (3.30 core, kept within what GLSL ES 3.00 also offers) with its
// uniform locations looked up once.
#include <string>
#include <unordered_map>

namespace engine {

class GlProgram {
 public:
  // Compiles and links; on failure logs the compiler's message and stays invalid.
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void use() const;
  int uniform(const char* name);

 private:
  unsigned id_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
