/*
 * Tests ContentList, a list whose shipped records can be shared between copies while each copy
 * adds, edits or removes records of its own. The fixture shares two shipped records, copies that
 * list and appends one own record. The tests check that the copy reads like a plain vector, that
 * editing a shared slot copies only that record, and that changes reaching shared records end the
 * sharing without touching the shipped list.
 */
#include "domain/content/content_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "domain/content/explanation.h"

namespace trainer {
namespace {

Explanation record(int id, const std::string& name) {
    return {.id = id, .name = name};
}

// After share(), copies of this list refer to the same record objects; the address check in
// AnEditedSharedRecordIsTheListsOwnCopy relies on it.
ContentList<Explanation> sharedShipped() {
    ContentList<Explanation> shipped{record(1, "one"), record(2, "two")};
    shipped.share();
    return shipped;
}

// Two shipped records, shared, then one own record.
class ContentListTest : public ::testing::Test {
protected:
    // Runs after both members are built, since members are built in declaration order, so the own
    // record is added to the copy only and m_shipped keeps two records.
    ContentListTest() { m_list.push_back(record(10000, "own")); }

    ContentList<Explanation> m_shipped = sharedShipped();
    ContentList<Explanation> m_list = m_shipped;
};

TEST_F(ContentListTest, ReadsAsTheVectorOfItsSharedAndOwnRecords) {
    const std::vector<Explanation> expected{record(1, "one"), record(2, "two"),
                                            record(10000, "own")};
    EXPECT_TRUE(m_list.sharesWith(m_shipped));
    EXPECT_EQ(m_list, expected);
    EXPECT_EQ(m_list.toVector(), expected);
    EXPECT_EQ(m_list.size(), 3u);
    EXPECT_EQ(m_list.back().name, "own");
    // Hash and text form are the same as those of the equivalent std::vector, so both kinds can be
    // used interchangeably as keys or in messages.
    EXPECT_EQ(std::hash<ContentList<Explanation>>{}(m_list), hashValue(expected));
    EXPECT_EQ(m_list.toString(), valueText(expected));
    // Iterators allow arithmetic, as on a vector.
    EXPECT_EQ(std::vector<Explanation>(m_list.begin() + 1, m_list.end()),
              (std::vector<Explanation>{record(2, "two"), record(10000, "own")}));
}

TEST_F(ContentListTest, AnEditedSharedRecordIsTheListsOwnCopy) {
    // edit returns a writable record for that slot, which is a copy owned by this list and leaves
    // the shipped record as it was.
    m_list.edit(0).name = "changed";

    EXPECT_EQ(m_list[0].name, "changed");
    EXPECT_EQ(m_shipped[0].name, "one");
    EXPECT_TRUE(m_list.sharesWith(m_shipped));
    // Only the edited slot was copied; slot 1 is still the very object held by m_shipped.
    EXPECT_EQ(&m_list[1], &m_shipped[1]);
}

TEST_F(ContentListTest, RemovingOnlyOwnRecordsKeepsTheSharing) {
    // eraseIf returns how many records it removed.
    EXPECT_EQ(m_list.eraseIf([](const Explanation& each) { return each.id == 10000; }), 1u);
    EXPECT_TRUE(m_list.sharesWith(m_shipped));
    EXPECT_EQ(m_list, m_shipped);
}

// Each case works on a fresh copy of m_list, and any change that removes or cuts shared records
// ends the sharing while m_shipped keeps both of its records.
TEST_F(ContentListTest, ChangesThatReachSharedRecordsLeaveTheSharedOnesAlone) {
    const auto removeFirst = [](ContentList<Explanation>& list) { list.erase(list.begin()); };
    const auto keepOne = [](ContentList<Explanation>& list) { list.resize(1); };
    const auto removeTwo = [](ContentList<Explanation>& list) {
        list.eraseIf([](const Explanation& each) { return each.id == 2; });
    };
    const struct {
        const char* change;
        std::function<void(ContentList<Explanation>&)> apply;
        std::vector<int> ids;
    } cases[] = {{"erase the first", removeFirst, {2, 10000}},
                 {"resize to one", keepOne, {1}},
                 {"erase a shared id", removeTwo, {1, 10000}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        ContentList<Explanation> list = m_list;
        each.apply(list);
        std::vector<int> ids;
        for (const Explanation& explanation : list) {
            ids.push_back(explanation.id);
        }
        EXPECT_EQ(ids, each.ids);
        EXPECT_FALSE(list.sharesWith(m_shipped));
        EXPECT_EQ(m_shipped, (std::vector<Explanation>{record(1, "one"), record(2, "two")}));
    }
}

}  // namespace
}  // namespace trainer
