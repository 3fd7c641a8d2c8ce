/*
 * Draws what one camera sees: clear, then lit meshes, then unlit lines, sprites and world text.
 * Meshes are culled, sorted and packed into one instance buffer, from which each draw picks its
 * range by offset. Unlit shapes are built on the CPU into stream_ and go through
 * DrawColorVertices. The mesh pass comes first because the unlit shapes test against the depth it
 * writes, and each pass sets the GL state it depends on rather than trusting the one before.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/gl/gl_device.h"
#include "platform/render/gl/program.h"
#include "platform/render/ribbon.h"

namespace platform::gl {

namespace {

// Points into the caller's DrawList, so it is valid just for the duration of the draw call.
struct Visible {
    const MeshDraw* draw;
    MeshHandle mesh;  // the draw's mesh, or its coarse version
    float depth;      // view-space z of the bounds centre, for sorting blended draws
};

// Below this radius on screen the coarse facets are not noticed.
constexpr float kCoarseBelowPixels = 48.0f;

void FillInstance(Instance& out, const MeshDraw& d) {
    // Copied as 16 floats in storage order. The shader takes each group of four as a column, so
    // the matrix data has to be column by column.
    std::memcpy(out.model, d.world.Data(), sizeof(out.model));
    const Color& c = d.material.color;
    const Color& e = d.material.emission;
    out.color[0] = c.r, out.color[1] = c.g, out.color[2] = c.b, out.color[3] = c.a;
    out.emission[0] = e.r, out.emission[1] = e.g, out.emission[2] = e.b, out.emission[3] = e.a;
}

// GL ES 3.0 has no first-instance argument for instanced draws, so the pointers are moved instead.
// An Instance is 96 bytes: for firstInstance 2 the base is 192, model columns start at 192, 208,
// 224 and 240, colour at 256 and emission at 272. The mesh's vertex array and instanceBuffer_ must
// both be bound.
void PointInstanceAttributes(std::size_t firstInstance) {
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const std::size_t base = firstInstance * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kModel0 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, model) + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, color)));
    glVertexAttribPointer(kInstanceEmission, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, emission)));
}

// Alpha is dropped, and the scaled channels are not clamped, so an intensity above 1 can push them
// past 1.
void Uniform(GLint location, Color c, float scale = 1.0f) { glUniform3f(location, c.r * scale, c.g * scale, c.b * scale); }

} // namespace

void GlDevice::ApplyClear(const Camera& camera, const Rect& px) {
    const auto x = static_cast<GLint>(std::lround(px.x)), y = static_cast<GLint>(std::lround(px.y));
    const auto w = static_cast<GLsizei>(std::lround(px.width)), h = static_cast<GLsizei>(std::lround(px.height));
    // This viewport stays in force for the mesh and unlit passes that follow.
    glViewport(x, y, w, h);
    // glClear ignores the viewport; without the scissor a camera covering part of the target would
    // wipe all of it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // glClear obeys the write masks, so a mask left off by an earlier pass would silently keep old
    // depth or colour.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (camera.clearMode == ClearMode::Color) {
        const Color& c = camera.clearColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearMode == ClearMode::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::DrawCamera(const Camera& camera, const DrawList& draws, const Lighting& lighting) {
    const int width = TargetWidth(), height = TargetHeight();
    if (width <= 0 || height <= 0) return;
    const CameraView view(camera, width, height);
    // A view under one pixel wide or high is skipped before the clear, so it leaves the target
    // untouched.
    if (view.PixelRect().width < 1.0f || view.PixelRect().height < 1.0f) return;
    ApplyClear(camera, view.PixelRect());
    DrawMeshes(view, camera, draws, lighting);
    DrawUnlit(view, camera, draws);
    glBindVertexArray(0);
}

void GlDevice::DrawMeshes(const CameraView& view, const Camera& camera, const DrawList& draws,
                          const Lighting& lighting) {
    std::vector<Visible> opaque, blended;
    for (const MeshDraw& d : draws.meshes) {
        if (!camera.DrawsLayer(d.layer)) continue;
        // A mesh without bounds cannot be culled or sized, so it is not drawn.
        const std::optional<Bounds> local = MeshBounds(d.mesh);
        if (!local) continue;
        const Bounds world = TransformBounds(*local, d.world);
        if (!view.GetFrustum().Intersects(world)) continue;
        const float depth = view.View().MultiplyPoint3x4(world.center).z;
        // The length of the extents is half the box's diagonal, the radius of a sphere around it.
        // Extents (1, 1, 1) at 20 pixels per unit give about 34.6, below 48 and so coarse; at 40
        // they give about 69.3 and keep the full mesh.
        const float pixels = world.extents.Magnitude() * view.PixelsPerUnitAt(depth);
        const MeshHandle mesh = pixels < kCoarseBelowPixels ? CoarseVersion(d.mesh) : d.mesh;
        (d.material.Transparent() ? blended : opaque).push_back({&d, mesh, depth});
    }
    if (opaque.empty() && blended.empty()) return;

    // Opaque draws grouped by mesh and texture so each group is one instanced call; blended
    // ones back to front, each on its own.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Visible& a, const Visible& b) {
        if (a.mesh.id != b.mesh.id) return a.mesh.id < b.mesh.id;
        return a.draw->material.texture.id < b.draw->material.texture.id;
    });
    // Depth grows away from the camera, so the larger value is drawn first. Equal depths keep
    // their list order, which stops them from swapping between frames.
    std::stable_sort(blended.begin(), blended.end(), [](const Visible& a, const Visible& b) { return a.depth > b.depth; });

    // Opaque instances come first, then blended ones, both in sorted order. With 5 opaque and 2
    // blended draws, blended[1] is instance 6.
    instances_.resize(opaque.size() + blended.size());
    for (std::size_t i = 0; i < opaque.size(); ++i) FillInstance(instances_[i], *opaque[i].draw);
    for (std::size_t i = 0; i < blended.size(); ++i) FillInstance(instances_[opaque.size() + i], *blended[i].draw);
    // Must stay bound until the last mesh draw: the attribute pointers set for each group take
    // their buffer from this binding.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                 GL_STREAM_DRAW);

    glUseProgram(lit_);
    glUniformMatrix4fv(litViewProjection_, 1, GL_FALSE, view.ViewProjection().Data());
    // The shader uses the dot product with a unit normal as brightness, so the length must be 1.
    const Vector3 l = lighting.direction.Normalized();
    glUniform3f(litLightDirection_, l.x, l.y, l.z);
    if (camera.projection == Projection::Orthographic) {
        // Parallel view rays share one direction towards the camera, so a direction replaces the
        // eye position.
        const Vector3 back = -view.Forward();
        glUniform4f(litEye_, back.x, back.y, back.z, 0.0f);
    } else {
        const Vector3 eye = view.Eye();
        glUniform4f(litEye_, eye.x, eye.y, eye.z, 1.0f);
    }
    Uniform(litLightColor_, lighting.lightColor, lighting.intensity);
    Uniform(litAmbientSky_, lighting.ambientSky);
    Uniform(litAmbientGround_, lighting.ambientGround);
    glUniform1i(litTexture_, 0);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // The first member stands for its group in mesh and texture; colour and emission may differ,
    // as they are read per instance. If the mesh has no GL buffers the group is skipped, while its
    // slots in the instance buffer remain, so later offsets still hold.
    auto drawGroup = [this](const Visible& v, std::size_t first, std::size_t count) {
        const MeshDraw& d = *v.draw;
        const auto mesh = meshes_.find(v.mesh.id);
        if (mesh == meshes_.end()) return;
        glBindVertexArray(mesh->second.vertexArray);
        PointInstanceAttributes(first);
        glBindTexture(GL_TEXTURE_2D, TextureFor(d.material.texture));
        glDrawElementsInstanced(GL_TRIANGLES, mesh->second.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
    };

    for (std::size_t start = 0; start < opaque.size();) {
        const Visible& first = opaque[start];
        std::size_t end = start + 1;
        while (end < opaque.size() && opaque[end].mesh == first.mesh &&
               opaque[end].draw->material.texture == first.draw->material.texture) {
            ++end;
        }
        drawGroup(first, start, end - start);
        start = end;
    }

    if (!blended.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by opaque ones but do not hide each other, so those
        // behind remain visible through those in front.
        glDepthMask(GL_FALSE);
        for (std::size_t i = 0; i < blended.size(); ++i) drawGroup(blended[i], opaque.size() + i, 1);
        glDepthMask(GL_TRUE);
    }
}

// Depth writes are off throughout, so the order of drawing decides overlaps here: sprites cover
// lines and text covers both, whatever their distances, while opaque meshes still hide them all.
void GlDevice::DrawUnlit(const CameraView& view, const Camera& camera, const DrawList& draws) {
    if (draws.lines.empty() && draws.sprites.empty() && draws.texts.empty()) return;
    // Ribbons face the eye; an orthographic camera's "eye" is far back along its forward.
    const Vector3 eye = camera.projection == Projection::Perspective ? view.Eye()
                                                                      : view.Eye() - view.Forward() * 1.0e5f;

    glUseProgram(unlit_);
    glUniformMatrix4fv(unlitMatrix_, 1, GL_FALSE, view.ViewProjection().Data());
    glUniform1i(unlitTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Flat shapes have no inside, so they show from both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);

    for (const LineDraw& line : draws.lines) {
        if (!camera.DrawsLayer(line.layer)) continue;
        stream_.clear();
        AppendRibbon(line, eye, stream_);
        DrawColorVertices(stream_.data(), stream_.size(), TextureFor(line.texture));
    }

    // The camera's own axes in world space, used to turn sprites towards it. Normalizing keeps any
    // scale in the matrix out of the sprite's size.
    const Vector3 right = view.ViewToWorld().MultiplyVector(Vector3::right).Normalized();
    const Vector3 up = view.ViewToWorld().MultiplyVector(Vector3::up).Normalized();
    std::vector<std::pair<float, const SpriteDraw*>> sprites;
    for (const SpriteDraw& s : draws.sprites) {
        if (camera.DrawsLayer(s.layer)) sprites.emplace_back(view.View().MultiplyPoint3x4(s.world.GetPosition()).z, &s);
    }
    std::stable_sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Merges just neighbours with the same texture, since regrouping would break the back-to-front
    // order. Depths 9, 7, 4, 2 with textures A, A, B, A make three draws.
    for (std::size_t start = 0; start < sprites.size();) {
        const TextureHandle texture = sprites[start].second->texture;
        stream_.clear();
        std::size_t end = start;
        while (end < sprites.size() && sprites[end].second->texture == texture) {
            AppendSprite(*sprites[end++].second, right, up, stream_);
        }
        DrawColorVertices(stream_.data(), stream_.size(), TextureFor(texture));
        start = end;
    }

    for (const WorldTextDraw& text : draws.texts) {
        if (!camera.DrawsLayer(text.layer)) continue;
        stream_.clear();
        AppendWorldText(text, stream_);
        const Font& font = text.style.font != nullptr ? *text.style.font : Font::Default();
        DrawColorVertices(stream_.data(), stream_.size(), FontAtlas(font));
    }
    glDepthMask(GL_TRUE);
}

// Each call replaces the buffer's whole contents, so drawing starts at vertex 0. Draws already
// issued still use the data they were given. The caller has set the program, matrix and blending.
void GlDevice::DrawColorVertices(const ColorVertex* vertices, std::size_t count, GLuint texture) {
    if (count == 0) return;
    glBindVertexArray(streamArray_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(ColorVertex)), vertices, GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

} // namespace platform::gl
