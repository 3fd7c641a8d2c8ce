/*
 * Prepares bubbles ahead of time and releases them on a physics-step timer. Initialize must come
 * first: it collects spawn points and materials, creates one container per template and fills the
 * normal and big rings with switched-off copies. Activate then sets the delay, OnPhysicsStep
 * counts steps against it, and ActivateBubble takes the next ring slot, rescales it, moves it and
 * starts it. The cached counts have to match their vectors, so code that grows a ring or
 * MaterialList updates its count too. A bubble from another tube that enters the trigger is
 * absorbed, and lets even an inactive tube release one round.
 */
#include "mechanics/bubbles/tube.h"

#include <cmath>

#include "level/camera/i_ball_item.h"
#include "mechanics/bubbles/base_ball_item.h"
#include "mechanics/bubbles/bubble_item.h"
#include "mechanics/bubbles/move_up_performer.h"
#include "mechanics/triggers/markers.h"
#include "platform/math/random.h"
#include "platform/physics/components/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

constexpr const char* kSender = "[Tube]";

std::string Describe(const platform::Vector2& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

template <class T>
std::vector<T*> Live(const std::vector<platform::Handle<T>>& handles) {
    std::vector<T*> out;
    out.reserve(handles.size());
    for (const auto& handle : handles)
        if (T* item = handle.Get()) out.push_back(item);
    return out;
}

platform::SceneObject& TopOf(platform::SceneObject& object) {
    platform::SceneObject* top = &object;
    while (top->Parent()) top = top->Parent();
    return *top;
}

} // namespace

// Problems are only reported; Initialize logs them and carries on. A scale range passes as soon as
// one bound is above zero, and a low CountItems is mentioned only when there are templates, since
// an empty ItemsList has its own message.
std::vector<std::string> Tube::SetupProblems(const Tube& tube) {
    std::vector<std::string> problems;
    if (tube.ItemsList.empty()) problems.push_back("ItemsList is empty: the tube has no bubble to pour");
    for (std::size_t i = 0; i < tube.ItemsList.size(); ++i)
        if (!tube.ItemsList[i]) problems.push_back("ItemsList[" + std::to_string(i) + "] names no prefab");
    if (tube.RangeScale.x <= 0.0f && tube.RangeScale.y <= 0.0f)
        problems.push_back("RangeScale " + Describe(tube.RangeScale) + " makes bubbles of no size");
    if (tube.CountItems < 1 && !tube.ItemsList.empty())
        problems.push_back("CountItems " + std::to_string(tube.CountItems) + " leaves the pool empty");
    return problems;
}

void Tube::OnFirstFrame() {
    if (ActivateOnStart) {
        Initialize();
        Activate();
    } else if (InitializeOnStart) {
        Initialize();
    }
}

void Tube::Initialize() {
    if (IsInitialized) return;  // a cup may set up its tube before the tube's own first frame
    ActiveObject::Initialize();
    for (const std::string& problem : SetupProblems(*this))
        A::Warning("tube " + Object().Name() + ": " + problem, kSender, this);

    // The first surface's material joins the ones bubbles are given, so a caller that recolours
    // the tube has to use SetTubeMaterial before Initialize, as Cup does.
    if (!SurfaceList.empty())
        if (platform::MeshRenderer* surface = SurfaceList.front().Get())
            MaterialList.push_back(*surface->SharedMaterial());
    _materialCount = static_cast<int>(MaterialList.size());

    _posList.clear();
    for (TransformData* point : Object().FindAllInChildren<TransformData>(true)) {
        _posList.emplace_back(&point->GetTransform());
        point->Object().SetActive(false);
    }

    for (const auto& item : ItemsList) {
        Kivhold::Pools::KivPoolPreset::Item source;
        source.prefab = item;
        // Without a parent the bubbles go under the tube's topmost object: the active scene may
        // be the boot scene, whose objects outlive the level (and a cup's burst would take them
        // if they sat inside it).
        platform::SceneObject* parent = BubbleParent ? &BubbleParent.Get()->Object() : &TopOf(Object());
        // A container is created even for an entry without a prefab, because MakeBubble finds its
        // container by the template's index in ItemsList.
        _pools.push_back(Kivhold::Pools::KivPoolContainer::Create(source, parent));
    }
    Fill(_preСookedList, CountItems);
    if (AllowBigBubble) Fill(_preСookedBigList, _countItemsBig);

    // With no spawn points this range is 0 to -1; OnPhysicsStep checks _posList before drawing a
    // number from it.
    _nonrecurringRandom.emplace(0, static_cast<int>(_posList.size()) - 1);
    _preСookedListCount = static_cast<int>(_preСookedList.size());
    _preСookedBigListCount = static_cast<int>(_preСookedBigList.size());
    if (!ItemsList.empty() && ItemsList.front()) _startScale = ItemsList.front()->Root().GetTransform().LocalScale();
    if (_posList.empty()) A::Warning("tube " + Object().Name() + " has no spawn point and emits nothing", kSender, this);
}

// Copies are interleaved by template: two templates with CountItems 50 alternate through 100 slots
// if every copy succeeds. A failed copy is left out, not stored as an empty slot.
void Tube::Fill(std::vector<platform::Handle<BaseBallItem>>& aPool, int aCopies) {
    for (int copy = 0; copy < aCopies; ++copy)
        for (std::size_t i = 0; i < ItemsList.size(); ++i)
            if (BaseBallItem* bubble = MakeBubble(ItemsList[i])) aPool.emplace_back(bubble);
}

// aTemplate must refer to an element of ItemsList itself, since its address gives the index; a
// copy of the entry would give a meaningless one. The new bubble stays deactivated and switched
// off until ActivateBubble takes it.
BaseBallItem* Tube::MakeBubble(const platform::AssetRef<platform::Prefab>& aTemplate) {
    // The containers follow ItemsList, one per template.
    const std::size_t index = static_cast<std::size_t>(&aTemplate - ItemsList.data());
    if (index >= _pools.size() || !aTemplate) return nullptr;
    Kivhold::Pools::KivPoolable* slot = _pools[index]->Populate();
    if (!slot) return nullptr;
    auto* bubble = slot->Object().Get<BaseBallItem>();
    if (!bubble) {
        A::Warning("bubble template " + slot->Object().Name() + " of tube " + Object().Name() + " has no BaseBallItem",
                   kSender, this);
        slot->Object().Destroy();
        return nullptr;
    }
    if (auto* item = dynamic_cast<BubbleItem*>(bubble)) item->Type = BubbleType;
    bubble->InitializeMoving(slot->Object().Get<MoveUpPerformer>());
    bubble->Deactivate();
    slot->Object().SetActive(false);
    return bubble;
}

void Tube::Activate() {
    ActiveObject::Activate();
    Object().SetActive(true);
    _timerNew = 0;
    if (!ConstantBubbles) {
        if (ActivateOnStart) {
            CurrentNewItemDelay = DelayNew;
        } else {
            // The shared delay shrinks with each tube that comes this way: after an
            // ActivateOnStart tube with DelayNew 2, the next gets 0 and the one after it -2. A
            // ConstantBubbles tube keeps its own DelayNew and leaves the shared one alone.
            CurrentNewItemDelay -= 2;
            DelayNew = CurrentNewItemDelay;
        }
    }
    if (platform::SceneObject* check = Check.Get()) check->SetActive(!ActivateOnStart);
}

void Tube::Deactivate() {
    ActiveObject::Deactivate();
    _timerNew = 0;
    if (DeactivateWithBubbles) HideAllBubbles();
}

void Tube::OnPhysicsStep() {
    if (!IsActive && !_activeOne) return;
    _timerNew += 1;
    if (_timerNew < DelayNew) return;
    _timerNew = 0;
    if (_preСookedListCount > 0 && !_posList.empty()) {
        auto spawn = [this] {
            const int point = _nonrecurringRandom->GetRandomNumber();
            if (platform::Transform* at = _posList[static_cast<std::size_t>(point)].Get()) ActivateBubble(at->Position());
        };
        spawn();
        // DelayNew 2 releases one bubble every second step, and 1 or 0 one every step. Below zero
        // each step adds -DelayNew extras, so -2 gives three bubbles a step.
        for (int extra = DelayNew; extra < 0; ++extra) spawn();
    }
    // Cleared after a round whether or not a bubble came out, so several bubbles absorbed before
    // it still earn one round.
    _activeOne = false;
}

void Tube::ActivateBubble(platform::Vector3 aPosition) {
    const int before = _bigCounter;
    _bigCounter += 1;
    platform::Random& random = platform::Random::Shared();
    BaseBallItem* bubble = nullptr;
    float factor = 1.0f;
    // The counter is compared as it was before this call. With a threshold of 12.4, calls that see
    // 0 to 12 give thirteen normal bubbles, and the fourteenth sees 13 and gives a big one. The
    // threshold starts at 0, so the second bubble is already big.
    if (AllowBigBubble && _preСookedBigListCount > 0 && _currentOftenBig < static_cast<float>(before)) {
        _bigCounter = 0;
        _currentOftenBig = random.Range(_howOftenBig.x, _howOftenBig.y);
        bubble = _preСookedBigList[static_cast<std::size_t>(_nextBigItemIndex)].Get();
        factor = random.Range(_scaleBigBubble.x, _scaleBigBubble.y);
        _nextBigItemIndex = (_nextBigItemIndex + 1) % _preСookedBigListCount;
    } else {
        if (_preСookedListCount == 0) return;
        bubble = _preСookedList[static_cast<std::size_t>(_nextItemIndex)].Get();
        factor = random.Range(RangeScale.x, RangeScale.y);
        _nextItemIndex = (_nextItemIndex + 1) % _preСookedListCount;
    }
    // The ring position has already moved on, so a dead slot costs one release and cannot block
    // the ring.
    if (!bubble) return;  // its copy went with an unloaded scene
    // Taken back even while in play: switch it off first so it restarts cleanly.
    if (bubble->Object().ActiveSelf()) bubble->Deactivate();
    // Scaled from the first template's stored scale, not the bubble's current one, so repeated use
    // does not compound.
    bubble->GetTransform().SetLocalScale(_startScale * factor);
    bubble->GetTransform().SetPosition(aPosition);
    const platform::Material* material = nullptr;
    if (_materialCount > 0) material = &MaterialList[static_cast<std::size_t>(random.Range(0, _materialCount))];
    if (auto* mover = bubble->Object().Get<MoveUpPerformer>()) mover->impuls = BubblesImpuls;
    bubble->Activate(this, material);
}

void Tube::HideAllBubbles() {
    for (BaseBallItem* bubble : Live(_preСookedList)) bubble->Deactivate();
}

void Tube::AddBubbleMaterial(const platform::Material& aMaterial) {
    MaterialList.push_back(aMaterial);
    _materialCount = static_cast<int>(MaterialList.size());
}

void Tube::AddBubbleMaterials(const std::vector<platform::Material>& aListMaterial) {
    MaterialList.insert(MaterialList.end(), aListMaterial.begin(), aListMaterial.end());
    _materialCount = static_cast<int>(MaterialList.size());
}

void Tube::SetTubeMaterial(const platform::Material& aMat) {
    for (const auto& handle : SurfaceList)
        if (platform::MeshRenderer* surface = handle.Get()) surface->SetMaterial(std::make_shared<platform::Material>(aMat));
}

// Adds one copy per template at the end of the ring, which leaves the next index valid. It does
// nothing before Initialize, when there are no containers yet.
void Tube::AddPull() {
    if (_pools.empty()) return;
    Fill(_preСookedList, 1);
    _preСookedListCount = static_cast<int>(_preСookedList.size());
}

void Tube::AddPullBig() {
    if (_pools.empty()) return;
    Fill(_preСookedBigList, 1);
    _preСookedBigListCount = static_cast<int>(_preСookedBigList.size());
}

void Tube::OnTriggerBegin(platform::Collider& other) {
    IBallItem* ball = BallItemOf(other);
    auto* item = dynamic_cast<BaseBallItem*>(ball);
    // Without the MyTube check the tube would absorb its own output.
    if (!item || item->MyTube() == this || !item->Object().ActiveInHierarchy()) return;
    item->Deactivate();
    _activeOne = true;
}

const std::vector<BaseBallItem*> Tube::NormalPool() const { return Live(_preСookedList); }
const std::vector<BaseBallItem*> Tube::BigPool() const { return Live(_preСookedBigList); }

} // namespace Corvane
