#pragma once
// Celebration effects made on demand from templates (emoji, confetti, stars) and the level's
// full-screen flash.
#include <memory>
#include <vector>

#include "level/active/active_object.h"
#include "level/utils/nonrecurring_random.h"
#include "platform/data/asset_ref.h"
#include "platform/data/prefab.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "screens/flash/flash_color_effect.h"

namespace Corvane {

class LevelEffectController : public ActiveObject {
public:
    // Authored.
    platform::AssetRef<platform::Prefab> ConfetiBlasEffectPrefab;
    std::vector<platform::AssetRef<platform::Prefab>> EmojiListEffect;
    platform::AssetRef<platform::Prefab> StartEffect;
    platform::Handle<Corvane::FlashColorEffect> FlashColorEffect;

    // Each returns the new effect's root object (null without a template).
    platform::SceneObject* ShowRandomEmoji(platform::Vector3 pos);
    platform::SceneObject* ShowConfetiBlasEffect(platform::Vector3 pos);
    platform::SceneObject* ShowStarsffect(platform::Vector3 pos);
    // Nothing without a flash object.
    void ShowFlashCollorEffect(platform::Color aColor);

protected:
    void OnFirstFrame() override;

private:
    platform::SceneObject* SpawnParticles(const platform::AssetRef<platform::Prefab>& effect, platform::Vector3 pos);

    std::unique_ptr<NonrecurringRandom> _nonrecurringRandom;
};

} // namespace Corvane
