/*
 * Accepts a sprite name from data only if the built-in sheet or a registered one has it, so sheets
 * must be registered before the data that names their sprites is read.
 */
#include "platform/ui/sprite_name.h"

#include "platform/scene/data_error.h"
#include "platform/ui/sprite_sheet.h"

namespace platform {

bool IsKnownSpriteName(std::string_view name) { return SpriteSheet::AnyHas(name); }

void ValueTraits<SpriteName>::Read(const Json& json, SpriteName& name, const ValueContext& context,
                                   const std::string& path) {
    std::string text;
    ValueTraits<std::string>::Read(json, text, context, path);
    if (!IsKnownSpriteName(text)) throw DataError(path, "unknown sprite \"" + text + "\" (no sprite sheet has it)");
    name.value = std::move(text);
}

} // namespace platform
