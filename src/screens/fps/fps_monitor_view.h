#pragma once
// The debug overlay of the FPS monitor: the version, the rate and the watched values, in a
// box at the top left of a UI root.
#include <string>

#include "platform/scene/handle.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class FpsMonitorView : public UIElement {
public:
    // Authored.
    platform::Handle<platform::Label> lblVersion;
    platform::Handle<platform::Label> lblFps;
    platform::Handle<platform::Label> lblValues;

    std::string Fps() const { return TextOf(lblFps); }
    void SetFps(const std::string& aText) { SetTextOf(lblFps, aText); }
    std::string Version() const { return TextOf(lblVersion); }
    void SetVersion(const std::string& aText) { SetTextOf(lblVersion, aText); }
    std::string Values() const { return TextOf(lblValues); }
    void SetValues(const std::string& aText) { SetTextOf(lblValues, aText); }

    bool IsVisible() const { return Object().ActiveSelf(); }
    void SetVisible(bool aValue) { Object().SetActive(aValue); }

    platform::UiRoot* Root() const { return _root.Get(); }
    // Anchors the box to the root's top left and moves the view under it.
    void SetRoot(platform::UiRoot* aRoot);

private:
    static std::string TextOf(const platform::Handle<platform::Label>& aLabel);
    static void SetTextOf(const platform::Handle<platform::Label>& aLabel, const std::string& aText);

    platform::Handle<platform::UiRoot> _root;
};

} // namespace Corvane
