#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "games/buttons/ZuvurAruroz/Types.h"

namespace kb::ZuvurAruroz {

// A ship's guns, which only pickups fire: a double-fire pickup gives five rounds straight ahead, one shot from each
// muzzle, and an octo-fire pickup one burst of eight shots all round.
class PlayerUpgradeManager : public Component {
public:
    static inline Event<> OnUpGradeTaken;

    Ref<PlayerController> playerController;
    Template BulletPref;
    Template RoundBulletPref;
    std::vector<Ref<Object>> bSpawnPositionObj;  // The muzzles of a double-fire round.
    Ref<Object> bSpawnPositionObjOcto;           // Its children 0 to 7 are the muzzles of an octo-fire burst.
    float bSpawnInterval = 0.3f;
    float bSpeed = 20;
    float bSpeedOcto = 20;
    int fireRounds = 5;
    bool didShot = false;
    Ref<AudioSource> anases;
    AudioClip UpgradeSound;
    bool TekSeferBomba = false;  // For a moment after an octo-fire pickup, so that one burst is not taken twice.

    // The winner's two volleys.
    void CheerFire() { StartRoutine(CheerFireOctoRoutine()); }

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnStart() override;

private:
    Routine DoubleFireRoutine();
    Routine OctoFireRoutine();
    Routine TekseferBombaAtma();
    Routine CheerFireOctoRoutine();
    void FireRound();
};

}  // namespace kb::ZuvurAruroz
