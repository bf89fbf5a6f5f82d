#include "extension/Identificator.h"

#include <cstdint>
#include <random>

namespace KeloExtension {
namespace {

// Identifiers must differ between runs, so they do not come from the game's seeded generator.
std::mt19937_64& IdGenerator() {
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

} // namespace

void Identificator::ResetID() {
    static constexpr char digits[] = "0123456789abcdef";
    uint64_t halves[2] = {IdGenerator()(), IdGenerator()()};
    // Marked as a random (version 4, RFC 4122 variant) identifier.
    halves[0] = (halves[0] & ~0xF000ull) | 0x4000ull;
    halves[1] = (halves[1] & ~(0xC000000000000000ull)) | 0x8000000000000000ull;
    UniqueID.assign(32, '0');
    for (int h = 0; h < 2; ++h)
        for (int i = 0; i < 16; ++i)
            UniqueID[static_cast<size_t>(h * 16 + i)] = digits[(halves[h] >> (60 - 4 * i)) & 0xF];
}

} // namespace KeloExtension
