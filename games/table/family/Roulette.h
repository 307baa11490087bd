#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "games/common/Game.h"

namespace kb::table {

struct Contestant {
    std::string name;
    Gradient2Color colors;
};

struct RouletteSettings {
    int mostTicks = 10;
    float litScale = 1.1f;  // Of the picker button that the light is on.
};

// Picks the player who begins. The GUI controller runs it, and plays its own sounds on the events.
class Roulette : public ComponentWith<RouletteSettings> {
public:
    static constexpr int kFewestTicks = 5;
    static constexpr float kNameRestingY = 342;

    Ref<Object> PickerPanel;
    // Its children are the picker buttons, in slot order. Child 0 of one is its picture, child 1 its highlight.
    Ref<Object> pickerParent;
    std::vector<Ref<Object>> pickerPlayerButtons;  // Those in play.
    Ref<ui::Text> selectedText;
    PerSeat<Contestant> contestants;
    int selectedIndx = 0;
    bool isSelected = false;

    Event<> onTick;
    Event<> onBlink;
    Event<> onAnnounced;  // The chosen name fills the screen.

    // Brings the panel up. Switching it off again is left to the caller.
    Routine Open();
    // Over when `selectedIndx` holds the choice.
    Routine PickerRoutine(int playerCount);

private:
    void GreyOutAllBut(int playerCount);
    void Light(int index, bool on);
    void ShowName(int index);
    Routine Announce(int index);
};

}  // namespace kb::table
