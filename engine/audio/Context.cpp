/*
 * Opens an OpenAL device and its context, and closes both again, in one way for the browser and in
 * another for OpenAL Soft. When a step fails the later ones are passed over and the context stays
 * null, which IsOpen reports.
 */
#include "engine/audio/Context.h"

#ifndef __EMSCRIPTEN__
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kb::audio {

#ifdef __EMSCRIPTEN__

// A loopback device is not opened here, so its context is never open.
Output::Context::Context(Device device) {
    if (device == Device::Speakers) device_ = alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, nullptr);
    if (context_) alcMakeContextCurrent(context_);
}

void Output::Context::Render(float*, int) {}

#else

namespace {

// Each sound system that is tried in vain complains at length. We report a missing device ourselves, in one line.
class MutedStandardError {
public:
    // The initialiser of saved_ runs before this body, so it still gets hold of the real stream.
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

Output::Context::Context(Device device) : hasLimiter_(true) {
    const MutedStandardError muted;
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (device == Device::Loopback) {
        device_ = alcLoopbackOpenDeviceSOFT(nullptr);
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    } else {
        device_ = alcOpenDevice(nullptr);
    }
    // OpenAL reads pairs of name and value up to a zero, so this follows the loopback's pairs.
    attributes.push_back(0);
    if (device_) context_ = alcCreateContext(device_, attributes.data());
    if (context_) alcMakeContextCurrent(context_);
}

// Needs a loopback device, and room for two floats a frame.
void Output::Context::Render(float* samples, int frames) {
    alcRenderSamplesSOFT(device_, samples, frames);
}

#endif

Output::Context::~Context() {
    // A context is released before it is destroyed, and a device cannot be closed while it still
    // has one.
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

}  // namespace kb::audio
