// The full, readable name of a type ("Game::States::Idle"), used as a stable key.
#pragma once

#include <string>
#include <typeinfo>

namespace KeloExtension {

std::string FullTypeName(const std::type_info& info);

} // namespace KeloExtension
