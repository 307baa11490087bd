/*
 * Plays the menu's effects through the pool's sources and its music through a separate one, at the
 * volumes held in GameSettings. The first song begins from a routine started in OnStart.
 */
#include "menu/SoundController.h"

#include "core/GameSettings.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

namespace kb::MainMenu {

void SoundController::OnWake() {
    ClaimInstance();
    SoundPool::OnWake();
}

Routine SoundController::StartMusic() {
    const bool isBackFromGame = GameSettings::Instance()->currentGameSO != nullptr;
    // The one-second pause is skipped when a game was chosen before.
    co_await Seconds(isBackFromGame ? 0 : 1);
    const int song = random::Decoration().Int(0, static_cast<int>(clipsMusic.size()));
    PlayMusicLoop(true, static_cast<MusicClips>(song), 0);
}

void SoundController::PlayOnce(FXClips clip, float volume) {
    PlayOnFreeSource(clipsFX.at(static_cast<int>(clip)), GameSettings::Instance()->mainGameVolume * volume);
}

void SoundController::PlayMusicLoop(bool play, MusicClips clip, float fadeValue) {
    MusicSource->loop = play;
    if (!play) return MusicSource->Stop();
    if (MusicSource->IsPlaying()) return;
    // Silent before Play, so the tween sets the level; a fadeValue of 0 leaves no fade.
    MusicSource->volume = 0;
    MusicSource->clip = clipsMusic.at(static_cast<int>(clip));
    MusicSource->Play();
    tween::Volume(*MusicSource, GameSettings::Instance()->mainMusicVolume, fadeValue);
}

void SoundController::FadeMusic() {
    tween::Volume(*MusicSource, 0, 0.5f);
}

void PlayEffect(FXClips clip) {
    // With the effect setting at 0.5, this plays at 0.1.
    SoundController::Instance()->PlayOnce(clip, 0.2f);
}

}  // namespace kb::MainMenu
