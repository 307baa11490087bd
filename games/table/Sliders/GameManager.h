#pragma once

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "games/table/Sliders/MovementController.h"
#include "games/table/Sliders/Types.h"
#include "games/table/family/TurnGameManager.h"

namespace kb::Sliders {

// The turns, the score of each stopped chair, the rounds and the winner.
class GameManager : public table::TurnGameManager<Game> {
public:
    // Declared for the other games' sake; this one never raises them.
    static inline Event<Ref<PlayerController>> onScoreChanged;
    static inline Event<Ref<PlayerController>> onPlayerEliminated;
    static inline Event<> onNextRound;  // A round is complete.

    std::string GameName = "Rived Ezevu";
    std::vector<Ref<ParticleSystem>> nrConfettiPFX;  // The number effects of 25, 50 and 75 or more.
    Gradient2Color defColors;                        // The draw placeholder's.
    std::vector<Ref<Object>> roundScenesGOs;         // The sceneries of rounds 1, 2 and 3.
    int maxRoundCount = 2;
    int currentRound = 0;            // Rounds completed.
    int playerCountInoneTurn = 0;    // Shots taken in the round in progress.
    PerSeat<Ref<ui::Image>> panels;  // Each slot's badge plate, which marks the current player.
    PerSeat<Ref<Object>> scores;     // Each slot's score label, which pulses as it scores.
    Ref<Object> ConfetiRampa;
    Ref<Object> ConfetiRampa2;
    bool resetTime = false;  // From the match's start until its first round is complete.
    // Where the chairs wait in round 1, in the Players' frame.
    PerSeat<Pose> benchPoses{{{{8.78f, 0, 0.5f}, {0, -90, 0}},
                              {{8.78f, 0, 2.5f}, {0, -90, 0}},
                              {{8.78f, 0, 5}, {0, -90, 0}},
                              {{8.78f, 0, -2.5f}, {0, -90, 0}}}};

    void SetTurn(int index) override;
    void NextTurn() override;
    void ActivatePlayers(int nrPlayer) override;
    void DeactivatePlayers() override;
    void ResetStats() override;
    void ResetPlayerScore();
    // Puts the chairs on the bench for the first round.
    void ResetTi();
    void ChangeRound1() { ShowRound(0); }
    void ChangeRound2() { ShowRound(1); }
    void ChangeRound3() { ShowRound(2); }
    void StopAllPlayers();
    Ref<PlayerController> FindWinner();
    void PlayConfettiFX(int index, Ref<PlayerController> pc);

protected:
    void OnStart() override;

private:
    void ShowRound(int round);
    void Highlight(int index);
    void ToShotPosition(PlayerController& player);
    Routine NewRoundRoutine();
    Routine scoreTablo(int index);

    // The one that stands for a draw, which has no slot.
    Ref<PlayerController> drawPlaceholder_;
};

}  // namespace kb::Sliders
