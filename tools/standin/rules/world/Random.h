#pragma once

#include <cstdint>
#include <iterator>

namespace standin {

// Spelled out rather than taken from <random>, so that a seed gives the same run with every library.
class Random {
public:
    // Each `stream` of one seed is a sequence of its own: small talk does not disturb the dice.
    Random(uint64_t seed, uint64_t stream) : state_(seed) { state_ = next() ^ stream; }

    int32_t between(int32_t lowest, int32_t highest) {
        return lowest + static_cast<int32_t>(next() % static_cast<uint64_t>(highest - lowest + 1));
    }

    bool oneIn(int32_t chances) { return between(1, chances) == 1; }

    // `items` must not be empty.
    template <class Items>
    auto pick(const Items& items) {
        return items[next() % std::size(items)];
    }

private:
    uint64_t next() {
        uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    uint64_t state_;
};

} // namespace standin
