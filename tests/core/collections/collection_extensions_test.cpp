/*
 * Exercises helpers that resize, search, pick from, copy and sort standard containers. Some change
 * the container they are given, while others, such as Push and Concat, return a new one. Bad input
 * is answered in different ways, by a ProgrammingError, a logged message or a default value, and
 * the tests pin down which. Tests that draw random numbers seed the generator first.
 */
#include "core/collections/collection_extensions.h"

#include "platform/base/log.h"
#include "platform/base/programming_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

namespace CE = CollectionExtensions;

TEST(CollectionExtensions, SetCountGrowsAndShrinksWithCallbacksInOrder) {
    std::vector<std::string> list = {"a", "b"};
    std::vector<std::string> calls;
    // Each callback writes its label and index into one shared list, so the order between the four
    // kinds can be checked as well.
    auto note = [&](const char* what) { return [&calls, what](int i) { calls.push_back(what + std::to_string(i)); }; };
    CE::SetCount(list, 4, std::string("x"), note("pre"), note("add"), note("preRemove"), note("removed"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "x", "x"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"pre2", "add2", "pre3", "add3"}));

    calls.clear();
    // Shrinking removes from the end, 3 then 2 then 1, with both callbacks run for one index
    // before the next is touched.
    CE::SetCount(list, 1, std::string("x"), note("pre"), note("add"), note("preRemove"), note("removed"));
    EXPECT_EQ(list, (std::vector<std::string>{"a"}));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"preRemove3", "removed3", "preRemove2", "removed2", "preRemove1", "removed1"}));

    // A minimum of -1 is already met and does nothing, whereas a negative maximum or exact count
    // is refused before the list changes.
    CE::SetCountAtLeast(list, -1);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_THROW(CE::SetCountAtMost(list, -1), ProgrammingError);
    try {
        CE::SetCount(list, -1);
        FAIL();
    } catch (const ProgrammingError& error) {
        EXPECT_STREQ(error.what(), "count: expected non-negative value, was -1");
    }
    EXPECT_EQ(list.size(), 1u);
}

TEST(CollectionExtensions, SetLengthKeepsTheFrontAndFillsTheRest) {
    std::vector<int> array = {1, 2};
    CE::SetLength(array, 4, 7);
    EXPECT_EQ(array, (std::vector<int>{1, 2, 7, 7}));
    CE::SetLength(array, 1, 7);
    EXPECT_EQ(array, (std::vector<int>{1}));

    std::optional<std::vector<int>> absent;
    // An absent array is created by default. With the last argument false, as below, it stays
    // absent and "array is null" is logged.
    CE::SetLength(absent, 3, 5);
    EXPECT_EQ(absent, (std::vector<int>{5, 5, 5}));

    std::optional<std::vector<int>> stays;
    std::vector<std::string> errors;
    const int id = Log::AddListener([&](LogLevel, std::string_view m) { errors.emplace_back(m); });
    CE::SetLength(stays, 3, 5, false);
    // The listener holds a reference to the local errors, so it must go before the test returns.
    Log::RemoveListener(id);
    EXPECT_FALSE(stays);
    EXPECT_EQ(errors, (std::vector<std::string>{"array is null"}));
}

TEST(CollectionExtensions, ReadsAndSearches) {
    const std::vector<int> list = {4, 5, 6, 5};
    EXPECT_EQ(CE::First(list), 4);
    EXPECT_EQ(CE::Last(list), 5);
    EXPECT_EQ(CE::First(std::vector<std::string>{}), "");
    EXPECT_EQ(CE::IndexOf(list, 5), 1);
    EXPECT_EQ(CE::IndexOf(list, 9), -1);
    EXPECT_TRUE(CE::Contains(list, 6));
    EXPECT_EQ(CE::Find(list, [](int v) { return v > 4; }), 5);
    // A null predicate finds nothing in Find, which gives the default 0, yet lets everything
    // through in FindAll.
    EXPECT_EQ(CE::Find(list, nullptr), 0);
    EXPECT_EQ(CE::FindAll(list, [](int v) { return v != 5; }), (std::vector<int>{4, 6}));
    EXPECT_EQ(CE::FindAll(list, nullptr), list);

    std::vector<int> growing = {1, 2};
    std::vector<int> seen;
    // The size is read again at every step, so appended items are visited too: 1 adds 10, 2 adds
    // 20, and at four items the growth stops. The push may move the storage, so v must not be used
    // after it.
    CE::ForEach(growing, [&](int& v) {
        seen.push_back(v);
        if (growing.size() < 4) growing.push_back(v * 10);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 10, 20}));
    CE::ForEach(growing, nullptr);
}

TEST(CollectionExtensions, RandomPicksExcludeRemoveAndFilter) {
    Random::InitState(3);
    const std::vector<std::string> one = {"x"};
    // Excluding the only element leaves nothing to pick, and the default value comes back.
    EXPECT_EQ(CE::GetRandom(one, std::string("x")), "");
    const std::vector<std::string> two = {"x", "y"};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CE::GetRandom(two, std::string("x")), "y");
    std::set<std::string> drawn;
    // Excluding a value that is not in the list takes nothing away, so both elements must turn up
    // among the 50 draws.
    for (int i = 0; i < 50; ++i) drawn.insert(CE::GetRandom(two, std::string("z")));
    EXPECT_EQ(drawn, (std::set<std::string>{"x", "y"}));
    EXPECT_EQ(CE::GetRandom(std::vector<std::string>{}), "");

    std::vector<int> bag = {1, 2, 3};
    std::vector<int> taken;
    // With true, the pick is also removed from the bag, so three draws give each number once, in
    // an order that depends on the generator.
    for (int i = 0; i < 3; ++i) taken.push_back(CE::GetRandom(bag, true));
    EXPECT_TRUE(bag.empty());
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3}));

    const std::vector<int> numbers = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CE::GetRandom(numbers, [](int v) { return v % 2 == 0; }) % 2, 0);
}

TEST(CollectionExtensions, SeveralPicksRepeatOnlyByWholeBatches) {
    Random::InitState(11);
    const std::vector<std::string> list = {"a", "b", "c"};
    for (int round = 0; round < 20; ++round) {
        auto two = CE::GetRandom(list, 2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0], two[1]);

        auto five = CE::GetRandom(list, 5);
        // The last three slots are filled first, from one full batch.
        std::set<std::string> batch(five.begin() + 2, five.end());
        EXPECT_EQ(batch, (std::set<std::string>{"a", "b", "c"}));
        // The two slots left over come from another batch, so they differ from each other but may
        // repeat a value of the last three.
        EXPECT_NE(five[0], five[1]);
    }
    // An empty list still gives the number of items asked for, each a default value.
    EXPECT_EQ(CE::GetRandom(std::vector<std::string>{}, 2), (std::vector<std::string>{"", ""}));
}

TEST(CollectionExtensions, BuildsAndCopies) {
    const std::vector<int> list = {1, 2};
    EXPECT_EQ(CE::Push(list, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CE::Concat(list, std::vector<int>{3, 4}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(CE::Add(list, std::vector<int>{5}), (std::vector<int>{1, 2, 5}));

    std::vector<int> targ = {1, 2, 1, 3};
    // Each listed value removes only its first match: the leading 1 goes, 9 is not there, 3 goes,
    // and the second 1 stays.
    CE::Remove(targ, std::vector<int>{1, 9, 3});
    EXPECT_EQ(targ, (std::vector<int>{2, 1}));

    std::vector<int> longer = {9, 9, 9, 9};
    // The target takes the source's length whether it was longer or shorter, and a null target is
    // ignored.
    CE::CloneTo(list, &longer);
    EXPECT_EQ(longer, list);
    std::vector<int> shorter = {9};
    CE::CloneTo(std::vector<int>{1, 2, 3}, &shorter);
    EXPECT_EQ(shorter, (std::vector<int>{1, 2, 3}));
    CE::CloneTo(list, static_cast<std::vector<int>*>(nullptr));

    std::vector<int> array(5, 0);
    // The count of 10 is cut to what fits: two items remain from source index 1, and two slots
    // from index 3. A start at the end, a negative start or a zero count copies nothing.
    CE::SafeCopyTo(std::vector<int>{1, 2, 3}, 1, array, 3, 10);
    EXPECT_EQ(array, (std::vector<int>{0, 0, 0, 2, 3}));
    CE::SafeCopyTo(std::vector<int>{1, 2, 3}, 3, array, 0, 10);
    CE::SafeCopyTo(std::vector<int>{1, 2, 3}, -1, array, 0, 10);
    CE::SafeCopyTo(std::vector<int>{1, 2, 3}, 0, array, 0, 0);
    EXPECT_EQ(array, (std::vector<int>{0, 0, 0, 2, 3}));

    EXPECT_EQ(CE::ToArray(list, [](const int& v) { return v * 10; }), (std::vector<int>{10, 20}));

    std::map<std::string, int> source = {{"a", 1}, {"b", 2}}, dest = {{"a", 9}, {"c", 3}};
    CE::CopyTo(source, dest, [](const int& v) { return v + 100; });
    EXPECT_EQ(dest, (std::map<std::string, int>{{"a", 101}, {"b", 102}, {"c", 3}}));
    // With false, only a key already present is set: "d" is not added, while "a" becomes 0.
    // Without it, "e" is added.
    CE::SetValue(dest, "d", 4, false);
    CE::SetValue(dest, "a", 0, false);
    CE::SetValue(dest, "e", 5);
    EXPECT_EQ(dest, (std::map<std::string, int>{{"a", 0}, {"b", 102}, {"c", 3}, {"e", 5}}));
}

TEST(CollectionExtensions, MergeSortIsStableAndRelinksNodes) {
    std::list<int> numbers = {5, 1, 2, 0};
    CE::MergeSortGreedy(numbers);
    EXPECT_EQ(numbers, (std::list<int>{0, 1, 2, 5}));

    std::list<std::pair<int, char>> keyed = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}, {2, 'f'}};
    const auto* firstNode = &keyed.front();
    // The comparison sees only the number, so the letters show whether equal keys kept their
    // order: a, c, f for 2.
    CE::MergeSortGreedy(keyed, [](const auto& x, const auto& y) { return x.first - y.first; });
    EXPECT_EQ(keyed, (std::list<std::pair<int, char>>{{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}, {2, 'f'}}));
    // Nodes move; values are never copied.
    bool stillThere = false;
    for (const auto& node : keyed) stillThere |= &node == firstNode;
    EXPECT_TRUE(stillThere);

    std::list<int> sorted = {1, 2, 2, 3, 8};
    int comparisons = 0;
    CE::MergeSort(sorted, [&](int x, int y) {
        ++comparisons;
        return x - y;
    });
    // Five items in order need one comparison for each neighbouring pair, so a sorted list costs a
    // single pass.
    EXPECT_EQ(comparisons, 4);
    EXPECT_EQ(sorted, (std::list<int>{1, 2, 2, 3, 8}));

    std::list<int> empty;
    CE::MergeSortGreedy(empty);
    EXPECT_TRUE(empty.empty());

    Random::InitState(5);
    std::list<int> shuffled;
    // 200 draws from a range this small repeat many values, and std::sort supplies the expected
    // order.
    for (int i = 0; i < 200; ++i) shuffled.push_back(Random::Range(0, 50));
    std::vector<int> expected(shuffled.begin(), shuffled.end());
    std::sort(expected.begin(), expected.end());
    CE::MergeSortGreedy(shuffled);
    EXPECT_EQ(std::vector<int>(shuffled.begin(), shuffled.end()), expected);
}

}  // namespace
