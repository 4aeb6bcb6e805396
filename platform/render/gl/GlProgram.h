#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/render/gl/GlApi.h"

namespace gm {

// A linked vertex + fragment shader program. Made and used on the thread that
// holds the GL context; deleted with it.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // The sources start below the #version line, which is the build's own
  // (kGlslVersionLine). False, with the compiler's log in error, when they do not build.
  bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void use() const { glUseProgram(program_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void set(const char* name, const glm::mat4& m) const;
  void set(const char* name, const glm::vec4& v) const;
  void set(const char* name, const glm::vec3& v) const;
  void set(const char* name, float v) const;
  void set(const char* name, int v) const;

 private:
  GLuint program_ = 0;
};

}  // namespace gm
