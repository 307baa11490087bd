#pragma once

#include "art/props/MovingParts.h"
#include "engine/audio/AudioSource.h"
#include "games/tap/ReriDizi/Types.h"
#include "games/tap/family/PlayerController.h"

namespace kb::ReriDizi {

// One boat.
class PlayerController : public tap::PlayerController<Game> {
public:
    Ref<AudioSource> audio;  // Its engine, which loops by itself.
    Ref<art::Rider> rider;

protected:
    void OnStart() override;
};

}  // namespace kb::ReriDizi
