# A folder's library holds every .cpp below it, so adding a file needs no CMake edit.
function(gravmoor_folder_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# One GoogleTest program per test folder that holds .cpp files.
function(gravmoor_test_program dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" name "tests_${rel}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE gravmoor_all GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GRAVMOOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(environment "")
  if(name STREQUAL "tests_window")
    # Window runs load GL and D-Bus drivers that are unloaded at exit with
    # allocations LeakSanitizer can no longer attribute; every other program
    # keeps leak checking on.
    set(environment "ASAN_OPTIONS=detect_leaks=0")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "${environment}")
endfunction()
