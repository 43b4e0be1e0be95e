// The random source of both programs: r is a single in [0, 1), reseeded from the clock.
#pragma once

#include <cstdint>

namespace tk {

class Random {
public:
    virtual ~Random() = default;
    // Mixes the clock reading into the state. A frozen or coarse clock never brings back an earlier
    // sequence, so a draw loop that reseeds before every draw still moves on.
    virtual void randomize(double clockReading) = 0;
    // The next r, strictly below 1 (24 random bits).
    virtual float next() = 0;
};

class MixingRandom : public Random {
public:
    explicit MixingRandom(std::uint64_t seed = 0x9E3779B97F4A7C15ull) : state_(seed) {}
    void randomize(double clockReading) override;
    float next() override;

private:
    std::uint64_t state_;
};

// Int((max - min + 1) x r + min), computed in double and floored.
double drawBetween(double min, double max, float r);

}  // namespace tk
