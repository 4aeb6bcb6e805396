# A folder's library holds every .cpp below it, so adding a file needs no CMake edit.
# Code in a folder named desktop/ has no browser form; the browser's own forms
# live in folders named browser/. Each build compiles only its own.
#   gravmoor_folder_library(name [DEPENDS library...] [EXCLUDE source...])
# DEPENDS: the libraries its headers and sources use (linked PUBLIC, or INTERFACE
# for a folder of headers only). EXCLUDE: sources, relative to the folder, that
# another library of the folder builds.
function(gravmoor_folder_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "(^|/)desktop/")
  else()
    list(FILTER sources EXCLUDE REGEX "(^|/)browser/")
  endif()
  if(arg_EXCLUDE)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
  endif()
  gravmoor_library(${name} SOURCES ${sources} DEPENDS ${arg_DEPENDS})
endfunction()

#   gravmoor_library(name SOURCES source... [DEPENDS library...])
# A library of the named sources (relative to the current folder), with the tree as its include root.
function(gravmoor_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
  if(arg_SOURCES)
    add_library(${name} STATIC ${arg_SOURCES})
    set(scope PUBLIC)
    if(GRAVMOOR_SANITIZE)
      # The game's code at -O1 (after the build type's -O0): the sanitized tests
      # spend their time in it and run several times faster, with the same
      # checks and readable stacks. The tests' own code, thin and slow to
      # optimise, stays at -O0.
      target_compile_options(${name} PRIVATE -O1)
    endif()
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  if(arg_DEPENDS)
    target_link_libraries(${name} ${scope} ${arg_DEPENDS})
  endif()
endfunction()

# One GoogleTest program per test folder that holds .cpp files, linking the one
# library it tests (and what that library declares).
function(gravmoor_test_program dir library)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" name "tests_${rel}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${library} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GRAVMOOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(environment "")
  if(name STREQUAL "tests_window" OR name STREQUAL "tests_browser")
    # Window runs (the browser tests compare with one) load GL and D-Bus drivers
    # that are unloaded at exit with allocations LeakSanitizer can no longer
    # attribute; every other program keeps leak checking on.
    set(environment "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set(properties "")
  if(environment)
    list(APPEND properties ENVIRONMENT "${environment}")
  endif()
  if(name STREQUAL "tests_reliability")
    # Kill and power-cut loops, damaged stores, hostile archives, pictures and
    # servers: each bounded; alone with ctest -L reliability, longer with make stress.
    list(APPEND properties LABELS reliability TIMEOUT 600)
  endif()
  if(name STREQUAL "tests_browser")
    # Headless Chromium against the browser build: make web-test runs them
    # (and fails when the site or the browser is missing); make test leaves them out.
    list(APPEND properties LABELS browser TIMEOUT 300)
  endif()
  if(properties)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  else()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
