/*
 * Drives a match from the start button to the end panel. A start clears old tweens, seats the
 * chosen number of players, renews the monsters and then sets the game to Play. At the end it
 * flies the camera to the winner, has LevelManager kill the monsters and shows the panel after the
 * celebration.
 */
#include "games/arena/ZuduvIriru/GUIController.h"

#include <algorithm>
#include <vector>

#include "core/GameSettings.h"
#include "engine/platform/Store.h"
#include "games/arena/ZuduvIriru/GameManager.h"
#include "games/arena/ZuduvIriru/LevelManager.h"
#include "games/arena/ZuduvIriru/PlayerController.h"
#include "games/arena/ZuduvIriru/SoundController.h"

namespace kb::ZuduvIriru {
namespace {

// The object and its components, and all below it.
void CollectLives(const Object& object, std::vector<LifeId>& lives) {
    lives.push_back(object.Life());
    for (const auto& component : object.Components()) lives.push_back(component->Life());
    for (const Ref<Object>& child : object.Children()) CollectLives(*child, lives);
}

}  // namespace

void GUIController::OnStart() {
    arena::GUIController<Game>::OnStart();
    if (!level) level = scene().Find<LevelManager>();
}

void GUIController::StartButtonPressed(int nrPlayers) {
    // Comes first, so that tweens left from the last match cannot act on what is set up below.
    KillMatchTweens();
    onStartPressed.Raise(nrPlayers);
    Sounds().PlayOnce(Clips::fight, 0.2f);
    Manager().DeactivatePlayers();
    Manager().ActivatePlayers(nrPlayers);
    StartPanel->SetActive(false);
    ActivateJoySticks(nrPlayers);
    // LevelManager has already spawned a wave on onStartPressed; this clears it and spawns
    // another, so a single wave is left standing.
    level->ResetLevel();
    Manager().SetStatusTo(GameStatus::Play);
    BringCameraIn();
}

void GUIController::KillMatchTweens() const {
    std::vector<LifeId> spared{Sounds().MusicSource->Life()};
    if (const Ref<GameSettings> settings = GameSettings::Instance()) CollectLives(settings->object(), spared);
    // True means that the tween is kept.
    tween::KillAll([&spared](const tween::Summary& tween) {
        return tween.isEndless || std::find(spared.begin(), spared.end(), tween.target) != spared.end();
    });
}

void GUIController::Restart() {
    store::SetInt(kDeathsKey, 0);
    arena::GUIController<Game>::Restart();
}

void GUIController::OnPaused() {
    Sounds().PlayOnce(Clips::start, 0.2f, true);
    Sounds().HalveMusic();
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> player) {
    Sounds().HalveMusic();
    co_await Seconds(0.5f);

    Object& cam = *home.cam;
    const Vec3 winner = player->transform().Position();
    // Halves the camera's height and stops 5 short of the winner in z: from height 30, with the
    // winner at (3, 0, 2), it goes to (3, 15, -3).
    tween::Move(cam, {winner.x, cam.Position().y * 0.5f, winner.z - 5}, 0.5f);
    orbit->Begin(player->object());
    if (!level) level = object().GetInChildren<LevelManager>();
    if (level) level->KillAll();
    Sounds().PlayOnce(Clips::victory, 0.3f, true);
    for (const Ref<PlayerController>& other : Manager().Players) {
        if (other != player) other->PlayRandomLoseClip();
    }
    player->PlayWinClip();

    co_await Seconds(4);
    orbit->End();
    ShowEndPanel();
}

}  // namespace kb::ZuduvIriru
