/*
 * Holds the GLSL sources of the lit and unlit programs and turns a pair of sources into a linked
 * GL program. LinkProgram compiles both stages through Compile, links them, and reports the
 * driver's log in a RenderError if a step fails. Shader objects are released on each path, so the
 * program is all the caller receives and has to delete. Attribute locations are fixed in the
 * sources and must agree with the constants used when setting vertex pointers.
 */
#include "platform/render/gl/program.h"

#include <vector>

#include "platform/render/render_error.h"

namespace platform::gl {

// The raw string opens directly before #version because GLSL ES 3.00 requires that directive at
// the very start. Locations 3 to 6 carry the model matrix by columns; they, the colour and the
// emission change per instance, so flat outputs lose nothing.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv;
    vColor = aColor;
    vEmission = aEmission.rgb;
    gl_Position = uViewProjection * world;
}
)";

// Faces take the normal of their plane (from screen-space derivatives), which gives the
// flat-shaded look on every mesh without duplicating vertices. Back faces are culled, so the
// side facing the camera is the outside; no normal needs to reach the fragment shader, which
// keeps software GL's vertex work down.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform vec3 uLightDirection;
uniform vec4 uEye;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    // Turn the plane's normal towards the camera: the derivatives' handedness depends on how
    // the target's rows run, the camera side does not. uEye.w is 1 for a camera position
    // (perspective) and 0 for the direction towards the camera (orthographic).
    vec3 toEye = uEye.w > 0.5 ? uEye.xyz - vWorld : uEye.xyz;
    if (dot(n, toEye) < 0.0) n = -n;
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec4 base = vColor * texture(uTexture, vUv);
    fragColor = vec4(base.rgb * (ambient + uLightColor * diffuse) + vEmission, base.a);
}
)";

// Colour sits at location 9, apart from the lit shader's per-instance colour at 7, because here it
// varies per vertex and is interpolated.
const char* const kUnlitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 9) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// With the white texture bound the product is the vertex colour alone, which is how untextured
// shapes share this shader.
const char* const kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing zero. A length of 0 still gets one zero byte, so
    // the result is an empty string rather than a read past the buffer.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is copied before the delete.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw RenderError(name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                          " shader does not compile: " + log);
    }
    return shader;
}

} // namespace

GLuint LinkProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // If the fragment stage fails, Compile has freed its own shader but not the finished vertex
    // shader, which is freed here before the error goes on.
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are just marked by this call; GL frees them when the program itself is
    // deleted. Doing it before the status check covers success and failure alike.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // Read before the delete, as the log goes away with the program.
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw RenderError(name + " program does not link: " + log);
    }
    return program;
}

} // namespace platform::gl
