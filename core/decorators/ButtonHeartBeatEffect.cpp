/*
 * Starts one endless linear scale tween; a full beat lasts twice `duration`, one second by
 * default.
 */
#include "core/decorators/ButtonHeartBeatEffect.h"

#include "engine/tween/Tween.h"

namespace kb {

void ButtonHeartBeatEffect::OnStart() {
    if (!target) target = object();
    tween::Scale(*target, endValue, duration).SetLoops(kForever, LoopType::Yoyo).SetEase(Ease::Linear);
}

}  // namespace kb
