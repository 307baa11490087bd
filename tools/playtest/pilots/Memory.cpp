#include <map>
#include <set>
#include <string>
#include <tuple>

#include "art/cast/Character.h"
#include "art/scenery/Sky.h"
#include "games/arena/Memory/LevelController.h"
#include "games/arena/Memory/Models.h"
#include "games/arena/Memory/PlayerController.h"
#include "games/common/Stage.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using Memory::LevelController;
using Memory::Platform;
using Memory::PlayerController;
using Memory::PlayerStatus;

// Watches the tiles as they flash up and keeps some of them in mind; when the boards show the answer, it walks to
// the nearest tile it remembers with that picture, or else to one it has not seen with another. A seat that plays
// badly, because another is favoured, wanders while the pictures flash, keeps fewer of them and sometimes the wrong
// picture, and sets off late. When nobody is favoured, everybody remembers only part of what they saw, so that
// somebody slips up.
class VanishingFloorPilot : public Pilot {
protected:
    void OnStart() override {
        level_ = scene().Find<LevelController>();
        for (const Ref<PlayerController>& player : scene().FindAll<PlayerController>(true))
            players_[player->index] = player;
    }

    void Look() override {
        if (!level_) return;
        if (level_->isMemCountdownWorking && !wasMemorising_) {
            for (Mind& mind : minds_) mind = {};
        }
        wasMemorising_ = level_->isMemCountdownWorking;
        // What is on show now, as a person sees it.
        for (int tile = 0; tile < std::ssize(level_->platforms); ++tile) {
            const Platform& platform = *level_->platforms[tile];
            if (!platform.childRenderer->object().IsActive()) continue;
            for (int seat = 0; seat < PlayerCount(); ++seat) {
                Mind& mind = minds_[seat];
                if (!mind.noticed.emplace(tile).second) continue;
                if (!dice().Chance(Recall(seat))) continue;
                // A muddled memory puts another tile's picture here.
                const int pictureFrom =
                    dice().Chance(Muddle(seat)) ? dice().Int(0, std::ssize(level_->platforms)) : tile;
                mind.seen[tile] = level_->platforms[pictureFrom]->childRenderer->material->name;
            }
        }
    }

    void Play(int seat) override {
        const PlayerController& player = *players_[seat];
        if (Status() != "Play" || !player.IsStatusEqualsTo(PlayerStatus::Play)) return fingers().Lift(seat);
        if (level_->isFallCountdownWorking) return fingers().Lift(seat);
        if (!Reacts(seat, Tries(seat) || Answering() ? kReactionTime : 0.5f)) return;
        Mind& mind = minds_[seat];
        const Vec3 at = Flat(player.transform().Position());
        if (IsFavoured(seat) && level_->isMemCountdownWorking) {
            // From the middle of the floor, every tile is in reach.
            mind.target = Middle();
        } else if (!Wanders(seat)) {
            const std::string answer = Answer();
            if (!answer.empty() && mind.answerSeenAt < 0)
                mind.answerSeenAt = time::Now() + (Tries(seat) ? 0 : dice().Float(0.3f, 1.5f));
            if (!answer.empty() && !mind.answered && time::Now() >= mind.answerSeenAt) {
                mind.answered = true;
                mind.target = Nearest(seat, at, mind.seen, answer);
            }
        } else if (time::Now() > mind.nextWander || mind.target < 0) {
            mind.target = dice().Int(0, static_cast<int>(level_->platforms.size()));
            mind.nextWander = time::Now() + dice().Float(1.5f, 3.5f);
        }
        if (mind.target < 0) return fingers().Lift(seat);
        const Vec3 towards = Flat(level_->platforms[mind.target]->transform().Position()) - at;
        // Anywhere well inside the tile will do.
        if (Length(towards) < 1.2f) return fingers().Lift(seat);
        // The stick is reversed: up walks to -z, right to -x.
        const Vec3 heading = AroundOthers(seat, at, towards);
        if (heading == kZero) return fingers().Lift(seat);
        fingers().Steer(seat, Normalized(Vec2{-heading.x, -heading.z}));
    }

private:
    struct Mind {
        std::map<int, std::string> seen;  // By tile.
        std::set<int> noticed;            // Tiles it has had its one look at.
        int target = -1;
        bool answered = false;
        double answerSeenAt = -1;  // When it takes the answer in; one that plays badly is slow to.
        double nextWander = 0;
    };

    bool IsFavoured(int seat) const { return Tries(seat) && !Tries((seat + 1) % PlayerCount()); }
    // One that plays badly wanders about while the pictures show, and keeps less of them. Once the floor has dropped,
    // everybody stands still on what is left.
    bool Wanders(int seat) const { return !Tries(seat) && level_->isMemCountdownWorking; }
    bool Answering() const { return !Answer().empty(); }
    // How much of what it sees a seat keeps.
    float Recall(int seat) const {
        if (!Tries(seat)) return 0.75f;
        return IsFavoured(seat) ? 1.0f : 0.8f;
    }
    // How often a tile it keeps is kept with the wrong picture.
    float Muddle(int seat) const { return Tries(seat) ? 0.0f : 0.15f; }

    // Walking into somebody starts a shove, so every seat steps round whoever stands in its way.
    Vec3 AroundOthers(int seat, Vec3 at, Vec3 towards) const {
        const Vec3 heading = Normalized(towards);
        for (const Ref<PlayerController>& other : players_) {
            if (!other || other->index == seat || !other->object().IsActive()) continue;
            const Vec3 gap = Flat(other->transform().Position()) - at;
            if (Length(gap) > 3.5f || Dot(gap, heading) <= 0) continue;
            // Rather than brush past one who tries, one that plays badly waits for the way to clear.
            if (Tries(other->index) && !Tries(seat)) return kZero;
            return AngleAxis(Cross(heading, gap).y > 0 ? -70.0f : 70.0f, kUp) * heading;
        }
        return heading;
    }

    int Middle() const {
        int middle = 0;
        for (int tile = 0; tile < std::ssize(level_->platforms); ++tile) {
            if (Length(Flat(level_->platforms[tile]->transform().Position())) <
                Length(Flat(level_->platforms[middle]->transform().Position())))
                middle = tile;
        }
        return middle;
    }

    std::string Answer() const {
        for (const Ref<Platform>& board : level_->showPlatforms) {
            if (board->childRenderer->object().IsActive()) return board->childRenderer->material->name;
        }
        return {};
    }

    // How much further a tile seems for somebody else making for it or standing on it. One that plays badly keeps well
    // clear of one that tries, instead of walking in and shoving it off.
    float Crowding(int seat, int tile) const {
        const Vec3 centre = Flat(level_->platforms[tile]->transform().Position());
        float extra = 0;
        for (int other = 0; other < PlayerCount(); ++other) {
            const Ref<PlayerController>& player = players_[other];
            if (other == seat || !player || !player->IsStatusEqualsTo(PlayerStatus::Play)) continue;
            const bool there = Length(Flat(player->transform().Position()) - centre) < 2.3f;
            if (there || (minds_[other].answered && minds_[other].target == tile))
                extra += Tries(other) && !Tries(seat) ? 40.0f : 7.0f;
        }
        return extra;
    }

    // If it remembers none with the answer, it makes for the nearest tile it has not seen with another picture; one
    // that plays badly may not think of that, and stays where it is: it may be lucky.
    // A tile that somebody else is making for, or stands on, is worth a longer walk round, to keep out of their way.
    int Nearest(int seat, Vec3 at, const std::map<int, std::string>& seen, const std::string& answer) {
        int best = -1;
        float nearest = 1e9f;
        for (int tile = 0; tile < std::ssize(level_->platforms); ++tile) {
            const bool wanted = seen.contains(tile) && seen.at(tile) == answer;
            const float distance =
                Length(Flat(level_->platforms[tile]->transform().Position()) - at) + Crowding(seat, tile);
            if (wanted && distance < nearest) std::tie(best, nearest) = std::pair(tile, distance);
        }
        if (best >= 0) return best;
        const bool guesses = Tries(seat) || dice().Chance(0.5f);
        for (int tile = 0; tile < std::ssize(level_->platforms); ++tile) {
            if (guesses && seen.contains(tile)) continue;
            const float distance =
                Length(Flat(level_->platforms[tile]->transform().Position()) - at) + Crowding(seat, tile);
            if (distance < nearest) std::tie(best, nearest) = std::pair(tile, distance);
        }
        return best;
    }

    Ref<LevelController> level_;
    PerSeat<Ref<PlayerController>> players_;
    PerSeat<Mind> minds_;
    bool wasMemorising_ = false;
};

// The fox runs over a floor of fruit pictures, and the frog cheers.
void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = {{0, 11.5f, 15.5f}, {36, 180, 0}},
                             .camera = {.skyTop = Hex(0x5EA8F5), .skyBottom = Hex(0xD6F0FF)},
                             .daylight = {.towardSun = {0.56f, 0.76f, 0.33f}, .shadowRadius = 20}});
    Memory::AddCloudSea(scene, {8, 8});
    const auto pictures = Memory::FruitPictures(art::Detail::CloseUp);
    const MeshPtr tile = Memory::TileMesh(4.35f, art::kCream);
    const MeshPtr inlay = Memory::InlayMesh(3.75f);
    constexpr Color kColors[] = {Hex(0xBFF2C8), Hex(0x9FD8FF), Hex(0xFFF1A8),
                                 Hex(0xFFC4D6), Hex(0xD9F5A6), Hex(0xE3D2FF)};
    for (int row = -1; row <= 1; ++row) {
        for (int column = -2; column <= 2; ++column) {
            const int kind = (row * 5 + column + 10) % 6;
            Object& spot = scene.Add("Tile", {{column * 4.6f, 0, row * 4.6f}});
            art::AddModel(spot, "Slab", tile);
            if ((row + column) % 2 == 0) continue;
            Object& background = art::AddModel(spot, "Inlay", inlay);
            background.Get<MeshRenderer>()->material = MakeMaterial({.color = kColors[kind]});
            art::AddModel(spot, "Picture", pictures[kind]->mesh, {{0, 0.1f, 0}});
        }
    }
    Object& fox = scene.Add("Fox", {{-2.6f, 0, 2.3f}, {0, 25, 0}, Vec3(2)});
    art::AddCharacter(
        fox, 0, {.controller = art::MakeController({{"Run", art::clips::Run()}}), .detail = art::Detail::CloseUp});
    Object& frog = scene.Add("Frog", {{2.4f, 0, 0}, {0, -20, 0}, Vec3(2)});
    art::AddCharacter(
        frog, 2, {.controller = art::MakeController({{"Win", art::clips::Win()}}), .detail = art::Detail::CloseUp});
}

const Registration registration({.game = 17, .pilot = Make<VanishingFloorPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
