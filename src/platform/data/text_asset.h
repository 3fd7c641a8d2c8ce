#pragma once
// A text or binary file loaded by resource path: "Corvane/names" is assets/Corvane/names.txt
// (or .bytes). The contents are kept as read; Text() and Bytes() are two views of them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/scene/asset.h"

namespace platform {

class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string contents) : contents_(std::move(contents)) {}

    const std::string& Text() const { return contents_; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(contents_.data()), contents_.size()};
    }

private:
    std::string contents_;
};

} // namespace platform
