#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "core/localization/Localization.h"
#include "platform/device/Device.h"
#include "support/FrameworkUI.h"
#include "ui/framework/windows/UIRequestGDPR.h"

using namespace Quorvane;
using testing::ElementsAre;

namespace {

struct TermsLink : testing::Test, FrameworkUI {
    std::vector<std::string> links;
    Subscription watching =
        engine.Get<Device>().UrlOpened.Subscribe([this](const std::string& url) { links.push_back(url); });
};

TEST_F(TermsLink, TheTermsAreAPageThatComesWithTheGame) {
    UIRequestGDPR::OpenLink(Loc("gdpr_link_href"));
    const std::filesystem::path page = AssetPath("documents/terms_of_use.html").lexically_normal();
    EXPECT_THAT(links, ElementsAre("file://" + page.string()));
    EXPECT_THAT(ReadFile(page), testing::HasSubstr("terms of use"));
}

TEST_F(TermsLink, ALinkOpensTheWebOrADocumentInsideTheAssetsOnly) {
    const struct {
        std::string link;
        std::vector<std::string> opened;
    } cases[] = {
        {"https://example.org/terms", {"https://example.org/terms"}},
        {"documents/../documents/terms_of_use.html",
         {"file://" + AssetPath("documents/terms_of_use.html").lexically_normal().string()}},
        {"../CMakeLists.txt", {}},
        {"/etc/passwd", {}},
        {"documents/no_such_page.html", {}},
        {"file:///etc/passwd", {}},
    };
    for (const auto& [link, opened] : cases) {
        links.clear();
        UIRequestGDPR::OpenLink(link);
        EXPECT_EQ(links, opened) << link;
    }
}

}  // namespace
