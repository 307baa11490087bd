#pragma once

#include "engine/platform/Services.h"
#include "engine/scene/Component.h"

namespace kb {

// Starts the advertising provider, and keeps an interstitial at hand. Nothing else depends on it.
class reklamKodu : public Component {
public:
    explicit reklamKodu(services::MobileServices& provider = services::Mobile()) : provider_(provider) {}

    // Shows one if it is ready, and otherwise asks for one.
    void ShowInterstitalAds();

protected:
    void OnWake() override;
    void OnStart() override { provider_.LoadInterstitial(); }

private:
    services::MobileServices& provider_;
};

}  // namespace kb
