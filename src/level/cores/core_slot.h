#pragma once
// One place of the level's ammunition display: a full or an empty picture.
#include "platform/render/components/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

class CoreSlot : public platform::Component {
public:
    platform::Handle<platform::SpriteRenderer> Full;
    platform::Handle<platform::SpriteRenderer> Empty;

    void ShowEmpty();
};

} // namespace Corvane
