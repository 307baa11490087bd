#pragma once

#include "engine/input/SeatKeys.h"

namespace kb::art::seat {

// Makes the control answer its seat's keys, and shows them on it until a real finger has been seen.
void AddKeys(Object& control, int seat, ControlKind kind);

}  // namespace kb::art::seat
