/*
 * Checks that a device id belongs to its data folder and that links are opened by kind.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "support/TempFolder.h"

using namespace Platform;

namespace {

TEST(Device, HasOneIdForEachDataFolder) {
    const TempFolder first;
    const TempFolder second;
    // The engine lives just for this call, so an id that comes back the same must have been kept
    // in the folder.
    const auto idIn = [](const TempFolder& folder) -> std::string {
        return Engine({.dataDir = folder.Path()}).Get<Device>().Id();
    };
    const std::string id = idIn(first);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(idIn(first), id);
    EXPECT_NE(idIn(second), id);
}

TEST(Device, OpensOnlyWebAndMailLinks) {
    Engine engine;
    auto& device = engine.Get<Device>();
    for (const char* link : {"https://example.org", "http://example.org", "mailto:help@example.org"})
        EXPECT_TRUE(device.OpenUrl(link));
    // A file, a program path, an option and an empty text are all refused.
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", ""}) EXPECT_FALSE(device.OpenUrl(link)) << link;
}

}  // namespace
