# Warnings and sanitizers travel as usage requirements of one interface target.
add_library(tollybrook_options INTERFACE)
target_compile_options(tollybrook_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
# The game catches exceptions (bad data is reported, not fatal); emscripten drops them unless
# both the compile and the link ask. WebAssembly's own exceptions cost nothing until one is
# thrown, where emscripten's JavaScript ones slow every call that may throw.
if(EMSCRIPTEN)
  target_compile_options(tollybrook_options INTERFACE -fwasm-exceptions
    -Wno-deprecated-experimental-coroutine)  # libc++ 13 has only the experimental header
  target_link_options(tollybrook_options INTERFACE -fwasm-exceptions)
endif()
if(TOLLYBROOK_SANITIZE)
  target_compile_options(tollybrook_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tollybrook_options INTERFACE -fsanitize=address,undefined)
endif()

# A layer library: every .cpp below its folder, linked to the layers below it.
# Components register themselves by static initialisers, so every layer archive is
# linked whole wherever it is used (the same feature everywhere, or CMake refuses).
function(tollybrook_layer name dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    # An empty layer still needs an object so that it can be linked like the others.
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC tollybrook_options)
  tollybrook_link_layers(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

function(tollybrook_link_layers target scope)
  foreach(layer ${ARGN})
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
endfunction()
