#pragma once
// The OpenGL entry points: libepoxy's loader for desktop GL 3.3, the browser's
// WebGL2 (OpenGL ES 3.0) as emscripten declares it.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace gm {

// Put in front of every shader source: the sources are written in the common
// ground of GLSL 3.30 core and GLSL ES 3.00.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersionLine = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr const char* kGlslVersionLine = "#version 330 core\n";
#endif

}  // namespace gm
