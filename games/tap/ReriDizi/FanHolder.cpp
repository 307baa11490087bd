/*
 * Switches one named flag on in all the Animators found under the fans' object.
 */
#include "games/tap/ReriDizi/FanHolder.h"

#include "engine/anim/Animator.h"

namespace kb::ReriDizi {

void FanHolder::SetOnAll(std::string_view flag) {
    for (const Ref<Animator>& animator : object().GetAllInChildren<Animator>()) animator->SetBool(flag, true);
}

}  // namespace kb::ReriDizi
