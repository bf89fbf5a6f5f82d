# The browser build (scripts/build Web, through emscripten's CMake toolchain). SDL, libcurl and
# SQLite have browser stand-ins in the engine; the header-only libraries are Debian's own headers
# (tinygltf among them: its package holds the whole library in its header, which the engine
# compiles once, so it needs no source package); Bullet, libogg, libvorbis, FreeType, HarfBuzz,
# libpng, zlib and the stb implementations are compiled here from Debian's sources, which
# scripts/web-sources unpacks into SKYCLIMB_WEB_DEPS.
set(SKYCLIMB_WEB_DEPS "" CACHE PATH "Folder holding the unpacked Debian sources (bullet-*, libogg-*, libvorbis-*, freetype-*, libpng1.6-*, zlib-*, harfbuzz-*)")

# The one unpacked source folder of a Debian source package, NAME-VERSION.
function(skyclimb_web_source out package)
  file(GLOB roots LIST_DIRECTORIES true "${SKYCLIMB_WEB_DEPS}/${package}-*")
  set(folders "")
  foreach(root ${roots})
    if(IS_DIRECTORY "${root}")
      list(APPEND folders "${root}")
    endif()
  endforeach()
  list(LENGTH folders count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "no (or more than one) ${package} source in '${SKYCLIMB_WEB_DEPS}'; scripts/web-sources unpacks it")
  endif()
  set(${out} "${folders}" PARENT_SCOPE)
endfunction()
skyclimb_web_source(bullet_root bullet)
set(bullet_src "${bullet_root}/src")
skyclimb_web_source(freetype_src freetype)
skyclimb_web_source(png_src libpng1.6)
skyclimb_web_source(zlib_src zlib)
skyclimb_web_source(harfbuzz_root harfbuzz)

# wasm-ld takes whole archives as the desktop's linker does (CMake's emscripten platform does not say so).
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The desktop files that the browser's own "*Browser.cpp" files stand in for.
set(SKYCLIMB_DESKTOP_ONLY_SOURCES
    "/engine/(platform/(GlWindow|Platform|SystemBrowser|FileExchangeDesktop|DeviceLanguage)|input/InputSdl|audio/AudioSystemSdl|services/(HttpClient|SqlitePreferenceStore|StoreCheckpointer|ControllerRumble|DevicePreferenceStore|VibrationMotor))\\.cpp$")

# Only the header-only libraries' folders, never the whole of /usr/include: its C library headers
# are not the browser's.
set(system_headers "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${system_headers}")
foreach(dir nlohmann glm CLI tiny_gltf.h)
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

# zlib, for libpng and FreeType's compressed fonts: its decoder and encoder.
add_library(skyclimb_zlib STATIC)
foreach(file adler32 compress crc32 deflate inffast inflate inftrees trees uncompr zutil)
  target_sources(skyclimb_zlib PRIVATE "${zlib_src}/${file}.c")
endforeach()
target_include_directories(skyclimb_zlib SYSTEM PUBLIC "${zlib_src}")
target_compile_options(skyclimb_zlib PRIVATE -w)

# libpng with its stock configuration.
set(png_config "${CMAKE_BINARY_DIR}/png-config")
file(MAKE_DIRECTORY "${png_config}")
configure_file("${png_src}/scripts/pnglibconf.h.prebuilt" "${png_config}/pnglibconf.h" COPYONLY)
add_library(skyclimb_png STATIC)
foreach(file png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans pngwio pngwrite pngwtran pngwutil)
  target_sources(skyclimb_png PRIVATE "${png_src}/${file}.c")
endforeach()
target_include_directories(skyclimb_png SYSTEM PUBLIC "${png_src}" "${png_config}")
target_link_libraries(skyclimb_png PUBLIC skyclimb_zlib)
target_compile_options(skyclimb_png PRIVATE -w)

# FreeType with the modules the engine's fonts need: TrueType and OpenType (CFF) outlines, their
# tables and the anti-aliased rasteriser.
set(freetype_config "${CMAKE_BINARY_DIR}/freetype-config")
file(WRITE "${freetype_config}/skyclimb_ftmodule.h"
  "FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )\n"
  "FT_USE_MODULE( FT_Module_Class, sfnt_module_class )\n"
  "FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )\n"
  "FT_USE_MODULE( FT_Module_Class, psnames_module_class )\n"
  "FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )\n"
  "FT_USE_MODULE( FT_Module_Class, psaux_module_class )\n"
  "FT_USE_MODULE( FT_Module_Class, pshinter_module_class )\n")
add_library(skyclimb_freetype STATIC)
foreach(file base/ftsystem base/ftinit base/ftdebug base/ftbase base/ftbitmap base/ftglyph base/ftbbox
             truetype/truetype sfnt/sfnt smooth/smooth psnames/psnames gzip/ftgzip cff/cff psaux/psaux pshinter/pshinter)
  target_sources(skyclimb_freetype PRIVATE "${freetype_src}/src/${file}.c")
endforeach()
target_include_directories(skyclimb_freetype SYSTEM PUBLIC "${freetype_src}/include" PRIVATE "${freetype_config}")
target_compile_definitions(skyclimb_freetype PRIVATE FT2_BUILD_LIBRARY FT_CONFIG_OPTION_SYSTEM_ZLIB
  "FT_CONFIG_MODULES_H=<skyclimb_ftmodule.h>")
target_link_libraries(skyclimb_freetype PRIVATE skyclimb_zlib)
target_compile_options(skyclimb_freetype PRIVATE -w)

# HarfBuzz, the text shaper, from its one-file build; the game runs on one thread.
add_library(skyclimb_harfbuzz STATIC "${harfbuzz_root}/src/harfbuzz.cc")
target_include_directories(skyclimb_harfbuzz SYSTEM PUBLIC "${harfbuzz_root}/src")
target_compile_definitions(skyclimb_harfbuzz PRIVATE HB_NO_MT)
target_compile_options(skyclimb_harfbuzz PRIVATE -w)

# The stb libraries the engine calls, compiled once from Debian's headers.
set(stb_source "${CMAKE_BINARY_DIR}/stb_implementations.c")
file(WRITE "${stb_source}" "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(skyclimb_stb STATIC "${stb_source}")
target_include_directories(skyclimb_stb SYSTEM PRIVATE /usr/include/stb)
target_compile_options(skyclimb_stb PRIVATE -w)

# libogg and libvorbis, the Ogg Vorbis decoder (the encoder is the sound tool's, on the desktop).
skyclimb_web_source(ogg_root libogg)
set(ogg_config "${CMAKE_BINARY_DIR}/ogg-config/ogg")
set(INCLUDE_INTTYPES_H 1)
set(INCLUDE_STDINT_H 1)
set(INCLUDE_SYS_TYPES_H 1)
set(SIZE16 int16_t)
set(USIZE16 uint16_t)
set(SIZE32 int32_t)
set(USIZE32 uint32_t)
set(SIZE64 int64_t)
set(USIZE64 uint64_t)
configure_file("${ogg_root}/include/ogg/config_types.h.in" "${ogg_config}/config_types.h" @ONLY)
add_library(skyclimb_ogg STATIC "${ogg_root}/src/bitwise.c" "${ogg_root}/src/framing.c")
target_include_directories(skyclimb_ogg SYSTEM PUBLIC "${ogg_root}/include" "${CMAKE_BINARY_DIR}/ogg-config")
target_compile_options(skyclimb_ogg PRIVATE -w)

skyclimb_web_source(vorbis_root libvorbis)
set(vorbis_sources "")
foreach(name mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 res0 mapping0
             registry codebook sharedbook lookup bitrate vorbisfile)
  list(APPEND vorbis_sources "${vorbis_root}/lib/${name}.c")
endforeach()
add_library(skyclimb_vorbis STATIC ${vorbis_sources})
target_include_directories(skyclimb_vorbis SYSTEM PUBLIC "${vorbis_root}/include" PRIVATE "${vorbis_root}/lib")
target_link_libraries(skyclimb_vorbis PUBLIC skyclimb_ogg)
target_compile_options(skyclimb_vorbis PRIVATE -w)

target_link_libraries(skyclimb_web_deps INTERFACE skyclimb_bullet skyclimb_stb skyclimb_vorbis skyclimb_png skyclimb_freetype skyclimb_harfbuzz)
# Exceptions as WebAssembly exceptions: the content loaders catch JSON errors.
target_compile_options(skyclimb_web_deps INTERFACE -fwasm-exceptions)
target_link_options(skyclimb_web_deps INTERFACE -fwasm-exceptions)

# The page: skyclimb.html with its .js, .wasm and the packed content (skyclimb.data), and beside
# them the web app manifest, its icons and the service worker that keeps it all offline.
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
  # The content is packed at link time: a changed content file links the page again.
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${shell}" "${pre}" ${content_files})
  # The files that make the page installable and playable offline, stamped after each link.
  file(GLOB offline_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/icons/*.png")
  list(APPEND offline_files "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest" "${CMAKE_SOURCE_DIR}/web/service-worker.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${offline_files})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/web -DOUT=$<TARGET_FILE_DIR:${target}>
            -P ${CMAKE_SOURCE_DIR}/cmake/WebOffline.cmake
    VERBATIM)
endfunction()
