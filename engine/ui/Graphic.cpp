/*
 * Keeps the clocks of shines and clips and measures text. A shine's clock runs with its frames, a
 * clip's only when it is asked to advance.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Time.h"
#include "engine/platform/Assets.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Typesetting.h"
#include "engine/ui/VideoClip.h"

namespace kb::ui {

Vec2 Text::Measure() const {
    return Typeset(*this, PlacementOf(object()).size).extent;
}

std::optional<float> Shine::Progress() const {
    if (!elapsed_ || *elapsed_ >= duration) return std::nullopt;
    return *elapsed_ / duration;
}

void Shine::OnFrame() {
    if (!elapsed_) return;
    *elapsed_ += time::UnscaledDelta();
    // Progress is empty during the delay: with a duration of 1 and a loopDelay of 0.5, from 1 to
    // 1.5.
    if (loop && *elapsed_ >= duration + loopDelay) Play();
    if (!loop && *elapsed_ >= duration) Stop();
}

const VideoClip* VideoPlayer::Advance() {
    // A clip on its way shows nothing until it has come.
    if (clip.empty() || !IsLive() || !assets::IsReady(clip)) return nullptr;
    const double now = time::UnscaledNow();
    if (playing_ && playing_->Name() == clip) {
        // Capped, so a clip nobody asked for in a while doesn't decode all it missed at once.
        playing_->Advance(std::min(static_cast<float>(now - lastAdvance_), time::kLongestFrame));
    } else {
        playing_ = std::make_shared<VideoClip>(clip, assets::Read(clip));
    }
    lastAdvance_ = now;
    return playing_.get();
}

}  // namespace kb::ui
