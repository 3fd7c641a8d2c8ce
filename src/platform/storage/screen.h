#pragma once
// The screen size in pixels as the game reads it. The window layer sets it when the window is
// made and on every resize; headless runs keep the portrait phone default.
namespace platform {

class Screen {
public:
    static constexpr int kDefaultWidth = 414;
    static constexpr int kDefaultHeight = 896;

    static int Width();
    static int Height();
    // Both must be positive (std::invalid_argument otherwise).
    static void SetSize(int width, int height);
};

} // namespace platform
