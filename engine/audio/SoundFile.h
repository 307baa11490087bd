#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kb::audio {

// An Ogg Vorbis file as it lies on the disk, and what its headers say.
struct SoundFile {
    std::string path;
    std::vector<std::uint8_t> bytes;
    int channels = 1;
    int sampleRate = 1;
    int frames = 0;

    // Reads a file once, and keeps it. Throws FatalError if it is missing or damaged.
    static const SoundFile& Get(const std::string& path);

    double Seconds() const { return static_cast<double>(frames) / sampleRate; }
};

}  // namespace kb::audio
