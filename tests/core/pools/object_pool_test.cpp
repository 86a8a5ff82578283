/*
 * Tests two pools of fixed size through what they hand out, take back and dispose of. ObjectPool
 * works on plain values with callbacks for making and disposing, while ObjectPoolFF needs items
 * that carry their own list node. Objects move between a free list and an active list kept in
 * order of handing out, and that order decides which are freed or dropped first.
 */
#include "core/pools/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Objects are numbers that the allocation callback counts up; the free callback records what it disposed of.
struct Numbers {
    // Owns the numbers. Each lives in its own allocation, so the pointers given to the pool
    // survive the growth of this vector.
    std::vector<std::unique_ptr<int>> made;
    std::vector<int> disposed;
    // The callbacks capture this object, so it must stay in place and outlive the pool; the tests
    // declare it first.
    ObjectPool<int*> Pool(int size) {
        return ObjectPool<int*>(
            size, [this] { return made.emplace_back(std::make_unique<int>(int(made.size()))).get(); },
            [this](int* value) { disposed.push_back(*value); });
    }
};

TEST(ObjectPool, HandsOutNeverUsedObjectsFirstThenTheLongestReturned) {
    Numbers n;
    auto pool = n.Pool(2);
    int* a = pool.Allocate();
    int* b = pool.Allocate();
    EXPECT_EQ(pool.Allocate(), nullptr) << "the pool never grows by itself";
    pool.Free(a);
    pool.Free(a);
    pool.Free(nullptr);
    EXPECT_EQ(pool.FreeCount(), 1) << "freeing a free object or none changes nothing";
    EXPECT_EQ(pool.Allocate(), a);
    EXPECT_EQ(pool.ActiveObjects(), (std::vector<int*>{b, a}));
    pool.FreeOldest();
    EXPECT_EQ(pool.ActiveObjects(), (std::vector<int*>{a}));
    // Asking for more than are active frees just the one left.
    pool.FreeOldest(5);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.Size(), 2);
}

TEST(ObjectPool, ShrinksFromTheFreeEndThenTheNewestActive) {
    Numbers n;
    auto pool = n.Pool(3);
    int* first = pool.Allocate();
    pool.Allocate();
    pool.Allocate();
    pool.Free(first);
    // Number 0 is free and goes first. Two active ones still exceed the size of 1, so 2 goes and 1
    // stays.
    pool.Size(1);
    EXPECT_EQ(n.disposed, (std::vector<int>{0, 2})) << "the free one, then the most recently handed out";
    EXPECT_EQ(pool.ActiveCount(), 1);
    pool.SetSize(3);
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(n.made.size(), 5u);
}

TEST(ObjectPool, FreeSomeWalksSafelyWhileFreeing) {
    Numbers n;
    auto pool = n.Pool(4);
    for (int i = 0; i < 4; ++i) pool.Allocate();
    pool.FreeSome([](int* value) { return *value % 2 == 0; });
    pool.FreeSome(nullptr);
    ASSERT_EQ(pool.ActiveCount(), 2);
    EXPECT_EQ(*pool.ActiveObjects()[0], 1);
    // Frees while walking the list, so the list returned must not change as objects are freed.
    for (int* value : pool.ActiveObjects()) pool.Free(value);
    EXPECT_EQ(pool.FreeCount(), 4);
    pool.Allocate();
    pool.FreeAll();
    EXPECT_EQ(pool.ActiveCount(), 0);
}

struct Item : IObjectPoolFFItem<Item> {
    // The pool links items through this node, which points back at its item.
    PoolListNode<Item*> node{this};
    PoolListNode<Item*>& _pObjectPoolListNode() override { return node; }
};

TEST(ObjectPoolFF, ItemsCarryTheirNodesAndFreeingAFreeItemIsIgnored) {
    std::vector<std::unique_ptr<Item>> items;
    ObjectPoolFF<Item> pool(2, [&items] { return items.emplace_back(std::make_unique<Item>()).get(); });
    Item* a = pool.Allocate();
    Item* b = pool.Allocate();
    EXPECT_NE(a, b);
    pool.Free(a);
    pool.Free(a);
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(pool.ActiveCount(), 1);
    EXPECT_EQ(pool.Allocate(), a);
}

}  // namespace
