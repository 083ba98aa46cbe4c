/*
 * Checks which links the consent window's OpenPage hands to the device, both when called directly
 * and through the terms button. The fixture records each opened address in `links` and works out
 * the address of the bundled terms page, against which the tests compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "core/localization/Localization.h"
#include "platform/device/Device.h"
#include "support/FrameworkUI.h"
#include "ui/framework/windows/UIRequestGDPR.h"

using namespace Quorvane;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct TermsLink : testing::Test, FrameworkUI {
    std::vector<std::string> links;
    // Declared after `links`, which its handler fills, so it is also destroyed before the list.
    Subscription watching =
        engine.Get<Device>().UrlOpened.Subscribe([this](const std::string& url) { links.push_back(url); });
    // Normalised because the tests compare addresses as plain text, and one leftover ".." or "."
    // would make equal paths differ.
    const std::filesystem::path page = AssetPath("documents/terms_of_use.html").lexically_normal();
};

TEST_F(TermsLink, TheTermsAreAPageThatComesWithTheGame) {
    UIRequestGDPR::OpenPage(Loc("gdpr_link_href"));
    EXPECT_THAT(links, ElementsAre("file://" + page.string()));
    EXPECT_THAT(ReadFile(page), HasSubstr("terms of use"));
}

TEST_F(TermsLink, ALinkOpensTheWebOrADocumentInsideTheAssetsOnly) {
    // An empty `opened` means that the link is refused. The second link climbs out of its folder
    // and back, ends inside the assets and opens under its normalised path, while
    // "../CMakeLists.txt" ends outside them.
    const struct {
        std::string link;
        std::vector<std::string> opened;
    } cases[] = {
        {"https://example.org/terms", {"https://example.org/terms"}},
        {"documents/../documents/terms_of_use.html", {"file://" + page.string()}},
        {"../CMakeLists.txt", {}},
        {"/etc/passwd", {}},
        {"documents/no_such_page.html", {}},
        {"file:///etc/passwd", {}},
    };
    for (const auto& [link, opened] : cases) {
        // The subscription lasts for the whole test, so addresses from the previous case must go
        // first.
        links.clear();
        const auto handedOver = UIRequestGDPR::OpenPage(link);
        EXPECT_EQ(links, opened) << link;
        // The returned optional has to agree with what the device heard: a value exactly when
        // something was opened.
        EXPECT_EQ(handedOver.has_value(), !opened.empty()) << link;
    }
}

// The terms' button opens the page, and the window stays as it was, even where nothing on the desktop could show it.
TEST_F(TermsLink, TheWindowsLinkOpensTheTermsAndAddsNothingToIt) {
    auto& window = engine.Instantiate("UIRequestGDPR", &Boot::Canvas()).Require<UIRequestGDPR>();
    Play(0.2);
    const auto before = Texts();
    Tap(*window.termsOfUseButton);
    // Gives a message that the tap might raise time to appear before the texts are compared.
    Play(0.2);
    EXPECT_THAT(links, ElementsAre("file://" + page.string()));
    EXPECT_EQ(Texts(), before);
    EXPECT_THAT(LayoutFaults(window.GetNode()), testing::IsEmpty());
}

}  // namespace
