#pragma once

#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "games/table/family/AimIndicator.h"

namespace kb::table {

// What every Shoot applies.
inline Vec3 ShotForce(Vec3 direction, float magnitude, float shootForce) {
    return Normalized(direction) * magnitude * shootForce;
}

// The base of a MovementController with which a piece is pulled back and let go.
// The game's Clips has `pull`, and its manager StopAllPlayers.
template <class Game>
class Slingshot : public Component {
public:
    Ref<AimIndicator> indicator;
    float MaxMagnitude = 10;  // The longest drag that counts.
    float shootForce = 150;
    float pullVolume = 0.5f;

    // Hears the touch relay. Outside Play a touch only stops the pieces.
    virtual void PlayerMove(Touch activeTouch) {
        if (!IsPlaying()) return Manager().StopAllPlayers();
        HandleTouch(activeTouch);
    }

protected:
    static typename Game::GameManager& Manager() { return *Game::GameManager::Instance(); }
    static bool IsPlaying() { return Manager().IsStatusEqualsTo(Game::GameStatus::Play); }
    static bool Selects(Touch touch) { return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved; }

    void OnEnable() override { Listen(Game::InputController::onPlayer1Move, &Slingshot::PlayerMove); }
    void OnStart() override { cam = Camera::Main(); }

    // Selects, releases or cancels.
    virtual void HandleTouch(Touch touch) = 0;

    Ray RayThrough(Touch touch) const { return cam->ScreenPointToRay(touch.position); }
    float Limited(float length) const { return Clamp(length, 0, MaxMagnitude); }

    // What every aim step does once it knows how far, and towards which point, the piece is pulled.
    void ShowAim(float aimLength, Vec3 finger) {
        indicator->Stretch(aimLength);
        if (std::abs(aimLength - std::exchange(prevMagnitude, aimLength)) >= 0.05f) {
            Game::SoundController::Instance()->PlayOnceWPitch(Game::Clips::pull, pullVolume, aimLength);
        }
        indicator->TurnToward(finger);
    }

    Ref<Camera> cam;
    float prevMagnitude = 0;
};

}  // namespace kb::table
