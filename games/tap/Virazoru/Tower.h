#pragma once

#include "games/tap/Virazoru/ReloadRing.h"

namespace kb::Virazoru {

struct TowerSettings {
    Ref<Object> bulletSpawnPos;  // Its right points along the barrel.
    Ref<ReloadRing> fillImage;
};

// The turning part of a tank, which the sweep turns.
class Tower : public ComponentWith<TowerSettings> {};

}  // namespace kb::Virazoru
