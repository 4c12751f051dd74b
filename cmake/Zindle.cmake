# Build helpers shared by every top directory.

# Compile time is mostly the same headers parsed again for every source: the
# standard library, JSON and, in tests, the test framework. Each kind of
# target shares one precompiled header of them, and sources are compiled in
# batches (unity builds). A source that cannot share a batch (a name of an
# anonymous namespace that another source uses too) goes in zindle_unity_alone.
set(zindle_common_headers <algorithm> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)
set(zindle_test_headers ${zindle_common_headers} <gtest/gtest.h> <gmock/gmock.h>)

# zindle_pch_target(name KIND lib|test): the target whose precompiled header
# the targets of that kind reuse. It is compiled with their flags.
function(zindle_pch_target name kind)
  if(TARGET ${name} OR NOT ZINDLE_PCH)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/${name}.cpp "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
  target_compile_definitions(${name} PRIVATE ASIO_STANDALONE)
  if(kind STREQUAL "test")
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(${name} PRIVATE ${zindle_test_headers})
  else()
    target_precompile_headers(${name} PRIVATE ${zindle_common_headers})
  endif()
  zindle_warnings(${name})
endfunction()

function(zindle_fast_build target kind)
  if(ZINDLE_PCH)
    zindle_pch_target(zindle_${kind}_pch ${kind})
    target_precompile_headers(${target} REUSE_FROM zindle_${kind}_pch)
  endif()
  if(ZINDLE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 8)
    get_target_property(sources ${target} SOURCES)
    foreach(src IN LISTS sources)
      get_filename_component(src_name ${src} NAME)
      if(src_name IN_LIST zindle_unity_alone)
        set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
endfunction()

# Warnings are errors for our own code only.
# In a batch only the first source is the main file, so GCC warns of an
# anonymous-namespace type used by a class of another source's own.
function(zindle_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror $<$<BOOL:${ZINDLE_UNITY}>:-Wno-subobject-linkage>)
endfunction()

# zindle_library(name [DEPS lib...]): a static library from every source under
# the calling directory but those of a subfolder with a CMakeLists.txt of its
# own, which is a library of its own; headers are included as "<dir>/<path>".
function(zindle_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file IN LISTS own_lists)
    get_filename_component(own_dir ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_dir}/")
  endforeach()
  if(NOT sources)  # header-only so far
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  zindle_fast_build(${name} lib)
  # Our own libraries go in whole here as well: an executable may not take a
  # library both whole (zindle_link_whole) and plain through a dependency.
  get_property(ours GLOBAL PROPERTY ZINDLE_LIBS)
  foreach(dep IN LISTS ARG_DEPS)
    if(dep IN_LIST ours)
      target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  zindle_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY ZINDLE_LIBS ${name})
endfunction()

# Libraries register types from static initialisers (components created by name
# from scene files), so executables take every object file of our libraries.
# List the highest layer first: a library named after one that depends on it
# would appear on the link line twice.
function(zindle_link_whole target)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# zindle_executable(name SOURCES ... LIBS ...)
function(zindle_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zindle_warnings(${name})
  zindle_link_whole(${name} ${ARG_LIBS})
endfunction()

# zindle_test(name DIR dir LIBS ...): one GoogleTest binary from every test
# source under tests/<dir>.
function(zindle_test name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  add_executable(${name} ${sources})
  zindle_warnings(${name})
  zindle_fast_build(${name} test)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/support)
  zindle_link_whole(${name} ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      ZINDLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ZINDLE_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()
