/*
 * Checks that OpenAddress hands web and mail addresses to the installed opener, in order and
 * unchanged, and drops the rest.
 */
#include "engine/platform/Services.h"

#include "tests/support/SceneTest.h"

namespace kb {
namespace {

using ServicesTest = SceneTest;

TEST_F(ServicesTest, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    services::SetAddressOpener([&](const std::string& address) { opened.push_back(address); });

    // The scheme has to match in full: "httpx" begins like "http" but must not pass.
    for (const char* address : {"https://a.example", "file:///etc/passwd", "--help", "", "httpx://a.example",
                                "http://a.example", "mailto:a@a.example"}) {
        services::OpenAddress(address);
    }

    EXPECT_EQ(opened, (std::vector<std::string>{"https://a.example", "http://a.example", "mailto:a@a.example"}));
}

}  // namespace
}  // namespace kb
