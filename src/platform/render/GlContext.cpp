/*
 * Opens an SDL window with a GL context and keeps two process-wide values: whether a context is
 * open, and a count of those opened. Open loads SDL, starts video once, then creates the window
 * and the context, and sets the flag and count only after the steps that can fail. GlHandle
 * compares against both to tell whether a GL name is still usable.
 */
#include "platform/render/GlContext.h"

#include <epoxy/gl.h>

#include "platform/core/SdlLibrary.h"
#include "platform/render/WindowFit.h"

namespace platform::render {

namespace {
bool gAvailable = false;
// The first context gets generation 1, so a default GlHandle, with generation 0, does not match
// it.
unsigned gGeneration = 0;

// Reads SDL's latest error, so call it before any cleanup that could replace the message.
void fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + platform::SdlLibrary::Get().GetError();
}
}  // namespace

std::unique_ptr<GlContext> GlContext::Open(const GlContextOptions& o, std::string* error) {
    if (gAvailable) {
        if (error) *error = "a GL context is already open";
        return nullptr;
    }
    // Video and the GL library stay loaded for the whole process: unloading the driver would
    // leave its allocations unattributable to leak checkers, and reopening costs time.
    std::string why;
    const SdlLibrary* loaded = SdlLibrary::Load(why);
    if (!loaded) {
        if (error) *error = "cannot load SDL: " + why;
        return nullptr;
    }
    const SdlLibrary& sdl = *loaded;
    static bool videoUp = false;
    if (!videoUp) {
        if (sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail(error, "cannot start SDL video");
            return nullptr;
        }
        if (sdl.GL_LoadLibrary(nullptr) != 0) {
            fail(error, "cannot load OpenGL");
            // Video is shut down again and videoUp stays false, so a later Open starts from the
            // beginning.
            sdl.QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
        videoUp = true;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    sdl.GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl.GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::unique_ptr<GlContext> c(new GlContext());
    int width = o.width, height = o.height;
    SDL_Rect usable{};
    // Hidden windows keep the requested size, and so do visible ones when the display bounds
    // cannot be read.
    if (!o.hidden && sdl.GetDisplayUsableBounds(0, &usable) == 0) FitWindow(o.width, o.height, usable.w, usable.h, width, height);
    c->window_ = sdl.CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!c->window_) {
        fail(error, "cannot open a window");
        return nullptr;
    }
    c->context_ = sdl.GL_CreateContext(c->window_);
    if (!c->context_) {
        fail(error, "cannot create an OpenGL 3.3 core context");
        sdl.DestroyWindow(c->window_);
        // The destructor runs on return and would destroy the window a second time if the pointer
        // stayed.
        c->window_ = nullptr;
        return nullptr;
    }
    sdl.GL_MakeCurrent(c->window_, c->context_);
    sdl.GL_SetSwapInterval(o.vsync ? 1 : 0);
    gAvailable = true;
    ++gGeneration;
    return c;
}

GlContext::~GlContext() {
    gAvailable = false;
    // The context goes before the window it was created for.
    if (context_) SdlLibrary::Get().GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SdlLibrary::Get().DestroyWindow(window_);
}

void GlContext::DrawableSize(int& w, int& h) const { SdlLibrary::Get().GL_GetDrawableSize(window_, &w, &h); }
void GlContext::Swap() { SdlLibrary::Get().GL_SwapWindow(window_); }
bool GlContext::available() { return gAvailable; }
unsigned GlContext::generation() { return gGeneration; }

}  // namespace platform::render
