#pragma once
// An off-screen colour + depth target a camera renders into. On GL it is a framebuffer; without
// GL (headless) it keeps CPU pixels only, which scaled copies write and pixel reads return.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture() override;

    int depth() const { return depthBits_; }

    // The read source of Texture2D::ReadPixels; nullptr means the screen.
    static RenderTexture* active();
    static void set_active(RenderTexture* rt);
    // The renderer's screen target (what "the screen" reads as); nullptr before any rendering.
    static RenderTexture* screen();
    static void SetScreen(RenderTexture* rt);

    bool Create();         // makes the GL framebuffer when a context is available
    void Release();        // frees GPU memory; the texture stays usable
    bool IsCreated() const { return fbo_.live(); }
    unsigned framebuffer() const { return fbo_.live() ? fbo_.id : 0; }
    // Binds the framebuffer for drawing (creating it on demand); false without GL.
    bool BindForDrawing();
    // A camera drew into the framebuffer: the GPU copy is now the truth.
    void MarkGpuWritten();
    // Fills the pixels with one colour (a headless camera render).
    void Fill(Color c);
    // Replaces the CPU pixels (scaled copies); the GPU copy follows at the next bind.
    void WriteCpu(const std::vector<uint8_t>& rgba);

    unsigned BindableTexture() override;
    std::vector<uint8_t> ReadBlock(int x, int y, int w, int h) const override;
    void Destroy() override;

private:
    void syncCpuFromGpu() const;
    void freeGpu();
    int depthBits_;
    render::GlHandle fbo_, color_, depthRb_;
    mutable std::vector<uint8_t> pixels_;
    mutable bool gpuNewer_ = false;  // the framebuffer holds newer pixels than pixels_
    bool cpuNewer_ = false;          // pixels_ must be uploaded before sampling
};

}  // namespace platform
