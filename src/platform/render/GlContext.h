#pragma once
// An SDL window with an OpenGL 3.3 core context. The window loop opens a visible one, pixel tests a
// hidden one. Only one context is current at a time; GL objects remember the context they were
// made in, so nothing is freed through a context that is gone.
#include <memory>
#include <string>

struct SDL_Window;

namespace platform::render {

struct GlContextOptions {
    std::string title = "ragtap";
    int width = 540;
    int height = 960;
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
};

class GlContext {
public:
    // nullptr and `error` filled when there is no display or no GL 3.3.
    static std::unique_ptr<GlContext> Open(const GlContextOptions& options, std::string* error = nullptr);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    void DrawableSize(int& w, int& h) const;
    void Swap();

    // True while a context is open and current.
    static bool available();
    // Changes each time a context opens; a GL name is valid only for the generation it was made in.
    static unsigned generation();

private:
    GlContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform::render
