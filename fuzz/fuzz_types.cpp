/*
 * Enters the enum, record, asset and component types of the fuzz header into the global type
 * registry, tying text names to member pointers so that data files can refer to them. The pool
 * types are added in the same call.
 */
#include "fuzz_types.h"

#include "framework/pools/pool_types.h"
#include "platform/scene/type_registry.h"

namespace corvane_fuzz {

void RegisterFuzzTypes() {
    // The lambda runs once, when this static is first initialised, so repeated calls don't
    // register the types again.
    static const bool done = [] {
        auto& types = platform::TypeRegistry::Global();
        types.AddEnum<Flavor>("Flavor", {{Flavor::Plain, "Plain"}, {Flavor::Spicy, "Spicy"}});
        types.AddRecordType<Item>("Item").Field("count", &Item::count).Field("label", &Item::label).Field("target", &Item::target);
        types.AddAssetType<Tray>("Tray").Field("speed", &Tray::speed).Field("names", &Tray::names).Field("notes", &Tray::notes);
        // Field names match the members except WinDelay, which has a capital. Fill is entered
        // twice, once without an argument and once with an int.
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
            .Field("anchor", &Cup::anchor)
            .Field("tray", &Cup::tray)
            .Field("spawn", &Cup::spawn)
            .Field("onFull", &Cup::onFull)
            .Method("Fill", &Cup::Fill)
            .Method("Fill", &Cup::FillBy)
            .Method("Label", &Cup::Label);
        // Cup is given as the base, so only the added field is listed.
        types.AddComponentType<GlassCup, Cup>("GlassCup").Field("thickness", &GlassCup::thickness);
        Kivhold::Pools::RegisterPoolTypes();
        return true;
    }();
    (void)done;
}

} // namespace corvane_fuzz
