#pragma once

#include "games/table/family/Slingshot.h"

namespace kb::table {

// The mover of a game in which the slot is its own one piece, which a touch anywhere on the scene takes up.
// The game's mover calls Aim in each frame or in each physics step. Its PlayerStatus has Waiting and ReadyToShoot, and
// its PlayerController a `pPhysics` with Shoot(direction, magnitude, shootForce).
template <class Game>
class SeatSlingshot : public Slingshot<Game> {
public:
    using PlayerController = typename Game::PlayerController;
    using PlayerStatus = typename Game::PlayerStatus;

    Ref<PlayerController> selected;
    bool didPlayerSelected = false;
    Vec3 touchEndPos = kZero;  // The last release point, on the ground.

    void Deselect() {
        didPlayerSelected = false;
        this->indicator->Hide();
        selected = {};
    }

protected:
    void OnEnable() override {
        Slingshot<Game>::OnEnable();
        this->Listen(Game::GameManager::onNextTurn, [this](Ref<PlayerController>) { hasShot_ = false; });
    }

    // The current player has been selected, and is ReadyToShoot: puts the indicator on the piece.
    virtual void OnSelected() = 0;
    // From where the aim is measured.
    virtual Vec3 AimOrigin() const { return selected->transform().Position(); }
    // After each aim step, with the way from the finger to the piece.
    virtual void OnAimed(Vec3 /*aim*/) {}

    void Aim() {
        if (!didPlayerSelected || input::ActiveTouches().empty()) return;
        const std::optional<Hit> hit = physics::Raycast(this->RayThrough(input::ActiveTouches().front()));
        if (!hit) return;
        const Vec3 aim = Flat(AimOrigin() - hit->point);
        this->ShowAim(this->Limited(Dot(aim, aim)), hit->point);
        OnAimed(aim);
    }

    void HandleTouch(Touch touch) override {
        if (touch.phase == TouchPhase::Canceled) return Deselect();
        const std::optional<Hit> hit = physics::Raycast(this->RayThrough(touch));
        if (!hit) return;
        if (this->Selects(touch) && !didPlayerSelected) Select();
        if (touch.phase == TouchPhase::Ended && didPlayerSelected) Release(hit->point);
    }

private:
    bool MayAim(const PlayerController& player) const {
        return !hasShot_ &&
               (player.IsStatusEqualsTo(PlayerStatus::Waiting) || player.IsStatusEqualsTo(PlayerStatus::ReadyToShoot));
    }

    void Select() {
        selected = this->Manager().currentPlayer;
        if (!MayAim(*selected)) return;
        selected->SetStatusTo(PlayerStatus::ReadyToShoot);
        didPlayerSelected = true;
        OnSelected();
    }

    void Release(Vec3 point) {
        const Ref<PlayerController> player = this->Manager().currentPlayer;
        if (!player->IsStatusEqualsTo(PlayerStatus::ReadyToShoot)) return Deselect();
        touchEndPos = Flat(point);
        const Vec3 direction = player->transform().Position() - touchEndPos;
        hasShot_ = true;
        player->pPhysics->Shoot(direction, this->Limited(Length(direction)), this->shootForce);
        Deselect();
        player->NotMyTurn();
    }

    // One shot a turn, although the status lets a piece be aimed for a moment after its shot and after its stop.
    bool hasShot_ = false;
};

}  // namespace kb::table
