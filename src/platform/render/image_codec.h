#pragma once
// PNG encoding and PNG/JPEG decoding. Decoded images come back bottom-up like every Image.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace platform {

std::vector<std::uint8_t> EncodePng(const Image& image);

// Writes the PNG to a temporary file beside path and renames it into place, so an existing
// screenshot is never left half-written. Throws RenderError naming the path.
void WritePng(const std::string& path, const Image& image);

// PNG or JPEG bytes; sourceName only labels the error (RenderError) when they do not decode.
Image DecodeImage(std::span<const std::uint8_t> bytes, const std::string& sourceName);

// Reads and decodes a PNG or JPEG file; throws RenderError naming the file.
Image ReadImageFile(const std::string& path);

} // namespace platform
