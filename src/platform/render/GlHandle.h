#pragma once
// A GL object name tied to the context generation it was made in.
#include "platform/render/GlContext.h"

namespace platform::render {

struct GlHandle {
    unsigned id = 0;
    unsigned generation = 0;
    bool live() const { return id != 0 && generation == GlContext::generation() && GlContext::available(); }
    void set(unsigned name) { id = name; generation = GlContext::generation(); }
    void forget() { id = 0; generation = 0; }
};

}  // namespace platform::render
