/*
 * Holds a texture's pixels in CPU memory and copies them to a GL texture when it is bound. Reads
 * and writes go through pixels(), which first decodes a file opened by LoadPNG, so the first such
 * use can throw AssetError. Pixel writes change only the CPU copy: Apply or LoadRawData sets
 * dirty_, and the next BindableTexture with a GL context uploads. The CPU copy stays after the
 * upload, so it can be read or uploaded again. Destroy drops both copies and leaves a 0 x 0
 * texture.
 */
#include "platform/render/Texture2D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/prefs/SafeFile.h"
#include "platform/render/RenderTexture.h"
#include "stb_image.h"
#include "stb_image_write.h"

namespace platform {

namespace {
// Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to
// 255.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
float toFloat(uint8_t b) { return static_cast<float>(b) / 255.0f; }
std::string imageError(const std::string& file) {
    const char* why = stbi_failure_reason();
    return file + ": cannot read image (" + (why ? why : "unknown reason") + ")";
}
int wrapOrClamp(int v, int n, TextureWrapMode mode) {
    if (n <= 0) return 0;
    // The remainder of a negative value is negative in C++, hence the added n: v = -1 with n = 4
    // gives (-1 + 4) % 4 = 3, the last column. Clamp mode gives 0.
    if (mode == TextureWrapMode::Repeat) return ((v % n) + n) % n;
    return std::clamp(v, 0, n - 1);
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain: never built*/)
    : format_(format) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // New textures read as opaque white until written, alpha included for RGB24.
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 255);
}

Texture2D::~Texture2D() { deleteTexture(gl_); }

int Texture2D::index(int x, int y) const {
    x = wrapOrClamp(x, width_, wrapMode);
    y = wrapOrClamp(y, height_, wrapMode);
    return (y * width_ + x) * 4;
}

// Keeps the rule that a format without alpha stores 255 there. Both arguments count pixels, not
// bytes.
void Texture2D::forceOpaque(size_t from, size_t count) {
    if (hasAlpha()) return;
    for (size_t i = 0; i < count; ++i) pixels()[(from + i) * 4 + 3] = 255;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return Color::Clear();
    const uint8_t* p = &pixels()[index(x, y)];
    return {toFloat(p[0]), toFloat(p[1]), toFloat(p[2]), toFloat(p[3])};
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0) return Color::Clear();
    // Pixel centres lie at half steps, hence the - 0.5. With width 4, u = 0.5 gives fx = 1.5:
    // columns 1 and 2 in equal parts. At u = 0, fx = -0.5 and x0 = -1, which GetPixel turns into
    // column 3 in Repeat mode or column 0 in Clamp mode.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Unlike GetPixel, a write outside the texture is dropped, not wrapped or clamped, so a
    // SetPixels block may hang over the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = hasAlpha() ? toByte(c.a) : 255;
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(std::max(0, w)) * std::max(0, h));
    // Goes through GetPixel, so parts of the block outside the texture wrap or clamp and the
    // result still has w x h colours.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.push_back(GetPixel(x + i, y + j));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors) {
    if (colors.size() < static_cast<size_t>(std::max(0, w)) * std::max(0, h)) {
        Log::Error("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a " + std::to_string(w) +
                   "x" + std::to_string(h) + " block");
        return;
    }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) SetPixel(x + i, y + j, colors[static_cast<size_t>(j) * w + i]);
}

void Texture2D::WriteBlock(int x, int y, int w, int h, const std::vector<uint8_t>& rgba) {
    if (rgba.size() < static_cast<size_t>(w) * h * 4) return;
    for (int j = 0; j < h; ++j) {
        int ty = y + j;
        if (ty < 0 || ty >= height_) continue;
        for (int i = 0; i < w; ++i) {
            int tx = x + i;
            if (tx < 0 || tx >= width_) continue;
            // The target steps by the texture's width and the source by the block's, so skipped
            // pixels still take up their place in rgba.
            size_t d = (static_cast<size_t>(ty) * width_ + tx) * 4, s = (static_cast<size_t>(j) * w + i) * 4;
            std::copy(rgba.begin() + s, rgba.begin() + s + 4, pixels().begin() + d);
            if (!hasAlpha()) pixels()[d + 3] = 255;
        }
    }
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    Texture* from = RenderTexture::active();
    if (!from) from = RenderTexture::screen();
    if (!from) {
        Log::Warning("Texture2D.ReadPixels: nothing to read from (no active render texture, no screen)");
        return;
    }
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int sw = static_cast<int>(source.width), sh = static_cast<int>(source.height);
    // Clip against the source, shifting the destination alike.
    int cx0 = std::max(sx, 0), cy0 = std::max(sy, 0);
    int cx1 = std::min(sx + sw, from->width()), cy1 = std::min(sy + sh, from->height());
    if (cx1 <= cx0 || cy1 <= cy0) return;
    std::vector<uint8_t> block = from->ReadBlock(cx0, cy0, cx1 - cx0, cy1 - cy0);
    // Source x = -3 with destX = 5 reads from column 0 and writes from column 8. If ReadBlock
    // returns fewer bytes than the clipped size needs, WriteBlock writes nothing.
    WriteBlock(destX + (cx0 - sx), destY + (cy0 - sy), cx1 - cx0, cy1 - cy0, block);
}

void Texture2D::Apply() { dirty_ = true; }

void Texture2D::LoadRawData(const std::vector<uint8_t>& rgba) {
    if (rgba.size() != static_cast<size_t>(width_) * height_ * 4) {
        Log::Error("Texture2D.LoadRawData: " + std::to_string(rgba.size()) + " bytes for a " + std::to_string(width_) +
                   "x" + std::to_string(height_) + " RGBA texture");
        return;
    }
    // File bytes still waiting must go first, or the next pixels() call, already the one in
    // forceOpaque, would decode them over the new data.
    encoded_.clear();
    pixels_ = rgba;
    forceOpaque(0, pixels_.size() / 4);
    dirty_ = true;
}

// The file is read here, but only its header decoded: many textures are never sampled or read
// (none of them headless), so the pixels are decoded on first use. A file that is missing or no
// image fails here; one whose pixel data is broken fails at first use, naming the file alike.
std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::string& fullPath) {
    std::vector<unsigned char> bytes;
    std::string error;
    if (!ReadFileBytes(fullPath, bytes, error)) throw AssetError(fullPath + ": cannot read image (" + error + ")");
    int w = 0, h = 0, channels = 0;
    if (bytes.empty()) throw AssetError(fullPath + ": cannot read image (the file is empty)");
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
        throw AssetError(imageError(fullPath));
    // Built as 0 x 0 so that no pixel buffer is allocated yet. The header's size is set
    // afterwards, so width() and height() are right before anything is decoded.
    auto tex = std::make_shared<Texture2D>(0, 0, channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    tex->width_ = w;
    tex->height_ = h;
    tex->encoded_ = std::move(bytes);
    tex->source_ = fullPath;
    tex->MarkAsAsset();
    return tex;
}

std::vector<uint8_t>& Texture2D::pixels() const {
    if (!encoded_.empty()) decode();
    return pixels_;
}

void Texture2D::decode() const {
    // The file's bytes are given up before decoding, so broken data throws once; later reads find
    // the white pixels set below instead of decoding again.
    const std::vector<unsigned char> bytes = std::move(encoded_);
    encoded_.clear();
    // Opaque white, as a new texture reads, should the data fail now.
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 255);
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; a file without alpha gets 255 there.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) throw AssetError(imageError(source_));
    if (w != width_ || h != height_) {
        stbi_image_free(data);
        throw AssetError(source_ + ": cannot read image (its size differs from its header)");
    }
    // Files store the top row first; textures keep the bottom row first.
    for (int y = 0; y < h; ++y)
        std::copy(data + static_cast<size_t>(h - 1 - y) * w * 4, data + static_cast<size_t>(h - y) * w * 4,
                  pixels_.begin() + static_cast<size_t>(y) * w * 4);
    stbi_image_free(data);
}

bool WritePngBottomUp(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba, std::string* error) {
    std::string why;
    if (!error) error = &why;
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) {
        *error = path + ": no picture to write";
        return false;
    }
    // Encoded in memory first: the writer would report a full disk as success.
    std::string png;
    auto append = [](void* into, void* data, int size) { static_cast<std::string*>(into)->append(static_cast<const char*>(data), static_cast<size_t>(size)); };
    // The flip is a global setting of the writer, so it is switched back before the result is
    // tested; an early return in between would flip later images too.
    stbi_flip_vertically_on_write(1);  // PNG rows go top first
    const bool encoded = stbi_write_png_to_func(append, &png, w, h, 4, rgba.data(), w * 4) != 0;
    stbi_flip_vertically_on_write(0);
    if (!encoded) {
        *error = path + ": cannot encode the PNG";
        return false;
    }
    if (!safefile::WriteAtomically(path, png, *error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

bool Texture2D::EncodeToPNG(const std::string& fullPath) const {
    std::string error;
    // A destroyed texture is 0 x 0 and fails here as no picture. Broken file data makes pixels()
    // throw before anything is written.
    if (!WritePngBottomUp(fullPath, width_, height_, pixels(), &error)) {
        Log::Error("cannot write PNG " + error);
        return false;
    }
    return true;
}

unsigned Texture2D::BindableTexture() {
    // Returns before pixels() is reached, so without a GL context the file is not decoded here.
    if (!render::GlContext::available() || width_ == 0 || height_ == 0) return 0;
    if (!gl_.live()) {
        GLuint id = 0;
        glGenTextures(1, &id);
        gl_.set(id);
        // A new GL name has no storage, so the pixels must be uploaded even when nothing changed
        // since the last upload.
        dirty_ = true;
    }
    glBindTexture(GL_TEXTURE_2D, gl_.id);
    if (dirty_) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels().data());
        // Cleared only after the upload: if pixels() throws, the next call tries again and uploads
        // the white fallback.
        dirty_ = false;
    }
    applySampling(gl_.id);
    return gl_.id;
}

std::vector<uint8_t> Texture2D::ReadBlock(int x, int y, int w, int h) const {
    return copyBlock(pixels(), width_, height_, x, y, w, h);
}

void Texture2D::Destroy() {
    deleteTexture(gl_);
    // Without this, a later pixels() call would decode the file of a destroyed texture.
    encoded_.clear();
    pixels_.clear();
    pixels_.shrink_to_fit();
    Texture::Destroy();
}

}  // namespace platform
