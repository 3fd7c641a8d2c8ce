#pragma once
// A bubble source. It keeps ring pools of ready-made bubbles (normal and big) and, while
// active, takes the next slot every DelayNew physics steps and sends it out from one of its
// spawn points (TransformData markers among its children). Slots are reused in ring order
// whether or not their bubble is still in play.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/pools/kiv_pool_container.h"
#include "level/active/active_object.h"
#include "level/utils/nonrecurring_random.h"
#include "mechanics/bubbles/bubble_type.h"
#include "platform/data/asset_ref.h"
#include "platform/data/prefab.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/listeners.h"
#include "platform/render/material.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace platform {
class MeshRenderer;
}

namespace Corvane {

class BaseBallItem;

class Tube : public ActiveObject, public platform::TriggerListener {
public:
    // Shared by every tube: each tube activated without ActivateOnStart pours two steps faster
    // than the one before. A tube with ActivateOnStart resets it.
    static inline int CurrentNewItemDelay = 0;

    // Authored.
    Corvane::BubbleType BubbleType = Corvane::BubbleType::Friend;
    std::vector<platform::AssetRef<platform::Prefab>> ItemsList;
    bool AllowBigBubble = true;
    std::vector<platform::Material> MaterialList;
    std::vector<platform::Handle<platform::MeshRenderer>> SurfaceList;
    int CountItems = 50;
    int DelayNew = 2;
    platform::Vector2 RangeScale;
    platform::Vector3 BubblesImpuls{0.0f, 50.0f, 0.0f};
    bool InitializeOnStart = false;
    bool ActivateOnStart = false;
    bool DeactivateWithBubbles = false;
    platform::Handle<platform::Transform> BubbleParent;
    platform::Handle<platform::SceneObject> Check;
    bool ConstantBubbles = false;

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    void ActivateBubble(platform::Vector3 aPosition);
    void HideAllBubbles();
    void AddBubbleMaterial(const platform::Material& aMaterial);
    void AddBubbleMaterials(const std::vector<platform::Material>& aListMaterial);
    void SetTubeMaterial(const platform::Material& aMat);
    void AddPull();
    void AddPullBig();

    void OnTriggerBegin(platform::Collider& other) override;

    // What is wrong with the authored set-up, for the warning at set-up and the data checker;
    // empty when nothing is.
    static std::vector<std::string> SetupProblems(const Tube& tube);

    const std::vector<BaseBallItem*> NormalPool() const;
    const std::vector<BaseBallItem*> BigPool() const;
    int SpawnPointCount() const { return static_cast<int>(_posList.size()); }
    int BigCounter() const { return _bigCounter; }
    float CurrentOftenBig() const { return _currentOftenBig; }
    // For tests: the next big-bubble threshold.
    void SetCurrentOftenBig(float value) { _currentOftenBig = value; }

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    // One copy of aTemplate under BubbleParent, made through its pool; null when it cannot be.
    BaseBallItem* MakeBubble(const platform::AssetRef<platform::Prefab>& aTemplate);
    void Fill(std::vector<platform::Handle<BaseBallItem>>& aPool, int aCopies);

    platform::Vector2 _scaleBigBubble{1.8f, 2.0f};
    int _countItemsBig = 10;
    platform::Vector2 _howOftenBig{10.0f, 15.0f};
    float _currentOftenBig = 0.0f;
    int _bigCounter = 0;
    std::vector<platform::Handle<BaseBallItem>> _preСookedList;
    std::vector<platform::Handle<BaseBallItem>> _preСookedBigList;
    int _timerNew = 0;
    int _preСookedListCount = 0;
    int _nextItemIndex = 0;
    int _preСookedBigListCount = 0;
    int _nextBigItemIndex = 0;
    platform::Vector3 _startScale = platform::Vector3::one;
    std::optional<NonrecurringRandom> _nonrecurringRandom;
    int _materialCount = 0;
    std::vector<platform::Handle<platform::Transform>> _posList;
    bool _activeOne = false;
    // One pool per template; they make the copies and outlive them.
    std::vector<std::shared_ptr<Kivhold::Pools::KivPoolContainer>> _pools;
};

} // namespace Corvane
