#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# Every source, script and CMake file opens with the licence and copyright
# lines (after its #! line, if it has one). Usage: licence-lines.sh SOURCE_DIR
set -euo pipefail
cd "$1"
spdx="SPDX-License-Identifier: GPL-3.0-or-later"
copyright="Copyright the Tasselio developers"
missing=0
while IFS= read -r -d '' file; do
  head=$(head -n 3 "$file")
  if [[ "$head" != *"$spdx"* || "$head" != *"$copyright"* ]]; then
    echo "no licence lines at the head of $file" >&2
    missing=1
  fi
done < <(find src tests bench fuzz tools cmake scripts .ci -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.cmake' -o -name 'CMakeLists.txt' -o -name '*.sh' \
     -o -path 'scripts/*' -o -path '.ci/*' \) -not -path 'tests/data/*' -print0
  printf '%s\0' CMakeLists.txt debian/rules)
exit "$missing"
