#include "engine/audio/Output.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Context.h"
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

namespace kb::audio {
namespace {

constexpr float kMakeUpGain = 5.5f;
// A mono sound loses about this much by being shared between two speakers.
constexpr float kMonoGain = 1.6f;
constexpr std::size_t kMostVoices = 64;
// Decoding anything longer in one go would show as a slow frame.
constexpr double kLongestUnstreamed = 1.5;

Ref<Output> current;

}  // namespace

Output::Output(Device device) : context_(std::make_unique<Context>(device)) {
    if (context_->IsOpen()) {
        current = this;
    } else {
        log::Warning("no sound device: playing silently");
    }
}

Output::~Output() {
    voices_.clear();
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

Ref<Output> Output::Current() {
    return current;
}

float Output::GainFor(const SoundFile& file, float volume) {
    const float lifted = std::clamp(volume, 0.0f, 1.0f) * kMakeUpGain * (file.channels == 1 ? kMonoGain : 1);
    return lifted / std::sqrt(1 + lifted * lifted);
}

std::vector<float> Output::Render(int frames) {
    std::vector<float> samples(2 * frames);
    if (context_->IsOpen()) context_->Render(samples.data(), frames);
    return samples;
}

Ref<Voice> Output::Start(const SoundFile& file) {
    if (voices_.size() >= kMostVoices) return {};
    const bool isLong = file.Seconds() > kLongestUnstreamed;
    return *voices_.emplace_back(isLong ? std::make_unique<Voice>(file) : std::make_unique<Voice>(BufferOf(file)));
}

void Output::Update() {
    if (!context_->HasLimiter()) {
        // Unrelated sounds add up by their power, so this keeps the mix as loud as one full voice at most.
        float power = 0;
        for (const auto& voice : voices_) power += voice->gain * voice->gain;
        alListenerf(AL_GAIN, 1 / std::sqrt(std::max(power, 1.0f)));
    }
    for (const auto& voice : voices_) voice->Update();
    std::erase_if(voices_, [](const auto& voice) { return voice->IsOver(); });
}

unsigned Output::BufferOf(const SoundFile& file) {
    unsigned& buffer = buffers_[file.path];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        Voice::FillBuffer(buffer, file, Decoder(file).Read(file.frames));
    }
    return buffer;
}

}  // namespace kb::audio
