/*
 * Initialises the provider unless that is already done, and answers a call with no interstitial
 * ready by loading one.
 */
#include "core/decorators/reklamKodu.h"

namespace kb {

void reklamKodu::OnWake() {
    if (!provider_.IsInitialized()) provider_.Initialize();
}

void reklamKodu::ShowInterstitalAds() {
    if (provider_.IsInterstitialReady()) {
        provider_.ShowInterstitial();
    } else {
        provider_.LoadInterstitial();
    }
}

}  // namespace kb
