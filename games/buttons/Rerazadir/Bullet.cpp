/*
 * Handles what a fired shot does on contact. A hit on another helicopter stops it, reports the hit
 * and puts it away at once, while a "Limit" runs Burst(), which leaves the spark a moment before
 * the object goes inactive. Paint() and Show() restore its looks for the next use.
 */
#include "games/buttons/Rerazadir/Bullet.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "games/buttons/Rerazadir/PlayerController.h"
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"
#include "games/buttons/Rerazadir/PlayerUpgradeController.h"

namespace kb::Rerazadir {

void Bullet::OnWake() {
    body = object().Get<RigidBody>();
    collider = object().Get<Collider>();
    systems_ = object().GetAllInChildren<ParticleSystem>(true);
    for (const Ref<ParticleSystem>& system : systems_) sizes_.push_back(system->size);
}

void Bullet::Paint(const std::array<Color, 3>& colors, float sizeMultiplier) {
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (i < colors.size()) systems_[i]->startColor = colors[i];
        const float multiplier = i < 2 ? sizeMultiplier : 1;
        // Scaled from the stored template sizes, not the current ones, so a reused bullet does not
        // grow: a multiplier of 2 applied twice still gives 2, not 4.
        systems_[i]->size = {sizes_[i].low * multiplier, sizes_[i].high * multiplier};
        systems_[i]->Play();
    }
}

void Bullet::Show() {
    SetBodyVisible(true);
}

void Bullet::SetBodyVisible(bool on) {
    if (!Obje) return;
    for (const Ref<MeshRenderer>& renderer : Obje->GetAllInChildren<MeshRenderer>(true)) renderer->SetEnabled(on);
}

void Bullet::OnTriggerEnter(Collider& other) {
    Object& hit = other.BodyObject();
    if (const Ref<PlayerController> helicopter = hit.Get<PlayerController>()) {
        // The bullet flies on through the helicopter that fired it.
        if (&hit == owner.Get()) return;
        body->SetVelocity(kZero);
        helicopter->pPhysics->GetHit();
        SetBodyVisible(false);
        // Back to the weapon pool of the helicopter that it hit. A pool that did not make it cannot take it, and then
        // it is put away all the same.
        if (helicopter->pUpgrade && helicopter->pUpgrade->BullPool) helicopter->pUpgrade->BullPool->Release(object());
        object().SetActive(false);
        collider->SetEnabled(false);
    } else if (hit.tag == "Limit") {
        StartRoutine(Burst());
    }
}

Routine Bullet::Burst() {
    body->SetVelocity(kZero);
    if (parlamaEfekt) parlamaEfekt->SetActive(true);
    // Off at once, so that the bullet cannot hit anything during the 0.25 s in which its spark
    // shows.
    collider->SetEnabled(false);
    SetBodyVisible(false);
    if (Efekti) Efekti->SetActive(false);
    co_await Seconds(0.25f);
    object().SetActive(false);
}

}  // namespace kb::Rerazadir
