/*
 * Checks a read-only view that keeps no elements of its own: it reads the wrapped vector, reached
 * by a pointer or by a function, and throws on every attempt to change it. The extension functions
 * at the end walk and filter such a view or a plain vector.
 */
#include "core/collections/read_only_list.h"
#include "core/collections/collection_extensions.h"

#include "platform/base/programming_error.h"

#include <gtest/gtest.h>

namespace {

using VornEngine::ReadOnlyListWrapper;
using VornEngine::ReadOnlyListWrapperBase;

TEST(ReadOnlyListWrapper, ShowsTheLiveListAndRefusesChanges) {
    std::vector<int> owned = {1, 2};
    ReadOnlyListWrapper<int> view(&owned);
    // The push may move the elements, but the view points at the vector itself and so still sees
    // all three.
    owned.push_back(3);
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view[2], 3);
    EXPECT_TRUE(view.Contains(2));
    EXPECT_EQ(view.IndexOf(3), 2);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(CollectionExtensions::Last(view), 3);

    std::vector<int> copy(4, 0);
    view.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<int>{0, 1, 2, 3}));
    // Three elements from index 2 need five slots and the target has four.
    EXPECT_THROW(view.CopyTo(copy, 2), ProgrammingError);

    // Catches the error by hand because the text matters as well as the type; a change that does
    // not throw is reported under its expected message.
    auto refused = [&](auto change, const char* message) {
        try {
            change();
            ADD_FAILURE() << message;
        } catch (const ProgrammingError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    refused([&] { view.Set(0, 9); }, "Cannot set item in readonly list");
    refused([&] { view.Add(9); }, "Cannot add item in readonly list");
    refused([&] { view.Clear(); }, "Cannot clear items in readonly list");
    refused([&] { view.Insert(0, 9); }, "Cannot insert item in readonly list");
    refused([&] { view.Remove(1); }, "Cannot remove item in readonly list");
    refused([&] { view.RemoveAt(0); }, "Cannot remove item in readonly list");
    EXPECT_EQ(owned, (std::vector<int>{1, 2, 3}));
}

TEST(ReadOnlyListWrapper, AsksItsSourceOnEveryRead) {
    std::vector<int> lists[2] = {{1}, {7, 8}};
    int calls = 0;
    // Every call hands out the other vector, so counts of 1 and then 2 show that the pointer is
    // not kept between reads.
    ReadOnlyListWrapper<int> view([&] { return &lists[calls++ % 2]; });
    EXPECT_EQ(view.Count(), 1);
    EXPECT_EQ(view.Count(), 2);

    ReadOnlyListWrapper<int> nothing([]() -> const std::vector<int>* { return nullptr; });
    // A source that returns null makes the read throw.
    EXPECT_THROW(nothing.Count(), ProgrammingError);
    ReadOnlyListWrapperBase<int> empty;
    EXPECT_EQ(empty._pWrappedList(), nullptr);
}

TEST(ReadOnlyListExtensions, WalkAndFilter) {
    std::vector<int> source = {1, 2, 3};
    ReadOnlyListWrapper<int> view(&source);
    // A null predicate keeps everything, and the result is a copy, so appending to it leaves the
    // source at three.
    auto copy = ReadOnlyListExtensions::FindAll(view, nullptr);
    copy.push_back(4);
    EXPECT_EQ(source.size(), 3u);
    EXPECT_EQ(ReadOnlyListExtensions::FindAll(view, [](int v) { return v > 1; }), (std::vector<int>{2, 3}));

    std::vector<int> seen;
    // Items added during the walk are visited: 1 adds 11, 2 adds 12, and at five the growth stops.
    ReadOnlyListExtensions::ForEach(source, [&](int v) {
        seen.push_back(v);
        if (source.size() < 5) source.push_back(v + 10);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 11, 12}));
}

}  // namespace
