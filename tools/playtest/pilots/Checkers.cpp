/*
 * Takes automated turns at flicking pawns to knock the opponents' off a board, and builds the
 * game's icon scene. Play asks Aimed or Careless for a Shot, turns it into a finger position with
 * ReleasePoint and starts a drag, which must finish before another can begin. Aimed scores pairs
 * of own and opposing pawns using RoomAhead and Blockers, and falls back on Careless when there is
 * no pair to score.
 */
#include <cmath>

#include "art/scenery/Layout.h"
#include "art/scenery/Terrain.h"
#include "core/BorderPoints.h"
#include "games/common/Stage.h"
#include "games/table/Checkers/Board.h"
#include "games/table/Checkers/GameManager.h"
#include "games/table/Checkers/Models.h"
#include "games/table/Checkers/MovementController.h"
#include "games/table/Checkers/Pawn.h"
#include "games/table/Checkers/PlayerController.h"
#include "tools/playtest/Flick.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

using Checkers::GameManager;
using Checkers::Pawn;

// A default Shot means no shot: its power of 0 makes Play do nothing, and its very low score loses
// to any real candidate.
struct Shot {
    Vec3 pawn;
    Vec3 direction;   // Flat, of length 1.
    float power = 0;  // The length of the pull, up to the mover's limit.
    float score = -1e9f;
};

// Both tests are needed by the callers: a pawn that is out of the game or past the border must be
// neither flicked, aimed at nor counted as being in the way.
std::vector<Ref<Pawn>> PawnsOnBoard(const Checkers::PlayerController& player) {
    std::vector<Ref<Pawn>> pawns;
    for (const Ref<Pawn>& pawn : player.pawns) {
        if (pawn->state == Checkers::PawnState::inGame && pawn->CheckIfInBorders()) pawns.push_back(pawn);
    }
    return pawns;
}

// How far a pawn would go straight on before it leaves the board.
float RoomAhead(Vec3 from, Vec3 direction) {
    // Finds the distance to the edge on x and on z and keeps the smaller. With edges 8 out, a pawn
    // at x 5, z 0 heading (0.6, 0, 0.8) has 3 / 0.6 = 5 on x and 8 / 0.8 = 10 on z, so 5. The
    // direction must have length 1 for this to be a distance, and an axis it hardly moves along is
    // skipped to avoid dividing by almost zero.
    float room = 1e9f;
    for (const int axis : {0, 2}) {
        if (std::abs(direction[axis]) < 1e-4f) continue;
        const float edge = direction[axis] > 0 ? Checkers::kHalfBoard : -Checkers::kHalfBoard;
        room = std::min(room, (edge - from[axis]) / direction[axis]);
    }
    return room;
}

// Looks for the opponent's pawn that lies nearest to an edge straight behind it, and a pawn of its own in line to hit
// it there. A seat that plays badly just pushes a pawn of its own somewhere.
class PawnFlickPilot : public Pilot {
protected:
    void Play(int seat) override {
        if (flick_.IsUnderWay()) {
            if (flickSeat_ == seat) flick_.Continue(fingers());
            return;
        }
        const Ref<GameManager> manager = GameManager::Instance();
        if (Status() != "Play" || !manager || !manager->hasFirstTurnBegun) return;
        if (manager->currentPlayer->index != seat || manager->movement->didPlayerTookShot) return;
        if (!Reacts(seat, 0.5f)) return;

        const Shot shot = Tries(seat) ? Aimed(*manager, seat) : Careless(*manager, seat);
        // The seat has no pawn left on the board to flick.
        if (shot.power <= 0) return;
        flickSeat_ = seat;
        flick_.Begin(seat, shot.pawn, ReleasePoint(*manager, shot));
    }

private:
    Shot Aimed(const GameManager& manager, int seat) {
        Shot best;
        for (const Ref<Pawn>& own : PawnsOnBoard(*manager.Players.at(seat))) {
            const Vec3 from = own->transform().Position();
            for (const Ref<Checkers::PlayerController>& other : manager.PlayersInPlay()) {
                if (other->index == seat) continue;
                for (const Ref<Pawn>& target : PawnsOnBoard(*other)) {
                    const Vec3 to = target->transform().Position();
                    const Vec3 way = Flat(to - from);
                    const float gap = Length(way);
                    // Pawns almost on top of each other give no dependable direction, and a gap of
                    // zero would divide by zero here and in Blockers.
                    if (gap < 0.1f) continue;
                    const Vec3 direction = way / gap;
                    // A target hit head-on carries on along the same line, so the room is measured
                    // behind it. With 2 units of room and a gap of 4 the score is -2 - 1.4 = -3.4;
                    // one pawn in the way makes it -6.4, worse than a clear shot at the same gap
                    // with 4 units of room, -5.4.
                    const float score = -RoomAhead(to, direction) - 0.35f * gap - 3 * Blockers(manager, from, to);
                    if (score > best.score) best = {from, direction, 0, score};
                }
            }
        }
        if (best.score <= -1e8f) return Careless(manager, seat);
        // Turns the direction about the vertical by up to 4 degrees either way, which keeps its
        // length at 1. Over a gap of 5 that is at most about 0.35 to the side.
        const float wobble = Radians(dice().Float(-4, 4));
        best.direction = Vec3{std::cos(wobble) * best.direction.x - std::sin(wobble) * best.direction.z, 0,
                              std::sin(wobble) * best.direction.x + std::cos(wobble) * best.direction.z};
        best.power = dice().Float(8.5f, 10);
        return best;
    }

    Shot Careless(const GameManager& manager, int seat) {
        const std::vector<Ref<Pawn>> own = PawnsOnBoard(*manager.Players.at(seat));
        if (own.empty()) return {};
        const float angle = dice().Float(0, 2 * kPi);
        // The index is valid only if Int leaves out its upper bound. The score keeps its default,
        // as Play looks just at the power.
        return {own.at(dice().Int(0, static_cast<int>(own.size())))->transform().Position(),
                {std::cos(angle), 0, std::sin(angle)},
                dice().Float(3, 6)};
    }

    // Pawns in the way between the two.
    static int Blockers(const GameManager& manager, Vec3 from, Vec3 to) {
        int count = 0;
        const Vec3 way = Flat(to - from);
        for (const Ref<Checkers::PlayerController>& player : manager.PlayersInPlay()) {
            for (const Ref<Pawn>& pawn : PawnsOnBoard(*player)) {
                const Vec3 at = Flat(pawn->transform().Position() - from);
                // How far along the way the pawn lies, as a fraction: 0 is the shooter and 1 the
                // target. Cutting 0.05 off both ends keeps those two from counting as their own
                // blockers.
                const float along = Dot(at, way) / Dot(way, way);
                if (along <= 0.05f || along >= 0.95f) continue;
                // What remains after taking off the part along the way is the sideways distance;
                // under two radii, the moving pawn would touch this one. The seat's own pawns
                // count as well.
                if (Length(at - way * along) < 2 * Checkers::kPawnRadius) ++count;
            }
        }
        return count;
    }

    // Where the finger has to let go for the mover, which takes the point a fixed way along the finger's ray, to see a
    // pull of that length: what a person finds by watching the arrow.
    static Vec3 ReleasePoint(const GameManager& manager, const Shot& shot) {
        const Vec3 wanted = Flat(shot.pawn - shot.direction * shot.power);
        const Ref<Camera> camera = Camera::Main();
        Vec3 ground = wanted;
        // Projects the guess to the screen and back as the mover does, then shifts it by the
        // error. If the mover would see a point 1 unit short on x, the guess moves 1 unit along x.
        // Four rounds are run without checking how close the result is, and the height stays that
        // of the wanted point.
        for (int step = 0; step < 4; ++step) {
            const Vec3 seen = camera->ScreenPointToRay(Vec2(camera->WorldToScreen(ground)))
                                  .PointAt(manager.movement->rayPointDistance);
            ground += Flat(wanted - seen);
        }
        return ground;
    }

    Flick flick_;
    int flickSeat_ = 0;
};

void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({-4.2f, 0, -4.2f}, 46, 10.5f),
                             .daylight = {.towardSun = {-0.5f, 0.8f, -0.3f}, .shadowRadius = 20}});
    Checkers::AddBoard(scene, MakeMaterial({.color = Rgb(236, 236, 236)}));
    const art::MeshBuilder ground(16);
    art::AddCheckeredFloor(ground, Vec2(60), 5, Hex(0xFFF6E5), Hex(0xC9D3F0), {{0, Checkers::kClothY, 0}});
    for (int file = -4; file < 4; ++file) {
        for (int rank = -4; rank < 4; ++rank) {
            // The remainder is -1 for some negative sums, so comparing with 0 is what keeps the
            // colours alternating across the middle of the board.
            const Color wood = (file + rank) % 2 == 0 ? Hex(0xB46A3C) : Hex(0xF6D7A4);
            // Squares are 2 units apart and placed by their centres, which run from -7 to 7.
            ground.Tile(Vec2(Checkers::kSquare), art::Matte(wood), {{file * 2 + 1.0f, 0.004f, rank * 2 + 1.0f}});
        }
    }
    art::AddScenery(scene, "Ground", ground.Build());

    const std::array<std::pair<int, Vec3>, 5> pawns{{{0, {-5, 0, -7}},
                                                     {0, {-7.2f, 0, -4.6f}},
                                                     {1, {-2.4f, 0, -3}},
                                                     {3, {-4.2f, 0, -1.2f}},
                                                     {2, {-0.6f, 0, -5.6f}}}};
    for (std::size_t i = 0; i < pawns.size(); ++i) {
        const auto& [seat, position] = pawns[i];
        Object& pawn = scene.Add("Pawn", {position + Vec3{0, Checkers::kPawnHeight / 2, 0}, {0, 30.0f * i, 0}});
        Object& looks = Checkers::AddPawnLooks(pawn, seat, Checkers::MakePawnMeshes(seat, art::Detail::CloseUp));
        // One pawn is shown as the one in turn: its first child is shrunk away and its second
        // scaled up or down to the in-turn size. This depends on the order in which AddPawnLooks
        // adds the children.
        if (i == 0) {
            looks.Child(0).SetLocalScale(0);
            looks.Child(1).SetLocalScale(Checkers::PlayerController::kInTurnScale);
        }
    }
}

const Registration registration({.game = 13, .pilot = Make<PawnFlickPilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
