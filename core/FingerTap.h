#pragma once

#include "engine/ui/Graphic.h"

namespace kb {

struct FingerTapSettings {
    Color touchAreaColor;
    Ref<Object> target;                               // What pulses. Empty: its own object.
    float scaleTime = 0.5f;                           // Of each half of a pulse.
    float scalePercentage = 0.1f;                     // The amplitude, as a share of `initialScale`.
    Ref<ui::Image> touchArea;                         // The finger's print.
    Vec3 touchAreaIndicatorScreenPos{0.5f, 0.5f, 0};  // A viewport point.
};

// A pulsing hint that says "tap here". Its object has a Rect, and a parent that covers the canvas.
// Both base scales are the lengths of scale vectors, so what stands at scale 1 pulses around 1.73.
class FingerTap : public ComponentWith<FingerTapSettings> {
public:
    float initialScale = 0;
    float initialScaleFingerPrint = 0;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Routine Pulse(float amplitude);
    void TweenTo(float scale, float printScale, Color printColor);
};

}  // namespace kb
