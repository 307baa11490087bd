#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/ObjectPool.h"
#include "games/buttons/Rerazadir/Types.h"

namespace kb::Rerazadir {

class PlayerController;

struct BulletPrefSO {
    float timeBetweenShots = 1;
    int BulletCountPerPowerUp = 3;
};

// Takes the items that its helicopter flies through, and fires their shots.
class PlayerUpgradeController : public Component {
public:
    static inline Event<> OnUpGradeTaken;

    BulletPrefSO bulletPrefSO;
    Ref<ObjectPool> BullPool;   // The weapon brick's shots,
    Ref<ObjectPool> BullPool1;  // and the octo item's.
    Ref<Object> spawnPoint;     // Where every shot starts.
    float fireForce = 100;
    float fireForceOcto = 400;
    Ref<Object> bSpawnPositionObjOcto;  // Its children give the octo shots' directions and turns.
    bool isPowerUpActive = false;       // A burst is running.
    Ref<PlayerController> playerController;

    // Starts a burst unless one is running.
    void UsePower();
    void OctoFireRoutine();
    // One shot of a burst, forward.
    void Fire();
    // One shot of a volley, along `direction`.
    void Fire(Vec3 direction, float force, float rotz);

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnEnable() override;

private:
    Routine UsePowerUp();
    void playerExploded(Ref<Object> tr);
    // Off the pool, on, and at the spawn point; or nothing outside play.
    Ref<Object> TakeShot(ObjectPool& pool);

    RoutineHandle burst_;
};

}  // namespace kb::Rerazadir
