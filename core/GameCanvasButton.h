#pragma once

#include "engine/scene/Component.h"

namespace kb {

// Despite their names these are speeds, in degrees a second.
struct GameCanvasButtonSettings {
    float resttimePeriod = 6;
    float pressedTimePeriod = 100;
};

// Spins the graphic of a player's button, at its rest speed whatever it is told.
class GameCanvasButton : public ComponentWith<GameCanvasButtonSettings> {
public:
    float timePeriod = 0;  // The speed now.

    virtual void ToggleSpeed(bool /*pressed*/) {}

protected:
    void OnStart() override { timePeriod = resttimePeriod; }
    void OnFrame() override;
};

// Spins faster while the button is held.
class GameCanvasButtonOpen : public GameCanvasButton {
public:
    void ToggleSpeed(bool pressed) override;
};

}  // namespace kb
