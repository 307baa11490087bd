#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace kb::common {

struct CountdownSettings {
    std::vector<std::string> texts{"READY", "GO"};
    float stepTime = 0.5f;
    bool shakesFirst = false;  // Every later text is always shaken as it comes up.
};

// The words or numbers that open a match. The GUI controller awaits Run, and plays its own sounds on the events.
class Countdown : public ComponentWith<CountdownSettings> {
public:
    Ref<Object> CountDownPanel;
    Ref<ui::Text> CountDownext;

    // Raised when its panel comes up, a moment before the first text.
    Event<> onShown;
    // Raised with the place of each text as it comes up, from 0.
    Event<int> onText;

    // Puts the start panel away first. It is over when its own panel has gone again.
    Routine Run(Ref<Object> startPanel);
};

Countdown& AddCountdown(Object& canvas, CountdownSettings settings = {});

}  // namespace kb::common
