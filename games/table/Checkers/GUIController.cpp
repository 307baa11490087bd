/*
 * Runs the celebration at the end of a match and clears it away when the next one starts.
 */
#include "games/table/Checkers/GUIController.h"

#include <map>

#include "engine/platform/Store.h"
#include "engine/render/ParticleSystem.h"
#include "games/table/Checkers/GameManager.h"
#include "games/table/Checkers/PlayerController.h"
#include "games/table/Checkers/SoundController.h"

namespace kb::Checkers {
namespace {

// The border's colour for each winner, by name; a winner of any other name leaves it as it is.
const std::map<std::string, Color, std::less<>> kWinnerBorders{
    {"Red", Rgb(255, 93, 81, 160)},
    {"Blue", Rgb(78, 194, 237, 160)},
    {"Green", Rgb(120, 217, 87, 160)},
    {"Yellow", Rgb(255, 229, 0, 160)},
};

}  // namespace

void GUIController::StartButtonPressed(int nrPlayers) {
    // Stops confetti that may still be falling before the base class opens the new match.
    ToggleConfettis(false);
    table::TurnGUIController<Game>::StartButtonPressed(nrPlayers);
}

void GUIController::ToggleConfettis(bool toggle) {
    PlayParticles(*confettiParent, toggle);
}

// Starts the pawns' dance, cheer, confetti and border colour together, holds them for
// celebrationTime, then shows the end panel. The confetti is not stopped here but at the next
// start.
Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    Sounds().HalveMusic();
    winner->StartPawnsWinAnim();
    Sounds().PlayOnce(Clips::cheer, 0.5f);
    ToggleConfettis(true);
    store::SetInt(kWinKey, 1);
    if (const auto border = kWinnerBorders.find(winner->name); border != kWinnerBorders.end()) {
        BorderColor->color = border->second;
    }
    co_await Seconds(celebrationTime);

    ShowEndPanel();
    // Reset for every winner, also when the name had no colour of its own and nothing was changed.
    BorderColor->color = kBorderAtRest;
}

}  // namespace kb::Checkers
