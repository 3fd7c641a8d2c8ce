#include "platform/storage/screen.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// Atomic so a render or audio thread may read it while the main thread resizes.
std::atomic<int> width{Screen::kDefaultWidth};
std::atomic<int> height{Screen::kDefaultHeight};

} // namespace

int Screen::Width() { return width.load(std::memory_order_relaxed); }
int Screen::Height() { return height.load(std::memory_order_relaxed); }

void Screen::SetSize(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0)
        throw std::invalid_argument("screen size must be positive, got " + std::to_string(newWidth) + " x " +
                                    std::to_string(newHeight));
    width.store(newWidth, std::memory_order_relaxed);
    height.store(newHeight, std::memory_order_relaxed);
}

} // namespace platform
