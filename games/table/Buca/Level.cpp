/*
 * Paints the floor at the start, and opens the finish wall by making its collider a trigger, which
 * reports contacts but stops nothing.
 */
#include "games/table/Buca/Level.h"

namespace kb::Buca {

void Level::OnStart() {
    finishWallCollider = finishWall->Get<BoxCollider>();
    SetBackGroundColor();
}

Vec3 Level::FindSpawnPos(int playerIndex) const {
    return SpawnBeside(spawnPositionRed->Position(), playerIndex);
}

void Level::ToggleFinishWall(bool toggle) {
    finishWallCollider->isTrigger = toggle;
}

void Level::SetBackGroundColor() {
    floorMesh->material->color = color;
}

}  // namespace kb::Buca
