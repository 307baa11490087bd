/*
 * Runs an endless two-part pulse: the target grows while the print fades out, then shrinks while
 * the print returns.
 */
#include "core/FingerTap.h"

#include "engine/tween/Tween.h"

namespace kb {

void FingerTap::OnEnable() {
    if (!target) target = object();
    initialScale = Length(transform().LocalScale());
    // Keeps a second enabling from leaving two pulses running at once.
    StopAllRoutines();
    StartRoutine(Pulse(initialScale * scalePercentage));
}

void FingerTap::OnStart() {
    // Pulse first reads this after its first wait, so it need not be known in OnEnable.
    initialScaleFingerPrint = Length(touchArea->transform().LocalScale());
    object().Get<ui::Rect>()->anchor = Vec2(touchAreaIndicatorScreenPos);
    transform().SetLocalPosition(kZero);
}

Routine FingerTap::Pulse(float amplitude) {
    for (;;) {
        TweenTo(initialScale + amplitude, 0.5f, touchAreaColor.WithAlpha(0));
        co_await Seconds(scaleTime);
        TweenTo(initialScale - amplitude, initialScaleFingerPrint, touchAreaColor);
        co_await Seconds(scaleTime);
    }
}

void FingerTap::TweenTo(float scale, float printScale, Color printColor) {
    tween::Scale(*target, scale, scaleTime);
    tween::Scale(touchArea->transform(), printScale, scaleTime);
    tween::Tint(*touchArea, printColor, scaleTime);
}

}  // namespace kb
