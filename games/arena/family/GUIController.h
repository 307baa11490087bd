/*
 * Takes an arena match from its start to the end panel. OnStart launches a routine that records
 * the camera's home and then goes through StartButtonPressed, just as a press would, which
 * activates the players and brings the camera in. At game over the camera moves to the winner and
 * orbits it before the panel shows.
 */
#pragma once

#include "engine/render/Camera.h"
#include "games/common/CameraHome.h"
#include "games/common/CameraOrbit.h"
#include "games/common/GUIController.h"
#include "games/common/Game.h"

namespace kb::arena {

template <class Game>
class GUIController : public common::GUIController<Game> {
public:
    using PlayerController = typename Game::PlayerController;

    PerSeat<Ref<Object>> JoySticks;
    Ref<common::CameraOrbit> orbit;

    void StartButtonPressed(int nrPlayers) override {
        this->Sounds().PlayOnce(Game::Clips::fight, 0.2f);
        // ActivatePlayers only switches players on, so those of an earlier, larger match have to
        // be switched off first.
        this->Manager().DeactivatePlayers();
        this->Manager().ActivatePlayers(nrPlayers);
        this->Manager().SetStatusTo(Game::GameStatus::Play);
        this->StartPanel->SetActive(false);
        ActivateJoySticks(nrPlayers);
        BringCameraIn();
    }

    void ActivateJoySticks(int nrPlayers) {
        // Sets all the seats either way: with 2 players, seats 0 and 1 show a joystick and seats 2
        // and 3 hide theirs.
        for (int seat = 0; seat < kSeatCount; ++seat) JoySticks[seat]->SetActive(seat < nrPlayers);
    }

    void DeActivateJoystick(int playerIndex) { JoySticks.at(playerIndex)->SetActive(false); }

protected:
    common::CameraHome home;

    void OnStart() override { this->StartRoutine(StartSoon()); }

    void StartSequence() override {
        common::GUIController<Game>::StartSequence();
        AfterToggle();
    }

    // In every state, also in those that the toggle leaves alone.
    virtual void AfterToggle() { home.MoveBack(); }

    // When the match starts.
    virtual void BringCameraIn() {
        home.MoveBack();
        home.TurnBack();
    }

    Routine GameOverRoutine(Ref<PlayerController> player) override {
        MoveCam(*player);
        orbit->Begin(player->object());
        this->Sounds().HalveMusic();
        co_await Seconds(4);
        orbit->End();
        this->ShowEndPanel();
    }

    // Down to half its height and half its tilt, just before the winner.
    virtual void MoveCam(PlayerController& player) {
        Object& cam = *home.cam;
        const Vec3 winner = player.transform().Position();
        SetCameraTilt(cam.LocalEuler().x * 0.5f);
        // A camera at height 20 and a winner at z = 3 give height 10 and z = -9.
        tween::Move(cam, {winner.x, cam.Position().y * 0.5f, winner.z - 12}, 0.5f);
    }

    void SetCameraTilt(float degrees) {
        const Vec3 euler = home.cam->LocalEuler();
        home.cam->SetLocalEuler({degrees, euler.y, euler.z});
    }

private:
    Routine StartSoon() {
        // Recorded before the match starts, because BringCameraIn returns the camera to this home.
        // The wait gives the players' OnStart time to store the spawn pose that activation puts
        // them back to.
        home.Record(Camera::Main()->object());
        co_await Seconds(0.01f);
        StartButtonPressed(this->ChosenPlayerCount());
    }
};

}  // namespace kb::arena
