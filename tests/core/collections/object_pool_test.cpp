#include "core/collections/object_pool.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ObjectPool, HandsOutInOrderNeverGrowsAndShrinksFromTheMostRecent) {
    int made = 0;
    std::vector<int> disposed;
    ObjectPool<int> pool(3, [&made] { return ++made; }, [&disposed](int n) { disposed.push_back(n); });
    EXPECT_EQ(pool.Allocate(), 1);
    EXPECT_EQ(pool.Allocate(), 2);
    EXPECT_EQ(pool.Allocate(), 3);
    EXPECT_EQ(pool.Allocate(), 0);  // none free, and no new object made
    EXPECT_EQ(made, 3);

    pool.FreeOldest();  // 1 goes back first
    pool.Free(3);
    pool.Free(3);  // not handed out any more: ignored
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(pool.Allocate(), 1);  // returned longest ago
    EXPECT_EQ(pool.ActiveObjects(), (std::vector<int>{2, 1}));

    pool.SetSize(1);  // the free 3 first, then the most recently handed out
    EXPECT_EQ(disposed, (std::vector<int>{3, 1}));
    EXPECT_EQ(pool.Size(), 1);
    pool.Size(2);
    EXPECT_EQ(pool.Allocate(), 4);
}

}  // namespace
