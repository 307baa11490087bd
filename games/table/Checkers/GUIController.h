#pragma once

#include "engine/render/MeshRenderer.h"
#include "games/table/Checkers/Types.h"
#include "games/table/family/TurnGUIController.h"

namespace kb::Checkers {

// Opens each match with the roulette, and celebrates the last player with pawns on the board.
class GUIController : public table::TurnGUIController<Game> {
public:
    static constexpr Color kBorderAtRest = Rgb(236, 236, 236);

    Ref<Object> confettiParent;
    MaterialPtr BorderColor;  // Of the board's border, which takes the winner's colour.
    float celebrationTime = 4;

    void StartButtonPressed(int nrPlayers) override;
    void ToggleConfettis(bool toggle);

protected:
    Routine GameOverRoutine(Ref<PlayerController> winner) override;
};

}  // namespace kb::Checkers
