/*
 * Passes the app's requests on to what the back end has installed: an opener for addresses, a
 * lookup for own pages and a provider of mobile services. The setters replace these three and
 * Reset puts them back. An address given by the app must have an accepted scheme, while own pages
 * go to the opener without that check.
 */
#include "engine/platform/Services.h"

#include "engine/base/Log.h"

namespace kb::services {
namespace {

std::function<void(const std::string&)> addressOpener;
std::function<std::string(std::string_view)> ownPages;
std::unique_ptr<MobileServices> mobile = std::make_unique<MobileServices>();

bool IsSafe(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:");
}

}  // namespace

void OpenAddress(std::string_view address) {
    if (!IsSafe(address)) return log::Warning("\"{}\" is not an address that can be opened", address);
    if (addressOpener) addressOpener(std::string(address));
}

bool IsServedPage() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

// The back end's own address, which may be a file or relative to the page; nothing else can make one.
void OpenOwnPage(std::string_view name) {
    if (!addressOpener || !ownPages) return;
    const std::string address = ownPages(name);
    if (address.empty()) return log::Warning("the page {} is missing", name);
    addressOpener(address);
}

MobileServices& Mobile() {
    return *mobile;
}

void SetAddressOpener(std::function<void(const std::string&)> opener) {
    addressOpener = std::move(opener);
}

void SetOwnPages(std::function<std::string(std::string_view)> addressOf) {
    ownPages = std::move(addressOf);
}

void SetMobile(std::unique_ptr<MobileServices> provider) {
    // Destroys the former provider, so a reference from Mobile must not be kept across this call.
    // The new one must not be null, since Mobile dereferences it.
    mobile = std::move(provider);
}

void Reset() {
    SetAddressOpener({});
    SetOwnPages({});
    SetMobile(std::make_unique<MobileServices>());
}

}  // namespace kb::services
