/*
 * Builds the templates for the snowball and its landing sign, and the effects for a character that
 * is hit. When a ball is enabled, MarksLanding notes that a sign is due, puts one down at the next
 * physics step and hands it the ball. The sign's Landing then follows that ball frame by frame
 * until the ball is inactive.
 */
#include "games/arena/ZuziDuvev/Models.h"

#include <cmath>
#include <memory>

#include "art/effects/Bursts.h"
#include "art/effects/ParticleMeshes.h"
#include "art/mesh/MeshBuilder.h"
#include "art/props/SnowBall.h"
#include "art/scenery/Colors.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ObjectPool.h"
#include "games/arena/ZuziDuvev/GameManager.h"
#include "games/arena/ZuziDuvev/SnowBall.h"
#include "games/arena/ZuziDuvev/warningsignCode.h"
#include "games/arena/family/Cast.h"

namespace kb::ZuziDuvev {

using namespace art;

namespace {

// In degrees. Its multiples spread around the circle without soon repeating: the first balls head
// 0, 137.5, 275 and then 412.5, which is 52.5.
constexpr float kGoldenAngle = 137.5f;
constexpr Color kWarning = Hex(0x4E7FE0);

// Follows its ball's shadow on the floor while the ball is in the air, and is gone once it has landed.
class Landing : public Component {
public:
    Ref<Object> ball;

protected:
    void OnLateFrame() override {
        if (!ball || !ball->IsActive()) return object().SetActive(false);
        const Vec3 at = ball->Position();
        const float radius = ball->LocalScale().x / 2;
        const float height = std::max(at.y - radius, 0.0f);
        transform().SetPosition({at.x, 0.03f, at.z});
        const float pulse = 1 + 0.08f * std::sin(time::SinceSceneLoad() * 18);
        // The ring's mesh has an outer radius of 1, so the scale is its radius: a ball 6 across
        // gives 3, swaying between 2.76 and 3.24. With less than 0.2 between ball and floor the
        // ring shrinks to nothing.
        transform().SetLocalScale(height < 0.2f ? 0 : radius * pulse);
    }
};

// Puts down a warning sign where a ball that has just been taken from the pool is going to land.
class MarksLanding : public Component {
public:
    Template sign;

protected:
    void OnEnable() override { isDue_ = true; }

    void OnPhysicsStep() override {
        // Waiting for a physics step lets the spawner place the ball first, which it does only
        // after the pool has handed the ball out. The exchange allows one sign for each enabling.
        if (!std::exchange(isDue_, false)) return;
        scene().Instantiate(sign).Get<Landing>()->ball = object();
    }

private:
    bool isDue_ = false;
};

}  // namespace

MeshPtr SnowBallMesh(Detail detail) {
    return art::SnowBallMesh(detail);
}

Template SnowBallTemplate() {
    const MeshPtr mesh = SnowBallMesh();
    const Template sign = WarningSignTemplate();
    // Shared by all copies of the function below, so that the count carries on from one ball to
    // the next.
    auto made = std::make_shared<int>(0);
    return {"SnowBall", [mesh, sign, made](Object& ball) {
                ball.SetLocalPose({.euler = {0, (*made)++ * kGoldenAngle, 0}, .scale = Vec3(5.75f)});
                ball.Add<RigidBody>({.mass = 1, .drag = 0.05f, .angularDrag = 0.1f, .maxAngularVelocity = 20});
                ball.Add<SphereCollider>({.radius = 0.5f}).WithSurface(0.3f, 0.45f);
                AddModel(ball, "Model", mesh);

                SnowBall& snowBall = ball.Add<SnowBall>();
                // A ball must be made as a child of its pool's object, since this is where it
                // learns which pool to go back to.
                snowBall.pool = ball.Parent()->Get<ObjectPool>();
                AddPoof(ball, {.scale = 2.2f, .color = kSnow});
                AddDebris(ball, {.scale = 1.6f, .color = kSnow});
                AddShockRing(ball, {.scale = 1.2f, .color = Hex(0xDCEBFF)});
                snowBall.dustCloud = AddDust(ball, {.scale = 1.4f, .color = kSnow});
                ball.Add<MarksLanding>().sign = sign;
            }};
}

Template WarningSignTemplate() {
    MeshBuilder ring(40);
    ring.WithoutShadow().Ring(0.78f, 1, Matte(kWarning));
    ring.WithoutShadow().Disc(0.78f, Paint(kWarning.WithAlpha(0.22f), 0));
    const MeshPtr mesh = ring.Build();
    return {"WarningSign", [mesh](Object& sign) {
                sign.SetLocalScale(0);
                AddModel(sign, "Ring", mesh);
                sign.Add<Landing>();
                sign.Add<warningsignCode>();
            }};
}

ParticleSystem& AddCrashBurst(Object& slot) {
    return AddHitStar(slot, {.scale = 1.6f, .position = {0, 2.4f, 0}});
}

ParticleSystem& AddDeathCloud(Object& slot) {
    return AddPoof(slot, {.scale = 1.8f, .color = kSnow});
}

}  // namespace kb::ZuziDuvev
