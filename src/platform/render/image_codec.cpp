/*
 * Turns Images into PNG bytes or files, and PNG or JPEG bytes or files back into Images. Writing a
 * file runs EncodePng first, so an image that cannot be encoded fails before the disk is touched.
 * Reading loads the whole file and hands it to DecodeImage with the path as its label. Both
 * directions reverse the rows, because stb works from the top row while Image keeps the bottom row
 * first.
 */
#include "platform/render/image_codec.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/render/render_error.h"

namespace platform {

namespace {

// Appends rather than assigns, so the output is complete however many chunks stb delivers; context
// is the vector given to stbi_write_png_to_func.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    if (image.Empty()) throw RenderError("cannot encode an empty image as PNG");
    // PNG stores the top row first; walking our rows with a negative stride avoids a copy.
    const auto* lastRow = reinterpret_cast<const std::uint8_t*>(&image.At(0, image.height - 1));
    const int stride = image.width * static_cast<int>(sizeof(Pixel));
    // This switch is global to stb, so it is set on each call; a flip left on would cancel the
    // negative stride.
    stbi_flip_vertically_on_write(0);
    if (!stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, lastRow, -stride)) {
        throw RenderError("PNG encoding failed");
    }
    return out;
}

void WritePng(const std::string& path, const Image& image) {
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) throw RenderError(path + ": cannot open for writing");
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so a full disk shows in the check below instead of being
        // lost in the destructor.
        file.flush();
        if (!file) {
            file.close();
            std::remove(temporary.c_str());
            throw RenderError(path + ": write failed");
        }
    }
    // The error_code overload does not throw on failure, which leaves room to delete the temporary
    // file and report a RenderError.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        throw RenderError(path + ": cannot replace the file: " + error.message());
    }
}

Image DecodeImage(std::span<const std::uint8_t> bytes, const std::string& sourceName) {
    if (bytes.empty()) throw RenderError(sourceName + ": no image data");
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load(0);
    // Asking for 4 channels makes stb expand grey or RGB data to RGBA, so its rows match Pixel
    // byte for byte.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                          &channels, 4);
    if (data == nullptr) {
        throw RenderError(sourceName + ": not a PNG or JPEG image we can read (" + stbi_failure_reason() + ")");
    }
    Image image(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // stb gives the top row first.
        const stbi_uc* source = data + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        std::memcpy(&image.At(0, y), source, rowBytes);
    }
    stbi_image_free(data);
    return image;
}

Image ReadImageFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw RenderError(path + ": cannot open the image file");
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return DecodeImage(bytes, path);
}

} // namespace platform
