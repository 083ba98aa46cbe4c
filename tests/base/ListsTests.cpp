/*
 * Checks that ElementAt returns a pointer to the element itself, not to a copy, and null for an
 * index out of range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Lists.h"

namespace {

TEST(ElementAt, AnswersNullOutsideTheList) {
    const std::vector<int> levels{10, 20, 30};
    for (const int outside : {-1, 3, 100}) EXPECT_EQ(ElementAt(levels, outside), nullptr) << outside;
    EXPECT_EQ(ElementAt(levels, 0), &levels[0]);
    EXPECT_EQ(ElementAt(levels, 2), &levels[2]);
    const std::vector<int> none;
    EXPECT_EQ(ElementAt(none, 0), nullptr);
}

}  // namespace
