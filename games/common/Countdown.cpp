/*
 * Swaps the start panel for the countdown panel, steps through the texts and closes again. With
 * the default two texts of 0.5 s, Run takes about 1.3 s.
 */
#include "games/common/Countdown.h"

#include "art/ui/SeatWidgets.h"
#include "engine/tween/Tween.h"

namespace kb::common {

Routine Countdown::Run(Ref<Object> startPanel) {
    // A tween still running on the panel would compete with the shrink.
    tween::KillAllOf(*startPanel);
    tween::Scale(*startPanel, 0.0f, 0.1f);
    CountDownPanel->SetLocalScale(0);
    co_await Seconds(0.1f);
    CountDownPanel->SetActive(true);
    onShown.Raise();
    co_await Seconds(0.1f);
    startPanel->SetActive(false);
    // Restored while hidden, so the panel has its full size when it is next switched on.
    startPanel->SetLocalScale(1);
    tween::Scale(*CountDownPanel, 1.0f, 0.1f);

    for (int i = 0; i < std::ssize(texts); ++i) {
        CountDownext->text = texts[i];
        // The first text comes up while its panel is still growing.
        if (i > 0 || shakesFirst) tween::ShakeScale(CountDownext->transform(), 0.05f);
        onText.Raise(i);
        co_await Seconds(stepTime);
    }

    tween::Scale(*CountDownPanel, 0.0f, 0.1f);
    co_await Seconds(0.1f);
    CountDownPanel->SetActive(false);
}

Countdown& AddCountdown(Object& canvas, CountdownSettings settings) {
    const art::Banner banner = art::AddCountdown(canvas);
    auto& countdown = canvas.Add<Countdown>(std::move(settings));
    // Run dereferences both, so they must be set before it starts.
    countdown.CountDownPanel = banner.panel;
    countdown.CountDownext = banner.text;
    return countdown;
}

}  // namespace kb::common
