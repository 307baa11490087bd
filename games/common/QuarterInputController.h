#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "games/common/InputController.h"

namespace kb::common {

// Gives each seat its quarter of the screen. A finger presses in every frame in which it begins or moves, and belongs
// to whichever quarter it is in at the moment.
template <class Game>
class QuarterInputController : public SeatInputController<Game, bool> {
protected:
    void OnFrame() override {
        for (const Touch& touch : input::ActiveTouches()) {
            const Vec2 viewport = touch.position / screen::Size();
            if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
                DeterminePlayer(viewport.x, viewport.y, true);
            } else if (Releases(touch)) {
                DeterminePlayer(viewport.x, viewport.y, false);
            }
        }
    }

    virtual bool Releases(const Touch& touch) const { return touch.IsOver(); }

private:
    // A finger exactly on a dividing line reaches nobody.
    void DeterminePlayer(float x, float y, bool isPressing) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const art::SeatStyle& corner = art::kSeats[seat];
            if ((x - 0.5f) * corner.side > 0 && (y - 0.5f) * corner.end > 0) this->MoveEventOf(seat).Raise(isPressing);
        }
    }
};

}  // namespace kb::common
