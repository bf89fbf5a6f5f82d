// A preference store that keeps its values only in memory: what tests and a fresh engine use.
#pragma once

#include "engine/services/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::string Location() const override { return "memory"; }

protected:
    bool Persist(const Changes&, std::string&) override { return true; }
};

} // namespace engine
