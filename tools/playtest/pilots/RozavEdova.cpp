/*
 * Steers each seat of game 8 towards a free chick, or towards its own pen once it carries one, and
 * arranges a still scene for the icon. OnStart has to run before Play, because it fills the
 * player, coop and yard references that Play and its helpers use unchecked. From then on the goal
 * is worked out afresh at each reaction; only a seat that plays badly remembers its chick between
 * calls.
 */
#include <algorithm>
#include <tuple>

#include "art/cast/Character.h"
#include "art/props/Creatures.h"
#include "art/scenery/Plants.h"
#include "art/scenery/Terrain.h"
#include "core/BorderPoints.h"
#include "games/arena/RozavEdova/Chicken.h"
#include "games/arena/RozavEdova/Coop.h"
#include "games/arena/RozavEdova/Models.h"
#include "games/arena/RozavEdova/PlayerController.h"
#include "games/arena/RozavEdova/PlayerMovementController.h"
#include "games/arena/RozavEdova/PlayerPhysicsController.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using RozavEdova::Chicken;
using RozavEdova::ChickenState;
using RozavEdova::Coop;
using RozavEdova::PlayerController;
using RozavEdova::PlayerStatus;

// Runs down the free chick that is nearest, leaving those that another player is closer to, and carries it to the
// gate of its own pen. A seat that plays badly looks late, picks a chick at random and keeps after it, and now and
// then stops to look about.
class CoopScoopPilot : public Pilot {
protected:
    void OnStart() override {
        for (const Ref<PlayerController>& player : scene().FindAll<PlayerController>(true))
            players_[player->index] = player;
        // Coops are filed under their owner's index, not in the order found, so that a seat number
        // finds its own pen.
        for (const Ref<Coop>& coop : scene().FindAll<Coop>(true)) coops_[coop->owner->index] = coop;
        // The borders of seat 0's player stand for the yard of every seat.
        yard_ = players_[0]->pMovement->borders;
    }

    void Play(int seat) override {
        const PlayerController& player = *players_[seat];
        const bool carries = player.pPhysics->CheckIfCarrying();
        if (Status() != "Play" || !player.object().IsActive()) return fingers().Lift(seat);
        const bool tries = Tries(seat);
        // Returning here leaves the finger as it was, so the last steering holds until the next
        // reaction. The status test above comes first so that a seat lets go without waiting for
        // one.
        if (!Reacts(seat, tries ? kReactionTime : 1.2f)) return;
        // This comes before the carrying test, so a seat that plays badly also pauses with a chick
        // in its arms.
        if (!tries && dice().Chance(0.6f)) return fingers().Lift(seat);
        const Vec3 at = Flat(player.transform().Position());
        // Carrying is handled before the player's own status is tested, so a carrier is steered
        // home whatever that status is.
        if (carries) return fingers().SteerAlong(seat, Gate(seat) - at);
        if (!player.IsStatusEqualsTo(PlayerStatus::Play)) return;
        const Ref<Chicken> chick = tries ? Nearest(seat) : Favourite(seat);
        if (!chick) return fingers().Lift(seat);
        fingers().SteerAlong(seat, Flat(chick->transform().Position()) - at);
    }

private:
    bool IsFree(const Chicken& chick) const {
        return chick.state == ChickenState::onMove && !chick.isCaptured && chick.borders == yard_;
    }

    // Just inside the yard, before the middle of the pen.
    Vec3 Gate(int seat) const {
        const Vec3 pen = coops_[seat]->transform().Position();
        // The sign of the pen's x picks the side. With a left border at -10, a pen at x = -13
        // gives a gate at x = -9.5, level with the pen in z.
        const float x = pen.x < 0 ? yard_->LEFT.x + 0.5f : yard_->RIGHT.x - 0.5f;
        return {x, 0, pen.z};
    }

    Ref<Chicken> Nearest(int seat) const {
        const Vec3 at = Flat(players_[seat]->transform().Position());
        Ref<Chicken> best;
        float bestCost = 1e9f;
        for (const Ref<Chicken>& chick : scene().FindAll<Chicken>()) {
            if (!IsFree(*chick)) continue;
            const Vec3 where = Flat(chick->transform().Position());
            float cost = Length(where - at);
            // Another who is much closer will have it first.
            for (const Ref<PlayerController>& other : players_) {
                if (other->index == seat || !other->object().IsActive()) continue;
                // Each closer rival raises the cost, and the next rival is measured against the
                // raised cost. For a chick 6 away, a rival at 2 is under 3 and makes it 14; a
                // second rival then counts if it is within 7.
                if (Length(where - Flat(other->transform().Position())) < cost * 0.5f) cost += 8;
            }
            // One near the own gate is worth more.
            cost += Length(where - Gate(seat)) * 0.3f;
            // With the gate's share, a chick 5 away and 10 from the gate costs 8, and loses to one
            // 6 away and 2 from the gate at 6.6. On equal costs the first one found stays.
            if (cost < bestCost) std::tie(best, bestCost) = std::pair(chick, cost);
        }
        return best;
    }

    Ref<Chicken> Favourite(int seat) {
        Ref<Chicken>& favourite = favourites_[seat];
        // The slot is held by reference, so the choice lasts until the chick is no longer free or
        // a 2% chance per call drops it. The new draw may pick the same chick again.
        if (favourite && IsFree(*favourite) && !dice().Chance(0.02f)) return favourite;
        std::vector<Ref<Chicken>> free;
        for (const Ref<Chicken>& chick : scene().FindAll<Chicken>()) {
            if (IsFree(*chick)) free.push_back(chick);
        }
        // With no chick free the slot is emptied instead of drawing from an empty list, and Play
        // then lifts the finger.
        favourite = free.empty() ? Ref<Chicken>() : dice().Pick(free);
        return favourite;
    }

    PerSeat<Ref<PlayerController>> players_;
    PerSeat<Ref<Coop>> coops_;
    PerSeat<Ref<Chicken>> favourites_;
    Ref<BorderPoints> yard_;
};

// The fox hurries off with a chick in its arms while two more scatter.
void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({0.3f, 1.3f, 1.2f}, 34, 17),
                             .camera = {.skyTop = Hex(0x62B6F7), .skyBottom = Hex(0xD8F1FF)},
                             .daylight = {.shadowRadius = 24}});
    const art::MeshBuilder ground(30);
    art::AddGround(ground, Hex(0xE9C58A));
    art::AddScenery(scene, "Ground", ground.Build());
    art::AddModel(scene.Add("HenHouse", {{4.8f, 0, 6}, {0, 200, 0}, Vec3(1.1f)}), "Model",
                  RozavEdova::HenHouseMesh(0, art::Detail::CloseUp));

    Object& fox = scene.Add("Fox", {{-0.5f, 0, 0}, {0, 150, 0}, Vec3(2)});
    Object& character = art::AddCharacter(
        fox, 0, {.controller = art::MakeController({{"Run", art::clips::Run()}}), .detail = art::Detail::CloseUp});
    fox.Add<Rig>({.layers = {{"Carry", art::clips::Carry(), 1}}});
    // As a child of the carrying part, the chick moves with it and takes on the fox's scale of 2
    // on top of its own 0.75.
    Object& held = character.FindChild(art::parts::kCarry)->AddChild("Chick", {kZero, kZero, Vec3(0.75f)});
    art::AddChick(held, {.pose = {{0, -0.4f, 0}}, .detail = art::Detail::CloseUp});
    held.Add<Animator>(RozavEdova::ChickController());

    const auto addChick = [&](Vec3 at, float heading, const std::string& flag) {
        Object& chick = scene.Add("Chick", {at, {0, heading, 0}, Vec3(1.3f)});
        art::AddChick(chick, {.detail = art::Detail::CloseUp});
        Animator& animator = chick.Add<Animator>(RozavEdova::ChickController());
        animator.SetBool(flag, true);
    };
    addChick({-5, 0, 3.5f}, -60, RozavEdova::ChickAnims::run);
    addChick({4.5f, 0, -1.5f}, 120, RozavEdova::ChickAnims::run);
    addChick({-3.5f, 0, -3.5f}, 30, RozavEdova::ChickAnims::eat);
}

const Registration registration({.game = 8, .pilot = Make<CoopScoopPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
