// SPDX-License-Identifier: MIT
#pragma once

#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <functional>

namespace lotto {

// xoshiro256** (Blackman and Vigna) for the fractions; splitmix64 to spread a
// seed word over the state. The state starts from the operating system's
// random device, so two programs started in the same clock tick still differ.
// Reseed() folds the clock into the state and never restarts the sequence from
// the clock alone: with a stalled clock the draws go on differing, so a
// re-draw loop always ends.
class ClockMixedRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    // Reads the operating system's random device, then the processor's
    // time-stamp counter (the steady clock where there is none).
    ClockMixedRandom();
    // For tests: a fixed starting state and a clock under the test's control.
    ClockMixedRandom(std::uint64_t seed, Clock clock);

    void Reseed() override;
    float NextFraction() override;

private:
    std::uint64_t NextWord();

    std::array<std::uint64_t, 4> state_{};
    Clock clock_;
};

}  // namespace lotto
