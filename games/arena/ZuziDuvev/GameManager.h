#pragma once

#include <string>

#include "engine/scene/ObjectPool.h"
#include "games/arena/ZuziDuvev/PlayerController.h"
#include "games/arena/ZuziDuvev/PlayerPhysicsController.h"
#include "games/arena/ZuziDuvev/SoundController.h"
#include "games/arena/ZuziDuvev/Types.h"
#include "games/arena/family/GameManager.h"

namespace kb::ZuziDuvev {

class Spawner;

// The last one standing wins. Snowballs come from `spawner`, out of `ballPool`.
class GameManager : public arena::LastStandingManager<Game> {
public:
    static inline Event<> onGamePause;
    static inline Event<GameStatus>& onGameStateChanged = onStateChanged;

    std::string GameName = "Snow Fight";
    Ref<ObjectPool> ballPool;
    Ref<Spawner> spawner;
    Ref<GUIController> gui;

    void SetStatusTo(GameStatus status) override;
    void ResetStats() override;

    // By the object's name, which carries the slot's number: "Player3".
    void EliminateThePlayer(const std::string& playerName);

    // Anyone else who is still in the match, or nobody.
    Ref<PlayerController> FindLastPlayer(Ref<PlayerController> penultimate) const;

protected:
    void OnStart() override;
    void ShowOut(PlayerController& player) override;
};

}  // namespace kb::ZuziDuvev
