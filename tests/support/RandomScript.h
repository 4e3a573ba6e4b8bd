// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"
#include "RandomSource.h"

#include <cstddef>
#include <vector>

namespace lotto::test {

// The fraction that a draw turns into `number`: the middle of its share of
// the numbers from 1 to kHighestNumber.
inline float FractionFor(Number number)
{
    return (static_cast<float>(number) - 0.5f) / static_cast<float>(kHighestNumber);
}

// Plays the given fractions in order, then counts 1, 2, ... kHighestNumber,
// 1, ... so a
// whole run can follow a short script. Records how the generator used it.
class RandomScript final : public RandomSource {
public:
    RandomScript() = default;
    explicit RandomScript(std::vector<float> fractions) : fractions_(std::move(fractions)) {}

    static RandomScript OfNumbers(const std::vector<Number>& numbers)
    {
        std::vector<float> fractions;
        for (Number n : numbers)
            fractions.push_back(FractionFor(n));
        return RandomScript(std::move(fractions));
    }

    void Reseed() override
    {
        ++reseeds;
        reseededSinceLastDraw = true;
    }

    float NextFraction() override
    {
        if (!reseededSinceLastDraw)
            ++drawsWithoutReseed;
        reseededSinceLastDraw = false;
        ++draws;
        if (next_ < fractions_.size())
            return fractions_[next_++];
        const auto counted = static_cast<Number>(fallback_++ % kHighestNumber + 1);
        return FractionFor(counted);
    }

    std::size_t reseeds = 0;
    std::size_t draws = 0;
    std::size_t drawsWithoutReseed = 0;

private:
    std::vector<float> fractions_;
    std::size_t next_ = 0;
    std::size_t fallback_ = 0;
    bool reseededSinceLastDraw = false;
};

}  // namespace lotto::test
