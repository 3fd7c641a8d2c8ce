/*
 * Paints a canvas over the current target in pixel units, with the unlit program and the stream
 * buffer that DrawColorVertices also uses. State is set first, the vertices go up once, and the
 * batches then draw in list order. With depth testing off, that order decides what lies on top.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/gl/gl_device.h"

namespace platform::gl {

void GlDevice::DrawCanvas(const Canvas& canvas) {
    const int width = TargetWidth(), height = TargetHeight();
    if (width <= 0 || height <= 0 || canvas.Vertices().empty()) return;

    glViewport(0, 0, width, height);
    glUseProgram(unlit_);
    const Matrix4x4 pixels = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    glUniformMatrix4fv(unlitMatrix_, 1, GL_FALSE, pixels.Data());
    glUniform1i(unlitTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE so coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where
    // GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // One upload for the whole canvas; batches draw ranges of it.
    glBindVertexArray(streamArray_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.Vertices().size() * sizeof(ColorVertex)),
                 canvas.Vertices().data(), GL_STREAM_DRAW);

    for (const CanvasBatch& batch : canvas.Batches()) {
        if (batch.vertexCount == 0) continue;
        if (batch.clipped) {
            const Rect& c = batch.clip;
            const auto x0 = static_cast<GLint>(std::floor(c.XMin())), y0 = static_cast<GLint>(std::floor(c.YMin()));
            const auto x1 = static_cast<GLint>(std::ceil(c.XMax())), y1 = static_cast<GLint>(std::ceil(c.YMax()));
            glEnable(GL_SCISSOR_TEST);
            // Rounding outwards keeps partly covered pixels: 10.4 to 20.2 becomes start 10, width
            // 11. A negative size is a GL error that leaves the previous box in force, hence the
            // clamp to 0.
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, batch.font != nullptr ? FontAtlas(*batch.font) : TextureFor(batch.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
    }
    glDisable(GL_SCISSOR_TEST);
    // Depth clears as well as depth writes obey this mask, so it is not left off for later passes.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace platform::gl
