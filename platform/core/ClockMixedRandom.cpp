// SPDX-License-Identifier: MIT
#include "ClockMixedRandom.h"

#include <bit>
#include <chrono>
#include <random>

#if defined(__x86_64__) || defined(_M_X64)
#if defined(_MSC_VER)
#include <intrin.h>
#else
#include <x86intrin.h>
#endif
#define LOTTO_HAS_TSC 1
#endif

namespace lotto {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// A run re-seeds before each of its 600-odd draws, so the clock read is the
// bulk of its work: the processor's time-stamp counter ticks finer than the
// system clock and reads in a third of the time.
std::uint64_t ClockTicks()
{
#ifdef LOTTO_HAS_TSC
    return __rdtsc();
#else
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

std::uint64_t DeviceSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

ClockMixedRandom::ClockMixedRandom() : ClockMixedRandom(DeviceSeed(), ClockTicks) {}

ClockMixedRandom::ClockMixedRandom(std::uint64_t seed, Clock clock) : clock_(std::move(clock))
{
    for (auto& word : state_)
        word = SplitMix64(seed);
}

void ClockMixedRandom::Reseed()
{
    // XOR keeps everything the state already holds; the extra step moves the
    // sequence on even when the clock reads the same as last time.
    std::uint64_t reading = clock_();
    state_[0] ^= SplitMix64(reading);
    NextWord();
}

float ClockMixedRandom::NextFraction()
{
    // The top 24 bits fill a float's mantissa exactly: 0 <= r <= 1 - 2^-24.
    return static_cast<float>(NextWord() >> 40) * 0x1.0p-24f;
}

std::uint64_t ClockMixedRandom::NextWord()
{
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

}  // namespace lotto
