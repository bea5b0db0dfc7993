# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# The program's layers as targets, each offering its own folders' headers
# through an include root of its own.
#
# Every header is included as "folder/File.h" from src/. One include path to
# src/ would let any folder reach any other; instead each layer target gets a
# folder in the build tree that holds symbolic links to its own source
# folders only. A target sees its own root and, through what it links, the
# roots of the layers below it, so an include that runs back up names a file
# that is simply not there and the compile stops.

set(TASSELIO_LAYER_ROOTS "${PROJECT_BINARY_DIR}/layers")

#   tasselio_layer_headers(<target> <folder>...)
# Gives <target> a public include root offering the folders (relative to
# src/, such as "model" or "platform/raster") and nothing else.
function(tasselio_layer_headers target)
  set(root "${TASSELIO_LAYER_ROOTS}/${target}")
  # Links only: removing them never touches the folders they point to.
  file(REMOVE_RECURSE "${root}")
  foreach(folder IN LISTS ARGN)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${root}/${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
  # The layers below generate no header, so the layer's moc need not wait
  # for them to be built: the layers compile side by side.
  set_target_properties(${target} PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

#   tasselio_include_check(<name> LAYER <target> INCLUDE <header> [REFUSED])
# A test that compiles a file holding only `#include "<header>"` with the
# include paths and definitions the layer's own sources get. With REFUSED it
# passes only if the compiler stops because it finds no such header; without,
# only if the file compiles.
function(tasselio_include_check name)
  cmake_parse_arguments(CHECK "REFUSED" "LAYER;INCLUDE" "" ${ARGN})
  set(probe "${CMAKE_CURRENT_BINARY_DIR}/include-checks/${name}.cpp")
  file(CONFIGURE OUTPUT "${probe}" CONTENT "#include \"${CHECK_INCLUDE}\"\n")
  set(paths "$<TARGET_PROPERTY:${CHECK_LAYER},INCLUDE_DIRECTORIES>")
  set(definitions "$<TARGET_PROPERTY:${CHECK_LAYER},COMPILE_DEFINITIONS>")
  add_test(NAME Layers.${name}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fPIC -fsyntax-only
      "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
      "-I$<JOIN:${paths},;-I>" "${probe}"
    COMMAND_EXPAND_LISTS)
  if(CHECK_REFUSED)
    string(REPLACE "." "\\." header "${CHECK_INCLUDE}")
    set_tests_properties(Layers.${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${header}'?:? (No such file or directory|file not found)")
  endif()
endfunction()
