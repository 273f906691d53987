// The batch tool's exercises: points drawn at random on land in Mexico for
// geo2utm, utm2geo or distance, from a seed that may be any text (a student's
// ID), each written as the command reads it, with its zone, and with the
// command's own results as the answers.
//
// The same seed gives the same points on every machine and in the
// WebAssembly build: the seed's bytes are hashed by FNV-1a, the draws come from
// xoshiro256** seeded by SplitMix64, and a draw becomes a point, and is kept
// or not, in whole numbers only (hundredths of an arc-second, whole metres).
// Nothing here uses the standard library's distributions or hashes, whose
// results differ between libraries.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cli/batch.h"
#include "cli/mexico_outline.h"
#include "cli/options.h"

namespace tirasol::cli {

// FNV-1a, 64 bits, over the bytes of `text` (Fowler, Noll and Vo).
[[nodiscard]] std::uint64_t fnv1a64(std::string_view text);

// SplitMix64 (Steele, Lea and Flood, 2014): the next number of the sequence
// whose state is `state`, which it advances.
[[nodiscard]] std::uint64_t splitMix64(std::uint64_t& state);

// xoshiro256** (Blackman and Vigna, 2018), its four words of state filled by
// SplitMix64 from a 64-bit seed, as its authors advise.
class Xoshiro256StarStar {
public:
    explicit Xoshiro256StarStar(std::uint64_t seed);
    // The generator in a given state (not all zero).
    explicit Xoshiro256StarStar(const std::array<std::uint64_t, 4>& state) : state_(state) {}
    [[nodiscard]] std::uint64_t next();
    // A whole number from 0 to n − 1, each equally likely: draws at or above
    // the largest multiple of n below 2^64 are drawn again (n > 0).
    [[nodiscard]] std::uint64_t below(std::uint64_t n);

private:
    std::array<std::uint64_t, 4> state_{};
};

// The UTM zone whose 6° band holds a longitude in hundredths of an
// arc-second, west negative: a longitude on the boundary of two zones is in
// the eastern one, as UTM has it.
[[nodiscard]] int zoneOfLongitude(std::int64_t longitude);

// How far inside the outline and its zone a drawn point must lie: it and the
// eight points 2′ of latitude and of longitude around it (a square some 7 km
// across) must all be inside the outline and in the point's zone. 2′ is some
// 3.1 to 3.7 km, about the 4 km within which the outline follows the coast, so
// that a point lies on land a few kilometres from the coast, the borders and
// its zone's edges.
inline constexpr std::int64_t insetHundredths = 2 * hundredthsPerMinute;

// The next point that passes the test above, drawn uniformly in latitude and
// longitude over the outline's bounds.
[[nodiscard]] HundredthsPoint drawLandPoint(Xoshiro256StarStar& random);

// Writes the exercises the options ask for (command exercises): a comment
// line with the command line that makes them again, then one point a line.
void writeExercises(const Options& options, Stream& out);

}  // namespace tirasol::cli
