/*
 * Defines the function pointers from the header's list and fills them by name; until `Load`
 * succeeds some may be null.
 */
#include "engine/render/Gl.h"

#include <string>

namespace engine::gl {

#define SKYCLIMB_GL_DEFINE(ret, name, args) name##Fn name = nullptr;
SKYCLIMB_GL_FUNCTIONS(SKYCLIMB_GL_DEFINE)
#undef SKYCLIMB_GL_DEFINE

namespace {
bool loaded = false;
}

bool Load(ProcLoader loader, const char** missing) {
    // Cleared first, so a failed reload does not leave `IsLoaded` true.
    loaded = false;
    if (!loader) return false;
// `missing` receives a string literal such as "glClear", which the caller must not free.
#define SKYCLIMB_GL_LOAD(ret, name, args)                                          \
    name = reinterpret_cast<name##Fn>(loader("gl" #name));                         \
    if (!name) {                                                                   \
        if (missing) *missing = "gl" #name;                                        \
        return false;                                                              \
    }
    SKYCLIMB_GL_FUNCTIONS(SKYCLIMB_GL_LOAD)
#undef SKYCLIMB_GL_LOAD
    loaded = true;
    return true;
}

bool IsLoaded() { return loaded; }

} // namespace engine::gl
