/*
 * Runs the life of a car pickup, the crate that turns into one on landing, and a helicopter that
 * keeps coming back. A pickup can end in two ways, by the Expire routine or by a player's touch,
 * and both destroy its object. Taking one affects the traffic only through static flags of
 * LevelController.
 */
#include "games/arena/RuzivIvezad/Upgrades.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "games/arena/RuzivIvezad/LevelController.h"
#include "games/arena/RuzivIvezad/SoundController.h"

namespace kb::RuzivIvezad {
namespace {

bool IsPlayer(const Object& object) {
    const std::string& name = object.name;
    return name == "Player1" || name == "Player2" || name == "Player3" || name == "Player4";
}

}  // namespace

Routine CarPickup::Expire() {
    co_await Seconds(kLifetime);
    particalefekt->SetActive(true);
    altText->SetActive(false);
    altEfekt->SetActive(false);
    SoundController::Instance()->PlayOnce(Clips::UpgradePoof, 0.35f);
    // The object must outlive this by kVanishing for the puff to play, and with its collider off
    // it can't be taken meanwhile.
    if (const Ref<BoxCollider> collider = object().Get<BoxCollider>()) collider->SetEnabled(false);
    co_await Seconds(kVanishing);
    object().Destroy();
}

void CarPickup::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other.object())) return;
    Take();
    object().Destroy();
}

void FastCarActive::Take() {
    log::Info("FastCarActive");
    LevelController::teksefer = true;
    LevelController::efekthiz = false;
}

void SlowCarActive::Take() {
    log::Info("SlowCarActive");
    LevelController::tekseferYavas = true;
    LevelController::efektslow = false;
}

void BoxCrash::OnTriggerEnter(Collider& other) {
    if (other.object().name != "yer" || tekObjeOlustur) return;
    tekObjeOlustur = true;
    if (const Ref<RigidBody> body = object().Get<RigidBody>()) body->isKinematic = true;
    AsilObje->Destroy();
    BoxCrashObje->SetActive(true);
    SetEnabled(false);
    SoundController::Instance()->PlayOnceTraffic(Clips::BoxCrash, 0.5f);
    const Template& pickup = random::Int(0, 2) == 1 ? YavaşlamaObje : HizlanmaObje;
    Object& made = scene().Instantiate(pickup);
    made.SetPosition(transform().Position());
}

Routine UpgradeHeli::Fly() {
    co_await Seconds(static_cast<float>(random::Int(2, 5)));
    while (true) {
        int draw = random::Int(0, 2);
        // Draws again just once: after a 1, a second 1 in a row is replaced, but if the new draw
        // is 1 too it stands. Since oncekisayi starts at 0, a first draw of 0 is redrawn as well.
        if (draw == oncekisayi) draw = random::Int(0, 2);
        scene().Instantiate(draw == 1 ? Heli2 : Heli1);
        oncekisayi = draw;
        SoundController::Instance()->PlayOnce(Clips::helikopter, 0.3f);
        co_await Seconds(static_cast<float>(random::Int(5, 10)));
    }
}

}  // namespace kb::RuzivIvezad
