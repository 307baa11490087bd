#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "games/arena/VezazAde/PlayerController.h"
#include "games/arena/VezazAde/Types.h"
#include "games/arena/family/GameManager.h"

namespace kb::VezazAde {

class LevelManager;

// Runs the clock. When it runs out, those with the most banked points have won, ties and all.
class GameManager : public arena::GameManager<Game> {
public:
    using Leaders = std::vector<Ref<PlayerController>>;

    // With the leaders in slot order. It stands in for the family's, which carries one winner.
    static inline Event<Leaders> onGameOver;

    static constexpr Color kClockColor = Rgb(202, 255, 45);
    static constexpr Color kLastSecondsColor = Rgb(255, 72, 30);

    std::string GameName = "VovuRerod";
    float playTime = 15;
    float playTimeCounter = 0;  // Seconds left.
    float elapsed1sec = 0;      // Since the last beat of the last seconds.
    Ref<GUIController> gui;
    Ref<LevelManager> level;
    Color defTileColor;         // Of the bare floor.
    Ref<AudioSource> anases;    // The clock's ticking.
    bool timerses = false;      // The ticking has started in this match.
    Ref<ui::Text> timerText;    // The clock.
    Ref<Object> timerArkaplan;  // Behind the clock.

    void ActivatePlayers(int nrPlayer) override;
    void DeactivatePlayers() override;
    void ResetStats() override;
    void ResetPlayerScore();
    // Of the slots in play, every one that has the highest score, in slot order.
    Leaders FindHighestScorePlayers() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void ActivatePlayer(PlayerController& player) override;

private:
    void PlayerScoreChanged(Ref<PlayerController> player);
    void RunClock();
    void EndMatch();
};

}  // namespace kb::VezazAde
