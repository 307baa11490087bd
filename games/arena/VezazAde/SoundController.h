#pragma once

#include "games/arena/VezazAde/Types.h"
#include "games/arena/family/SoundController.h"

namespace kb::VezazAde {

// Takes the effect setting when it starts, and starts the music at its full setting at once.
class SoundController : public arena::SoundController<Game> {
public:
    Ref<AudioSource> TimeSound;    // The clock's, in the last seconds.
    Ref<AudioSource> sleepSource;  // For the sleep sound.

    // Silences every source of the pool first.
    void PlayOnceThisStopAllOther(Clips clip, float volume);
    // On the given source, unless it is playing already.
    void PlaySleep(AudioSource& source, Clips clip, float volume);
    void StopSleepSound(AudioSource& source);

protected:
    void OnStart() override;
};

}  // namespace kb::VezazAde
