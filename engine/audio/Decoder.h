#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SoundFile.h"

struct stb_vorbis;

namespace kb::audio {

// Reads a file's samples from the beginning on.
class Decoder {
public:
    // Throws FatalError if the file is damaged.
    explicit Decoder(const SoundFile& file);
    Decoder(const Decoder&) = delete;
    ~Decoder();

    int Channels() const;
    int SampleRate() const;
    // Without decoding them.
    int CountFrames();

    // Interleaved. Fewer than asked for at the end of the file.
    std::vector<std::int16_t> Read(int frames);
    void Rewind();

private:
    stb_vorbis* vorbis_;
};

}  // namespace kb::audio
