#pragma once

#include <string>
#include <string_view>

// What the app asks of the world outside it.
namespace kb::services {

// Only http, https and mailto addresses are opened.
void OpenAddress(std::string_view address);

// Advertising and the store's review. This provider, the one that ships, is never ready and contacts nobody.
class MobileServices {
public:
    virtual ~MobileServices() = default;

    virtual bool IsInitialized() const { return initialized_; }
    virtual void Initialize() { initialized_ = true; }
    virtual void LoadInterstitial() {}
    virtual bool IsInterstitialReady() const { return false; }
    virtual void ShowInterstitial() {}
    virtual void RequestReview() {}

private:
    bool initialized_ = false;
};

MobileServices& Mobile();

}  // namespace kb::services
