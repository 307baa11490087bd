/*
 * Fires a tank's bullets, breaks its model into flying pieces and puts a new model in its place.
 * OnStart records the pose of the first model, which RemakeTank gives to each later one. Explode
 * sets the pieces loose and starts a routine that gives them colliders and then destroys the tank.
 */
#include "games/tap/Virazoru/PlayerPhysicsController.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "games/tap/Virazoru/Bullet.h"
#include "games/tap/Virazoru/PlayerController.h"
#include "games/tap/Virazoru/SoundController.h"

namespace kb::Virazoru {

void PlayerPhysicsController::OnStart() {
    const Object& model = meshBase->Child(0);
    initialMeshPos = model.LocalPosition();
    initialMeshEuler = model.Euler();
}

void PlayerPhysicsController::RemakeTank(float scale) {
    if (meshBase->ChildCount() > 0) {
        // Out of every look-up at once, though it lasts until the end of the frame.
        meshBase->Child(0).SetActive(false);
        meshBase->Child(0).Destroy();
    }
    Object& model = scene().Instantiate(TankMeshPref, meshBase);
    model.SetLocalPosition(initialMeshPos);
    // Set in world terms and after parenting, so the turn the tank has at this moment does not
    // carry into the model.
    model.SetEuler(initialMeshEuler);
    model.SetLocalScale(scale);
    bodies = model.GetAllInChildren<RigidBody>();
    hull->SetEnabled(true);
}

void PlayerPhysicsController::Shoot() {
    const Ref<PlayerController> player = object().Get<PlayerController>();
    SoundController::Instance()->PlayOnce(Clips::shoot, 0.25f);
    const Transform& muzzle = *bulletSpawnPosition;
    Object& bullet = scene().Instantiate(bulletPref, muzzle.Position(), muzzle.Rotation());
    muzzleExplosionPFXParent->transform().SetPosition(muzzle.Position());
    muzzleExplosionPFXParent->Play();
    const Ref<Bullet> shot = bullet.Get<Bullet>();
    shot->coloredTail->startColor = player->colors.top;
    shot->body->AddForce(transform().Rotation() * muzzle.Right() * ballForce);
}

void PlayerPhysicsController::Explode(Vec3 position) {
    // A second hit would push the pieces again and start a second routine.
    if (didExplode) return;
    const Ref<PlayerController> player = object().Get<PlayerController>();
    tween::Scale(*player->shootFillImage->object().Parent(), 0.0f, 0.5f);
    didExplode = true;
    // The hull goes first, so that the freed pieces do not start inside an enabled collider.
    hull->SetEnabled(false);
    for (const Ref<RigidBody>& piece : meshBase->GetAllInChildren<RigidBody>()) {
        piece->isKinematic = false;
        piece->AddExplosionForce(explosionForce, position, explosionRadius, 4);
    }
    if (player->rider) player->rider->Show(art::Face::Out);
    StartRoutine(AddCollisionAndDestroy());
}

Routine PlayerPhysicsController::AddCollisionAndDestroy() {
    co_await Seconds(0.5f);
    for (const Ref<RigidBody>& piece : bodies) {
        // A piece may be gone after the wait, and one without a renderer has no mesh to collide
        // with; both are skipped.
        if (const Ref<MeshRenderer> shape = piece ? piece->object().Get<MeshRenderer>() : nullptr) {
            piece->object().Add<MeshCollider>({.mesh = shape->mesh, .convex = true});
        }
    }
    object().Destroy(4);
}

}  // namespace kb::Virazoru
