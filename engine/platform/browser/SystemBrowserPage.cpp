// In the browser build the "system browser" is the page's own: the address opens in a new tab
// (with no way back to the game's page), and only http and https addresses go.
#include "engine/platform/SystemBrowser.h"

#include "engine/core/Log.h"

#include <emscripten/emscripten.h>

namespace {
// With "noopener" the browser gives no window back, so there is nothing to tell.
EM_JS(void, skyclimb_open_tab, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});
} // namespace

namespace engine {

bool SystemBrowser::Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Browser: only http and https addresses are opened");
        return false;
    }
    skyclimb_open_tab(url.c_str());
    return true;
}

} // namespace engine
