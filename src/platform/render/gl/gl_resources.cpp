/*
 * Creates, refills and deletes the GL objects behind the render device's meshes, textures, font
 * atlases and render targets, and sets up the shader programs and buffers they share. Resources
 * are filed in maps under the caller's ids, and the release methods ignore an id that is not
 * there. A target's colour texture sits in the same map as uploaded textures, so it is looked up
 * and deleted the same way. The constructor must run first, because mesh uploads bind its instance
 * buffer and texture uploads rely on its pixel alignment. GL calls act on whatever is bound, so
 * the order of binds matters throughout.
 */
#include <algorithm>
#include <cstddef>

#include "platform/render/gl/gl_device.h"
#include "platform/render/gl/program.h"
#include "platform/render/font.h"
#include "platform/render/gl_device.h"
#include "platform/render/render_error.h"

namespace platform {

// Errors thrown by the constructor pass straight to the caller, so the result is never null.
std::unique_ptr<RenderDevice> CreateGlDevice(int screenWidth, int screenHeight) {
    return std::make_unique<gl::GlDevice>(screenWidth, screenHeight);
}

namespace gl {

namespace {

// Records the layout in the currently bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER. Both must be bound before the call, as the constructor does with the stream
// array and buffer.
void SetUpColorVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(ColorVertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ColorVertex, uv)));
    glEnableVertexAttribArray(kVertexColor);
    // GL_TRUE scales each byte to 0..1, so 255 reaches the shader as 1.0 and 128 as about 0.502.
    glVertexAttribPointer(kVertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(ColorVertex, rgba)));
}

} // namespace

GlDevice::GlDevice(int screenWidth, int screenHeight) {
    // glGetString returns null when no context is current, so this test comes before any other GL
    // call.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr) throw RenderError("no GL context is current on this thread");
    // GL_MAJOR_VERSION is itself a GL ES 3 query. An older context rejects it and leaves major
    // untouched, so starting from 0 makes the check below fail as it should.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) throw RenderError(std::string("GL ES 3.0 is needed; the context offers ") + version);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    name_ = renderer != nullptr ? renderer : "GL ES";

    lit_ = LinkProgram("lit", kLitVertex, kLitFragment);
    litViewProjection_ = glGetUniformLocation(lit_, "uViewProjection");
    litLightDirection_ = glGetUniformLocation(lit_, "uLightDirection");
    litEye_ = glGetUniformLocation(lit_, "uEye");
    litLightColor_ = glGetUniformLocation(lit_, "uLightColor");
    litAmbientSky_ = glGetUniformLocation(lit_, "uAmbientSky");
    litAmbientGround_ = glGetUniformLocation(lit_, "uAmbientGround");
    litTexture_ = glGetUniformLocation(lit_, "uTexture");
    unlit_ = LinkProgram("unlit", kUnlitVertex, kUnlitFragment);
    unlitMatrix_ = glGetUniformLocation(unlit_, "uMatrix");
    unlitTexture_ = glGetUniformLocation(unlit_, "uTexture");

    // Untextured things sample this, so one shader path serves both.
    const unsigned char whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &streamArray_);
    glGenBuffers(1, &streamBuffer_);
    glBindVertexArray(streamArray_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    SetUpColorVertexLayout();
    glBindVertexArray(0);

    // Rows are packed with no padding. GL's default alignment of 4 would misread the one-byte font
    // atlas whenever its width is not a multiple of 4: a 30-texel row would be taken as 32 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    SetScreenSize(screenWidth, screenHeight);
}

// Needs the device's context to be current, since every line is a GL call.
GlDevice::~GlDevice() {
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    // This also deletes the colour textures of render targets, which is why the loop over targets
    // below frees only framebuffers and depth buffers.
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture);
    // An entry whose atlas was still empty holds texture 0, which glDeleteTextures ignores. The
    // white texture is never stored here, so it is deleted just once, below.
    for (auto& [font, texture] : fontAtlases_) glDeleteTextures(1, &texture.first);
    for (auto& [id, target] : targets_) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.depth);
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &streamBuffer_);
    glDeleteVertexArrays(1, &streamArray_);
    glDeleteProgram(lit_);
    glDeleteProgram(unlit_);
}

void GlDevice::UploadMesh(std::uint32_t id, const MeshData& data) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    // From here to the unbind, the vertex array records the attribute setup, so a draw only has to
    // bind this one object to get it back.
    glBindVertexArray(mesh.vertexArray);

    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));

    // Per-instance attributes come from the shared instance buffer; their offsets are set
    // for each group when drawing.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Covers slots 3 to 8: four model matrix columns, then colour and emission. A divisor of 1
    // advances them once per instance instead of once per vertex.
    for (GLuint a = kModel0; a <= kInstanceEmission; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }

    // The index buffer binding belongs to the vertex array, so it has to be made while that array
    // is bound. Unbinding the array afterwards keeps later index buffer binds from changing this
    // mesh.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    glBindVertexArray(0);
    meshes_[id] = mesh;
}

void GlDevice::ReleaseMesh(std::uint32_t id) {
    const auto found = meshes_.find(id);
    if (found == meshes_.end()) return;
    glDeleteVertexArrays(1, &found->second.vertexArray);
    glDeleteBuffers(1, &found->second.vertices);
    glDeleteBuffers(1, &found->second.indices);
    meshes_.erase(found);
}

void GlDevice::UploadTexture(std::uint32_t id, const Image& image) {
    // A new id starts at 0 and gets a GL name; a known id keeps its name and has its contents
    // replaced, so an upload can be repeated.
    GLuint& texture = textures_[id];
    if (texture == 0) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Image rows run bottom-up, which is GL's own order: row 0 is t = 0.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Only level 0 was just filled. The minifying filter reads the smaller levels too, so they are
    // rebuilt after each upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlDevice::ReleaseTexture(std::uint32_t id) {
    const auto found = textures_.find(id);
    if (found == textures_.end()) return;
    glDeleteTextures(1, &found->second);
    textures_.erase(found);
}

// Render target colours are found here as well, because MakeTarget files them among the textures.
GLuint GlDevice::TextureFor(TextureHandle handle) const {
    if (!handle) return white_;
    const auto found = textures_.find(handle.id);
    return found != textures_.end() ? found->second : white_;
}

GLuint GlDevice::FontAtlas(const Font& font) {
    // Glyphs join the atlas as text first uses them: upload again when it has grown.
    auto& [texture, revision] = fontAtlases_[&font];
    // A new entry has texture 0, so a first call never stops here, whatever the font's revision
    // is.
    if (texture != 0 && revision == font.AtlasRevision()) return texture;
    const CoverageImage& atlas = font.Atlas();
    if (atlas.Empty()) return white_;  // no glyph with ink yet, so nothing samples it
    // Noted only once there is something to upload. The early return above leaves the entry
    // untouched, so the next call looks at the atlas again.
    revision = font.AtlasRevision();
    if (texture == 0) {
        // One byte a texel, read as white with that alpha, and the whole mipmap chain made
        // once: a quarter of RGBA, and no second copy when the mipmaps are generated.
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Counts the halvings down to one texel: a longer side of 1024 gives 11 levels, 1024 down
        // to 1. The storage is fixed once made, so later uploads rely on the atlas keeping its
        // width and height.
        int levels = 1;
        while ((std::max(atlas.width, atlas.height) >> levels) > 0) ++levels;
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_R8, atlas.width, atlas.height);
        // The single stored channel is routed to alpha and the others read as one, so a coverage
        // byte of 128 samples as (1, 1, 1, 0.502).
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // New storage holds anything; the rows the font does not hold must read as empty.
        constexpr int kBand = 64;
        const std::vector<std::uint8_t> empty(static_cast<std::size_t>(atlas.width) * kBand, 0);
        // Clears from the bottom in strips so that the zero buffer stays small. With a height of
        // 1024 and 100 rows held, 924 rows are cleared: fourteen strips of 64, then one of 28.
        for (int y = 0; y < atlas.height - atlas.rows; y += kBand)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, atlas.width, std::min(kBand, atlas.height - atlas.rows - y), GL_RED,
                            GL_UNSIGNED_BYTE, empty.data());
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    // The held rows are the top of the picture, so they go in at height - rows: with 1024 and 100,
    // rows 924 to 1023. All of them are sent again on each change, not just the new glyphs.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas.height - atlas.rows, atlas.width, atlas.rows, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.alpha.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

void GlDevice::MakeTarget(std::uint32_t id, int width, int height, std::uint32_t colorTextureId) {
    GpuTarget target;
    target.colorTextureId = colorTextureId;
    GLuint& color = textures_[colorTextureId];
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists here, so the filter must not ask for mipmaps. GL's default minifying
    // filter does, and would leave the texture incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);

    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // Read while the new framebuffer is still bound, because the check applies to the current
    // binding and BindTarget is about to change it.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Stored before the status is judged, so that ReleaseTarget can find the entry and free the
    // framebuffer, depth buffer and colour texture before the throw.
    targets_[id] = target;
    // Puts back the target that was in use, so making a new one does not redirect later drawing.
    BindTarget(CurrentTarget().id);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ReleaseTarget(id);
        throw RenderError("the driver cannot render into a " + std::to_string(width) + " x " + std::to_string(height) +
                          " target (status " + std::to_string(status) + ")");
    }
}

void GlDevice::ReleaseTarget(std::uint32_t id) {
    const auto found = targets_.find(id);
    if (found == targets_.end()) return;
    glDeleteFramebuffers(1, &found->second.framebuffer);
    glDeleteRenderbuffers(1, &found->second.depth);
    ReleaseTexture(found->second.colorTextureId);
    targets_.erase(found);
}

// Id 0 or an unknown id binds framebuffer 0, the context's own surface.
void GlDevice::BindTarget(std::uint32_t id) {
    const auto found = targets_.find(id);
    glBindFramebuffer(GL_FRAMEBUFFER, found != targets_.end() ? found->second.framebuffer : 0);
}

// Reads from whichever framebuffer is bound, sized by the current target, so the two must agree.
// GL returns the bottom row first, as Image stores it, so no flip is needed.
Image GlDevice::ReadPixels() {
    Image image(TargetWidth(), TargetHeight());
    if (image.Empty()) return image;
    glFinish();
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

} // namespace gl
} // namespace platform
