/*
 * Draws a cube and some text, releases the driver's startup code, and draws the same again to
 * compare pixels. Between the two drawings, the process's own memory map shows whether less driver
 * code is resident.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "offscreen_fixture.h"
#include "platform/render/canvas.h"
#include "platform/render/driver_pages.h"

namespace platform::testing {
namespace {

// Resident kB of the code of Mesa's drivers and their LLVM in this process.
long DriverCodeResidentKb() {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool driverCode = false;
    long total = 0;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        // A mapping's header begins with an address range, its attribute lines with a name and a
        // colon. The flag set at a header holds for the attributes up to the next one.
        if (range.find('-') != std::string::npos && range.back() != ':') {
            // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is
            // kept.
            const std::string file = path.substr(path.rfind('/') + 1);
            driverCode = permissions == "r-xp" && (file.rfind("libLLVM", 0) == 0 || file.find("_dri.so") != std::string::npos);
        } else if (driverCode && range == "Rss:") {
            // On an Rss line the second field, here named permissions, is the size in kB.
            total += std::stol(permissions);
        }
    }
    return total;
}

using DriverPages = OffscreenTest;

TEST_F(DriverPages, ReleasingTheStartupCodeUnmapsItAndDrawingGoesOnAlike) {
    auto drawn = [&] {
        DrawList list;
        MeshDraw cube;
        cube.mesh = Device().Primitive(PrimitiveShape::Cube);
        cube.material.color = Color::red;
        list.meshes.push_back(cube);
        Camera camera;
        camera.position = {0, 0, -5};
        Device().RenderCamera(camera, list, Lighting{});
        Canvas canvas;
        TextStyle style;
        style.size = 20;
        canvas.DrawText("Ok", Rect{4, 4, 56, 30}, style);
        Device().DrawCanvas(canvas);
        return Read();
    };
    const Image before = drawn();
    const long resident = DriverCodeResidentKb();
    if (resident == 0) GTEST_SKIP() << "the GL driver here is not one of Mesa's libraries";
    EXPECT_GT(ReleaseDriverStartupCode(), 0);
    // Measured before drawing again, because that can bring code pages back in.
    EXPECT_LT(DriverCodeResidentKb(), resident);
    EXPECT_EQ(drawn().pixels, before.pixels);
}

} // namespace
} // namespace platform::testing
