/*
 * Keeps the pucks in the object tree, where each column holds slots and a filled slot holds its
 * puck, and reads the board back from there. The win check fills matches and sets isGameEnded;
 * FinishAnim then starts Blink, which draws the line once and flashes its pucks in turn. Clearing
 * the board ends the flashing and removes the pucks and the drawn line.
 */
#include "games/table/Connect/Board.h"

#include <algorithm>

#include "art/mesh/MeshBuilder.h"
#include "engine/tween/Tween.h"
#include "games/table/Connect/ColliderColumn.h"
#include "games/table/Connect/GameManager.h"
#include "games/table/Connect/Grid.h"
#include "games/table/Connect/Puck.h"
#include "games/table/Connect/SoundController.h"

namespace kb::Connect {
namespace {

// With four pucks in the line, the first one lights six times, at 0, 4, 8 and so on to 20, and the
// others five times each.
constexpr int kLightings = 21;
constexpr float kBeat = 0.1f;

}  // namespace

void Board::OnFrame() {
    if (std::exchange(teksefer, false)) CleanTheBoard();
}

// The columns' counts stay as they are, so a new match needs CleanPuckCount as well, or the next
// puck would aim above empty slots.
void Board::CleanTheBoard() {
    isGameEnded = false;
    for (const Ref<ColliderColumn>& column : cols) {
        for (const Ref<Object>& slot : column->object().Children()) {
            for (const Ref<Object>& puck : slot->Children()) puck->Destroy();
        }
    }
    for (const Ref<Object>& part : winningLine->Children()) part->Destroy();
}

void Board::CleanPuckCount() {
    for (const Ref<ColliderColumn>& column : cols) column->PuckPlacedCount = 0;
}

void Board::PlayDustPfx(Vec3 position) {
    dustPFX->object().SetPosition({position.x, position.y, 0.1f});
    dustPFX->Play();
}

bool Board::IsOnBoard(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

Ref<Puck> Board::PuckAt(int column, int row) const {
    const Object& slot = cols.at(column)->object().Child(row);
    return slot.ChildCount() > 0 ? slot.Child(0).Get<Puck>() : Ref<Puck>{};
}

Routine Board::Blink() {
    GameManager& manager = *GameManager::Instance();
    if (!manager.IsStatusEqualsTo(GameStatus::End)) manager.SetStatusTo(GameStatus::End);
    DrawWinningLine();
    // A copy, because matches can change while this routine waits between flashes.
    const std::vector<Ref<Puck>> line = matches;
    for (int lighting = 0; lighting < kLightings && isGameEnded; ++lighting) {
        const Ref<Puck> puck = line.at(lighting % line.size());
        tween::Tint(*puck, puck->mesh->material->color, colors::kWhite, kBeat);
        SoundController::Instance()->PlayOnce(Clips::picker_selected);
        co_await Seconds(kBeat);
        tween::Tint(*puck, puck->mesh->material->color, puck->defColor, kBeat);
    }
}

// A bar through the middles of the two outer pucks, and a ring round each, in front of the board, so that the line
// stays plain when the blinking is over.
void Board::DrawWinningLine() {
    std::vector<Vec3> middles;
    for (const Ref<Puck>& puck : matches) middles.push_back(puck->transform().Position());
    if (middles.size() < 2) return;
    // The placed puck comes last in matches but may lie inside the line. With the others in
    // columns 0, 1 and 3 and the placed one in 2, `way` points from 0 to 2, and the smallest and
    // largest products with it still pick 0 and 3.
    const Vec3 way = middles.back() - middles.front();
    const auto [first, last] = std::minmax_element(middles.begin(), middles.end(),
                                                   [way](Vec3 a, Vec3 b) { return Dot(a, way) < Dot(b, way); });

    // That is -0.05 - 0.08 - 0.06 = -0.19, nearer the camera than the panel's face at -0.13.
    const float z = kFrontPanelZ - kPanelThickness / 2 - 0.06f;
    const auto front = [z](Vec3 point) { return Vec3{point.x, point.y, z}; };
    const art::MeshBuilder mesh(60);
    const art::Paint ink = art::Matte(art::kInk).Untinted();
    const art::Paint light = art::Glowing(art::kWhite, 0.8f).Untinted();
    mesh.Capsule(front(*first), front(*last), 0.11f, ink);
    mesh.Capsule(front(*first) + Vec3{0, 0, -0.08f}, front(*last) + Vec3{0, 0, -0.08f}, 0.065f, light);
    for (const Vec3& middle : middles) {
        mesh.Torus(kHoleRadius + 0.06f, 0.1f, ink, {front(middle), {90, 0, 0}});
        mesh.Torus(kHoleRadius + 0.06f, 0.06f, light, {front(middle) + Vec3{0, 0, -0.05f}, {90, 0, 0}});
    }
    art::AddModel(*winningLine, "Line", mesh.Build());
}

}  // namespace kb::Connect
