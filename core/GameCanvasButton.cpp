/*
 * Turns the graphic about its own z axis, at a speed that a press may change.
 */
#include "core/GameCanvasButton.h"

#include "engine/base/Time.h"

namespace kb {

void GameCanvasButton::OnFrame() {
    transform().RotateLocal({0, 0, timePeriod * time::Delta()});
}

void GameCanvasButtonOpen::ToggleSpeed(bool pressed) {
    timePeriod = pressed ? pressedTimePeriod : resttimePeriod;
}

}  // namespace kb
