#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "games/common/Game.h"

namespace kb::common {

// One of the four slots of a match.
template <class Game>
class PlayerController : public Component {
public:
    using PlayerStatus = typename Game::PlayerStatus;

    static inline Event<PlayerStatus> onPlayerStateChanged;

    std::string name;
    int index = 0;  // Its seat, from 0.
    Gradient2Color colors;
    Ref<Object> buttonsDead;  // The "out" marker, in the games that have one.

    // Takes the seat's character's name and its colours.
    void TakeSeat(int seat) {
        const art::SeatStyle& style = art::kSeats.at(seat);
        name = style.character;
        index = seat;
        colors = {style.color, style.shade};
    }

    PlayerStatus GetStatus() const { return playerStatus_; }
    bool IsStatusEqualsTo(PlayerStatus status) const { return playerStatus_ == status; }

    virtual void SetStatusTo(PlayerStatus status) {
        playerStatus_ = status;
        onPlayerStateChanged.Raise(status);
    }

private:
    PlayerStatus playerStatus_{};
};

}  // namespace kb::common
