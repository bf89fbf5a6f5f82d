// Opens a web address in the user's browser. The address is handed to the desktop's opener
// ("xdg-open") as one argument, never through a shell, and only http and https addresses go.
#pragma once

#include <string>

namespace engine {

class SystemBrowser {
public:
    // False (and a log line without the address, which may carry a key) when the address is not
    // http or https or no opener could be started.
    static bool Open(const std::string& url);
};

} // namespace engine
