/*
 * Passes text and show calls on to the toast view, and switches the view off when its completion
 * event arrives.
 */
#include "screens/popup/popup_notify_controller.h"

namespace Corvane {

void PopupNotifyController::AddedToEngine() {
    ScreenController::AddedToEngine();
    if (PopupNotifyView* view = View()) view->EventComplete.Add(this, &PopupNotifyController::Completed);
}

void PopupNotifyController::RemovedFromEngine() {
    // Undoes the attachment in reverse order, before the base class is told of the removal.
    if (PopupNotifyView* view = View()) view->EventComplete.Remove(this, &PopupNotifyController::Completed);
    ScreenController::RemovedFromEngine();
}

PopupNotifyController& PopupNotifyController::SetDescription(const std::string& aValue) {
    if (PopupNotifyView* view = View()) view->SetDescription(aValue);
    return *this;
}

void PopupNotifyController::Show() {
    if (PopupNotifyView* view = View()) {
        view->SetActive(true);
        view->Show();
    }
}

void PopupNotifyController::Hide() {
    // Does not end the toast: the view's Hide is empty, and Completed does the deactivating.
    if (PopupNotifyView* view = View()) view->Hide();
}

void PopupNotifyController::Completed() {
    if (PopupNotifyView* view = View()) view->SetActive(false);
}

} // namespace Corvane
