#pragma once

#include "art/ui/SeatWidgets.h"
#include "games/common/MatchGUI.h"
#include "games/common/Slots.h"

// Builds what every button battle's scene has.
namespace kb::buttons {

template <class Game>
using Seats = PerSeat<Ref<typename Game::PlayerController>>;

struct SeatSettings {
    PerSeat<Pose> poses;
    BodySettings body;
    int lives = 3;
};

// The four slots with their bodies, controllers and hearts.
// The game goes on to give each its collider and its vehicle, and all of them their buttons.
template <class Game>
Seats<Game> AddSeats(Scene& scene, Object& canvas, const SeatSettings& settings) {
    const Seats<Game> players = common::AddDrivenSlots<Game>(scene, canvas, settings.poses, settings.body);
    for (const auto& player : players) {
        const art::Hearts hearts = art::AddHearts(*player->buttonParent, player->index, settings.lives);
        player->healthGos.icons = hearts.icons;
        player->scoreText = hearts.count;
        player->buttonsDead = art::AddOutMarker(canvas, player->index);
    }
    return players;
}

// Gives each seat a button to hold, bound to the input controller. `Spinner` turns its ring.
template <class Game, class Spinner>
void AddHoldButtons(const Seats<Game>& players, typename Game::InputController& input) {
    for (const auto& player : players) {
        const art::SeatButton button = art::AddHoldButton(*player->buttonParent, player->index);
        player->template UseButton<Spinner>(button);
        button.button->onPress.Bind(input, input.kPresses[player->index]);
        button.button->onRelease.Bind(input, input.kCancels[player->index]);

        Object& face = *button.face;
        button.button->onPress.Bind(face, [&face] { common::MatchGUI::onPressDownButtonAnim(face); });
        button.button->onRelease.Bind(face, [&face] { common::MatchGUI::onPressUpButtonAnim(face); });
    }
}

}  // namespace kb::buttons
