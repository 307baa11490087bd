#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/audio/Decoder.h"
#include "engine/base/Ref.h"

namespace kb::audio {

// One sound on its way to the device: an OpenAL source. The Output owns it, and drops it when it has rung out.
class Voice : public Tracked {
public:
    // Plays a buffer that holds the whole sound.
    explicit Voice(unsigned buffer);
    // Decodes the file as it plays.
    explicit Voice(const SoundFile& file);
    ~Voice();

    // These reach the device at the next update.
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    void Stop() { isOver_ = true; }
    bool IsOver() const { return isOver_; }
    void Update();

    static void FillBuffer(unsigned buffer, const SoundFile& file, const std::vector<std::int16_t>& samples);

private:
    void UpdateWhole();
    void UpdateStream();
    bool QueueChunk();
    int Query(int property) const;

    unsigned source_ = 0;
    bool isOver_ = false;

    const SoundFile* file_ = nullptr;
    std::optional<Decoder> decoder_;
    std::array<unsigned, 10> chunks_{};
    std::vector<unsigned> freeChunks_;
};

}  // namespace kb::audio
