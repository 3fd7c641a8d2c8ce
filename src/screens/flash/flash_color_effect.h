#pragma once
// The full-screen flash: a screen-sized image whose animator plays the state "Flash" (a quick
// fade from bright to clear). The colour it is asked for is passed on but the flash keeps its
// own.
#include "level/active/active_object.h"
#include "platform/math/color.h"
#include "platform/scene/handle.h"

namespace platform {
class Animator;
class Widget;
} // namespace platform

namespace Corvane {

class FlashColorEffect : public ActiveObject {
public:
    void PlayWithCollor(platform::Color aColor);

protected:
    void OnFirstFrame() override;

private:
    void Take();

    platform::Handle<platform::Widget> _image;
    platform::Handle<platform::Animator> _animator;
};

// Registers the flash (and the "alpha" a clip may key on a widget).
void RegisterFlashTypes();

} // namespace Corvane
