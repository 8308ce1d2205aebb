# Include roots: one folder of the build tree per layer, holding links to the source trees that
# layer may include, and nothing else. So `#include "runtime/..."` works wherever the runtime is
# below, and `#include "src/..."` from runtime/ finds no file: an upward include fails to compile.
set(EMBERLORN_LAYER_runtime runtime)
set(EMBERLORN_LAYER_src runtime src)
set(EMBERLORN_LAYER_app runtime src app)
set(EMBERLORN_LAYER_tests runtime src app tests)
set(EMBERLORN_LAYER_bench runtime src app tests bench)

# Sets `out` to the include root of `layer` (made on first use).
function(emberlorn_include_root out layer)
  if(NOT DEFINED EMBERLORN_LAYER_${layer})
    message(FATAL_ERROR "unknown layer ${layer}")
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${root})
  foreach(tree IN LISTS EMBERLORN_LAYER_${layer})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${tree} ${root}/${tree} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# Gives a target the include root of its layer (PUBLIC for libraries, PRIVATE for programs).
function(emberlorn_layer target scope layer)
  emberlorn_include_root(root ${layer})
  target_include_directories(${target} ${scope} ${root})
endfunction()

# One static library per source folder: every .cpp below DIR, globbed, so a new file needs no
# edit here. A folder with no sources yet gives an INTERFACE library of the same name.
function(emberlorn_library name dir)
  cmake_parse_arguments(ARG "" "LAYER" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_LAYER)
    message(FATAL_ERROR "emberlorn_library(${name}) needs LAYER")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    emberlorn_layer(${name} PUBLIC ${ARG_LAYER})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    emberlorn_layer(${name} INTERFACE ${ARG_LAYER})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest binary per test folder; each case runs in its own process under ctest.
function(emberlorn_test_folder name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  emberlorn_layer(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock
                        emberlorn_leak_suppressions)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "EMBERLORN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
