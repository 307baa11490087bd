/*
 * Hands a runner that touches a fall plane to the GameManager, and can switch on a finish's child
 * 0.
 */
#include "games/tap/Zuvozid/Markers.h"

#include "engine/base/Log.h"
#include "games/tap/Zuvozid/GameManager.h"
#include "games/tap/Zuvozid/PlayerController.h"

namespace kb::Zuvozid {

void FinishPositionsParent::ScaleIt() {
    const Vec3 scale = transform().LocalScale();
    log::Info("asdasdadasdadsdads{} {} {}", scale.x, scale.y, scale.z);
    object().Child(0).SetActive(true);
}

// Collisions and triggers both end here; objects without a PlayerController are ignored.
void FallPlane::Take(const Object& object) {
    if (const Ref<PlayerController> runner = object.Get<PlayerController>()) {
        GameManager::Instance()->EliminateThePlayer(runner);
    }
}

}  // namespace kb::Zuvozid
