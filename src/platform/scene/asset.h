#pragma once
// The base of authored data that is not part of a scene: presets and the like, loaded by path
// and shared. Its type is registered with TypeRegistry::AddAssetType.
#include <string>

#include "platform/log/console.h"

namespace platform {

class Asset : public LogContext {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    ~Asset() override = default;

    // Usually the file name without its folder and extension; presets are matched by it.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // "Name (TypeName)".
    std::string LogName() const override;

private:
    std::string name_;
};

} // namespace platform
