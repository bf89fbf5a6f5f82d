#include "extension/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace KeloExtension {

std::string FullTypeName(const std::type_info& info) {
    const char* mangled = info.name();
    // GCC marks types local to one file with a leading '*'.
    if (*mangled == '*') ++mangled;
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

} // namespace KeloExtension
