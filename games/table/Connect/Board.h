#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "games/table/Connect/Types.h"

namespace kb::Connect {

class ColliderColumn;
class Puck;

// The seven columns, and the line that has won.
class Board : public Component {
public:
    std::vector<Ref<ColliderColumn>> cols;
    std::vector<Ref<Puck>> matches;  // The pucks of the winning line, the placed one last.
    bool isGameEnded = false;
    Ref<ParticleSystem> dustPFX;
    Ref<Object> winningLine;  // Drawn over the line once it has won; its children are made then.
    bool teksefer = false;    // Clears the board once, in its first frame.

    void CleanTheBoard();
    void CleanPuckCount();
    void PlayDustPfx(Vec3 position);
    void FinishAnim() { StartRoutine(Blink()); }

    // Nobody may tap while a puck is on its way down.
    bool IsDropping() const { return dropsUnderWay_ > 0; }
    void BeginDrop() { ++dropsUnderWay_; }
    void EndDrop() { --dropsUnderWay_; }

    static bool IsOnBoard(int column, int row);
    Ref<Puck> PuckAt(int column, int row) const;

protected:
    void OnFrame() override;

private:
    Routine Blink();
    void DrawWinningLine();

    int dropsUnderWay_ = 0;
};

}  // namespace kb::Connect
