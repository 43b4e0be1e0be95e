/*
 * Draws r from a 64-bit state stepped by splitmix; randomize folds the splitmix of the clock
 * reading's bits into the state, then steps it.
 */
#include "toolkit/random.h"

#include <bit>
#include <cmath>

namespace tk {

namespace {
std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void MixingRandom::randomize(double clockReading)
{
    std::uint64_t mix = std::bit_cast<std::uint64_t>(clockReading);
    state_ ^= splitmix(mix);
    splitmix(state_);
}

float MixingRandom::next()
{
    // The top 24 bits over 2^24 make r at most 1 - 2^-24, which a float holds exactly.
    const std::uint64_t bits = splitmix(state_) >> 40;  // 24 bits
    return float(double(bits) / 16777216.0);
}

double drawBetween(double min, double max, float r)
{
    return std::floor((max - min + 1.0) * double(r) + min);
}

}  // namespace tk
