// Small scenes drawn offscreen with software GL and checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdio>

#include "offscreen_fixture.h"
#include "platform/render/canvas.h"
#include "platform/render/device.h"
#include "platform/render/image_codec.h"

namespace platform::testing {
namespace {

constexpr Color kSky = Color::FromRgb(0x203040);
const Pixel kSkyPixel = ToPixel(kSky);

// A perspective camera five units in front of the origin, looking at it along +Z.
Camera FrontCamera() {
    Camera camera;
    camera.position = {0, 0, -5};
    camera.clearColor = kSky;
    return camera;
}

MeshDraw Draw(MeshHandle mesh, Color color, Matrix4x4 world = Matrix4x4::identity, int layer = 0) {
    MeshDraw d;
    d.mesh = mesh;
    d.material.color = color;
    d.world = world;
    d.layer = layer;
    return d;
}

// Lighting decides how bright a red face comes out, so the limit on red is loose. The sky, (32,
// 48, 64), fails all three conditions.
bool IsRed(Pixel p) { return p.r > 120 && p.g < 30 && p.b < 30; }

using RenderScene = OffscreenTest;

TEST_F(RenderScene, RedCubeInTheMiddleLeavesTheCornersClear) {
    DrawList list;
    list.meshes.push_back(Draw(Device().Primitive(PrimitiveShape::Cube), Color::red));
    Device().RenderCamera(FrontCamera(), list, Lighting{});
    const Image image = Read();

    // The cube's front face is 4.5 units from the eye and comes out about 18 pixels wide, so it
    // covers the centre and stays well clear of the corners.
    EXPECT_TRUE(IsRed(image.At(kWidth / 2, kHeight / 2)));
    // The element type of the list is deduced from the first entry, which is why that one spells
    // out std::pair and the others can be bare braces.
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
        EXPECT_TRUE(PixelNear(image, x, y, kSkyPixel, 1));
    }
}

// The plane is left out because it lies at the camera's own height and would be seen edge-on; the
// next test looks at it from above.
TEST_F(RenderScene, EveryPrimitiveCoversTheCentreFromTheFront) {
    // A wrongly wound mesh has its front faces culled and shows the inside, or nothing at all.
    for (PrimitiveShape shape : {PrimitiveShape::Cube, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                 PrimitiveShape::Cylinder, PrimitiveShape::Quad}) {
        DrawList list;
        list.meshes.push_back(Draw(Device().Primitive(shape), Color::red));
        Device().RenderCamera(FrontCamera(), list, Lighting{});
        EXPECT_TRUE(IsRed(Read().At(kWidth / 2, kHeight / 2))) << "shape " << static_cast<int>(shape);
    }
}

TEST_F(RenderScene, BackOfAQuadIsCulledAndThePlaneShowsFromAbove) {
    DrawList list;
    // An unturned quad has its normal along -Z, towards the camera. Half a turn about Y points it
    // away, so the clear colour must show through.
    list.meshes.push_back(
        Draw(Device().Primitive(PrimitiveShape::Quad), Color::red, Matrix4x4::Rotate(Quaternion::FromEuler(0, 180, 0))));
    Device().RenderCamera(FrontCamera(), list, Lighting{});
    EXPECT_TRUE(PixelNear(Read(), kWidth / 2, kHeight / 2, kSkyPixel, 1));

    Camera above = FrontCamera();
    above.position = {0, 5, 0};
    // Pitching by 90 degrees turns the view from +Z to straight down, so the camera at height 5
    // looks at the origin.
    above.rotation = Quaternion::FromEuler(90, 0, 0);
    // Assigning the list drops the quad, so the second picture depends on the plane alone.
    list.meshes = {Draw(Device().Primitive(PrimitiveShape::Plane), Color::red)};
    Device().RenderCamera(above, list, Lighting{});
    EXPECT_TRUE(IsRed(Read().At(kWidth / 2, kHeight / 2)));
}

TEST_F(RenderScene, NearerMeshHidesTheFartherOneWhateverTheOrder) {
    const MeshHandle cube = Device().Primitive(PrimitiveShape::Cube);
    DrawList list;
    list.meshes.push_back(Draw(cube, Color::green, Matrix4x4::Translate({0, 0, 2})));
    list.meshes.push_back(Draw(cube, Color::red, Matrix4x4::Translate({0, 0, -1})));
    Device().RenderCamera(FrontCamera(), list, Lighting{});
    EXPECT_TRUE(IsRed(Read().At(kWidth / 2, kHeight / 2)));
}

TEST_F(RenderScene, FacesTurnedToTheLightAreBrighter) {
    // Seen from above, the centre pixel is on the cube's top face.
    Camera above = FrontCamera();
    above.position = {0, 5, 0};
    above.rotation = Quaternion::FromEuler(90, 0, 0);
    DrawList list;
    list.meshes.push_back(Draw(Device().Primitive(PrimitiveShape::Cube), Color::white));
    // Draws the same white cube again under another light and returns the shade of its top. Each
    // call starts from the camera's clear, so the order of the calls does not matter, and on white
    // one channel is enough.
    auto topShade = [&](Vector3 lightTravels) {
        Lighting lighting;
        lighting.direction = lightTravels;
        Device().RenderCamera(above, list, lighting);
        return static_cast<int>(Read().At(kWidth / 2, kHeight / 2).r);
    };
    const int litFromAbove = topShade({0, -1, 0});
    const int litFromBelow = topShade({0, 1, 0});
    // The light comes in almost level: the cosine between its path and the top's normal is 0.2 /
    // sqrt(1.04), about 0.2, against 1 for light from straight above.
    const int grazing = topShade({1, -0.2f, 0});
    EXPECT_GT(litFromAbove, grazing + 20);
    // No margin here, unlike the line before: a slanting light adds so little that being brighter
    // at all is what counts.
    EXPECT_GT(grazing, litFromBelow);
}

TEST_F(RenderScene, EmissionLightsAFaceTheLightMisses) {
    Lighting dark;
    // With no direct light and black ambient from both sides, the white surface has nothing to
    // reflect. Whatever blue reaches the pixel must come from the emission.
    dark.intensity = 0;
    dark.ambientSky = dark.ambientGround = Color::black;
    MeshDraw cube = Draw(Device().Primitive(PrimitiveShape::Cube), Color::white);
    cube.material.emission = Color{0, 0, 1};
    DrawList list;
    list.meshes.push_back(cube);
    Device().RenderCamera(FrontCamera(), list, dark);
    EXPECT_TRUE(PixelNear(Read(), kWidth / 2, kHeight / 2, {0, 0, 255, 255}, 2));
}

TEST_F(RenderScene, CullingMaskAndDisabledCamerasLeaveThingsOut) {
    DrawList list;
    list.meshes.push_back(Draw(Device().Primitive(PrimitiveShape::Cube), Color::red, Matrix4x4::identity, 5));

    Camera masked = FrontCamera();
    // Every layer bit stays set except bit 5, the layer the cube was put on.
    masked.cullingMask = ~(1u << 5);
    Device().RenderCamera(masked, list, Lighting{});
    EXPECT_TRUE(PixelNear(Read(), kWidth / 2, kHeight / 2, kSkyPixel, 1));

    // The second camera would draw the cube; it is disabled, so only the clear of the first shows.
    Camera disabled = FrontCamera();
    disabled.enabled = false;
    // Keeping the colours makes a mistake visible: if this camera ran after all, the cube would
    // appear in red over the first camera's sky.
    disabled.clearMode = ClearMode::DepthOnly;
    const Camera* cameras[] = {&masked, &disabled};
    Device().RenderCameras(cameras, list, Lighting{});
    EXPECT_TRUE(PixelNear(Read(), kWidth / 2, kHeight / 2, kSkyPixel, 1));
}

TEST_F(RenderScene, CamerasDrawInDepthOrderAndKeepToTheirViewport) {
    DrawList list;
    list.meshes.push_back(Draw(Device().Primitive(PrimitiveShape::Cube), Color::red));
    // The overlay camera clears only depth and covers the right half; listed first, drawn last.
    Camera overlay = FrontCamera();
    overlay.depth = 1;
    overlay.clearMode = ClearMode::Color;
    overlay.clearColor = Color::blue;
    // The viewport is in fractions of the target: x from 0.75 with width 0.25 is columns 48 to 63
    // of 64, over the full height. The blue clear has to stay inside it.
    overlay.viewport = {0.75f, 0.0f, 0.25f, 1.0f};
    Camera base = FrontCamera();
    // Drawn in array order, the base camera would come last and its full clear would wipe out the
    // blue strip. Sorting by depth puts the overlay on top.
    const Camera* cameras[] = {&overlay, &base};
    Device().RenderCameras(cameras, list, Lighting{});
    const Image image = Read();
    EXPECT_TRUE(PixelNear(image, kWidth - 1, kHeight - 1, ToPixel(Color::blue), 1));
    EXPECT_TRUE(PixelNear(image, 0, kHeight - 1, kSkyPixel, 1));
    // Column 28 lies on the base camera's cube, which spans roughly columns 23 to 41, and is left
    // of the overlay's strip.
    EXPECT_TRUE(IsRed(image.At(kWidth / 2 - 4, kHeight / 2)));
}

TEST_F(RenderScene, LineDrawsAlongItsPointsAndNowhereElse) {
    // A horizontal white line across the middle, seen by an orthographic camera.
    Camera camera = FrontCamera();
    camera.projection = Projection::Orthographic;
    camera.orthographicSize = 3;
    DrawList list;
    LineDraw line;
    // The line runs well past both sides of the view, so the pixels near the left and right edges
    // must be covered too. The single width and colour below serve both points.
    line.positions = {{-10, 0, 0}, {10, 0, 0}};
    line.widths = {0.3f};
    line.colors = {Color::white};
    list.lines.push_back(line);
    Device().RenderCamera(camera, list, Lighting{});
    const Image image = Read();
    for (int x : {2, kWidth / 2, kWidth - 3}) EXPECT_TRUE(PixelNear(image, x, kHeight / 2, {255, 255, 255, 255}, 1));
    EXPECT_TRUE(PixelNear(image, kWidth / 2, kHeight / 4, kSkyPixel, 1));
    EXPECT_TRUE(PixelNear(image, kWidth / 2, kHeight * 3 / 4, kSkyPixel, 1));
}

TEST_F(RenderScene, SpriteShowsItsTextureTinted) {
    Image checker(2, 2, {255, 255, 255, 255});
    // One black texel among three white ones shows the orientation. The tint multiplies the
    // texture, so white turns green and black stays black.
    checker.At(0, 0) = {0, 0, 0, 255};
    const TextureHandle texture = Device().CreateTexture(checker);
    SpriteDraw sprite;
    sprite.texture = texture;
    sprite.color = Color::green;
    sprite.size = {4, 4};
    DrawList list;
    list.sprites.push_back(sprite);
    Device().RenderCamera(FrontCamera(), list, Lighting{});
    const Image image = Read();
    // The sprite is about 66 pixels across, so 16 pixels off centre is near a texel's centre.
    // The dark texel is bottom left (texture rows run bottom-up like the screen).
    EXPECT_TRUE(PixelNear(image, kWidth / 2 + 16, kHeight / 2 + 16, {0, 255, 0, 255}, 40));
    EXPECT_LT(image.At(kWidth / 2 - 16, kHeight / 2 - 16).g, 60);
    // The device is shared with other tests and outlives this one, so the texture is given back by
    // hand, after the draw that refers to it.
    Device().DestroyTexture(texture);
}

TEST_F(RenderScene, RenderTargetTextureCanBeDrawnElsewhere) {
    const RenderTargetHandle small = Device().CreateRenderTarget(8, 8);
    // From here on both drawing and Read() work on the small target, until the main one is set
    // again.
    Device().SetRenderTarget(small);
    Camera yellow = FrontCamera();
    yellow.clearColor = Color::yellow;
    Device().RenderCamera(yellow, DrawList{}, Lighting{});
    const Image picture = Read();
    // The width shows that the read followed the target. It also stops the test before a pixel is
    // looked up in an image of another size.
    ASSERT_EQ(picture.width, 8);
    EXPECT_TRUE(PixelNear(picture, 3, 3, {255, 255, 0, 255}, 0));

    // The small target must not be the current one while its texture is sampled below: GL leaves
    // reading from the texture being drawn to undefined.
    Device().SetRenderTarget(renderer_->Target());
    Device().RenderCamera(FrontCamera(), DrawList{}, Lighting{});
    Canvas canvas;
    // The 8 by 8 picture is stretched over 16 by 16 pixels at the bottom left, so pixel (8, 8) is
    // in its middle.
    canvas.DrawImage({0, 0, 16, 16}, Device().TargetTexture(small));
    Device().DrawCanvas(canvas);
    EXPECT_TRUE(PixelNear(Read(), 8, 8, {255, 255, 0, 255}, 1));
    Device().DestroyRenderTarget(small);
    // A destroyed target yields an empty texture handle, which tests as false.
    EXPECT_FALSE(Device().TargetTexture(small));
}

TEST_F(RenderScene, CameraWithItsOwnTargetLeavesTheCurrentOneAlone) {
    const RenderTargetHandle small = Device().CreateRenderTarget(8, 8);
    Device().RenderCamera(FrontCamera(), DrawList{}, Lighting{});
    Camera toTexture = FrontCamera();
    toTexture.clearColor = Color::green;
    // A camera's own target holds for its draw alone. Afterwards the current target must be the
    // main one again, still with the sky from the first draw.
    toTexture.target = small;
    Device().RenderCamera(toTexture, DrawList{}, Lighting{});
    EXPECT_EQ(Device().CurrentTarget(), renderer_->Target());
    EXPECT_TRUE(PixelNear(Read(), 4, 4, kSkyPixel, 0));
    // Read() looks at the current target, so the small one has to be set before its green can be
    // checked.
    Device().SetRenderTarget(small);
    EXPECT_TRUE(PixelNear(Read(), 4, 4, {0, 255, 0, 255}, 0));
    Device().DestroyRenderTarget(small);
}

TEST_F(RenderScene, WorldTextShowsWhereItStands) {
    DrawList list;
    WorldTextDraw text;
    text.text = "88";
    // Two world units at this distance are about 33 pixels, so the digits fit within the 40 by 40
    // window counted below. The box is about 50 pixels wide, which leaves the corner at (2, 2)
    // free.
    text.style.size = 2.0f;
    text.style.color = Color::white;
    text.style.horizontal = HorizontalAlign::Center;
    text.style.vertical = VerticalAlign::Middle;
    text.boxSize = {3, 2};
    list.texts.push_back(text);
    Device().RenderCamera(FrontCamera(), list, Lighting{});
    const Image image = Read();
    int ink = 0;
    for (int y = kHeight / 2 - 20; y < kHeight / 2 + 20; ++y) {
        for (int x = kWidth / 2 - 20; x < kWidth / 2 + 20; ++x) ink += image.At(x, y).r > 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 50);
    EXPECT_TRUE(PixelNear(image, 2, 2, kSkyPixel, 0));
}

TEST_F(RenderScene, ScreenshotIsAPngOfTheTarget) {
    DrawList list;
    list.meshes.push_back(Draw(Device().Primitive(PrimitiveShape::Cube), Color::red));
    Device().RenderCamera(FrontCamera(), list, Lighting{});
    const std::string path = ::testing::TempDir() + "corvane_render_shot.png";
    renderer_->SavePng(path);
    const Image shot = ReadImageFile(path);
    EXPECT_EQ(shot.width, kWidth);
    EXPECT_EQ(shot.height, kHeight);
    EXPECT_TRUE(IsRed(shot.At(kWidth / 2, kHeight / 2)));
    EXPECT_TRUE(PixelNear(shot, 0, kHeight - 1, kSkyPixel, 1));
    // The EXPECT checks above do not return early, so a failed comparison still gets here and the
    // file is removed.
    std::remove(path.c_str());
}

using RenderCanvas = OffscreenTest;

TEST_F(RenderCanvas, ShapesLandOnTheirPixelsWithTheOriginBottomLeft) {
    // A camera with nothing to draw still clears, which gives the canvas a known sky to draw over.
    Device().RenderCamera(FrontCamera(), DrawList{}, Lighting{});
    Canvas canvas;
    canvas.FillRect({0, 0, 10, 10}, Color::red);
    canvas.FillCircle({40, 70}, 8, Color::green);
    // Outer radius 10 and inner radius 6: the centre of pixel (48, 30) is about 8.5 from the
    // ring's centre, inside the band.
    canvas.FillRing({40, 30}, 10, 6, Color::blue);
    Device().DrawCanvas(canvas);
    const Image image = Read();
    EXPECT_TRUE(PixelNear(image, 5, 5, {255, 0, 0, 255}, 0));
    // With the origin at the top left, the red square would land here instead.
    EXPECT_TRUE(PixelNear(image, 5, kHeight - 5, kSkyPixel, 0));
    EXPECT_TRUE(PixelNear(image, 40, 70, {0, 255, 0, 255}, 0));
    EXPECT_TRUE(PixelNear(image, 48, 30, {0, 0, 255, 255}, 0));  // in the band
    EXPECT_TRUE(PixelNear(image, 40, 30, kSkyPixel, 0));         // in the hole
}

TEST_F(RenderCanvas, ClipRectangleCutsDrawing) {
    Device().RenderCamera(FrontCamera(), DrawList{}, Lighting{});
    Canvas canvas;
    canvas.PushClip({0, 0, 20, 20});
    // The rectangle covers the whole target, so the sky left at (30, 30) is due to the clip alone.
    canvas.FillRect({0, 0, kWidth, kHeight}, Color::red);
    canvas.PopClip();
    Device().DrawCanvas(canvas);
    const Image image = Read();
    EXPECT_TRUE(PixelNear(image, 10, 10, {255, 0, 0, 255}, 0));
    EXPECT_TRUE(PixelNear(image, 30, 30, kSkyPixel, 0));
}

TEST_F(RenderCanvas, TextPutsInkInsideItsBoxOnly) {
    Device().RenderCamera(FrontCamera(), DrawList{}, Lighting{});
    const Rect box{4, 40, 56, 30};
    Canvas canvas;
    TextStyle style;
    style.size = 20;
    canvas.DrawText("Hi 42", box, style);
    Device().DrawCanvas(canvas);
    const Image image = Read();
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Counting from half brightness up leaves out the faint edges of the glyphs. The
            // pixels that remain are sorted by their centres, so column 4 counts as 4.5 and is
            // inside a box starting at 4.
            if (image.At(x, y).r < 128) continue;  // the sky is dark; ink is white
            (box.Contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace platform::testing
