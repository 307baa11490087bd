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

// Goes where the monsters are furthest off a moment from now, keeping out of the corners, where they pen one in. A seat
// that plays badly looks late, and minds only the monsters that are nearly on it.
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
        if (!Reacts(seat, Tries(seat) ? kReactionTime : 0.6f)) return;
        const Vec3 at = Flat(players_[seat]->transform().Position());
        monsters_ = scene().FindAll<Monster>();
        const float margin = Tries(seat) ? 8 : 4;
        Vec3 best = kZero;
        float leastDanger = DangerAt(at, margin) - 0.05f;  // Standing still wins a tie.
        for (int i = 0; i < kHeadings; ++i) {
            const Vec3 heading = AngleAxis(i * 360.0f / kHeadings, kUp) * kForward;
            float danger = 0;
            for (const float step : {0.35f, 0.7f, 1.0f}) {
                danger = std::max(danger, DangerAt(at + heading * (kLookAhead * step), margin));
            }
            if (danger < leastDanger) std::tie(best, leastDanger) = std::pair(heading, danger);
        }
        best == kZero ? fingers().Lift(seat) : fingers().SteerAlong(seat, best);
    }

private:
    static constexpr int kHeadings = 16;
    static constexpr float kLookAhead = 4;
    static constexpr float kWallMargin = 5;
    static constexpr float kReach = 4.5f;  // From a monster's middle, with its swing, to a character's.

    float DangerAt(Vec3 point, float margin) const {
        float danger = 0;
        for (const Ref<Monster>& monster : monsters_) {
            if (monster->ZombieDeadTime) continue;
            const float gap = Length(point - Flat(monster->transform().Position())) - kReach;
            if (gap < margin) danger += Square((margin - gap) / margin) * (gap < 0 ? 4 : 1);
        }
        const float nearX =
            std::max({borders_->LEFT.x + kWallMargin - point.x, point.x - borders_->RIGHT.x + kWallMargin, 0.0f});
        const float nearZ =
            std::max({borders_->BOTTOM.z + kWallMargin - point.z, point.z - borders_->TOP.z + kWallMargin, 0.0f});
        return danger + (nearX + nearZ) * 0.2f;
    }

    static float Square(float value) { return value * value; }

    PerSeat<Ref<PlayerController>> players_;
    std::vector<Ref<Monster>> monsters_;  // As they are now.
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
