// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"
#include "RandomSource.h"

#include <string>
#include <vector>

namespace lotto {

// The set table and the working fields of a generation run. All of them hold
// zeros until the first run and are only ever written by a run, and the
// table also by opening a sets file: clearing the list on screen leaves the
// last sets here, out of sight.
class SetGenerator {
public:
    explicit SetGenerator(RandomSource& random);

    // Draws 100 sets of six different numbers from 1 to 49 into the table,
    // each in draw order, and returns the SetLine of every row in row order.
    // The lines stay valid until the next run or ReplaceSets.
    const std::vector<std::string>& GenerateSets();

    // Sets read from a file take the table's place; the working fields keep
    // what the last run left in them. Returns their lines as a run does.
    const std::vector<std::string>& ReplaceSets(const SetTable& sets);

    const SetTable& Sets() const { return sets_; }
    const Set& Draw() const { return draw_; }
    Number Filled() const { return filled_; }
    Number Candidate() const { return candidate_; }

private:
    Number MakeDraw();
    bool IsDuplicate() const;
    const std::vector<std::string>& WriteLines();

    RandomSource& random_;
    Number filled_ = 0;
    Number candidate_ = 0;
    Set draw_{};
    SetTable sets_{};
    // Kept from run to run so a run writes its lines without allocating.
    std::vector<std::string> lines_;
};

}  // namespace lotto
