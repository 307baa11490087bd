/*
 * Keeps a table of sounds by path for the rest of the process, filled on first request.
 */
#include "engine/audio/SoundFile.h"

#include <map>

#include "engine/audio/Decoder.h"
#include "engine/platform/Assets.h"

namespace kb::audio {

const SoundFile& SoundFile::Get(const std::string& path) {
    static std::map<std::string, SoundFile> files;
    if (const auto known = files.find(path); known != files.end()) return known->second;

    SoundFile file{path, assets::Read(path)};
    Decoder decoder(file);
    file.channels = decoder.Channels();
    file.sampleRate = decoder.SampleRate();
    file.frames = decoder.CountFrames();
    // FillBuffer knows only mono and stereo. Throwing before the insertion keeps a bad file out of
    // the table.
    if (file.frames <= 0 || file.channels > 2) assets::ThrowDamaged(path);
    return files[path] = std::move(file);
}

}  // namespace kb::audio
