// Camera maths without a display: projections, rays and the main camera.
#include "RenderFixture.h"

using namespace platform;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class RenderCamera : public rendertest::RenderFixture {};

TEST_F(RenderCamera, WorldToScreenAndBackRoundTrips) {
    Camera* cam = MakeCamera({1, 2, -10}, Quaternion::Euler(10, 30, 0));
    cam->fieldOfView = 50;
    const Vector3 points[] = {{0, 0, 0}, {3, -1, 4}, {-5, 6, 20}, {1.5f, 2, 0.5f}};
    for (Vector3 p : points) {
        Vector3 s = cam->WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0) << p.ToString();
        // The z of a screen point carries its depth, and without it a pixel would stand for a
        // whole line of world points.
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-3f);
    }
}

TEST_F(RenderCamera, ScreenIsLeftHandedAndDepthIsAlongForward) {
    Camera* cam = MakeCamera({0, 0, -10});
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    // The test screen is 540 x 960, so a point straight ahead lands at (270, 480). Its depth is
    // the distance along forward, from -10 to 0.
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // +x is right and +y is up on screen; z forward is away from the camera.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 270);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 480);
    // A point at the top edge of a 60 degree vertical view.
    float edge = 10 * std::tan(30 * Mathf::Deg2Rad);
    // Half of 60 degrees at distance 10 gives 10 * tan(30) = 5.77 units, which must reach the top
    // row, 960. This relies on the camera's field of view being left at 60.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, edge, 0}).y, 960, 1e-2f);
    // The point lies 10 units behind the camera, and the negative depth is how a caller can tell.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0);  // behind
}

TEST_F(RenderCamera, ScreenPointToRayStartsOnTheNearPlaneAndHitsThePoint) {
    Camera* cam = MakeCamera({2, 1, -5}, Quaternion::Euler(0, -20, 0));
    Vector3 target(0.5f, 1.5f, 3);
    Vector3 s = cam->WorldToScreenPoint(target);
    Ray ray = cam->ScreenPointToRay(s);
    EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);
    // Measured from the ray's origin, which sits on the near plane and not at the camera's
    // position.
    Vector3 toTarget = target - ray.origin;
    EXPECT_NEAR(Vector3::Angle(ray.direction, toTarget), 0, 0.05f);
    EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);

    Ray middle = cam->ScreenPointToRay({270, 480, 0});
    EXPECT_NEAR(Vector3::Angle(middle.direction, cam->transform().forward()), 0, 0.01f);
}

TEST_F(RenderCamera, UsesTheTargetTextureSizeWhenSet) {
    Camera* cam = MakeCamera({0, 0, -10});
    // Pixel coordinates now follow the 100 x 50 texture, so the centre moves to (50, 25).
    cam->targetTexture = std::make_shared<RenderTexture>(100, 50, 16);
    EXPECT_EQ(cam->pixelWidth(), 100);
    Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 50, 1e-3f);
    EXPECT_NEAR(s.y, 25, 1e-3f);
}

TEST_F(RenderCamera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Make("Other")->AddComponent<Camera>();  // untagged
    EXPECT_EQ(Camera::main(), nullptr);
    // Created before the enabled one, so it would be returned if main() ignored the enabled flag.
    Camera* off = MakeCamera({});
    off->set_enabled(false);
    Camera* on = MakeCamera({});
    EXPECT_EQ(Camera::main(), on);
    // The component itself stays enabled; an inactive object is enough to rule its camera out.
    on->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderCamera, HeadlessRenderFillsTheTargetWithTheBackground) {
    Camera* cam = MakeCamera({});
    cam->clearFlags = static_cast<int>(CameraClearFlags::SolidColor);
    cam->backgroundColor = Color(1, 0, 0, 1);
    auto rt = std::make_shared<RenderTexture>(4, 4, 16);
    cam->targetTexture = rt;
    cam->Render();
    // A block of one pixel, four bytes with red first: 1.0 comes back as 255.
    std::vector<uint8_t> px = rt->ReadBlock(1, 1, 1, 1);
    ASSERT_EQ(px.size(), 4u);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
}

}  // namespace
