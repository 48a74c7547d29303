/*
 * Keeps a process-wide list of the textures that exist and holds the size, clipping and GL helpers
 * their subclasses share. The constructor enters each object and the destructor removes it, and
 * DestroySceneTextures walks the list. Destroy ends only a texture's contents: the object stays
 * listed, and liveCount still counts it, until its destructor runs.
 */
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Never freed: textures held by other statics may die after it at exit.
std::vector<Texture*>& liveTextures() {
    static auto* all = new std::vector<Texture*>();
    return *all;
}
}  // namespace

Texture::Texture() { liveTextures().push_back(this); }

Texture::~Texture() {
    auto& all = liveTextures();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<uint8_t> Texture::copyBlock(const std::vector<uint8_t>& rgba, int width, int height, int x, int y,
                                        int w, int h) {
    std::vector<uint8_t> out;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    // The result holds just the overlap, without padding: x = -1 and w = 3 on a 4-wide image give
    // columns 0 and 1, so a row can be shorter than w.
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    if (x1 <= x0 || y1 <= y0) return out;
    out.reserve(static_cast<size_t>(x1 - x0) * (y1 - y0) * 4);
    for (int row = y0; row < y1; ++row) {
        auto begin = rgba.begin() + (static_cast<size_t>(row) * width + x0) * 4;
        out.insert(out.end(), begin, begin + (x1 - x0) * 4);
    }
    return out;
}

void Texture::Destroy() {
    destroyed_ = true;
    width_ = 0;
    height_ = 0;
}

int Texture::DestroySceneTextures() {
    int n = 0;
    // Copy: Destroy must not change the list, but be safe against it.
    std::vector<Texture*> all = liveTextures();
    for (Texture* t : all)
        if (t->sceneOwned_ && !t->keepAcrossScenes && !t->destroyed_) {
            t->Destroy();
            ++n;
        }
    return n;
}

int Texture::liveCount() { return static_cast<int>(liveTextures().size()); }

void Texture::applySampling(unsigned tex) const {
    glBindTexture(GL_TEXTURE_2D, tex);
    GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // GL's default minifying filter needs mipmaps; with none uploaded the texture would be
    // incomplete, so this has to be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::deleteTexture(render::GlHandle& h) {
    if (h.live()) {
        GLuint id = h.id;
        glDeleteTextures(1, &id);
    }
    h.forget();
}

}  // namespace platform
