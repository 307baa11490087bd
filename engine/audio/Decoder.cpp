/*
 * Decodes an Ogg Vorbis file held in memory into interleaved 16-bit samples, by way of stb_vorbis.
 */
#include "engine/audio/Decoder.h"

#include "engine/platform/Assets.h"

// The browser has no library to link, so there the header brings the code.
#ifndef __EMSCRIPTEN__
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

namespace kb::audio {

// stb_vorbis reads the file's bytes in place, so they must outlive the decoder.
Decoder::Decoder(const SoundFile& file)
    : vorbis_(stb_vorbis_open_memory(file.bytes.data(), static_cast<int>(file.bytes.size()), nullptr, nullptr)) {
    if (!vorbis_) assets::ThrowDamaged(file.path);
}

Decoder::~Decoder() {
    stb_vorbis_close(vorbis_);
}

int Decoder::Channels() const {
    return stb_vorbis_get_info(vorbis_).channels;
}

int Decoder::SampleRate() const {
    return static_cast<int>(stb_vorbis_get_info(vorbis_).sample_rate);
}

int Decoder::CountFrames() {
    return static_cast<int>(stb_vorbis_stream_length_in_samples(vorbis_));
}

std::vector<std::int16_t> Decoder::Read(int frames) {
    const int channels = Channels();
    std::vector<std::int16_t> samples(frames * channels);
    // The call takes the buffer's size in samples but returns frames: 1000 stereo frames are 2000
    // samples. It returns fewer near the end and none at the end, so the buffer is cut down to
    // what came, and may be empty.
    const int framesRead =
        stb_vorbis_get_samples_short_interleaved(vorbis_, channels, samples.data(), frames * channels);
    samples.resize(framesRead * channels);
    return samples;
}

void Decoder::Rewind() {
    stb_vorbis_seek_start(vorbis_);
}

}  // namespace kb::audio
