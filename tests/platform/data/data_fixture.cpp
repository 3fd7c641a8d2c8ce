/*
 * Makes the test types known to the global type registry, so that data files can name types,
 * fields and methods as text and the loader can reach the C++ members behind them. The DataTest
 * constructor calls the one function here before a test reads anything, and later calls change
 * nothing. The registered strings are the keys the files must use, and error messages quote them
 * too.
 */
#include "data_fixture.h"

namespace platform::testing {

void RegisterDataTestTypes() {
    // The initialiser of a static local runs on the first call only, which keeps the types from
    // being registered again for every test.
    static bool done = [] {
        auto& types = TypeRegistry::Global();
        types.AddEnum<Flavor>("Flavor", {{Flavor::Plain, "Plain"}, {Flavor::Spicy, "Spicy"}, {Flavor::HitC, "HitС"}});
        types.AddRecordType<Item>("Item")
            .Field("count", &Item::count)
            .Field("label", &Item::label)
            .Field("target", &Item::target);
        types.AddAssetType<Tray>("Tray").Field("speed", &Tray::speed).Field("names", &Tray::names).Field("notes", &Tray::notes);
        // The file key is WinDelay although the member is winDelay. Fill is registered twice, and
        // a callback's argument kind picks between Fill and FillBy.
        types.AddComponentType<Cup>("Cup")
            .Field("WinDelay", &Cup::winDelay)
            .Field("capacity", &Cup::capacity)
            .Field("sealed", &Cup::sealed)
            .Field("label", &Cup::label)
            .Field("flavor", &Cup::flavor)
            .Field("offset", &Cup::offset)
            .Field("tilt", &Cup::tilt)
            .Field("tint", &Cup::tint)
            .Field("mask", &Cup::mask)
            .Field("levels", &Cup::levels)
            .Field("items", &Cup::items)
            .Field("target", &Cup::target)
            .Field("partner", &Cup::partner)
            .Field("pingable", &Cup::pingable)
            .Field("anchor", &Cup::anchor)
            .Field("tray", &Cup::tray)
            .Field("spawn", &Cup::spawn)
            .Field("onFull", &Cup::onFull)
            .Method("Fill", &Cup::Fill)
            .Method("Fill", &Cup::FillBy)
            .Method("Pour", &Cup::Pour)
            .Method("Label", &Cup::Label)
            .Method("Seal", &Cup::Seal)
            .Method("Touch", &Cup::Touch)
            .Method("Break", &Cup::Break);
        // Naming Cup as the base lets a GlassCup count as a Cup when a reference looks for one.
        types.AddComponentType<GlassCup, Cup>("GlassCup").Field("thickness", &GlassCup::thickness);
        types.AddComponentType<Counter>("Counter").Field("count", &Counter::count);
        types.AddComponentType<HookLog>("HookLog").Field("label", &HookLog::label);
        return true;
    }();
    (void)done;
}

} // namespace platform::testing
