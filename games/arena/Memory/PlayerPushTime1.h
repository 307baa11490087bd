#pragma once

#include "engine/audio/AudioSource.h"
#include "games/arena/family/PlayerPushTime.h"

namespace kb::Memory {

// A shove that says so.
class PlayerPushTime1 : public arena::PlayerPushTime {
public:
    Ref<AudioSource> anases;
    AudioClip itmeses;

protected:
    void OnPushBegun() override;
};

}  // namespace kb::Memory
