// SPDX-License-Identifier: MIT
#include "SetGenerator.h"

#include "SetLine.h"

namespace lotto {

SetGenerator::SetGenerator(RandomSource& random) : random_(random), lines_(kSetCount) {}

const std::vector<std::string>& SetGenerator::GenerateSets()
{
    for (Set& row : sets_) {
        candidate_ = MakeDraw();
        draw_[0] = candidate_;
        filled_ = 1;
        while (filled_ < static_cast<Number>(kNumbersPerSet)) {
            candidate_ = MakeDraw();
            while (IsDuplicate())
                candidate_ = MakeDraw();
            draw_[static_cast<std::size_t>(filled_)] = candidate_;
            ++filled_;
        }
        row = draw_;
    }
    return WriteLines();
}

const std::vector<std::string>& SetGenerator::ReplaceSets(const SetTable& sets)
{
    sets_ = sets;
    return WriteLines();
}

const std::vector<std::string>& SetGenerator::WriteLines()
{
    for (std::size_t r = 0; r < kSetCount; ++r)
        WriteSetLine(sets_[r], lines_[r]);
    return lines_;
}

Number SetGenerator::MakeDraw()
{
    random_.Reseed();
    const float fraction = random_.NextFraction();
    // 0 gives 1 and the largest fraction below 1 gives the highest number,
    // never 0 or one above it. The value is at least 1, so truncation is the floor.
    return static_cast<Number>(static_cast<double>(fraction) * kHighestNumber + 1.0);
}

bool SetGenerator::IsDuplicate() const
{
    // Slots from Filled upward still hold the previous set and take no part.
    for (Number slot = 0; slot < filled_; ++slot) {
        if (draw_[static_cast<std::size_t>(slot)] == candidate_)
            return true;
    }
    return false;
}

}  // namespace lotto
