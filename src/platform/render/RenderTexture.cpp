/*
 * Keeps one RGBA8 image in two copies, a CPU byte array and a GL texture attached to a
 * framebuffer, and moves pixels between them on demand. CPU writes raise cpuNewer_, and the next
 * bind for drawing or sampling uploads them. GPU drawing raises gpuNewer_ through MarkGpuWritten,
 * and the next ReadBlock or Release downloads them. Create makes the GL objects lazily, so the CPU
 * copy can be filled and read without a context.
 */
#include "platform/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

namespace {
RenderTexture* gActive = nullptr;
RenderTexture* gScreen = nullptr;
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits_(depthBits) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Starts as transparent black. The cast makes the whole product size_t; 1920 x 1080 takes
    // 8,294,400 bytes.
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
}

RenderTexture::~RenderTexture() {
    // The file-level pointers do not own their target, so they must be dropped before it goes.
    if (gActive == this) gActive = nullptr;
    if (gScreen == this) gScreen = nullptr;
    freeGpu();
}

RenderTexture* RenderTexture::active() { return gActive; }
void RenderTexture::set_active(RenderTexture* rt) { gActive = rt; }
RenderTexture* RenderTexture::screen() { return gScreen; }
void RenderTexture::SetScreen(RenderTexture* rt) { gScreen = rt; }

bool RenderTexture::Create() {
    if (fbo_.live()) return true;
    if (!render::GlContext::available() || width_ <= 0 || height_ <= 0) return false;
    GLuint tex = 0, rb = 0, fb = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // Uploads pixels_ at creation, so contents filled on the CPU or saved by Release reappear;
    // that is why cpuNewer_ can be cleared below.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    applySampling(tex);
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    if (depthBits_ > 0) {
        glGenRenderbuffers(1, &rb);
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        // Up to 16 bits gives depth only, more gives a packed stencil as well: the default 24 has
        // stencil. The attachment point below must match this format.
        GLenum fmt = depthBits_ <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8;
        glRenderbufferStorage(GL_RENDERBUFFER, fmt, width_, height_);
        GLenum attach = depthBits_ <= 16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attach, GL_RENDERBUFFER, rb);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Leaves framebuffer 0 bound, so a caller about to draw must bind this one afterwards, as
    // BindForDrawing does.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Stored before the status is judged, so that Release can delete them on failure.
    color_.set(tex);
    fbo_.set(fb);
    depthRb_.set(rb);
    cpuNewer_ = false;
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("render texture " + std::to_string(width_) + "x" + std::to_string(height_) + ": framebuffer incomplete");
        Release();
        return false;
    }
    return true;
}

void RenderTexture::Release() {
    // Must come first: freeGpu deletes the framebuffer and clears gpuNewer_, after which newer GPU
    // pixels would be lost.
    syncCpuFromGpu();
    freeGpu();
}

void RenderTexture::freeGpu() {
    if (fbo_.live()) {
        GLuint fb = fbo_.id;
        glDeleteFramebuffers(1, &fb);
    }
    if (depthRb_.live()) {
        GLuint rb = depthRb_.id;
        glDeleteRenderbuffers(1, &rb);
    }
    fbo_.forget();
    depthRb_.forget();
    deleteTexture(color_);
    gpuNewer_ = false;
}

bool RenderTexture::BindForDrawing() {
    if (!Create()) return false;
    if (cpuNewer_) {
        glBindTexture(GL_TEXTURE_2D, color_.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        cpuNewer_ = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.id);
    glViewport(0, 0, width_, height_);
    return true;
}

void RenderTexture::MarkGpuWritten() {
    gpuNewer_ = true;
    cpuNewer_ = false;
}

void RenderTexture::Fill(Color c) {
    // Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 2.0 gives 255.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = byte(c.r);
        pixels_[i + 1] = byte(c.g);
        pixels_[i + 2] = byte(c.b);
        pixels_[i + 3] = byte(c.a);
    }
    // Every pixel was replaced, so GPU drawing not yet read back no longer matters.
    gpuNewer_ = false;
    cpuNewer_ = true;
}

void RenderTexture::WriteCpu(const std::vector<uint8_t>& rgba) {
    // A wrong size is ignored, which keeps the buffer length the uploads rely on.
    if (rgba.size() != pixels_.size()) return;
    pixels_ = rgba;
    gpuNewer_ = false;
    cpuNewer_ = true;
}

void RenderTexture::syncCpuFromGpu() const {
    if (!gpuNewer_ || !fbo_.live()) return;
    GLint previous = 0;
    // A read can come while another target is bound, so that binding is put back afterwards.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    gpuNewer_ = false;
}

unsigned RenderTexture::BindableTexture() {
    if (!Create()) return 0;
    if (cpuNewer_) {
        glBindTexture(GL_TEXTURE_2D, color_.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        cpuNewer_ = false;
    }
    applySampling(color_.id);
    return color_.id;
}

std::vector<uint8_t> RenderTexture::ReadBlock(int x, int y, int w, int h) const {
    syncCpuFromGpu();
    return copyBlock(pixels_, width_, height_, x, y, w, h);
}

void RenderTexture::Destroy() {
    // Unlike Release, this drops the GPU pixels without reading them back.
    freeGpu();
    pixels_.clear();
    pixels_.shrink_to_fit();
    gpuNewer_ = cpuNewer_ = false;
    if (gActive == this) gActive = nullptr;
    Texture::Destroy();
}

}  // namespace platform
