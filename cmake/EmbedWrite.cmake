# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# Script half of embed_files(): writes one .cpp with a std::span per file.
string(REPLACE "|" ";" entries "${ENTRIES}")
set(body "// Generated from the files in resources/; do not edit.\n#include <cstdint>\n#include <span>\n\nnamespace ${NS} {\n")
foreach(entry IN LISTS entries)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 path)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "static const std::uint8_t ${name}Data[] = {${bytes}};\n")
  string(APPEND body "extern const std::span<const std::uint8_t> ${name}(${name}Data, sizeof ${name}Data);\n")
endforeach()
string(APPEND body "}\n")
file(WRITE "${OUT}" "${body}")
