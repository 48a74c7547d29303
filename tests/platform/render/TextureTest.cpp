// Texture pixels without a display: block and scaled copies, reads from render textures, PNG
// files, and textures made during a scene being freed when it goes.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"

using namespace platform;

namespace {

class RenderTextures : public rendertest::RenderFixture {
protected:
    // Each pixel's red is x/10, green y/10.
    static std::shared_ptr<Texture2D> Ramp(int w, int h, TextureFormat f = TextureFormat::RGBA32) {
        auto t = std::make_shared<Texture2D>(w, h, f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, Color(x / 10.0f, y / 10.0f, 0, 0.5f));
        t->Apply();
        return t;
    }
    static std::string Temp(const std::string& name) {
        // The process id keeps test runs going on at the same time from using each other's files.
        return (std::filesystem::temp_directory_path() / ("ragtap-render-" + std::to_string(::getpid()) + "-" + name)).string();
    }
};

TEST_F(RenderTextures, CopyTextureMovesABlockAndRefusesOutOfBounds) {
    auto src = Ramp(8, 6);
    Texture2D dst(4, 4);
    ASSERT_TRUE(Graphics::CopyTexture(*src, 3, 2, 2, 2, dst, 1, 1));
    // Stored in 8 bits, 0.3 is off by up to about 0.002, hence the tolerance. The block goes from
    // (3, 2) to (1, 1), so pixel (2, 2) comes from (4, 3).
    EXPECT_NEAR(dst.GetPixel(1, 1).r, 0.3f, 0.003f);
    EXPECT_NEAR(dst.GetPixel(1, 1).g, 0.2f, 0.003f);
    EXPECT_NEAR(dst.GetPixel(2, 2).r, 0.4f, 0.003f);
    EXPECT_NEAR(dst.GetPixel(2, 2).g, 0.3f, 0.003f);
    EXPECT_EQ(dst.GetPixel(0, 0), Color::White());  // untouched

    LogCapture log;
    // Columns 7 and 8 are asked for, but the source ends at 7. The next call overruns the target
    // in the same way, with 3 + 2 past its size of 4. Each refusal returns false and logs once.
    EXPECT_FALSE(Graphics::CopyTexture(*src, 7, 0, 2, 2, dst, 0, 0));
    EXPECT_FALSE(Graphics::CopyTexture(*src, 0, 0, 2, 2, dst, 3, 3));
    EXPECT_FALSE(Graphics::CopyTexture(*src, dst));  // sizes differ
    EXPECT_EQ(log.Count("Graphics.CopyTexture"), 3);
}

TEST_F(RenderTextures, BlitScalesAndReadPixelsFillsAnRgbTexture) {
    // 4 x 4 with one colour per 2 x 2 quarter: a half-size copy keeps one pixel per quarter.
    Texture2D quarters(4, 4);
    const Color colours[4] = {Color::Red(), Color::Green(), Color::Blue(), Color(1, 1, 0, 0.5f)};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) quarters.SetPixel(x, y, colours[(y / 2) * 2 + x / 2]);
    RenderTexture rt(2, 2, 24);
    Graphics::Blit(quarters, rt);
    RenderTexture::set_active(&rt);
    Texture2D out(2, 2, TextureFormat::RGB24);
    out.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
    out.Apply();
    // rt is a local and the active texture is a static setting, so it is cleared before rt goes
    // out of scope.
    RenderTexture::set_active(nullptr);
    EXPECT_EQ(out.GetPixel(0, 0), Color::Red());
    EXPECT_EQ(out.GetPixel(1, 0), Color::Green());
    EXPECT_EQ(out.GetPixel(0, 1), Color::Blue());
    EXPECT_EQ(out.GetPixel(1, 1), Color(1, 1, 0, 1));  // RGB24 has no alpha
}

TEST_F(RenderTextures, ReadPixelsClipsToTheSource) {
    RenderTexture rt(4, 4, 16);
    rt.Fill(Color::Red());
    RenderTexture::set_active(&rt);
    Texture2D out(4, 4);
    // Filled with black first, so that pixels the read does not reach can be told from those it
    // writes.
    out.SetPixels(std::vector<Color>(16, Color::Black()));
    // The rectangle asks for columns and rows 2 to 5, but the source ends at 3. Just the target's
    // lower left 2 x 2 turns red, and the rest keeps its old colour.
    out.ReadPixels(Rect(2, 2, 4, 4), 0, 0);  // only 2 x 2 of it lies inside
    RenderTexture::set_active(nullptr);
    EXPECT_EQ(out.GetPixel(1, 1), Color::Red());
    EXPECT_EQ(out.GetPixel(2, 1), Color::Black());
    EXPECT_EQ(out.GetPixel(1, 2), Color::Black());
}

TEST_F(RenderTextures, BlitIntoATextureAveragesNeighbours) {
    Texture2D stripes(2, 1);
    stripes.SetPixel(0, 0, Color::Black());
    stripes.SetPixel(1, 0, Color::White());
    Texture2D one(1, 1);
    Graphics::Blit(stripes, one);
    // The mean of 0 and 1. In 8 bits there is no exact half, so a small tolerance is needed.
    EXPECT_NEAR(one.GetPixel(0, 0).r, 0.5f, 0.01f);
}

TEST_F(RenderTextures, PngRoundTripKeepsTheBottomRowFirst) {
    // PNG stores the top row first, while these textures start at the bottom, so rows are turned
    // round on the way. The two rows differ in green, 0 and 0.1, so a missed turn would show.
    auto t = Ramp(3, 2);
    std::string path = Temp("ramp.png");
    ASSERT_TRUE(t->EncodeToPNG(path));
    auto back = Texture2D::LoadPNG(path);
    // Deleted before any pixel is read: the texture must not need the file once it is loaded.
    std::remove(path.c_str());
    ASSERT_EQ(back->width(), 3);
    ASSERT_EQ(back->height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(back->GetPixel(x, y), t->GetPixel(x, y)) << x << "," << y;
}

TEST_F(RenderTextures, BadImageFilesNameTheFile) {
    std::string path = Temp("broken.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(path) << "not a png";
    try {
        Texture2D::LoadPNG(path);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
    std::remove(path.c_str());
    EXPECT_THROW(Texture2D::LoadPNG(Temp("missing.png")), AssetError);
}

// Pixels are decoded at first use: a file whose header is whole but whose data is cut loads, and
// its first read names it, after which it reads as a new texture does.
TEST_F(RenderTextures, BrokenPixelDataIsReportedByNameAtFirstUse) {
    std::string path = Temp("cut.png");
    ASSERT_TRUE(Ramp(8, 8)->EncodeToPNG(path));
    // A PNG's signature and header chunk take 33 bytes. That leaves the size readable and 12 bytes
    // of what follows, too few for the pixels.
    std::filesystem::resize_file(path, 45);
    auto cut = Texture2D::LoadPNG(path);
    std::remove(path.c_str());
    EXPECT_EQ(cut->width(), 8);
    EXPECT_EQ(cut->height(), 8);
    try {
        cut->GetPixel(0, 0);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        // A match at position 0 means that the message begins with the path.
        EXPECT_EQ(std::string(e.what()).rfind(path + ": cannot read image", 0), 0u) << e.what();
    }
    EXPECT_EQ(cut->GetPixel(7, 7), Color::White());
}

TEST_F(RenderTextures, SceneTexturesAreDestroyedWhenTheSceneGoes) {
    engine.SetSceneBuilder([](Engine&, const std::string&) {});
    engine.LoadSceneNow("Stage");
    // Made while "Stage" is the current scene, so loading the next one destroys it, while the flag
    // saves the other.
    auto made = Ramp(4, 4);
    auto kept = Ramp(4, 4);
    kept->keepAcrossScenes = true;
    RenderSettings::fog = true;
    engine.LoadSceneNow("Next");
    EXPECT_TRUE(made->destroyed());
    // The shared pointer still holds the object, but its size is now 0, so holding a texture does
    // not keep its pixels through a scene change.
    EXPECT_EQ(made->width(), 0);
    EXPECT_FALSE(kept->destroyed());
    EXPECT_FALSE(RenderSettings::fog);  // scene-wide settings start over
}

TEST_F(RenderTextures, SpriteUvRectCoversItsPartOfTheTexture) {
    auto tex = Ramp(8, 4);
    auto sprite = Sprite::Create(tex, Rect(2, 0, 4, 2));
    EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
    // In fractions of the 8 x 4 texture: x is 2 / 8, the width 4 / 8 and the height 2 / 4. The
    // pivot, not given here, is the middle of the sprite.
    EXPECT_EQ(sprite->uvRect(), Rect(0.25f, 0, 0.5f, 0.5f));
}

}  // namespace
