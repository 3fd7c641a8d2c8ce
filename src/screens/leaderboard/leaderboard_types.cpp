/*
 * Describes the leaderboard's data and component types to the global type registry by name, each
 * with the fields that can be filled from authored data. Registration goes from the parts to the
 * types that use them: toolkit, name data, flags, row, list, then the view. Renaming a member here
 * leaves its text name as it was, and the two need not change together.
 */
#include "screens/leaderboard/leaderboard_types.h"

#include "platform/scene/type_registry.h"
#include "screens/leaderboard/flag_view.h"
#include "screens/leaderboard/leadboard_list.h"
#include "screens/leaderboard/leadboard_row.h"
#include "screens/leaderboard/leadboard_view.h"
#include "screens/leaderboard/name_generator.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

void RegisterLeaderboardTypes() {
    // A function-local static is initialised once, even with several threads calling, so later
    // calls register nothing.
    static const bool registered = [] {
        // The component types below name UIElement from the toolkit as their base, so the toolkit
        // goes first.
        RegisterToolkitTypes();
        auto& types = platform::TypeRegistry::Global();
        // These are the four lists NameGeneratorLoader reads: GetFull uses all of them, GetLite
        // only names.
        types.AddAssetType<NameData>("NameData")
            .Field("names", &NameData::names)
            .Field("firstNames", &NameData::firstNames)
            .Field("middleNames", &NameData::middleNames)
            .Field("places", &NameData::places);
        types.AddEnum<FlagLayout>("FlagLayout", {{FlagLayout::Horizontal, "Horizontal"}, {FlagLayout::Vertical, "Vertical"},
                                                 {FlagLayout::Cross, "Cross"}, {FlagLayout::Emblem, "Emblem"}});
        types.AddRecordType<FlagLook>("FlagLook")
            .Field("name", &FlagLook::name)
            .Field("layout", &FlagLook::layout)
            .Field("colors", &FlagLook::colors)
            .Field("crossAt", &FlagLook::crossAt)
            .Field("emblem", &FlagLook::emblem)
            .Field("emblemSize", &FlagLook::emblemSize);
        types.AddAssetType<FlagLooks>("FlagLooks").Field("flags", &FlagLooks::flags);
        types.AddComponentType<FlagView, UIElement>("FlagView")
            .Field("looks", &FlagView::looks)
            .Field("stripes", &FlagView::stripes)
            .Field("barH", &FlagView::barH)
            .Field("barV", &FlagView::barV)
            .Field("emblem", &FlagView::emblem)
            .Field("width", &FlagView::width)
            .Field("height", &FlagView::height);
        // Only the authored handles are listed. The stamp, position, index and used flag are set
        // by the list at run time.
        types.AddComponentType<LeadboardRow, UIElement>("LeadboardRow")
            .Field("sprFlag", &LeadboardRow::sprFlag)
            .Field("lblName", &LeadboardRow::lblName)
            .Field("lblPlace", &LeadboardRow::lblPlace)
            .Field("sprUp", &LeadboardRow::sprUp)
            .Field("sprDown", &LeadboardRow::sprDown)
            .Field("highlight", &LeadboardRow::highlight);
        // OnQuantity, OnRequestData and OnReleaseData are not fields here, so code has to assign
        // them; without OnQuantity the list counts as empty.
        types.AddComponentType<LeadboardList, UIElement>("LeadboardList")
            .Field("container", &LeadboardList::container)
            .Field("trigger", &LeadboardList::trigger)
            .Field("itemPrefab", &LeadboardList::itemPrefab)
            .Field("rowHeight", &LeadboardList::rowHeight)
            .Field("padding", &LeadboardList::padding)
            .Field("currentRow", &LeadboardList::currentRow)
            .Field("curve", &LeadboardList::curve)
            .Field("scrollDuration", &LeadboardList::scrollDuration);
        // A new LanguageFlag value needs an entry here to have a text name, and one in the view's
        // kNames to be found from the device language.
        types.AddEnum<LanguageFlag>("LanguageFlag",
                                    {{LanguageFlag::English, "English"}, {LanguageFlag::Russian, "Russian"},
                                     {LanguageFlag::Spanish, "Spanish"}, {LanguageFlag::German, "German"},
                                     {LanguageFlag::French, "French"}, {LanguageFlag::Turkish, "Turkish"},
                                     {LanguageFlag::Portuguese, "Portuguese"}, {LanguageFlag::ChineseSimp, "ChineseSimp"},
                                     {LanguageFlag::Japanese, "Japanese"}, {LanguageFlag::Korean, "Korean"},
                                     {LanguageFlag::Indonesian, "Indonesian"}, {LanguageFlag::Arabic, "Arabic"}});
        // FlagItem is nested in LeadboardView but registered under its short name. It comes after
        // LanguageFlag, the type of its language field, and before the view that holds a vector of
        // it.
        types.AddRecordType<LeadboardView::FlagItem>("FlagItem")
            .Field("language", &LeadboardView::FlagItem::language)
            .Field("spriteName", &LeadboardView::FlagItem::spriteName);
        types.AddComponentType<LeadboardView, UIElement>("LeadboardView")
            .Field("fade", &LeadboardView::fade)
            .Field("popup", &LeadboardView::popup)
            .Field("list", &LeadboardView::list)
            .Field("availableFlags", &LeadboardView::availableFlags)
            .Field("btnNext", &LeadboardView::btnNext);
        // The value only gives the static something to be initialised with; the registrations are
        // the point of the lambda.
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
