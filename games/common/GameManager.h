#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/EnumName.h"
#include "engine/scene/SingleInstance.h"
#include "games/common/Game.h"
#include "games/common/MatchState.h"
#include "games/common/PostProcess.h"

namespace kb::common {

// The state of a match, its four slots and who has won.
template <class Game>
class GameManager : public MatchState, public SingleInstance<typename Game::GameManager> {
public:
    using GameStatus = typename Game::GameStatus;
    using PlayerController = typename Game::PlayerController;

    static inline Event<GameStatus> onStateChanged;
    static inline Event<Ref<PlayerController>> onGameOver;

    PerSeat<Ref<PlayerController>> Players;
    std::vector<Ref<PlayerController>> EliminatedPlayers;
    int TotalPlayerCount = kSeatCount;  // How many slots are in play.

    GameStatus GetStatus() const { return status_; }
    bool IsStatusEqualsTo(GameStatus status) const { return status_ == status; }
    std::string_view StatusName() const override { return EnumName(status_); }
    Ref<Object> SeatObject(int seat) const override { return Players[seat - 1]->object(); }

    virtual void SetStatusTo(GameStatus status) {
        status_ = status;
        onStateChanged.Raise(status);
    }

    // For whatever may complete behind the pause panel or after the end, such as a respawn or the roulette:
    // a paused match takes the state when it resumes, and one that has ended never does.
    void SetStatusWhenDue(GameStatus status) {
        if (status_ == GameStatus::Pause) {
            due_ = status;
        } else if (status_ != GameStatus::End) {
            SetStatusTo(status);
        }
    }

    void Pause() {
        due_ = status_;
        SetStatusTo(GameStatus::Pause);
    }

    void Resume() { SetStatusTo(std::exchange(due_, GameStatus::Play)); }

    virtual void DeactivatePlayers() {
        for (const auto& player : Players) player->object().SetActive(false);
    }

    virtual void ActivatePlayers(int nrPlayer) = 0;

    std::vector<Ref<PlayerController>> PlayersInPlay() const {
        return {Players.begin(), Players.begin() + TotalPlayerCount};
    }

    bool IsEliminated(Ref<PlayerController> player) const {
        return std::find(EliminatedPlayers.begin(), EliminatedPlayers.end(), player) != EliminatedPlayers.end();
    }

    // All but one, that is.
    bool AreAllPlayerEliminated() const { return TotalPlayerCount == std::ssize(EliminatedPlayers) + 1; }

protected:
    void OnWake() override { this->ClaimInstance(); }
    void OnStart() override { SetPostProcessSettings(); }

    virtual void SetPostProcessSettings() { ApplyStoredQuality(scene()); }

    // Nobody goes out twice, nor after the decision, nor as the last one left.
    bool MayEliminate(Ref<PlayerController> player) const {
        return !IsDecided() && !AreAllPlayerEliminated() && !IsEliminated(player);
    }

    // The first slot that has not been eliminated.
    Ref<PlayerController> LastStanding() const {
        return *std::find_if(Players.begin(), Players.end(), [this](const auto& slot) { return !IsEliminated(slot); });
    }

    // Decides the match for this player, or as a draw for one who has no slot. False if it was decided before;
    // otherwise the caller goes on to raise onGameOver.
    bool DecideFor(Ref<PlayerController> winner) {
        const auto slot = std::find(Players.begin(), Players.end(), winner);
        if (slot == Players.end()) return Decide({});
        return Decide({static_cast<int>(slot - Players.begin()) + 1});
    }

private:
    GameStatus status_{};
    GameStatus due_ = GameStatus::Play;
};

}  // namespace kb::common
