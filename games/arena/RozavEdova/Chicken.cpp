/*
 * Drives one chick from the match status: it wanders during play, holds an idle pose in a pause
 * and after the end, and takes up its old animation when play resumes. The timer and the trigger
 * contacts both lead to ChickenMovement, which picks heading, animation and speed, and OnFrame
 * then walks along the stored direction. Run moves the chick itself and suspends that walking
 * until a player leaves the trigger.
 */
#include "games/arena/RozavEdova/Chicken.h"

#include <algorithm>

#include "core/Wall.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "games/arena/RozavEdova/GameManager.h"
#include "games/arena/RozavEdova/PlayerController.h"
#include "games/arena/RozavEdova/SoundController.h"

namespace kb::RozavEdova {

void Chicken::OnStart() {
    body = object().Get<RigidBody>();
    anim = object().Get<Animator>();
}

void Chicken::OnFrame() {
    const GameManager& manager = *GameManager::Instance();
    if (manager.IsStatusEqualsTo(GameStatus::End)) {
        StandStill();
        return;
    }
    if (manager.IsStatusEqualsTo(GameStatus::Pause)) {
        WaitBehindThePanel();
        return;
    }
    if (!manager.IsStatusEqualsTo(GameStatus::Play)) return;
    // Comes before the timer, so that a flag restored after a pause is in place when
    // ChickenMovement next clears the one at lastAnim.
    CarryOn();
    if (state != ChickenState::onMove) {
        isCaptured = false;
        pfx->Stop();
        return;
    }
    animPlayPeriodCounter -= time::Delta();
    if (animPlayPeriodCounter <= 0.001f) {
        ChickenMovement(kZero);
        animPlayPeriodCounter = random::Float(animPlayPeriodMin, animPlayPeriodMax);
    }
    // Only the animations at index 0 and 1 travel. A fleeing chick is moved by Run, and a step
    // here would add to that one.
    if (lastAnim > 1 || isRunningAway) return;
    body->MovePosition(transform().Position() + Normalized(direction) * time::Delta() * moveSpeed);
    ClampToBorders();
}

// In every frame, since a chick that lands in a pen after the end still meets its fence and picks again.
void Chicken::StandStill() {
    for (const std::string& flag : ChickAnims::anims) anim->SetBool(flag, false);
    pfx->Stop();
}

void Chicken::ChickenMovement(Vec3 dir) {
    anim->SetBool(ChickAnims::anims.at(lastAnim), false);
    const int degrees = random::Int(45, 360);
    direction = dir != kZero ? dir : AngleAxis(static_cast<float>(degrees), transform().Up()) * transform().Forward();
    if (body) body->MoveRotation(LookRotation(direction, kUp, transform().Rotation()));

    newList.assign(ChickAnims::anims.begin(), ChickAnims::anims.end());
    // Without the current animation in the list, the next one always differs from it. The draw
    // below needs an upper bound that is left out, since at() throws on an index equal to the
    // size.
    newList.erase(newList.begin() + lastAnim);
    const std::string next = newList.at(random::Int(0, static_cast<int>(newList.size())));
    anim->SetBool(next, true);

    SoundController& sound = *SoundController::Instance();
    if (next == ChickAnims::eat) {
        sound.PlayOnceMaybe(Clips::chick_slow, 0.4f, 10);
    } else {
        sound.PlayOnceMaybe(Clips::chick_other, 0.1f, 1);
        moveSpeed = next == ChickAnims::walk ? walkSpeed : 2 * walkSpeed;
    }
    // Looked up in the full list because newList is one shorter: with lastAnim 0, entry 0 of
    // newList is entry 1 of anims.
    lastAnim = static_cast<int>(std::find(ChickAnims::anims.begin(), ChickAnims::anims.end(), next) -
                                ChickAnims::anims.begin());
}

void Chicken::WaitBehindThePanel() {
    // Only the first paused frame records the dust, as StandStill stops it right after. The flags
    // are read in each frame, and one found set replaces the saved one.
    if (!paused_) paused_ = Paused{.dust = pfx->IsEmitting()};
    // The animation it had, or the one that a fence gave it since.
    for (const std::string& flag : ChickAnims::anims) {
        if (anim->GetBool(flag)) paused_->anim = flag;
    }
    StandStill();
}

void Chicken::CarryOn() {
    if (!paused_) return;
    if (paused_->anim) anim->SetBool(*paused_->anim, true);
    if (paused_->dust) pfx->Play();
    paused_.reset();
}

// While the match is paused or over it stays where it stands, even beside a player.
void Chicken::Run(Vec3 away) {
    const GameManager& manager = *GameManager::Instance();
    if (!body || manager.IsStatusEqualsTo(GameStatus::Pause) || manager.IsStatusEqualsTo(GameStatus::End)) return;
    body->MoveRotation(LookRotation(away, kUp, transform().Rotation()));
    // Stays set until OnTriggerExit sees a player leave, so OnFrame takes no steps of its own
    // meanwhile.
    isRunningAway = true;
    body->MovePosition(transform().Position() + Normalized(away) * time::Delta() * kFleeSpeed);
    ClampToBorders();
}

// Its reverse heading, give or take 45 degrees.
Vec3 Chicken::TurnBackHeading() const {
    return AngleAxis(random::Float(-45, 45), transform().Up()) * -transform().Forward();
}

// Height is left alone. With LEFT.x at -10 and an offset of 1.8, x never falls below -8.2.
void Chicken::ClampToBorders() {
    const Vec3 at = transform().Position();
    transform().SetPosition({Clamp(at.x, borders->LEFT.x + borderOffset, borders->RIGHT.x - borderOffset), at.y,
                             Clamp(at.z, borders->BOTTOM.z + borderOffset, borders->TOP.z - borderOffset)});
}

void Chicken::OnTriggerEnter(Collider& other) {
    const Object& thing = other.object();
    if (thing.Has<Wall>()) ChickenMovement(TurnBackHeading());
    if (const Ref<Chicken> chick = thing.Get<Chicken>(); chick && chick->state != ChickenState::onIdle) {
        ChickenMovement(TurnBackHeading());
    }
    if (thing.name == "TemasTavuk") ChickenMovement(TurnBackHeading());
}

void Chicken::OnTriggerExit(Collider& other) {
    if (!other.object().Has<PlayerController>()) return;
    isRunningAway = false;
    ChickenMovement(TurnBackHeading());
}

}  // namespace kb::RozavEdova
