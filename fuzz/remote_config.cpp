// Seeds: tests/fixtures/remote/*.json
//
// A remote-configuration answer as a server (or the file standing in for one) may send it: it is
// refused with a reason or read into values, each then read as the game reads it (text, boolean,
// whole number, number); never a crash, however deep or large.
#include "FuzzSupport.h"

#include "engine/services/RemoteConfig.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FreshEngine fresh;
    std::string error;
    const auto values = engine::RemoteConfig::ParseDocument(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!values) return 0;
    for (const auto& [key, value] : *values) {
        engine::RemoteConfig::ToBool(value);
        engine::RemoteConfig::ToInt(value);
        engine::RemoteConfig::ToDouble(value);
    }
    return 0;
}
