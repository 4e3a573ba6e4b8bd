// SPDX-License-Identifier: MIT
#include "EntryRuleCases.h"
#include "NamedCases.h"
#include "WinningBoxes.h"

#include <gtest/gtest.h>

namespace lotto {
namespace {

using test::EntryRuleCase;

class EntryRulesOnTheModel : public testing::TestWithParam<EntryRuleCase> {};

TEST_P(EntryRulesOnTheModel, LeaveTheBoxesAsExpected)
{
    const EntryRuleCase& c = GetParam();
    WinningBoxes boxes;
    for (const auto& entry : c.entries) {
        if (entry.typed != test::kUnchanged)
            boxes.Type(entry.box, entry.typed);
        boxes.EntryRules(entry.box);
    }
    EXPECT_EQ(boxes.Texts(), c.texts);
    EXPECT_EQ(test::LockPattern([&](std::size_t k) { return boxes.Locked(k); }), c.locks);
}

INSTANTIATE_TEST_SUITE_P(WinningBoxes, EntryRulesOnTheModel,
                         testing::ValuesIn(test::EntryRuleCases()), test::CaseName);

}  // namespace
}  // namespace lotto
