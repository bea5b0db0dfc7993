# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# Turns files into C++ byte arrays so the raster layer can load the program's
# own pictures without any resource system.
#   embed_files(TARGET <target> NAMESPACE <ns> FILES <name>=<path> ...)
function(embed_files)
  cmake_parse_arguments(EMBED "" "TARGET;NAMESPACE" "FILES" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${EMBED_TARGET}_embedded.cpp")
  set(inputs "")
  set(args "")
  foreach(entry IN LISTS EMBED_FILES)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 1 path)
    list(APPEND inputs "${path}")
    list(APPEND args "${entry}")
  endforeach()
  string(REPLACE ";" "|" joined "${args}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DNS=${EMBED_NAMESPACE} "-DENTRIES=${joined}"
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedWrite.cmake"
    DEPENDS ${inputs} "${PROJECT_SOURCE_DIR}/cmake/EmbedWrite.cmake"
    VERBATIM)
  target_sources(${EMBED_TARGET} PRIVATE "${out}")
endfunction()
