#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace kb::audio {

class Voice;
struct SoundFile;

// Makes the audio sources heard for as long as it lives. There is one at a time, and games run the same without it.
class Output : public Tracked {
public:
    enum class Device {
        Speakers,
        Loopback,  // Plays only into Render. The browser has none.
    };
    static constexpr int kLoopbackRate = 44100;

    // If the device cannot be opened it warns, and stays silent.
    explicit Output(Device device = Device::Speakers);
    ~Output();

    // The one that has a device, if any.
    static Ref<Output> Current();
    // The gain for a source's volume: low volumes are lifted by the make-up gain, and high ones level off below 1.
    static float GainFor(const SoundFile& file, float volume);

    // The next frames of a loopback device's mix, left and right interleaved.
    std::vector<float> Render(int frames);

    // For the audio sources. Empty when too many are sounding.
    Ref<Voice> Start(const SoundFile& file);
    void Update();

private:
    class Context;

    unsigned BufferOf(const SoundFile& file);

    std::unique_ptr<Context> context_;
    std::map<std::string, unsigned> buffers_;
    std::vector<std::unique_ptr<Voice>> voices_;
};

}  // namespace kb::audio
