#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace kb::Buca {

struct LevelSettings {
    int lvlNr = 0;       // Its place in the manager's `levels`, from 0.
    Ref<Object> camPos;  // Where the camera goes for this level.
    Ref<Object> finishWall;
    Color color;                   // Of the floor.
    Ref<Object> spawnPositionRed;  // The first seat's spawn position; the others' follow from it.
    Ref<MeshRenderer> floorMesh;
};

// The second and third seats stand one and two gaps ahead of the first along +z, the fourth one gap behind.
inline Vec3 SpawnBeside(Vec3 first, int playerIndex) {
    constexpr float kSpawnGap = 4;
    if (playerIndex > 2) return first - kForward * kSpawnGap;
    return first + kForward * (kSpawnGap * static_cast<float>(playerIndex));
}

// One walled stretch of the course, with its hole.
class Level : public ComponentWith<LevelSettings> {
public:
    Ref<BoxCollider> finishWallCollider;

    Vec3 FindSpawnPos(int playerIndex) const;
    // True lets the pucks through.
    void ToggleFinishWall(bool toggle);
    void SetBackGroundColor();

protected:
    void OnStart() override;
};

}  // namespace kb::Buca
