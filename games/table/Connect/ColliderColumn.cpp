/*
 * Drops a puck into the lowest empty slot and settles what follows. PlaceAPuck makes the puck as a
 * child of that slot and lifts it to the spawn height; the routine lets it fall, raises the count,
 * looks for a line and reports a full column. The board counts as dropping until the line has been
 * checked, which holds back further taps.
 */
#include "games/table/Connect/ColliderColumn.h"

#include <algorithm>

#include "engine/platform/Store.h"
#include "engine/tween/Tween.h"
#include "games/table/Connect/Board.h"
#include "games/table/Connect/Grid.h"
#include "games/table/Connect/PlayerController.h"
#include "games/table/Connect/Puck.h"
#include "games/table/Connect/SoundController.h"

namespace kb::Connect {

int ColliderColumn::Index() const {
    const std::vector<Ref<Object>> siblings = object().Parent()->Children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), Ref<Object>(object())) - siblings.begin());
}

void ColliderColumn::PlaceAPuck(PlayerController& player, Vec3 position) {
    if (PuckPlacedCount > kRows - 1) return;
    Object& puck = scene().Instantiate(player.puckPref, object().Child(PuckPlacedCount));
    SoundController::Instance()->PlayOnce(Clips::put_puck);
    puck.SetPosition({position.x, spawnHeight, kPuckZ});
    board->BeginDrop();
    StartRoutine(PlaceAPuckInRow(puck));
}

Routine ColliderColumn::PlaceAPuckInRow(Ref<Object> puckObject) {
    const Ref<Puck> puck = puckObject->Get<Puck>();
    puck->column = this;
    puck->row = PuckPlacedCount;
    co_await Seconds(0.15f);

    tween::MoveY(*puckObject, object().Child(PuckPlacedCount).Position().y, 0.15f)
        .OnComplete(*this, [this, puckObject] {
            board->PlayDustPfx(puckObject->Position());
            SoundController::Instance()->PlayOnce(Clips::on_place_puck);
        });
    // Until here a second drop into this column would take the same slot; the board's drop count
    // keeps taps away meanwhile.
    ++PuckPlacedCount;
    co_await Seconds(0.15f);

    puck->CheckNeighbours();
    // The line is checked first, so that the match is already decided when the GUI finds the last
    // column full.
    if (PuckPlacedCount == kRows) store::SetInt(kFullColumnsKey, store::GetInt(kFullColumnsKey) + 1);
    board->EndDrop();
    if (board->isGameEnded) {
        board->matches.push_back(puck);
        board->FinishAnim();
    }
}

}  // namespace kb::Connect
