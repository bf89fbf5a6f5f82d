# The browser build (scripts/build Web, through emscripten's CMake toolchain). SDL, libcurl and
# SQLite have browser stand-ins in the engine; the header-only libraries are Debian's own headers;
# Bullet and the stb implementations are compiled here from Debian's sources, which scripts/build
# unpacks into SKYCLIMB_WEB_DEPS.
set(SKYCLIMB_WEB_DEPS "" CACHE PATH "Folder holding the unpacked Debian source of Bullet (bullet-*)")
file(GLOB bullet_roots "${SKYCLIMB_WEB_DEPS}/bullet-*/src")
list(LENGTH bullet_roots bullet_count)
if(NOT bullet_count EQUAL 1)
  message(FATAL_ERROR "no (or more than one) Bullet source in '${SKYCLIMB_WEB_DEPS}'; scripts/build Web unpacks it")
endif()
list(GET bullet_roots 0 bullet_src)

# wasm-ld takes whole archives as the desktop's linker does (CMake's emscripten platform does not say so).
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The desktop files that the browser's own "*Browser.cpp" files stand in for.
set(SKYCLIMB_DESKTOP_ONLY_SOURCES
    "/engine/(platform/(GlWindow|Platform|SystemBrowser)|input/InputSdl|audio/(AudioSystemSdl|WavFile)|services/(HttpClient|SqlitePreferenceStore|StoreCheckpointer|ControllerRumble|DevicePreferenceStore|VibrationMotor))\\.cpp$")

# Only the header-only libraries' folders, never the whole of /usr/include: its C library headers
# are not the browser's.
set(system_headers "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${system_headers}")
foreach(dir nlohmann glm CLI)
  file(CREATE_LINK "/usr/include/${dir}" "${system_headers}/${dir}" SYMBOLIC)
endforeach()

# The engine's compatibility headers fill what this compiler's C++ library lacks.
add_library(skyclimb_web_deps INTERFACE)
target_include_directories(skyclimb_web_deps SYSTEM INTERFACE
  "${CMAKE_SOURCE_DIR}/engine/compat" "${system_headers}" /usr/include/stb "${bullet_src}")

# Bullet: its single-file builds of the three libraries the engine uses.
add_library(skyclimb_bullet STATIC
  "${bullet_src}/btLinearMathAll.cpp" "${bullet_src}/btBulletCollisionAll.cpp" "${bullet_src}/btBulletDynamicsAll.cpp")
target_include_directories(skyclimb_bullet SYSTEM PUBLIC "${bullet_src}")
target_compile_options(skyclimb_bullet PRIVATE -w)

# The stb libraries the engine calls, compiled once from Debian's headers.
set(stb_source "${CMAKE_BINARY_DIR}/stb_implementations.c")
file(WRITE "${stb_source}" "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n"
  "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n"
  "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n#include <stb_vorbis.h>\n")
add_library(skyclimb_stb STATIC "${stb_source}")
target_include_directories(skyclimb_stb SYSTEM PRIVATE /usr/include/stb)
target_compile_options(skyclimb_stb PRIVATE -w)

target_link_libraries(skyclimb_web_deps INTERFACE skyclimb_bullet skyclimb_stb)
# Exceptions as WebAssembly exceptions: the content loaders catch JSON errors.
target_compile_options(skyclimb_web_deps INTERFACE -fwasm-exceptions)
target_link_options(skyclimb_web_deps INTERFACE -fwasm-exceptions)

# The page: skyclimb.html with its .js, .wasm and the packed content (skyclimb.data).
function(skyclimb_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_compile_definitions(${target} PRIVATE SKYCLIMB_SOURCE_CONTENT_DIR="/content")
  set(shell "${CMAKE_SOURCE_DIR}/web/shell.html")
  set(pre "${CMAKE_SOURCE_DIR}/web/pre.js")
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${shell}" "SHELL:--pre-js ${pre}"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sFETCH=1 -lidbfs.js -sEXIT_RUNTIME=0
    # Debian's emscripten calls its HTML minifier wrongly; the page is small anyway.
    -sMINIFY_HTML=0
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${shell}" "${pre}")
endfunction()
