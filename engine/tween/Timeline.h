#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Playback.h"

namespace kb::tween {

// What plays a Sequence. In an incremental loop each of its tweens goes on from its own end.
class Timeline final : public Playback {
public:
    Timeline() { ease = Ease::Linear; }

    void Append(std::unique_ptr<Playback> playback);
    void Join(std::unique_ptr<Playback> playback);
    void AppendInterval(float seconds);

    LifeId FirstTarget() const override;
    bool Moves(LifeId target) const override;
    bool HasLostTarget() const override;

private:
    struct Entry {
        std::unique_ptr<Playback> playback;
        double start;
        double end;
        bool isDone = false;
    };

    double Length() const override { return length_; }
    void Show(float progress, int laps) override;
    void Rewind(double time, int laps);
    void PlayUpTo(double time, int laps);

    std::vector<Entry> entries_;
    double length_ = 0;
    double lastStart_ = 0;
    double time_ = 0;
};

}  // namespace kb::tween
