/*
 * Supplies the monsters, their animation and the effects of the monster arena. The templates hold
 * recipes that run on each new object, so a monster gets its own body, fist and Monster component
 * every time. Heights here are tied to LevelManager::kSpawnHeight, at which LevelManager places
 * the monster's root. Short-lived effects carry a component that destroys them, so their makers
 * need not keep track of them.
 */
#include "games/arena/ZuduvIriru/Models.h"

#include <cmath>

#include "art/cast/Character.h"
#include "art/effects/Bursts.h"
#include "art/effects/Streams.h"
#include "art/props/Creatures.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/arena/ZuduvIriru/LevelManager.h"
#include "games/arena/ZuduvIriru/Monster.h"
#include "games/arena/ZuduvIriru/PlayerController.h"
#include "games/arena/ZuduvIriru/PlayerMovementController.h"
#include "games/arena/ZuduvIriru/PlayerPhysicsController.h"
#include "games/arena/family/Cast.h"

namespace kb::ZuduvIriru {

using namespace art;

namespace {

constexpr Color kSoul = Hex(0xB68CFF);
constexpr Color kEarth = Hex(0x6B4A3A);

// Climbs out of the ground while its monster is still kinematic.
class Rising : public Component {
protected:
    void OnStart() override {
        // The root stands at 0.615, so a local height of -0.615 puts the model's origin at ground
        // level. It starts at -4.715 and climbs 4.1, and OutBack carries it slightly too far
        // before it settles.
        tween::LocalMoveY(transform(), -LevelManager::kSpawnHeight, 1.2f).SetEase(Ease::OutBack);
    }
};

// Goes when it has had its moment.
class Expires : public Component {
protected:
    void OnStart() override { object().Destroy(2.5f); }
};

// The monsters differ in the clip for Move alone. Attack plays to its end and returns to Move,
// from where a low MoveSpeed leads on to Idle. The death transition names no starting state, so
// that it can cut in on any of them.
AnimatorController MonsterController(ClipPtr move) {
    return {.states = {{"Idle", clips::MonsterShamble(), 0.35f},
                       {"Move", std::move(move)},
                       {"Attack", clips::MonsterAttack()},
                       {MonsterAnims::dead, clips::KnockedOver()}},
            .transitions = {{.from = {"Idle"}, .to = "Move", .when = {IfAbove("MoveSpeed", 0.5f)}},
                            {.from = {"Move"}, .to = "Idle", .when = {IfBelow("MoveSpeed", 0.5f)}},
                            {.from = {"Idle", "Move"}, .to = "Attack", .when = {OnTrigger("Attack")}, .fade = 0.05f},
                            {.from = {"Attack"}, .to = "Move", .exitTime = 1},
                            {.to = MonsterAnims::dead, .when = {OnTrigger(MonsterAnims::dead)}, .fade = 0.05f}}};
}

}  // namespace

// Adds a state for being hit to the family's animations, held by the flag isGettingHit.
ControllerPtr CastController() {
    return arena::CastController<Game>(
        {{.state = "GettingHit",
          .clip = clips::Hit(),
          .flag = "isGettingHit",
          .behaviours = {Behaviour<arena::OnItsFeet<Game>>(), Behaviour<arena::GettingHit>()}}});
}

// The shamble has to stay first, because MonsterTemplate takes the front one as its default.
// LevelManager may replace it with a random pick after spawning.
std::vector<ControllerPtr> MonsterControllers() {
    return {std::make_shared<AnimatorController>(MonsterController(clips::MonsterShamble())),
            std::make_shared<AnimatorController>(MonsterController(clips::MonsterHop()))};
}

Template MonsterTemplate() {
    return {
        "Monster", [](Object& ghost) {
            // With no gravity and y frozen, physics keeps the root at its spawn height; with
            // rotation frozen too, a knock cannot tip the monster over.
            ghost.Add<RigidBody>(
                {.mass = 3, .drag = 8, .useGravity = false, .frozenPosition = {.y = true}, .frozenRotation = kAllAxes});
            ghost.Add<SphereCollider>({.radius = 1.1f, .centre = {0, 0.6f, 0}}).WithSurface(0, 0);
            // A trigger reports contact without pushing. It extends 0.5 + 1.8 = 2.3 ahead, against
            // 1.1 for the solid body.
            ghost.AddChild("Reach").Add<SphereCollider>({.radius = 1.8f, .centre = {0, 0.6f, 0.5f}}).AsTrigger();

            Object& model = ghost.AddChild("Model", {{0, -LevelManager::kSpawnHeight - 4.1f, 0}});
            model.Add<Rising>();
            AddMonster(model, {.pose = {.scale = Vec3(kMonsterScale)}});
            model.Add<Animator>(MonsterControllers().front());
            // The hand is a part that AddMonster makes, so this lookup must come after it; the
            // result is used without a check.
            Object& fist = *model.FindChild(parts::kRightHand);
            fist.Add<SphereCollider>({.radius = 0.2f});
            fist.Add<ZombieFist>();
            AddFootDust(model, {.scale = 0.7f, .color = kEarth, .playOnWake = true});

            Monster& monster = ghost.Add<Monster>();
            monster.speed = kMonsterSpeed;
            monster.soulExplosionPref = SoulExplosionTemplate();
        }};
}

Template RisingEarthTemplate() {
    return {"RisingEarth", [](Object& earth) {
                // LevelManager reads this position as an offset from the spawn point before it
                // moves the puff there.
                earth.SetLocalPosition({0, -0.5f, 0});
                // A few big clods and clouds rather than many small ones: a match start raises twenty of these at once.
                AddDebris(earth, {.scale = 1.5f, .color = kEarth, .playOnWake = true}).burst = 8;
                // With the 8 clods above, this makes 13 pieces a puff, or 260 for twenty puffs.
                AddDust(earth, {.scale = 1.7f, .color = Hex(0x8A6A55), .playOnWake = true}).burst = 5;
                earth.Add<Expires>();
            }};
}

Template SoulExplosionTemplate() {
    return {"SoulExplosion", [](Object& soul) {
                AddPoof(soul, {.scale = 1.6f, .color = kSoul, .position = {0, 1, 0}});
                AddSparkle(soul, {.scale = 1.8f, .color = Hex(0xE6D6FF), .position = {0, 1.5f, 0}});
                soul.Add<Expires>();
            }};
}

Object& AddHealthPips(Object& slot, int seat, float height) {
    return arena::AddHeadHearts(slot, seat, height, "HealthBar", "Pip");
}

ParticleSystem& AddMonsterHit(Object& slot) {
    return AddHitStar(slot, {.scale = 1.3f, .color = Hex(0xFFE066)});
}

ParticleSystem& AddDeathSmoke(Object& slot) {
    ParticleSystem& smoke = AddPoof(slot, {.scale = 1.9f, .color = Hex(0x9C86C9), .position = {0, 1, 0}});
    // Stays switched off until someone wants it, so the object must be activated before the smoke
    // can show.
    smoke.object().SetActive(false);
    return smoke;
}

ParticleSystem& AddPipPuff(Object& slot) {
    return AddPoof(slot, {.scale = 0.5f, .color = kCream});
}

}  // namespace kb::ZuduvIriru
