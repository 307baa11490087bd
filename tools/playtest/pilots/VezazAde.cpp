#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "art/cast/Acts.h"
#include "art/cast/CastClips.h"
#include "art/cast/Character.h"
#include "art/mesh/MeshBuilder.h"
#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/Models.h"
#include "games/arena/VezazAde/PlayerController.h"
#include "games/arena/VezazAde/PlayerMovementController.h"
#include "games/arena/VezazAde/Tile.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using VezazAde::PlayerController;
using VezazAde::Tile;

// Paints the nearest tile that is not its own, rivals' first, and goes for a coin once it has painted enough, or when
// the clock is nearly out; a bomb it takes when it passes near one with a rival close by. A seat that plays badly
// looks late, wanders from one tile to another across the floor, and never goes for a pickup.
class PaintAndBankPilot : public Pilot {
protected:
    void OnStart() override {
        for (const Ref<PlayerController>& player : scene().FindAll<PlayerController>(true))
            players_[player->index] = player;
        tiles_ = scene().FindAll<Tile>();
    }

    void Play(int seat) override {
        const PlayerController& player = *players_[seat];
        if (Status() != "Play" || player.IsStatusEqualsTo(VezazAde::PlayerStatus::Stun)) return fingers().Lift(seat);
        const bool tries = Tries(seat);
        if (!Reacts(seat, tries ? kReactionTime : 0.9f)) return;
        const Vec3 at = Flat(player.transform().Position());
        // One that plays badly stands about half the time.
        if (!tries && dice().Chance(0.5f)) return fingers().Lift(seat);
        const Vec3 target = tries ? Goal(seat, at) : Wander(seat, at);
        if (Length(target - at) < 0.3f) return fingers().Lift(seat);
        fingers().SteerAlong(seat, target - at);
    }

private:
    static constexpr float kBankAt = 8;      // Painted tiles before it heads for a coin.
    static constexpr float kBankNearby = 3;  // Or before it takes one that is close by.
    static constexpr float kBombReach = 5;   // How far out of its way it goes for a bomb.
    static constexpr float kUnderfoot = 1.4f;
    static constexpr float kCrowd = 6;
    static constexpr float kCrowding = 1.5f;
    static constexpr float kRivalReach = 8;  // For a rival to be worth a bomb.

    Vec3 Goal(int seat, Vec3 at) {
        const PlayerController& player = *players_[seat];
        const float left = VezazAde::GameManager::Instance()->playTimeCounter;
        const auto painted = static_cast<float>(player.paintedTiles.size());
        if (const auto coin = Nearest<VezazAde::AddUpgrade>(at)) {
            const float trip = Length(*coin - at) / player.pMovement->speed;
            const bool worthIt = painted >= kBankAt || (painted >= kBankNearby && trip < 0.6f);
            if (worthIt || (painted > 0 && left < trip + 2.5f)) return *coin;
        }
        if (const auto bomb = Nearest<VezazAde::OctoFireUpgrade>(at); bomb && Length(*bomb - at) < kBombReach) {
            for (const Ref<PlayerController>& rival : players_) {
                if (rival->index != seat && rival->object().IsActive() &&
                    Length(Flat(rival->transform().Position()) - *bomb) < kRivalReach)
                    return *bomb;
            }
        }
        return NearestTileToPaint(seat, at);
    }

    // The nearest tile it does not own; a rival's counts as nearer.
    Vec3 NearestTileToPaint(int seat, Vec3 at) const {
        Vec3 best = at;
        float bestCost = std::numeric_limits<float>::max();
        for (const Ref<Tile>& tile : tiles_) {
            if (tile->owner && tile->owner->index == seat) continue;
            const Vec3 where = Flat(tile->transform().Position());
            // The one underfoot is painted only by stepping onto it anew.
            if (Length(where - at) < kUnderfoot) continue;
            float cost = Length(where - at) - (tile->owner ? 2.0f : 0.0f);
            // Where another painter is busy there is little to gain.
            for (const Ref<PlayerController>& other : players_) {
                if (other->index == seat || !other->object().IsActive()) continue;
                cost += kCrowding * std::max(0.0f, kCrowd - Length(Flat(other->transform().Position()) - where));
            }
            if (cost < bestCost) std::tie(best, bestCost) = std::pair(where, cost);
        }
        return best;
    }

    // A tile picked at random, until it is reached.
    Vec3 Wander(int seat, Vec3 at) {
        if (Length(wander_[seat] - at) < 1.5f || wander_[seat] == kZero) {
            wander_[seat] = Flat(tiles_.at(dice().Int(0, static_cast<int>(tiles_.size())))->transform().Position());
        }
        return wander_[seat];
    }

    template <class Marker>
    std::optional<Vec3> Nearest(Vec3 at) const {
        std::optional<Vec3> best;
        for (const Ref<Marker>& pickup : scene().FindAll<Marker>()) {
            if (pickup->transform().LocalScale().x < 0.5f) continue;  // Being taken, or not yet grown.
            const Vec3 where = Flat(pickup->transform().Position());
            if (!best || Length(where - at) < Length(*best - at)) best = where;
        }
        return best;
    }

    PerSeat<Ref<PlayerController>> players_;
    std::vector<Ref<Tile>> tiles_;
    PerSeat<Vec3> wander_{};
};

// The fox walks over freshly painted tiles towards a coin, the penguin's tiles behind it.
void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 1.2f, 0.5f}, 38, 15),
                             .camera = {.skyTop = Hex(0xF6E7D0), .skyBottom = Hex(0xF6E7D0)},
                             .daylight = {.shadowRadius = 20}});
    const MeshPtr slab = VezazAde::TileMesh(art::Detail::CloseUp);
    for (int row = -4; row <= 6; ++row) {
        for (int column = -6; column <= 6; ++column) {
            Object& tile = scene.Add("Tile", {{column * VezazAde::kTileSize, 0, row * VezazAde::kTileSize}});
            int seat = -1;
            if (row <= 0 && column <= 0 && column > -4) seat = 0;
            if (row >= 1 && column >= 1) seat = 1;
            const Color color = seat < 0 ? Hex(0xE9E2F5) : art::kSeats[seat].color;
            tile.Add<MeshRenderer>({.mesh = slab, .material = MakeMaterial({.color = color})});
            if (seat >= 0) art::AddModel(tile, "Mark", VezazAde::TileMarkMesh(seat));
        }
    }
    Object& fox = scene.Add("Fox", {{-1.5f, 0, -0.5f}, {0, 205, 0}, Vec3(2)});
    art::AddCharacter(
        fox, 0, {.controller = art::MakeController({{"Run", art::clips::Run()}}), .detail = art::Detail::CloseUp});
    Object& coin = scene.Instantiate(VezazAde::BankingPickupTemplate(), Vec3{2.5f, 0.5f, 2.5f});
    coin.SetLocalScale(2);
}

const Registration registration({.game = 12, .pilot = Make<PaintAndBankPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
