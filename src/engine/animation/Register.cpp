/*
 * Makes the animation components known to the component registry and gives one of them, Animator,
 * a shorthand name.
 */
#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/PoseBlend.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
    ComponentRegistry::Add<Animator, ClipPlayer, PoseBlend>();
    ComponentRegistry::AddShorthand<Animator>("animator");
}

} // namespace engine
