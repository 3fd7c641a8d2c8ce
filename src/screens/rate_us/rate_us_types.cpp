/*
 * Describes the rate-us popup's components to the global type registry, field by field, and
 * attaches checks for the references they need. A check adds each problem to a list and goes on,
 * so one pass can report several gaps in the same view. CheckPopupPanel holds the part common to
 * pop-up panels, and the settings view's check calls it too.
 */
#include "screens/rate_us/rate_us_types.h"

#include "platform/data/data_files.h"
#include "platform/data/data_types.h"
#include "platform/scene/type_registry.h"
#include "screens/rate_us/rate_us_view.h"
#include "screens/rate_us/star_button.h"
#include "screens/rate_us/view_checks.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

// Each missing widget adds its own issue under aPath, so a panel with neither top nor popup gets
// two.
void CheckPopupPanel(const PopupPanelView& aView, const std::string& aPath, platform::IssueList& aIssues) {
    RequireWidget(aView.top, "top", aPath, aIssues, "its top strip");
    RequireWidget(aView.popup, "popup", aPath, aIssues, "its panel");
    RequireWidget(aView.background, "background", aPath, aIssues, "its darkening background");
}

void RegisterRateUsTypes() {
    // The static's initialiser runs on the first call only, and C++ makes other threads wait for
    // it, so no type or check is added twice.
    static const bool registered = [] {
        RegisterToolkitTypes();
        platform::RegisterDataTypes();
        auto& types = platform::TypeRegistry::Global();
        // Goes in before RateUsView, which names it as its base below.
        types.AddComponentType<PopupPanelView, PanelScreenView>("PopupPanelView");
        types.AddComponentType<StarButton, UIElement>("StarButton")
            .Field("sprBackground", &StarButton::sprBackground)
            .Field("sprStar", &StarButton::sprStar);
        types.AddComponentType<RateUsView, PopupPanelView>("RateUsView")
            .Field("lblTitle", &RateUsView::lblTitle)
            .Field("lblDesc", &RateUsView::lblDesc)
            .Field("btnRate", &RateUsView::btnRate)
            .Field("btnMaybeLater", &RateUsView::btnMaybeLater)
            .Field("starButtonPrefab", &RateUsView::starButtonPrefab)
            .Field("container", &RateUsView::container)
            .Field("interval", &RateUsView::interval)
            .Field("sprSmile", &RateUsView::sprSmile)
            .Field("ratingSmiles", &RateUsView::ratingSmiles);
        // StarButton's own code animates only sprStar, so a missing sprBackground raises no issue.
        platform::AddComponentValueCheck(typeid(StarButton), [](const platform::Component& c, const std::string& path,
                                                               platform::IssueList& issues) {
            const auto& star = static_cast<const StarButton&>(c);
            RequireWidget(star.sprStar, "sprStar", path, issues, "the star that lights up");
        });
        platform::AddComponentValueCheck(typeid(RateUsView), [](const platform::Component& c, const std::string& path,
                                                               platform::IssueList& issues) {
            const auto& view = static_cast<const RateUsView&>(c);
            CheckPopupPanel(view, path, issues);
            RequireWidget(view.btnRate, "btnRate", path, issues, "its rate button");
            RequireWidget(view.btnMaybeLater, "btnMaybeLater", path, issues, "its maybe-later button");
            RequireWidget(view.container, "container", path, issues, "the container of its stars");
            RequireWidget(view.sprSmile, "sprSmile", path, issues, "the smiley sprite");
            // The prefab is tested first because Root() is reached through it. The StarButton must
            // sit on the root object itself, since RateUsView::OnCreated looks for it there on
            // each copy.
            if (!view.starButtonPrefab)
                issues.Add(platform::JsonPathKey(path, "starButtonPrefab"), "missing: the view needs its star template");
            else if (!view.starButtonPrefab->Root().Get<StarButton>())
                issues.Add(platform::JsonPathKey(path, "starButtonPrefab"),
                           "\"" + view.starButtonPrefab.Path() + "\" has no StarButton on its root");
        });
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
