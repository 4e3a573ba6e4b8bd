// SPDX-License-Identifier: MIT
// A table's rows each carry a `name`: it names the row's test and is what
// GoogleTest prints for the row in place of its bytes. A test file brings the
// printer into its rows' namespace with `using test::PrintTo;`, where
// GoogleTest's lookup by argument finds it.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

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

namespace detail {

// A row's name, or the names of a testing::Combine tuple's rows joined by "_".
template <typename Param>
std::string NameOf(const Param& param)
{
    if constexpr (NamedRow<Param>) {
        return std::string(param.name);
    } else {
        return std::apply(
            [](const auto&... rows) {
                std::string joined;
                ((joined += (joined.empty() ? "" : "_") + NameOf(rows)), ...);
                return joined;
            },
            param);
    }
}

}  // namespace detail

// The last argument of INSTANTIATE_TEST_SUITE_P for a table of named rows (or
// a Combine of such tables). GoogleTest takes only letters, digits and "_" in
// a name, so a row may be named after a control array's element, as
// "textNums(0)", and its test is then named "textNums0".
inline constexpr auto CaseName = [](const auto& info) {
    std::string name = detail::NameOf(info.param);
    std::erase_if(
        name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)) && ch != '_'; });
    return name;
};

}  // namespace lotto::test
