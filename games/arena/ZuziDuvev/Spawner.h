#pragma once

#include "core/BorderPoints.h"
#include "engine/scene/ObjectPool.h"
#include "games/arena/ZuziDuvev/Types.h"

namespace kb::ZuziDuvev {

// Drops snowballs where it stands, in two streams; the first comes ever faster.
class Spawner : public Component {
public:
    Ref<BorderPoints> spawnBorders;  // No ball drops outside them.
    Ref<ObjectPool> ballPool;
    float ballForce = 50;
    float MaxVelocity = 20;
    float spawnTimeCounter = 0;
    float spawnTimeConstant = 4;   // Where the first stream's interval starts.
    float spawnTimeDecreaser = 4;  // The first stream's interval now.
    float spawnTimeCounter2 = 0;
    float spawnTimeConstant2 = 4;
    int ballCount = 0;  // Since the last reset.

    static constexpr float kQuickening = 0.25f;  // Of the first stream, at every third ball, down to this much.

    void SpawnBall();
    void ResetTheDecreaser();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // Counts a timer down; true when it has run out.
    static bool RunsOut(float& counter);
};

}  // namespace kb::ZuziDuvev
