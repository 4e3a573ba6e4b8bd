// SPDX-License-Identifier: MIT
// A table's rows each carry a `name`: it names the row's test and is what
// GoogleTest prints for the row in place of its bytes. A test file brings the
// printer into its rows' namespace with `using test::PrintTo;`, where
// GoogleTest's lookup by argument finds it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace lotto::test {

template <typename Row>
concept NamedRow = requires(const Row& row)
{
    std::string_view(row.name);
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// The last argument of INSTANTIATE_TEST_SUITE_P for a table of named rows.
inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace lotto::test
