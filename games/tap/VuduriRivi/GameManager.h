#pragma once

#include "engine/render/Camera.h"
#include "games/common/GameManager.h"
#include "games/tap/VuduriRivi/Types.h"

namespace kb::VuduriRivi {

// Every slot is placed at its corner for each race, whether it plays or not. A race is decided by the first rocket
// at the planet, and the next race is another match in the same scene.
class GameManager : public common::GameManager<Game> {
public:
    using common::GameManager<Game>::DecideFor;

    Ref<Camera> cam;  // Places the corners, and so where the rockets start. The main camera, unless the scene says.
    int totalLifeCount = 6;  // The meteors that a full shield takes.
    std::string GameName = "Rocket Race";

    using common::GameManager<Game>::DeactivatePlayers;
    void DeactivatePlayers(int nrPlayer);
    void ActivatePlayers(int nrPlayer) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void SetPostProcessSettings() override;
};

}  // namespace kb::VuduriRivi
