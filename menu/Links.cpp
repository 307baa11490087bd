/*
 * Opens the game's own pages, outside addresses, a mail draft and the rating prompt, looking
 * outside addresses up by name in a text file at each call.
 */
#include "menu/Links.h"

#include <fmt/core.h>

#include <cctype>
#include <sstream>

#include "engine/platform/Assets.h"
#include "engine/platform/Services.h"

namespace kb::MainMenu {
namespace {

constexpr std::string_view kFile = "links.txt";

// A line reads as "name = value" with spaces around the sign, and the value ends at the next
// space. Other lines are passed over, and a name that is not found ends in ThrowDamaged.
std::string Address(std::string_view name) {
    std::istringstream lines(assets::ReadText(kFile));
    for (std::string line; std::getline(lines, line);) {
        std::string key, equals, value;
        if (std::istringstream(line) >> key >> equals >> value && key == name) return value;
    }
    assets::ThrowDamaged(kFile);
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    // Unsigned, because std::isalnum is undefined for negative values. A space becomes %20, so
    // "Kestrelbay APP" becomes "Kestrelbay%20APP".
    for (const unsigned char byte : text) {
        encoded += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

// The game's own pages ship with it, so that they open wherever it is played.
void GoToKestrelbayWebsite() {
    services::OpenOwnPage("about.html");
}

void GoToPrivacy() {
    services::OpenOwnPage("privacy.html");
}

void GoToAboutUs() {
    services::OpenOwnPage("about.html");
}

void GoToTwitterPage() {
    services::OpenAddress(Address("twitter"));
}

void GoToYotubePage() {
    services::OpenAddress(Address("youtube"));
}

void GoToMail() {
    services::OpenAddress(fmt::format("mailto:{}?subject={}&body={}", Address("mail"), PercentEncoded("Email"),
                                      PercentEncoded("About the Kestrelbay APP")));
}

void GoToRatingPage() {
    services::Mobile().RequestReview();
}

}  // namespace kb::MainMenu
