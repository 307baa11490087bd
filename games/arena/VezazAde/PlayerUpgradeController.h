#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "games/arena/VezazAde/Types.h"

namespace kb::VezazAde {

// What a player's pickups do: the banking of its painted tiles, and the burst of eight rocks.
class PlayerUpgradeController : public Component {
public:
    static inline Event<> OnUpGradeTaken;

    // How far in front of the camera the points fly to the score label, in the world.
    static constexpr float kLabelDepth = 18;

    Ref<PlayerController> playerController;
    Template BulletPref;                    // A rock.
    Ref<Object> bSpawnPositionObjOcto;      // Its children 0 to 7 are where the rocks start.
    Template AddUpgradeTextPref;            // Has a text among its children.
    Ref<ParticleSystem> AddUpgradeTextPFX;  // Where the points land.
    float bSpeedOcto = 20;
    bool didShot = false;        // A burst is in its guard.
    bool didAdd = false;         // A banking is in its guard.
    bool teksefetReset = false;  // The next frame gives the painted tiles back.
    bool Tekseferses = false;    // The burst's explosion has yet to sound.

    Routine OctoFireRoutine();
    Routine TileAddRoutine();
    Routine DestroyOctoBullet(Ref<Object> bullet);
    void resetScoreTime();
    void ShootOcto() { StartRoutine(OctoFireRoutine()); }
    void AddRoutine() { StartRoutine(TileAddRoutine()); }

    // The point of the world that lies under the player's score label.
    Vec3 ScoreLabelSpot() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void FlyToScoreLabel(int count);
};

}  // namespace kb::VezazAde
