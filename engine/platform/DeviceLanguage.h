// The language the device is set to, as the platform says it: on the desktop the POSIX locale
// variables (LC_ALL, then LC_MESSAGES, then LANG: "de_DE.UTF-8"), in the browser the page's
// navigator.language ("pt-BR"). Empty when nothing says.
#pragma once

#include <string>

namespace engine {

class DeviceLanguage {
public:
    static std::string Get();
};

} // namespace engine
