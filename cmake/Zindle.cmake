# Build helpers shared by every top directory.

# Warnings are errors for our own code only.
function(zindle_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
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
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/support)
  zindle_link_whole(${name} ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      ZINDLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ZINDLE_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()
