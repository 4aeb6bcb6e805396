# The browser build's dependencies: the same target names the desktop's
# find_package and pkg-config give, so the library folders build unchanged.
# The libraries come from the prefix tools/web/build-prefix.sh builds from
# Debian's source packages with emscripten; header-only ones were copied there.
set(GRAVMOOR_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build-web/prefix" CACHE PATH
    "Prefix of the libraries built for the browser")
if(NOT EXISTS "${GRAVMOOR_WEB_PREFIX}/.stamps")
  message(FATAL_ERROR "No browser library prefix at ${GRAVMOOR_WEB_PREFIX}: run tools/web/build-prefix.sh (make web does)")
endif()

# Searches stay inside the prefix and emscripten's own sysroot; paths already
# under a root are not re-rooted, so the prefix's own paths resolve as they are.
list(PREPEND CMAKE_FIND_ROOT_PATH "${GRAVMOOR_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${GRAVMOOR_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${GRAVMOOR_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# emcc's optimising link runs node tools that need Debian's node modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Exceptions are caught by the code (a corrupt save, a bad script): without
# wasm exceptions they abort. libjpeg reports errors by longjmp, which with
# wasm exceptions must be wasm's own too. Awaiters that return a handle need
# tail calls.
set(GRAVMOOR_WEB_CODE_FLAGS -fwasm-exceptions -sSUPPORT_LONGJMP=wasm -mtail-call)
add_compile_options(${GRAVMOOR_WEB_CODE_FLAGS})
add_link_options(${GRAVMOOR_WEB_CODE_FLAGS})
# emcc's own include path carries SDL 1 headers: SDL2's folder comes first.
include_directories(BEFORE SYSTEM "${GRAVMOOR_WEB_PREFIX}/include/SDL2")

find_package(PkgConfig REQUIRED)
find_package(Threads)
if(NOT TARGET Threads::Threads)
  add_library(Threads::Threads INTERFACE IMPORTED)
endif()
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# SDL2's audio calls JS helpers that emscripten includes only when asked
# (its own SDL2 port asks the same). Their names start with $, which no
# generator passes through unharmed: emcc reads them from a file.
set(GRAVMOOR_SDL2_JS_HELPERS "${CMAKE_BINARY_DIR}/sdl2-js-helpers.json")
file(WRITE "${GRAVMOOR_SDL2_JS_HELPERS}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_LINK_OPTIONS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${GRAVMOOR_SDL2_JS_HELPERS}")
# libzip's pkg-config file leaves its zlib to the linker's search path.
target_link_libraries(PkgConfig::LIBZIP INTERFACE ZLIB::ZLIB)

function(gravmoor_web_header_library target)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${GRAVMOOR_WEB_PREFIX}/include")
endfunction()
gravmoor_web_header_library(glm::glm)
gravmoor_web_header_library(nlohmann_json::nlohmann_json)
gravmoor_web_header_library(CLI11::CLI11)
set(STB_INCLUDE_DIR "${GRAVMOOR_WEB_PREFIX}/include/stb")

# The browser's GL is WebGL 2 through emscripten, not libepoxy: the GL target
# carries its link flags. libcurl has no browser form: the code leaves the web
# client out there, and the target is empty so the folders link unchanged.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
set_target_properties(PkgConfig::EPOXY PROPERTIES
  INTERFACE_LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
add_library(CURL::libcurl INTERFACE IMPORTED)
