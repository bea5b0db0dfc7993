#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# The program has one version, CMake's: the program says it, the newest entry
# of NEWS, the newest release of the AppStream metadata (with the same date
# and a description NEWS agrees with), the manual page and the newest entry
# of the Debian changelog all carry it.
#   one-version.sh SOURCE_DIR BUILD_DIR APP_ID VERSION
set -euo pipefail
source_dir=$1
build=$2
id=$3
version=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
same() {
  [ "$2" = "$version" ] || fail "$1 says '$2', CMake says '$version'"
}
# The text between two patterns as one line, each run of blanks one blank.
joined() { tr -s ' \n\t' '   '; }

said=$("$build/src/tasselio" --version)
same "tasselio --version" "${said#tasselio }"

# NEWS: a heading "VERSION (YYYY-MM-DD)" opens each version's entry.
heading='^[0-9][0-9.]* [(][0-9-]*[)]$'
read -r news_version news_date < <(grep -m1 "$heading" "$source_dir/NEWS" | tr -d '()')
same NEWS "$news_version"
news_entry=$(awk -v h="$heading" '$0 ~ h { n++ } n == 1' "$source_dir/NEWS" | joined)

metainfo="$build/desktop/$id.metainfo.xml"
release=$(joined <"$metainfo" | grep -o '<release [^>]*>.*' | sed 's|</release>.*||')
[[ $release =~ version=\"([^\"]*)\"\ date=\"([^\"]*)\" ]] || fail "no dated release in $metainfo"
same "the metadata's newest release" "${BASH_REMATCH[1]}"
[ "${BASH_REMATCH[2]}" = "$news_date" ] ||
  fail "the metadata's release is of ${BASH_REMATCH[2]}, NEWS's of $news_date"
items=$(grep -o '<\(p\|li\)>[^<]*</' <<<"$release" | sed 's/^<[a-z]*> *//; s| *</$||')
[ -n "$items" ] || fail "the metadata's newest release has no description"
while IFS= read -r item; do
  [[ $news_entry == *"$item"* ]] || fail "NEWS's $news_version entry does not say: $item"
done <<<"$items"

man_version=$(grep -m1 '^\.TH ' "$build/desktop/tasselio.6" | grep -o '"Tasselio [^"]*"' | tr -d '"')
same "the manual page" "${man_version#Tasselio }"

debian=$(sed -n '1s/^tasselio (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
same "debian/changelog" "${debian%-*}"
echo "version $version everywhere"
