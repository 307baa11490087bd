#include <algorithm>
#include <optional>

#include "art/mesh/MeshBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "games/common/Stage.h"
#include "games/table/Matchers/GameManager.h"
#include "games/table/Matchers/Models.h"
#include "games/table/Matchers/Movable.h"
#include "games/table/Matchers/PlayerController.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using Matchers::GameManager;
using Matchers::Movable;
using Matchers::MovableState;
using Matchers::PlayerController;

// A toy that a finger put on it would take up: free, and the first thing seen at its middle.
bool IsInReach(const Movable& toy) {
    if (!toy.IsStatusEqualsTo(MovableState::free) || toy.teksefer || toy.DestroyTimeEn) return false;
    const Vec3 at = toy.transform().Position();
    if (at.y > 6 || at.y < 0) return false;  // Still falling, or thrown.
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Hit> hit = physics::Raycast(camera->ScreenPointToRay(Vec2(camera->WorldToScreen(at))));
    return hit && hit->collider && &hit->collider->object() == &toy.object();
}

// Grabs a toy, carries it into its own hatch's zone and lets go there. A seat that tries looks for the twin of what it
// holds, and otherwise for a kind of which two lie in sight; a seat that plays badly grabs whatever is nearest.
class PairGrabPilot : public Pilot {
protected:
    void Look() override { isPlaying_ = Status() == "Play"; }

    void Play(int seat) override {
        const Ref<GameManager> manager = GameManager::Instance();
        if (!isPlaying_ || !manager) return fingers().Lift(seat);
        PlayerController& player = *manager->Players.at(seat);
        Carry& carry = carries_.at(seat);
        if (fingers().IsDown(seat)) return KeepCarrying(seat, player, carry);
        if (!Reacts(seat, Tries(seat) ? 1.2f : 2.4f)) return;
        if (!player.IsThereEmptySlot()) return;

        const std::vector<Ref<Movable>> toys = scene().FindAll<Movable>();
        const Ref<Movable> target = Tries(seat) ? Wanted(player, toys) : Nearest(player, toys, {});
        if (!target) return;
        carry = {target, time::Now()};
        fingers().TouchWorld(seat, target->transform().Position());
    }

private:
    struct Carry {
        Ref<Movable> toy;
        double since = 0;
    };

    void KeepCarrying(int seat, const PlayerController& player, Carry& carry) {
        const bool isHome = carry.toy && carry.toy->IsStatusEqualsTo(MovableState::placed);
        // A grab that missed, or a toy that somebody else took, is given up after a moment.
        if (!carry.toy || isHome || time::Now() - carry.since > 3) return fingers().Lift(seat);
        if (!carry.toy->IsStatusEqualsTo(MovableState::dragging)) {
            if (time::Now() - carry.since > 0.4) fingers().Lift(seat);
            return;
        }
        fingers().TouchWorld(seat, player.matchPosition->Position());
    }

    Ref<Movable> Wanted(const PlayerController& player, const std::vector<Ref<Movable>>& toys) {
        const Ref<Object> held = player.matchObjHoldersParent->Child(0).ChildCount() > 0
                                     ? Ref<Object>(player.matchObjHoldersParent->Child(0).Child(0))
                                     : Ref<Object>{};
        if (held) {
            const int kind = held->Get<Movable>()->itemID;
            return Nearest(player, toys, kind);
        }
        // Of the kinds with two in reach, the one whose nearer toy is nearest.
        std::vector<int> seen(24, 0);
        for (const Ref<Movable>& toy : toys) {
            if (IsInReach(*toy)) ++seen.at(toy->itemID);
        }
        Ref<Movable> best;
        for (const Ref<Movable>& toy : toys) {
            if (!IsInReach(*toy) || seen.at(toy->itemID) < 2) continue;
            if (!best || Distance(player, *toy) < Distance(player, *best)) best = toy;
        }
        return best ? best : Nearest(player, toys, {});
    }

    static float Distance(const PlayerController& player, const Movable& toy) {
        return Length(Flat(toy.transform().Position() - player.transform().Position()));
    }

    Ref<Movable> Nearest(const PlayerController& player, const std::vector<Ref<Movable>>& toys,
                         std::optional<int> kind) {
        Ref<Movable> best;
        for (const Ref<Movable>& toy : toys) {
            if ((kind && toy->itemID != *kind) || !IsInReach(*toy)) continue;
            if (!best || Distance(player, *toy) < Distance(player, *best)) best = toy;
        }
        return best;
    }

    PerSeat<Carry> carries_{};
    bool isPlaying_ = false;
};

// Toys of four kinds, heaped before a seat's open hatch.
void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 0.5f, 0}, 55, 16),
                             .daylight = {.towardSun = {-0.5f, 0.8f, -0.3f}, .shadowRadius = 14}});
    const art::MeshBuilder floor(40);
    floor.Box({40, 1, 40}, 0, Hex(0xF2B872), {{0, -0.5f, 0}});
    art::AddScenery(scene, "Table", floor.Build());
    art::AddModel(scene.Add("Tray", {{-2.5f, 0, 2.5f}, {0, -30, 0}}), "Model", Matchers::TrayMesh(0));
    const std::vector<Matchers::ToyKind> kinds = Matchers::ToyKinds(art::Detail::CloseUp);
    const struct {
        int kind;
        Vec3 at;
        float heading;
    } toys[] = {{5, {1.8f, 1, -0.6f}, 200},
                {0, {-1.2f, 1.8f, -1.4f}, 0},
                {2, {2.6f, 0.6f, 1.9f}, 30},
                {3, {-3.1f, 0.6f, -2.6f}, 160},
                {9, {0.3f, 0.9f, 0.9f}, 120}};
    for (const auto& [kind, at, heading] : toys) {
        art::AddModel(scene.Add("Toy", {at, {0, heading, 0}, Vec3(3)}), "Model", kinds.at(kind).mesh);
    }
}

const Registration registration({.game = 16, .pilot = Make<PairGrabPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
