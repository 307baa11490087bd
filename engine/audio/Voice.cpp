/*
 * Feeds one OpenAL source, either from a buffer that holds the whole sound or from ten chunks that
 * are refilled while it plays. The presence of a decoder chooses the path at each update. When
 * streaming, chunk names travel from freeChunks_ to the source's queue and back once played.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

namespace kb::audio {
namespace {

// A full queue holds nearly a second, which outlasts a scene load. It fills over a few frames.
constexpr int kChunkFrames = 4096;
constexpr int kChunksPerUpdate = 2;

}  // namespace

Voice::Voice(unsigned buffer) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
}

// Keeps a pointer to the file, which must therefore outlive the voice; entries from SoundFile::Get
// do.
Voice::Voice(const SoundFile& file) : file_(&file), decoder_(std::in_place, file) {
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(chunks_.size()), chunks_.data());
    freeChunks_.assign(chunks_.begin(), chunks_.end());
}

Voice::~Voice() {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    // A whole-sound buffer belongs to the Output, which shares it between voices. The source goes
    // first, because OpenAL refuses to delete a buffer that is still in use.
    if (decoder_) alDeleteBuffers(static_cast<ALsizei>(chunks_.size()), chunks_.data());
}

void Voice::FillBuffer(unsigned buffer, const SoundFile& file, const std::vector<std::int16_t>& samples) {
    alBufferData(buffer, file.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), file.sampleRate);
}

void Voice::Update() {
    if (isOver_) return;
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
    decoder_ ? UpdateStream() : UpdateWhole();
}

void Voice::UpdateWhole() {
    if (loop != (Query(AL_LOOPING) != 0)) alSourcei(source_, AL_LOOPING, loop);
    const int state = Query(AL_SOURCE_STATE);
    if (state == AL_INITIAL) alSourcePlay(source_);
    // The state was read before the play above, so a sound that has just started does not count as
    // over.
    isOver_ = state == AL_STOPPED;
}

void Voice::UpdateStream() {
    // Asked first: a source that runs dry after this would take the chunks queued below for played ones.
    const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &freeChunks_.emplace_back());
    }
    for (int i = 0; i < kChunksPerUpdate && !freeChunks_.empty(); ++i) {
        if (!QueueChunk()) break;
    }
    // No chunk is waiting or playing, and the decoder gave nothing more.
    isOver_ = freeChunks_.size() == chunks_.size();
    // Covers the first start, and a source that stopped because its queue ran dry.
    if (!isPlaying && !isOver_) alSourcePlay(source_);
}

bool Voice::QueueChunk() {
    std::vector<std::int16_t> samples = decoder_->Read(kChunkFrames);
    // The last chunk before the end may be short; the loop goes on from the beginning with the
    // next one.
    if (samples.empty() && loop) {
        decoder_->Rewind();
        samples = decoder_->Read(kChunkFrames);
    }
    if (samples.empty()) return false;
    FillBuffer(freeChunks_.back(), *file_, samples);
    alSourceQueueBuffers(source_, 1, &freeChunks_.back());
    freeChunks_.pop_back();
    return true;
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace kb::audio
