/*
 * Switches a corner's effect on at once and off again from a coroutine.
 */
#include "games/buttons/Pong/Table.h"

namespace kb::Pong {

void Corner::Flash() {
    Efekt->SetActive(true);
    StartRoutine(HideEfekt());
}

Routine Corner::HideEfekt() {
    co_await Seconds(0.5f);
    Efekt->SetActive(false);
}

}  // namespace kb::Pong
