#pragma once
// The order the UI draws and hits in: roots by their camera's depth, then within a root the
// widgets by depth, ties in hierarchy order. Later entries are on top.
#include <optional>
#include <vector>

#include "platform/math/rect.h"

namespace platform {

class UiRoot;
class Widget;
class World;

struct UiEntry {
    Widget* widget = nullptr;
    std::optional<Rect> clip;  // root space: the clipping panels above it, intersected
};

// Active widgets under the root, bottom first.
std::vector<UiEntry> CollectWidgets(const UiRoot& root);
// Active roots of the running scenes, bottom first.
std::vector<UiRoot*> OrderedRoots(const World& world);

Rect Intersect(const Rect& a, const Rect& b);

} // namespace platform
