#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace kb {

// Names a sound file. It is read when it is first played.
struct AudioClip {
    std::string path;   // Under assets/.
    std::string label;  // What the game calls it.

    explicit operator bool() const { return !path.empty(); }
    bool IsMusic() const { return path.starts_with("music/"); }
};

// Sound("snow-burst") is assets/sounds/snow-burst.ogg, and Music("harbour") assets/music/harbour.ogg.
AudioClip Sound(std::string name, std::string label = {});
AudioClip Music(std::string name);

namespace audio {

class Voice;
struct SoundFile;

// Raised with the clip and its volume whenever one starts.
inline Event<const AudioClip&, float> onPlayed;

// For the frame loop.
void Update();

}  // namespace audio

struct AudioSettings {
    AudioClip clip;
    float volume = 1;
    float pitch = 1;  // Heard between 0.05 and 3.
    bool loop = false;
    bool playOnWake = false;  // Plays each time it is enabled.
};

// Whether it is playing follows the engine's clock, so a match is the same with a sound device and without.
// Disabling it, or switching its object off, stops it.
class AudioSource : public ComponentWith<AudioSettings> {
public:
    // Starts `clip` from its beginning.
    void Play();
    // Overlaps whatever is playing, and follows the source's volume and pitch.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    // One-shots too.
    void Stop();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void audio::Update();

    struct Playing {
        std::string path;
        const audio::SoundFile* file;  // Null while the file is on its way: it starts once it has come.
        bool isOneShot;
        float volumeScale;
        double position = 0;  // Seconds into the file.
        bool isNew = true;
        Ref<audio::Voice> voice;  // Empty when nothing can be heard.
    };

    void Begin(const AudioClip& sound, bool isOneShot, float volumeScale);
    void Advance(float seconds);
    void MakeHeard(Playing& playing) const;
    bool Loops(const Playing& playing) const { return loop && !playing.isOneShot; }
    float HeardPitch() const { return Clamp(pitch, 0.05f, 3); }

    std::vector<Playing> playing_;
};

}  // namespace kb
