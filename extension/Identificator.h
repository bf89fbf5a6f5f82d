// A string identifier that can be replaced by a fresh random one.
#pragma once

#include <string>

namespace KeloExtension {

class Identificator {
public:
    // A new random 128-bit identifier as 32 lower-case hexadecimal digits, no separators.
    void ResetID();

    std::string UniqueID;
};

} // namespace KeloExtension
