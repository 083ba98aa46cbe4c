/*
 * Checks an asset pack filled in memory: lookups go by path and by kind, and after release they
 * find nothing.
 */
#include <gtest/gtest.h>

#include "core/resources/ResourcesManagerBundles.h"

namespace Quorvane {
namespace {

TEST(ResourcesManagerBundles, HandsOutEachAssetAsItsOwnKindAndNothingOnceReleased) {
    ResourcesManagerBundles pack({{"Ships/Flag", TextAsset{"white"}}, {"Ships/Hull", Sprite("oak")}});
    int ready = 0;
    pack.Initialize([&] { ++ready; });
    // The callback has already run when Initialize returns.
    EXPECT_EQ(ready, 1);

    EXPECT_EQ(pack.Load<TextAsset>("Ships/Flag")->text, "white");
    // The path exists but holds a sprite, so a request for text comes back empty, just like an
    // unknown path.
    EXPECT_FALSE(pack.Load<TextAsset>("Ships/Hull"));
    EXPECT_FALSE(pack.Load<Sprite>("Ships/Mast"));
    // A pack has no folders: every asset of the kind answers, whatever the path.
    const std::vector<Sprite> sprites = pack.LoadAll<Sprite>("Elsewhere");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].name, "oak");
    EXPECT_EQ(pack.LoadAsync<Sprite>("Ships/Hull").asset, Sprite("oak"));

    pack.Release();
    EXPECT_FALSE(pack.Load<TextAsset>("Ships/Flag"));
    EXPECT_TRUE(pack.LoadAll<Sprite>("").empty());
}

}  // namespace
}  // namespace Quorvane
