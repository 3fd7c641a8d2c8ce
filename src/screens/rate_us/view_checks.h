#pragma once
// For the value checks of views: a widget reference the view cannot work without is a data-file
// error at that field.
#include <string>

#include "platform/data/data_file_error.h"
#include "platform/scene/data_error.h"
#include "platform/scene/handle.h"

namespace Corvane {

template <class T>
void RequireWidget(const platform::Handle<T>& aHandle, const char* aField, const std::string& aPath,
                   platform::IssueList& aIssues, const char* aWhat) {
    if (!aHandle.Get()) aIssues.Add(platform::JsonPathKey(aPath, aField), std::string("missing: the view needs ") + aWhat);
}

class PopupPanelView;
// The widgets every pop-up panel needs.
void CheckPopupPanel(const PopupPanelView& aView, const std::string& aPath, platform::IssueList& aIssues);

} // namespace Corvane
