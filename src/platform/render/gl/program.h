#pragma once
// Compiling and linking GLSL ES programs. Internal to the GL device.
#include <string>

#include <GLES3/gl3.h>

namespace platform::gl {

// Throws RenderError with the driver's log, naming which program failed.
GLuint LinkProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);

// The shader sources.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

// Vertex attribute slots shared by the shaders and the buffer layouts.
enum Attribute : GLuint {
    kPosition = 0,
    // 1 is free: the lit shader works out face normals itself.
    kUv = 2,
    kModel0 = 3,  // four columns: 3..6
    kInstanceColor = 7,
    kInstanceEmission = 8,
    kVertexColor = 9,
};

} // namespace platform::gl
