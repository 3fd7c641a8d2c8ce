/*
 * Folds the parts of the live UI that affect layout and hit testing into one 64-bit number, so two
 * moments can be compared without storing the UI. UiState feeds roots, then widgets, then hit
 * areas into a Fingerprint, and the order of the words affects the result.
 */
#include "platform/ui/ui_state.h"

#include <bit>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/hit_area.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace platform {
namespace {

// FNV-1a over 64-bit words.
class Fingerprint {
public:
    void Add(std::uint64_t value) { hash_ = (hash_ ^ value) * 1099511628211ull; }
    // Hashes the bit pattern, so 0.0 and -0.0 count as different.
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void Add(const Component& component) {
        Add(component.Id().Key());
        Add(component.GetTransform().WorldStamp());
        Add(std::uint64_t{component.Enabled()});
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

} // namespace

std::uint64_t UiState(const World& world) {
    Fingerprint print;
    // The counter moves on every size, depth or pivot setter call, so even setting the same value
    // again changes the result.
    print.Add(Widget::GeometryChanges());
    for (const UiRoot* root : world.FindAll<UiRoot>()) {
        print.Add(*root);
        print.Add(static_cast<std::uint64_t>(root->ActiveHeight()));
        if (const UiCamera* camera = root->Object().Get<UiCamera>())
            print.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(camera->depth)));
    }
    for (const Widget* widget : world.FindAll<Widget>()) {
        print.Add(*widget);
        // Width fills the high 32 bits and height the low ones, so 100 by 50 and 50 by 100 give
        // different words.
        print.Add((std::uint64_t{static_cast<std::uint32_t>(widget->Width())} << 32) |
                  static_cast<std::uint32_t>(widget->Height()));
        print.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(widget->Depth())));
        print.Add(widget->Pivot().x);
        print.Add(widget->Pivot().y);
        if (scene_detail::Matches<Panel>(*widget)) print.Add(std::uint64_t{static_cast<const Panel*>(widget)->clipping});
    }
    for (const UiHitArea* area : world.FindAll<UiHitArea>()) {
        print.Add(*area);
        print.Add(std::uint64_t{area->disabled});
    }
    return print.Value();
}

} // namespace platform
