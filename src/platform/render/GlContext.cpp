#include "platform/render/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/render/WindowFit.h"

namespace platform::render {

namespace {
bool gAvailable = false;
unsigned gGeneration = 0;

void fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}
}  // namespace

std::unique_ptr<GlContext> GlContext::Open(const GlContextOptions& o, std::string* error) {
    if (gAvailable) {
        if (error) *error = "a GL context is already open";
        return nullptr;
    }
    // Video and the GL library stay loaded for the whole process: unloading the driver would
    // leave its allocations unattributable to leak checkers, and reopening costs time.
    static bool videoUp = false;
    if (!videoUp) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail(error, "cannot start SDL video");
            return nullptr;
        }
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            fail(error, "cannot load OpenGL");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
        videoUp = true;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::unique_ptr<GlContext> c(new GlContext());
    int width = o.width, height = o.height;
    SDL_Rect usable{};
    if (!o.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0) FitWindow(o.width, o.height, usable.w, usable.h, width, height);
    c->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!c->window_) {
        fail(error, "cannot open a window");
        return nullptr;
    }
    c->context_ = SDL_GL_CreateContext(c->window_);
    if (!c->context_) {
        fail(error, "cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(c->window_);
        c->window_ = nullptr;
        return nullptr;
    }
    SDL_GL_MakeCurrent(c->window_, c->context_);
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    gAvailable = true;
    ++gGeneration;
    return c;
}

GlContext::~GlContext() {
    gAvailable = false;
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

void GlContext::DrawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
void GlContext::Swap() { SDL_GL_SwapWindow(window_); }
bool GlContext::available() { return gAvailable; }
unsigned GlContext::generation() { return gGeneration; }

}  // namespace platform::render
