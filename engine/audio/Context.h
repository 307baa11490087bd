#pragma once

#include <AL/alc.h>

#include "engine/audio/Output.h"

namespace kb::audio {

// An OpenAL device with its context, and all that differs between OpenAL Soft and the browser's OpenAL.
class Output::Context {
public:
    explicit Context(Device device);
    Context(const Context&) = delete;
    ~Context();

    bool IsOpen() const { return context_ != nullptr; }
    bool HasLimiter() const { return hasLimiter_; }
    void Render(float* samples, int frames);

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool hasLimiter_ = false;
};

}  // namespace kb::audio
