/*
 * Builds the yard's changing parts and clears them away again. CreateLevel puts an obstacle on
 * each of two spawn points, picks a ground material and scatters crates; RefreshRoutine runs
 * DestroyLevel first and waits 0.1 s, the same delay after which the old pieces are removed.
 * DestroyLevel and CreateLevel share leaving_, which tells pieces that are shrinking away from
 * pieces that still stand.
 */
#include "games/buttons/TankPixel/LevelGenerator.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "games/buttons/TankPixel/Bullet.h"
#include "games/buttons/TankPixel/Yard.h"

namespace kb::TankPixel {

Routine LevelGenerator::RefreshRoutine() {
    DestroyLevel();
    co_await Seconds(0.1f);
    CreateLevel();
}

void LevelGenerator::CreateLevel() {
    // A piece on its way out no longer counts, though its removal may fall due only at the end of this frame.
    bool standing = false;
    for (const Ref<WallParent>& piece : scene().FindAll<WallParent>()) {
        standing |= std::find(leaving_.begin(), leaving_.end(), Ref<Object>(piece->object())) == leaving_.end();
    }
    leaving_.clear();
    // While a piece still stands no new pair is placed, but the ground and crates below do not
    // depend on it.
    if (!standing && !Obstacles.empty() && ObstacleSpawnPositions.size() >= 2) {
        const int count = static_cast<int>(Obstacles.size());
        // The two draws are independent, so both sides can get the same piece.
        Place(Obstacles[random::Int(0, count)], *ObstacleSpawnPositions[0], 90);
        Place(Obstacles[random::Int(0, count)], *ObstacleSpawnPositions[1], -90);
    }
    if (ground && !GroundMats.empty()) {
        ground->material = GroundMats[random::Int(0, static_cast<int>(GroundMats.size()))];
    }
    SpawnCrates();
}

// The first piece turns by +90 degrees for Right, the second by -90.
void LevelGenerator::Place(const Template& piece, Object& spawn, float rightTurn) {
    Object& made = scene().Instantiate(piece, spawn);
    const Ref<WallParent> parent = made.Get<WallParent>();
    // A Left piece turns the other way: -90 on the first spawn point, 90 on the second.
    const float turn = parent && parent->direction == WallDirection::Left ? -rightTurn : rightTurn;
    made.SetLocalRotation(made.LocalRotation() * AngleAxis(turn, kUp));
}

void LevelGenerator::SpawnCrates() {
    // The upper bound is excluded, so 3 and 5 give three or four crates.
    const int count = random::Int(minCrateNr, maxCrateNr);
    for (int i = 0; i < count; ++i) {
        const float x = random::Float(kCrateLeft, kCrateRight);
        const float z = random::Float(kCrateNear, kCrateFar);
        Object& crate = scene().Instantiate(CratePref, object());
        // Read before the scale is set to 0, since it is the size the crate grows back to.
        const float size = crate.LocalScale().x;
        crate.SetLocalPosition({x, 0.9f, z});
        crate.SetLocalScale(0);
        tween::Scale(crate, size, 0.25f);
    }
}

void LevelGenerator::DestroyLevel() {
    for (const Ref<Object>& spawn : ObstacleSpawnPositions) {
        for (const Ref<Object>& piece : spawn->Children()) {
            tween::Scale(*piece, 0.0f, 0.1f);
            tween::Rotate(*piece, {0, 180, 0}, 0.5f).SetEase(Ease::Linear);
            piece->Destroy(0.1f);
            leaving_.push_back(piece);
        }
    }
    for (const Ref<Crate>& crate : scene().FindAll<Crate>()) {
        tween::Scale(crate->transform(), 0.0f, 0.25f);
        crate->object().Destroy(0.25f);
    }
}

}  // namespace kb::TankPixel
