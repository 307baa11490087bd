#include <algorithm>
#include <tuple>

#include "art/cast/Character.h"
#include "art/effects/Bursts.h"
#include "art/props/Creatures.h"
#include "core/BorderPoints.h"
#include "engine/anim/Animator.h"
#include "games/arena/ZuduvIriru/Models.h"
#include "games/arena/ZuduvIriru/Monster.h"
#include "games/arena/ZuduvIriru/PlayerController.h"
#include "games/arena/ZuduvIriru/PlayerMovementController.h"
#include "games/arena/ZuduvIriru/Setting.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using ZuduvIriru::Monster;
using ZuduvIriru::PlayerController;

// Keeps running where the monsters are thinnest half a second ahead, holding its course, off the others, whom the
// monsters follow too, and a little off the fence. A seat that plays badly looks late, stands about, and minds only
// the monsters that are nearly on it.
class MidnightChasePilot : public Pilot {
protected:
    void OnStart() override {
        for (const Ref<PlayerController>& player : scene().FindAll<PlayerController>(true))
            players_[player->index] = player;
        borders_ = players_[0]->pMovement->borders;
    }

    void Play(int seat) override {
        if (Status() != "Play" || !players_[seat]->IsStatusEqualsTo(ZuduvIriru::PlayerStatus::Play)) {
            return fingers().Lift(seat);
        }
        const bool tries = Tries(seat);
        if (!Reacts(seat, tries ? kReactionTime : 0.7f)) return;
        const Vec3 at = Flat(players_[seat]->transform().Position());
        monsters_.clear();
        for (const Ref<Monster>& monster : scene().FindAll<Monster>()) {
            if (!monster->ZombieDeadTime) monsters_.push_back(Flat(monster->transform().Position()));
        }
        others_.clear();
        for (const Ref<PlayerController>& other : players_) {
            if (tries && other->index != seat && other->object().IsActive())
                others_.push_back(Flat(other->transform().Position()));
        }
        const float margin = tries ? 9 : 5;
        Vec3 best = kZero;
        // A seat that tries keeps moving; one that does not stands still until it must go.
        float leastDanger = tries ? 1e9f : DangerAt(at, margin) - 0.05f;
        for (int i = 0; i < kHeadings; ++i) {
            const Vec3 heading = AngleAxis(i * 360.0f / kHeadings, kUp) * kForward;
            float danger = 0;
            for (const float step : {0.25f, 0.5f, 0.75f, 1.0f}) {
                danger = std::max(danger, DangerAt(at + heading * (kLookAhead * step), margin));
            }
            // Turning back and forth gets nowhere: a seat that tries holds its course unless another is better.
            if (tries && headings_[seat] != kZero) danger += kTurnCost * (1 - Dot(heading, headings_[seat]));
            if (danger < leastDanger) std::tie(best, leastDanger) = std::pair(heading, danger);
        }
        headings_[seat] = best;
        best == kZero ? fingers().Lift(seat) : fingers().SteerAlong(seat, best);
    }

private:
    static constexpr int kHeadings = 24;
    static constexpr float kLookAhead = 5;  // Half a second's run.
    static constexpr float kWallMargin = 3;
    static constexpr float kTouch = 2.7f;  // Between a monster's middle and a character's, when they touch.
    static constexpr float kCrowd = 7;     // Characters close together draw every monster to one place.
    static constexpr float kTurnCost = 0.3f;
    static constexpr float kFenceWeight = 0.5f;  // Little: the open middle is where the monsters end up.

    float DangerAt(Vec3 point, float margin) const {
        float danger = 0;
        for (const Vec3& monster : monsters_) {
            const float gap = Length(point - monster) - kTouch;
            if (gap < margin) danger += Square((margin - gap) / margin) * (gap < 1 ? 6 : 1);
        }
        for (const Vec3& other : others_) {
            const float gap = Length(point - other);
            if (gap < kCrowd) danger += Square((kCrowd - gap) / kCrowd);
        }
        const auto fence = [](float room) {
            return room < kWallMargin ? Square((kWallMargin - room) / kWallMargin) : 0;
        };
        return danger + kFenceWeight * (fence(point.x - borders_->LEFT.x) + fence(borders_->RIGHT.x - point.x) +
                                        fence(point.z - borders_->BOTTOM.z) + fence(borders_->TOP.z - point.z));
    }

    static float Square(float value) { return value * value; }

    PerSeat<Ref<PlayerController>> players_;
    std::vector<Vec3> monsters_;  // Where those still chasing are now.
    PerSeat<Vec3> headings_{};
    std::vector<Vec3> others_;  // The other characters, whom the monsters follow too.
    Ref<BorderPoints> borders_;
};

// The penguin runs from two monsters that have just caught the fox.
void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({0.5f, 1.5f, 1}, 30, 17),
                             .camera = {.skyTop = Hex(0x1C1F4A), .skyBottom = Hex(0x4B3C78)},
                             .daylight = {.towardSun = {-0.45f, 0.8f, -0.4f},
                                          .sun = {0.7f, 0.72f, 0.95f},
                                          .sky = {0.4f, 0.38f, 0.66f},
                                          .ground = {0.34f, 0.28f, 0.42f},
                                          .shadowRadius = 24}});
    ZuduvIriru::AddPumpkinPatch(scene, {17, 10}, 1.6f);
    const auto addMonster = [&](Vec3 at, float heading, ClipPtr clip) {
        Object& monster = scene.Add("Monster", {at, {0, heading, 0}});
        art::AddMonster(monster, {.pose = {.scale = Vec3(ZuduvIriru::kMonsterScale)}, .detail = art::Detail::CloseUp});
        monster.Add<Animator>(art::MakeController({{"Act", std::move(clip)}}));
    };
    addMonster({-5, 0, 3}, 120, art::clips::MonsterAttack());
    addMonster({4.5f, 0, 5}, 230, art::clips::MonsterShamble());

    Object& penguin = scene.Add("Penguin", {{1, 0, -1}, {0, 160, 0}, Vec3(2.2f)});
    art::AddCharacter(
        penguin, 1, {.controller = art::MakeController({{"Run", art::clips::Run()}}), .detail = art::Detail::CloseUp});
    Object& fox = scene.Add("Fox", {{-2.5f, 0, 4.5f}, {0, 200, 0}, Vec3(2.1f)});
    art::AddCharacter(
        fox, 0, {.controller = art::MakeController({{"Hit", art::clips::Hit()}}), .detail = art::Detail::CloseUp});
    art::AddHitStar(fox, {.scale = 0.7f, .position = {0, 1.4f, 0.3f}, .playOnWake = true}).Play();
}

const Registration registration({.game = 9, .pilot = Make<MidnightChasePilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
