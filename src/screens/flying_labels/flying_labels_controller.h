#pragma once
// Short texts over world points ("+1" for a gem). Labels of one kind that pop up within 0.75
// units of each other (in the world's x-y plane) merge into one whose number adds up. The pool
// is made once from the view's templates and never grows.
#include <string>
#include <vector>

#include "framework/core/kiv_systems.h"
#include "framework/utils/kiv_enum.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "screens/flying_labels/flying_label.h"
#include "screens/flying_labels/flying_labels_view.h"
#include "shell/game/screen_controller.h"

namespace Corvane {

constexpr auto KivEnumMembers(LabelKind) {
    using M = Kivhold::Utils::KivEnumMember<LabelKind>;
    return std::array{M{LabelKind::Default, "Default"}, M{LabelKind::Coin, "Coin"}};
}

class FlyingLabelsController : public ScreenController<FlyingLabelsController, FlyingLabelsView>,
                               public Kivhold::Core::IExecuteSystem {
public:
    enum class ValueMode { Add = 0, Replace = 1 };
    static constexpr float kMergeDistance = 0.75f;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override {}
    void Hide() override {}
    void Execute() override;
    void Update(float aDeltaTime);

    // Null when every label of the kind is busy and none is near (a warning says so).
    FlyingLabel* SpawnLabel(const std::string& aValue, platform::Vector3 aWorldPosition, const std::string& aKind);
    FlyingLabel* SpawnLabel(int aValue, platform::Vector3 aWorldPosition, const std::string& aKind,
                            ValueMode aValueMode = ValueMode::Add);
    template <Kivhold::Utils::NamedEnum E>
    FlyingLabel* SpawnLabel(int aValue, platform::Vector3 aWorldPosition, E aKind, ValueMode aValueMode = ValueMode::Add) {
        return SpawnLabel(aValue, aWorldPosition, Kivhold::Utils::KivEnum::ToName(aKind), aValueMode);
    }
    template <Kivhold::Utils::NamedEnum E>
    FlyingLabel* SpawnLabel(const std::string& aValue, platform::Vector3 aWorldPosition, E aKind) {
        return SpawnLabel(aValue, aWorldPosition, Kivhold::Utils::KivEnum::ToName(aKind));
    }

    static platform::Vector3 ConvertToUICoordinates(platform::Vector3 aWorldPosition);

    int PoolSize() const { return static_cast<int>(_labelsPool.size()); }
    int ShownCount() const { return static_cast<int>(_shown.size()); }

protected:
    bool HidesViewWhenCreated() const override { return false; }

private:
    FlyingLabel* MergePartner(platform::Vector3 aWorldPosition, const std::string& aKind);
    FlyingLabel* FreeLabel(const std::string& aKind);
    void Place(FlyingLabel& aLabel, platform::Vector3 aWorldPosition);

    std::vector<platform::Handle<FlyingLabel>> _labelsPool;
    std::vector<platform::Handle<FlyingLabel>> _shown;  // the labels being ticked, in the order they came
};

} // namespace Corvane
