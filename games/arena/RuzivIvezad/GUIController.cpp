#include "games/arena/RuzivIvezad/GUIController.h"

#include "core/GameSettings.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "games/arena/RuzivIvezad/GameManager.h"
#include "games/arena/RuzivIvezad/PlayerMovementController.h"
#include "games/arena/RuzivIvezad/PlayerPhysicsController.h"
#include "games/arena/RuzivIvezad/SoundController.h"

namespace kb::RuzivIvezad {
namespace {

float& EffectSetting() {
    return GameSettings::Instance()->mainGameVolume;
}

}  // namespace

void GUIController::OnStart() {
    home.cam = Camera::Main()->object();
    StartButtonPressed(ChosenPlayerCount());
    sesilkdeger = EffectSetting();
    hasStarted_ = true;
}

void GUIController::StartButtonPressed(int nrPlayers) {
    Sounds().PlayOnce(Clips::fight, 0.2f);
    Manager().DeactivatePlayers();
    Manager().ActivatePlayers(nrPlayers);
    StartPanel->SetActive(false);
    ActivateJoySticks(nrPlayers);
    Manager().SetStatusTo(GameStatus::Play);
    StartRoutine(CameraTour());
}

// From the scene's pose, or from the first pose on a later tour, over the street to the pose that the match is
// played in. The players may already move.
Routine GUIController::CameraTour() {
    Object& cam = *home.cam;
    const auto pose = [this](int index) -> Object& { return CameraTranslateObjectsParent->Child(index); };
    if (didgamestarted) {
        currentCamPosIndex = 0;
        cam.SetPosition(pose(0).Position());
        cam.SetRotation(pose(0).Rotation());
    }
    ++currentCamPosIndex;
    Tween firstTurn = tween::Rotate(cam, pose(currentCamPosIndex).Euler(), 1);
    tween::Move(cam, pose(currentCamPosIndex).Position(), 1).SetEase(Ease::OutSine);
    co_await Seconds(0.5f);

    // The first turn would still be running when this one ends, and leave the camera at the middle pose.
    firstTurn.Kill();
    ++currentCamPosIndex;
    tween::Rotate(cam, pose(currentCamPosIndex).Euler(), 0.5f);
    tween::Move(cam, pose(currentCamPosIndex).Position(), 1.25f).OnComplete(*this, [this] { currentCamPosIndex = 0; });
    didgamestarted = true;
}

// The street falls silent first, so that the pause's own clip is not silenced with it.
void GUIController::OnPaused() {
    Sounds().PlayBGLoop(false);
    Sounds().StopTrafficSound();
    Sounds().PlayOnce(Clips::start);
    EffectSetting() = 0;
    Sounds().HalveMusic();
}

void GUIController::OnResumed() {
    EffectSetting() = sesilkdeger;
    Sounds().PlayBGLoop(true);
    Sounds().DoubleMusic();
}

// The bus has driven off with the winner by the time the match is over, so the panel comes at once. Every later effect
// is silent until the scene is left.
Routine GUIController::GameOverRoutine(Ref<PlayerController>) {
    EffectSetting() = 0;
    Sounds().PlayBGLoop(false);
    Sounds().HalveMusic();
    log::Info("FİN");
    ShowEndPanel();
    co_return;
}

void GUIController::Restart() {
    StartButtonPressed(ChosenPlayerCount());
    EffectSetting() = sesilkdeger;
    Sounds().PlayBGLoop(true);
    Sounds().DoubleMusic();
    arena::GUIController<Game>::Restart();
}

// However the scene is left, the mute of the panels stays behind.
void GUIController::OnDisable() {
    arena::GUIController<Game>::OnDisable();
    if (hasStarted_) EffectSetting() = sesilkdeger;
}

}  // namespace kb::RuzivIvezad
