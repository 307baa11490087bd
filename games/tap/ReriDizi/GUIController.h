#pragma once

#include <vector>

#include "games/tap/ReriDizi/FanHolder.h"
#include "games/tap/ReriDizi/Types.h"
#include "games/tap/family/GUIController.h"

namespace kb::ReriDizi {

// Starts the race at once, and celebrates the first boat over the line.
class GUIController : public tap::GUIController<Game> {
public:
    PerSeat<Ref<Object>> Player;
    PerSeat<Vec3> PlayerKonum{};              // Where each boat starts.
    PerSeat<Ref<AudioSource>> BoatMotorSesi;  // Their engines.
    Ref<Object> confettiParent;
    PerSeat<Ref<Object>> Confeetti;  // In each boat's colour.
    PerSeat<Template> ExplosionBomb;

    void StartButtonPressed(int nrPlayers) override;

protected:
    void OnStart() override;
    void OnPaused() override;
    void OnResumed() override;
    // The menu button stays whatever the state.
    void StateChanged(GameStatus /*status*/) override {}
    void startGameOverSequence(Ref<PlayerController> winner) override;
    Routine GameOverRoutine(Ref<PlayerController> winner) override { return FinishCheerSequence(winner); }

private:
    Routine FinishCheerSequence(Ref<PlayerController> winner);
    void CheerFor(const PlayerController& winner);
    Routine BlowUpLosers(int winnerSeat);
    Routine resetPos();
    void RunEngines(bool on);

    std::vector<Ref<FanHolder>> fans_;
    std::vector<Ref<Object>> bomba_;  // The explosions that have gone off.
};

}  // namespace kb::ReriDizi
