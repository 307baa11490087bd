#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace kb {

// What every game's manager can tell about its match, whatever the game's own types are.
class MatchState : public Component {
public:
    // Raised with the winners' seats, counted from 1: none for a draw, several for a shared win.
    static inline Event<std::vector<int>> onDecided;

    // The name of the game's current GameStatus.
    virtual std::string_view StatusName() const = 0;
    bool IsDecided() const { return decided_; }
    // What stands for a seat's player in the world, counted from 1: what its celebration shows of a winner.
    virtual Ref<Object> SeatObject(int seat) const = 0;

protected:
    // A match is decided once: this returns false, and raises nothing, when it has been decided before.
    bool Decide(std::vector<int> winningSeats) {
        if (std::exchange(decided_, true)) return false;
        onDecided.Raise(std::move(winningSeats));
        return true;
    }

    // For a game that plays another match in the same scene.
    void ReopenMatch() { decided_ = false; }

private:
    bool decided_ = false;
};

}  // namespace kb
