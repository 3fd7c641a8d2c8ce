#pragma once
// Registers the animation types with the type registry, so asset files and scenes can name
// them: AnimationClip and AnimatorController (assets), their records, and the Animator
// component with its methods Play(state), SetTrigger(name) and ResetTrigger(name). Also the
// tween module's types, which clips use. Safe to call more than once.
namespace platform {

void RegisterAnimationTypes();

} // namespace platform
