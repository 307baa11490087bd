/*
 * Drops balls from the pool while the game is in Play, on two separate timers. The balls of both
 * streams count towards the quickening, but it shortens only the first one's interval.
 * GameManager::ResetStats calls ResetTheDecreaser to bring back the starting pace, which leaves
 * the running timers as they are.
 */
#include "games/arena/ZuziDuvev/Spawner.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/arena/ZuziDuvev/GameManager.h"
#include "games/arena/ZuziDuvev/SnowBall.h"
#include "games/arena/ZuziDuvev/SoundController.h"

namespace kb::ZuziDuvev {

void Spawner::OnStart() {
    // The first stream drops on the first frame of play and the second about two seconds later, so
    // that their first balls do not come together.
    spawnTimeCounter = 0;
    spawnTimeDecreaser = spawnTimeConstant;
    spawnTimeCounter2 = 2;
}

// The first timer is wound up with the interval that its own ball may just have shortened.
void Spawner::OnFrame() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    if (RunsOut(spawnTimeCounter)) {
        SpawnBall();
        spawnTimeCounter = spawnTimeDecreaser;
    }
    if (RunsOut(spawnTimeCounter2)) {
        SpawnBall();
        spawnTimeCounter2 = spawnTimeConstant2;
    }
}

bool Spawner::RunsOut(float& counter) {
    counter -= time::Delta();
    return counter <= 0.05f;
}

void Spawner::SpawnBall() {
    const Vec3 here = transform().Position();
    const float x = Clamp(here.x, spawnBorders->LEFT.x, spawnBorders->RIGHT.x);
    const float y = random::Float(12, 13.1f);
    const float z = Clamp(here.z, spawnBorders->BOTTOM.z, spawnBorders->TOP.z);

    Object& ball = ballPool->Get();
    // From 4 the interval loses 0.25 at every third ball. The last cut is made at 0.5, so it
    // settles at 0.25 with the 45th ball.
    if (++ballCount % 3 == 0 && spawnTimeDecreaser >= 0.5f) spawnTimeDecreaser -= kQuickening;

    SnowBall& snowBall = *ball.Get<SnowBall>();
    // SnowBall checks this tween and does not wear down while it is running.
    snowBall.t = tween::Scale(ball, random::Float(5, 6.5f), 0.1f);
    ball.SetPosition({x, y, z});

    const float turn = static_cast<float>(random::Int(-50, 50));
    const Vec3 heading = Normalized(AngleAxis(turn, kUp) * ball.Forward());
    const float down = random::Float(0.5f, 1);
    RigidBody& body = *snowBall.body;
    body.AddForce((heading - kUp * down) * ballForce, ForceMode::Acceleration);
    if (Length(body.Velocity()) > MaxVelocity) body.SetVelocity(Normalized(body.Velocity()) * 7.5f);

    SoundController::Instance()->PlayOnce(Clips::snowballSpawn);
}

void Spawner::ResetTheDecreaser() {
    ballCount = 0;
    spawnTimeDecreaser = spawnTimeConstant;
}

}  // namespace kb::ZuziDuvev
