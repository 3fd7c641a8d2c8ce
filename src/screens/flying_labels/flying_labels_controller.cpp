/*
 * Keeps a fixed set of text labels, copied from the view's templates when the controller joins the
 * engine, and lends them out to show numbers or texts over world points. A spawn first looks for a
 * visible label of the same kind close by, and takes an idle one from the pool when there is none;
 * both paths end in Place, which positions, activates and starts the label. Execute passes the
 * frame's delta to Update, which ticks the shown labels and drops the finished ones. Both lists
 * hold handles, so each use checks that the label is still there.
 */
#include "screens/flying_labels/flying_labels_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "screens/flying_labels/ui_conversion.h"
#include "shell/log/log.h"

namespace Corvane {

void FlyingLabelsController::AddedToEngine() {
    ScreenController::AddedToEngine();
    FlyingLabelsView* view = View();
    platform::World* world = view ? view->GetWorld() : nullptr;
    if (!world) return;
    platform::Widget* container = view->labelsContainerRef.Get();
    platform::SceneObject* parent = container ? &container->Object() : &view->Object();
    for (const LabelItem& item : view->labels) {
        const platform::SceneObject* original = item.label.Get();
        if (!original) continue;
        for (int i = 0; i < item.quantity; ++i) {
            platform::SceneObject& copy = world->Instantiate(*original, parent);
            FlyingLabel* label = copy.Get<FlyingLabel>();
            // A template without a FlyingLabel fails the same way for each copy, so the rest of
            // its quantity is skipped; the next item still gets its turn.
            if (!label) {
                copy.Destroy();
                break;
            }
            // The item's kind replaces the one authored on the template, because both pool
            // searches compare this field with the requested kind.
            label->kind = item.kind;
            copy.SetActive(false);
            _labelsPool.emplace_back(label);
        }
    }
}

void FlyingLabelsController::RemovedFromEngine() {
    for (auto& label : _labelsPool)
        if (FlyingLabel* alive = label.Get()) alive->Object().Destroy();
    _labelsPool.clear();
    _shown.clear();
    ScreenController::RemovedFromEngine();
}

FlyingLabel* FlyingLabelsController::MergePartner(platform::Vector3 aWorldPosition, const std::string& aKind) {
    for (auto& handle : _labelsPool) {
        FlyingLabel* label = handle.Get();
        if (!label || !label->IsVisible() || label->kind != aKind) continue;
        const platform::Vector3 at = label->WorldPosition();
        // Offsets of 0.3 and 0.4 give a distance of 0.5 and merge; 0.6 and 0.6 give about 0.85 and
        // do not.
        if (std::hypot(at.x - aWorldPosition.x, at.y - aWorldPosition.y) < kMergeDistance) return label;
    }
    return nullptr;
}

FlyingLabel* FlyingLabelsController::FreeLabel(const std::string& aKind) {
    for (auto& handle : _labelsPool) {
        FlyingLabel* label = handle.Get();
        // Being free is not enough: a label told to hide is free at once but stays visible until
        // its fade has run.
        if (label && label->IsFree() && !label->IsVisible() && label->kind == aKind) return label;
    }
    A::Warning("Can't spawn label `" + aKind + "`", "[FlyingLabels]");
    return nullptr;
}

FlyingLabel* FlyingLabelsController::SpawnLabel(int aValue, platform::Vector3 aWorldPosition, const std::string& aKind,
                                                ValueMode aValueMode) {
    FlyingLabel* label = MergePartner(aWorldPosition, aKind);
    // With Add, a near label at 3 that receives 2 shows 5; with Replace it shows 2. A label from
    // the pool takes the new value alone, so its old number never counts.
    int value = aValue;
    if (label)
        value = aValueMode == ValueMode::Add ? aValue + label->Value() : aValue;
    else
        label = FreeLabel(aKind);
    if (!label) return nullptr;
    label->Value(value);
    Place(*label, aWorldPosition);
    return label;
}

FlyingLabel* FlyingLabelsController::SpawnLabel(const std::string& aValue, platform::Vector3 aWorldPosition,
                                                const std::string& aKind) {
    FlyingLabel* label = MergePartner(aWorldPosition, aKind);
    if (!label) label = FreeLabel(aKind);
    if (!label) return nullptr;
    label->Caption(aValue);
    Place(*label, aWorldPosition);
    return label;
}

void FlyingLabelsController::Place(FlyingLabel& aLabel, platform::Vector3 aWorldPosition) {
    aLabel.WorldPosition(aWorldPosition);
    aLabel.GetTransform().SetLocalPosition(ConvertToUICoordinates(aWorldPosition));
    aLabel.Object().SetActive(true);
    // A merged label may be listed already, and a second entry would tick it twice a frame,
    // doubling its drift and halving its life.
    const bool listed = std::any_of(_shown.begin(), _shown.end(), [&](auto& h) { return h.Get() == &aLabel; });
    if (!listed) _shown.emplace_back(&aLabel);
    aLabel.ShowLabel();
}

void FlyingLabelsController::Execute() {
    if (platform::World* world = platform::World::CurrentOrNull()) Update(world->GetTime().DeltaTime());
}

void FlyingLabelsController::Update(float aDeltaTime) {
    // Runs backwards so that erasing entry i does not shift the entries still to be visited.
    for (std::size_t i = _shown.size(); i-- > 0;) {
        FlyingLabel* label = _shown[i].Get();
        if (label) label->Tick(aDeltaTime);
        if (!label || (label->IsFree() && !label->IsVisible()))
            _shown.erase(_shown.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

platform::Vector3 FlyingLabelsController::ConvertToUICoordinates(platform::Vector3 aWorldPosition) {
    return WorldToUi(aWorldPosition);
}

} // namespace Corvane
