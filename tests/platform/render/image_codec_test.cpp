/*
 * Sends small images through the PNG encoder and decoder, in memory and through a file, and
 * decodes a JPEG made on the spot. Failures must arrive as a RenderError whose text tells the
 * caller which input or path was at fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <stb_image_write.h>

#include "platform/render/image_codec.h"
#include "platform/render/render_error.h"

namespace platform {
namespace {

// The marked pixels sit unevenly, so a picture flipped or mirrored on the way no longer matches.
// Row 0 is the bottom one.
Image Sample() {
    Image image(3, 2);
    image.At(0, 0) = {255, 0, 0, 255};   // bottom left
    image.At(2, 1) = {0, 0, 255, 128};   // top right, half transparent
    image.At(1, 1) = {10, 200, 30, 255};
    return image;
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixelAndTheRowOrder) {
    const Image original = Sample();
    const Image decoded = DecodeImage(EncodePng(original), "sample");
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(ImageCodec, FileRoundTripReplacesTheOldFile) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "corvane_image_codec_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    // A smaller picture goes in first, so reading back the sample proves that the second write
    // replaced the file.
    WritePng(path, Image(1, 1, {1, 2, 3, 4}));
    WritePng(path, Sample());
    EXPECT_EQ(ReadImageFile(path).pixels, Sample().pixels);
    // A finished write must leave no file with this suffix beside the picture.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove_all(dir);
}

TEST(ImageCodec, FlipRowsSwapsTopAndBottom) {
    Image image = Sample();
    image.FlipRows();
    // With two rows, row 0 and row 1 trade places and columns stay: red goes from (0, 0) to (0,
    // 1).
    EXPECT_EQ(image.At(0, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(2, 0), (Pixel{0, 0, 255, 128}));
}

TEST(ImageCodec, ErrorsNameTheSource) {
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
    struct Case {
        const char* name;
        std::function<void()> run;
        std::string mustMention;
    };
    // Each case names the text its message must contain. Encoding has no path to report, so there
    // the word "empty" is enough.
    const Case cases[] = {
        {"garbage bytes", [&] { DecodeImage(garbage, "assets/UI/broken.png"); }, "assets/UI/broken.png"},
        {"no bytes", [] { DecodeImage({}, "empty.png"); }, "empty.png"},
        {"missing file", [] { ReadImageFile("/nonexistent/corvane/x.png"); }, "/nonexistent/corvane/x.png"},
        {"unwritable place", [] { WritePng("/nonexistent/corvane/out.png", Image(1, 1)); }, "/nonexistent/corvane/out.png"},
        {"empty image", [] { EncodePng(Image()); }, "empty"},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            // Does not return as FAIL would, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RenderError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mustMention), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(ImageCodec, JpegDecodes) {
    // Made here with stb's JPEG writer: flat colours survive JPEG nearly unchanged.
    std::vector<std::uint8_t> pixels(16 * 16 * 3);
    for (std::size_t i = 0; i < pixels.size(); i += 3) pixels[i] = 200, pixels[i + 1] = 100, pixels[i + 2] = 50;
    std::vector<std::uint8_t> jpeg;
    // The writer may deliver its output in several pieces, so each is appended. The lambda
    // captures nothing, which lets it convert to a plain function pointer; the vector travels
    // through context.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    ASSERT_TRUE(stbi_write_jpg_to_func(append, &jpeg, 16, 16, 3, pixels.data(), 95));
    const Image image = DecodeImage(jpeg, "flat.jpg");
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 16);
    const Pixel p = image.At(7, 7);
    // JPEG is lossy, so each channel may be off by a few steps.
    EXPECT_NEAR(p.r, 200, 6);
    EXPECT_NEAR(p.g, 100, 6);
    EXPECT_NEAR(p.b, 50, 6);
    // The source has three channels and no alpha, so decoding has to fill in opaque.
    EXPECT_EQ(p.a, 255);
}

} // namespace
} // namespace platform
