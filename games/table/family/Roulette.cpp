/*
 * Runs the draw for the first player as routines that wait between beats. After Open,
 * PickerRoutine greys out the unused buttons, moves the light round the others, and has Announce
 * show the result before it publishes the choice. The caller must pass at least one player, and no
 * more than there are buttons and contestants.
 */
#include "games/table/family/Roulette.h"

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "games/table/family/RoulettePanel.h"

namespace kb::table {
namespace {

constexpr float kBeat = 0.1f;
constexpr int kBlinks = 3;

}  // namespace

Routine Roulette::Open() {
    isSelected = false;
    PickerPanel->SetActive(true);
    PickerPanel->SetLocalScale(0);
    tween::Scale(*PickerPanel, 1.0f, 0.25f);
    co_await Seconds(0.25f);
}

Routine Roulette::PickerRoutine(int playerCount) {
    GreyOutAllBut(playerCount);
    int index = 0;
    // The choice is the button after the last one ticked: with 4 players and 5 ticks the light
    // visits 0, 1, 2, 3, 0, and player 1 is chosen.
    for (int ticks = random::Int(kFewestTicks, mostTicks + 1); ticks > 0; --ticks) {
        Light(index, true);
        onTick.Raise();
        co_await Seconds(kBeat);
        Light(index, false);
        index = (index + 1) % playerCount;
        ShowName(index);
    }
    co_await Announce(index);
    isSelected = true;
    selectedIndx = index;
}

Routine Roulette::Announce(int index) {
    for (int blink = 1;; ++blink) {
        Light(index, true);
        onBlink.Raise();
        if (blink == kBlinks) break;
        co_await Seconds(kBeat);
        Light(index, false);
        co_await Seconds(kBeat);
    }

    Transform& name = selectedText->transform();
    // The name reaches the centre after 0.5 s and grows until 1 s, so onAnnounced comes during the
    // growth and the reset below, at 1.65 s, after it.
    tween::LocalMoveY(name, 0, 0.5f).OnComplete(name, [&name] { tween::Scale(name, 5.0f, 0.5f); });
    co_await Seconds(0.65f);
    onAnnounced.Raise();
    co_await Seconds(1);
    tween::LocalMoveY(name, kNameRestingY, 0);
    tween::Scale(name, 1.0f, 0);
}

// Starts from all the children again, so that a later draw with more players gets its buttons and
// their colours back.
void Roulette::GreyOutAllBut(int playerCount) {
    pickerPlayerButtons = pickerParent->Children();
    for (int index = 0; index < std::ssize(pickerPlayerButtons); ++index) {
        for (const auto& graphic : pickerPlayerButtons[index]->Child(0).GetAllInChildren<ui::Graphic>()) {
            graphic->color = index < playerCount ? colors::kWhite : colors::kGray;
        }
    }
    pickerPlayerButtons.resize(playerCount);
}

void Roulette::Light(int index, bool on) {
    Object& button = *pickerPlayerButtons.at(index);
    button.Child(1).SetActive(on);
    tween::Scale(button, on ? litScale : 1, 0.05f);
}

void Roulette::ShowName(int index) {
    const Contestant& contestant = contestants.at(index);
    selectedText->text = InCapitals(contestant.name);
    selectedText->gradient = ui::Gradient{contestant.colors.top, contestant.colors.bottom};
}

}  // namespace kb::table
