/*
 * Sets up the scene's quality settings once and each race's rockets anew. The panel's button calls
 * DeactivatePlayers and then ActivatePlayers, which reopens the match and puts every slot at its
 * corner, filling the shields of those that race.
 */
#include "games/tap/VuduriRivi/GameManager.h"

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "games/tap/VuduriRivi/PlayerController.h"
#include "games/tap/VuduriRivi/SoundController.h"
#include "games/tap/family/FrameRate.h"

namespace kb::VuduriRivi {

void GameManager::OnWake() {
    if (!cam) cam = Camera::Main();
    common::GameManager<Game>::OnWake();
}

void GameManager::OnStart() {
    SetPostProcessSettings();
    SoundController::Instance()->PlayOnce(Clips::start);
}

void GameManager::SetPostProcessSettings() {
    log::Info("Setting the PP {}", common::DescribeVolume(scene()));
    tap::CapFrameRateOnLowQuality();
    common::ApplyStoredPostProcessing(scene());
}

void GameManager::DeactivatePlayers(int) {
    common::GameManager<Game>::DeactivatePlayers();
}

void GameManager::ActivatePlayers(int nrPlayer) {
    TotalPlayerCount = nrPlayer;
    ReopenMatch();
    for (const Ref<PlayerController>& player : Players) {
        player->SetInitialPosition();
        // Indices count from 0, so with 2 players slots 0 and 1 race.
        if (player->index < nrPlayer) {
            player->object().SetActive(true);
            player->ShowShield(true);
            tween::Scale(player->transform(), 1.0f, 0.25f);
            // Life and bar are reset together, as a slot may come from an earlier race with both
            // worn down.
            player->lifeCount = static_cast<float>(totalLifeCount);
            player->shieldImage->fillAmount = 1;
        } else {
            player->SetStatusTo(PlayerStatus::onBase);
            player->ShowShield(false);
        }
    }
}

}  // namespace kb::VuduriRivi
