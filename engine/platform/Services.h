#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// What the app asks of the world outside it.
namespace kb::services {

// Only http, https and mailto addresses are opened.
void OpenAddress(std::string_view address);
// True in the browser, where the game is a page that some host serves.
bool IsServedPage();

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

// Opens one of the pages that ship with the game, such as "privacy.html", in the browser.
void OpenOwnPage(std::string_view name);

// For the platform and for tests. Until there is an opener, no address is opened.
void SetAddressOpener(std::function<void(const std::string& address)> opener);
// The address of an own page by its name, empty if it is missing: each back end knows where its pages lie.
void SetOwnPages(std::function<std::string(std::string_view name)> addressOf);
void SetMobile(std::unique_ptr<MobileServices> provider);
// Back to no opener, no own pages and a new provider of the kind that ships.
void Reset();

}  // namespace kb::services
