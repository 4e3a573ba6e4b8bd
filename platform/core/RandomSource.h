// SPDX-License-Identifier: MIT
#pragma once

namespace lotto {

// The generator's only view of randomness, so tests can script the fractions.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Mixes the current clock reading into the running state.
    virtual void Reseed() = 0;

    // The next fraction r with 0 <= r < 1, uniform, in single precision.
    virtual float NextFraction() = 0;
};

}  // namespace lotto
