#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/RigidBody.h"
#include "games/buttons/Rerazadir/Bullet.h"
#include "games/buttons/Rerazadir/Models.h"
#include "games/buttons/Rerazadir/PlayerController.h"
#include "games/buttons/Rerazadir/PlayerMovementController.h"
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"
#include "games/buttons/Rerazadir/Sky.h"
#include "games/buttons/Rerazadir/Upgrades.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using Rerazadir::PlayerController;
using Rerazadir::PlayerStatus;

// A leaning helicopter reaches this far above and below its middle.
constexpr float kReach = 1.75f;
constexpr float kSafeLow = Rerazadir::kSeaTop + kReach + 0.8f;
constexpr float kSafeHigh = Rerazadir::kCloudBottom - kReach - 0.8f;

// Holds to climb and lets go to sink, so as to keep its helicopter at a chosen height: out of the way of shots and of
// falling helicopters, or just above the nearest helicopter ahead, or at an item, or somewhere in the middle. A seat
// that plays badly wanders between heights, some of them perilous, and reacts late and loosely.
class RotorPilot : public Pilot {
protected:
    void Play(int seat) override {
        const Ref<PlayerController> heli = HeliOf(seat);
        if (Status() != "Play" || !heli || heli->IsStatusEqualsTo(PlayerStatus::Die)) return fingers().Release(seat);
        if (!Reacts(seat, Tries(seat) ? 0.15f : 0.35f)) return;
        // Now and then a good pilot looks away for a moment too long, unless it alone is trying.
        if (Tries(seat) && !IsFavoured(seat) && dice().Chance(0.02f)) {
            lapseUntil_[seat] = time::Now() + dice().Float(0.4f, 1.2f);
        }
        if (time::Now() < lapseUntil_[seat]) return;
        // A short press sets it off; from then on it is steered like any other.
        if (heli->IsStatusEqualsTo(PlayerStatus::Start)) return fingers().Tap(seat);
        const float target = Tries(seat) ? Aim(*heli) : Wander(seat);
        // Where it will be by the time the finger has come down or up; a good pilot also allows for the way it takes
        // to turn round.
        const Vec3 at = heli->transform().Position();
        const float rising = heli->pMovement->body->Velocity().y;
        const float turning = rising > 0 ? rising * rising / (2 * heli->pMovement->DownForceFactor)
                                         : -rising * rising / (2 * heli->pMovement->UpForceFactor);
        const float ahead = Tries(seat) ? at.y + rising * 0.2f + turning : at.y + rising * 0.15f;
        const float slack = Tries(seat) ? 0.25f : 0.8f;
        if (ahead < target - slack) fingers().Hold(seat);
        if (ahead > target + slack) fingers().Release(seat);
    }

private:
    bool IsFavoured(int seat) const { return Tries(seat) && !Tries((seat + 1) % PlayerCount()); }

    Ref<PlayerController> HeliOf(int seat) const {
        for (const Ref<PlayerController>& heli : scene().FindAll<PlayerController>(true)) {
            if (heli->index == seat) return heli;
        }
        return {};
    }

    // How far ahead the other is along the way this one flies, counting the wrap.
    static float AheadOf(const PlayerController& heli, const PlayerController& other) {
        const float dx = (other.transform().Position().x - heli.transform().Position().x) * heli.pMovement->direction;
        return dx < -4 ? dx + 40 : dx;
    }

    float Aim(const PlayerController& heli) const {
        float target = 0.5f;
        float nearest = 14;
        for (const Ref<PlayerController>& other : scene().FindAll<PlayerController>()) {
            if (other->index == heli.index || !other->IsStatusEqualsTo(PlayerStatus::Play) || other->pPhysics->gotHit)
                continue;
            const float ahead = std::abs(AheadOf(heli, *other));
            if (ahead >= nearest) continue;
            nearest = ahead;
            // Over it, or well under it when there is no room above.
            const float y = other->transform().Position().y;
            target = y + 1.7f <= kSafeHigh ? y + 1.7f : y - 2.6f;
        }
        if (nearest >= 14) {
            for (const Ref<Rerazadir::UpgradeItem>& item : scene().FindAll<Rerazadir::UpgradeItem>()) {
                if (item->isTaken) continue;
                const float ahead =
                    (item->transform().Position().x - heli.transform().Position().x) * heli.pMovement->direction;
                if (ahead > 0 && ahead < nearest) nearest = ahead, target = item->transform().Position().y;
            }
        }
        if (const std::optional<float> away = Dodge(heli)) target = *away;
        return std::clamp(target, kSafeLow, kSafeHigh);
    }

    // Out of the way of a shot that is coming, or of a helicopter that falls from close above.
    std::optional<float> Dodge(const PlayerController& heli) const {
        const Vec3 at = heli.transform().Position();
        const Vec3 velocity = heli.pMovement->body->Velocity();
        for (const Ref<Rerazadir::Bullet>& shot : scene().FindAll<Rerazadir::Bullet>()) {
            if (shot->owner == heli.object() || Length(shot->body->Velocity()) < 1) continue;
            const Vec3 offset = shot->transform().Position() - at;
            const Vec3 closing = shot->body->Velocity() - velocity;
            const float when = std::clamp(-Dot(offset, closing) / std::max(Dot(closing, closing), 1e-3f), 0.0f, 0.8f);
            const Vec3 nearest = offset + closing * when;
            if (Length(nearest) < 2.4f) return at.y + (nearest.y >= 0 ? -3.0f : 3.0f);
        }
        for (const Ref<PlayerController>& other : scene().FindAll<PlayerController>()) {
            if (other->index == heli.index || !other->pPhysics->gotHit) continue;
            const Vec3 offset = other->transform().Position() - at;
            if (offset.y > 0 && offset.y < 4 && std::abs(offset.x) < 5) return at.y - 3;
        }
        return std::nullopt;
    }

    float Wander(int seat) {
        if (time::Now() >= changeAt_[seat]) {
            wander_[seat] = dice().Float(kSafeLow - 1.5f, kSafeHigh + 1.5f);
            changeAt_[seat] = time::Now() + dice().Float(1, 3);
        }
        return wander_[seat];
    }

    PerSeat<float> wander_{};
    PerSeat<double> lapseUntil_{};
    PerSeat<double> changeAt_{};
};

// Red fires at blue, who falls in smoke towards the spikes.
void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = {{0.2f, -3.9f, -60}},
                             .camera = {.orthographic = true,
                                        .orthographicSize = 4.3f,
                                        .nearPlane = 5,
                                        .farPlane = 200,
                                        .skyTop = Hex(0x6A7BC0),
                                        .skyBottom = Hex(0xA8D8F5)},
                             .daylight = {.shadowRadius = 12}});
    Rerazadir::AddSky(scene);
    Object& red = scene.Add("Red", {{-2.9f, -2.0f, 0}, {0, 180, -14}});
    Rerazadir::AddHeliModel(red, 0, art::Detail::CloseUp);
    Object& blue = scene.Add("Blue", {{3.0f, -4.6f, 0}, {0, 0, 32}});
    const Rerazadir::HeliParts falling = Rerazadir::AddHeliModel(blue, 1, art::Detail::CloseUp);
    falling.fallSmoke->SetActive(true);
    Object& shot = scene.Add("Shot", {{0.2f, -2.9f, 0}});
    Rerazadir::AddShotModel(shot);
    Rerazadir::AddWeaponBrickModel(scene.Add("Brick", {{4.2f, -1.2f, 1}}));
}

const Registration registration({.game = 1, .pilot = Make<RotorPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
