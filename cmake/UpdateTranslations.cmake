# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# Runs lupdate over SOURCES into the .ts files of TS_DIR.
#   cmake -DLUPDATE=... -DSOURCES=src -DTS_DIR=dir -P UpdateTranslations.cmake
# With -DCHECK_IN=folder the files are copied there and updated as copies;
# the script then fails when a copy differs from its original (a text is
# missing or no longer used) or an English text is not translated.
#
# The files carry no source locations, so moving a text within the sources
# leaves them alone. TASSELIO_TEXT marks a text in code without Qt, as
# QT_TRANSLATE_NOOP does elsewhere.
set(options -locations none -no-obsolete -source-language it
  -tr-function-alias QT_TRANSLATE_NOOP+=TASSELIO_TEXT -extensions cpp,h)

set(folder "${TS_DIR}")
if(CHECK_IN)
  file(MAKE_DIRECTORY "${CHECK_IN}")
  set(folder "${CHECK_IN}")
endif()

set(failures "")
foreach(language IN ITEMS en it)
  set(extra "")
  if(language STREQUAL "it")
    set(extra -pluralonly)
  endif()
  set(original "${TS_DIR}/tasselio_${language}.ts")
  set(updated "${folder}/tasselio_${language}.ts")
  if(CHECK_IN)
    file(COPY_FILE "${original}" "${updated}")
  endif()
  execute_process(
    COMMAND "${LUPDATE}" ${options} ${extra} -target-language ${language} "${SOURCES}" -ts "${updated}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${updated}:\n${output}")
  endif()
  if(NOT CHECK_IN)
    continue()
  endif()
  file(READ "${original}" before)
  file(READ "${updated}" after)
  if(NOT before STREQUAL after)
    execute_process(COMMAND diff -u "${original}" "${updated}" OUTPUT_VARIABLE difference)
    string(APPEND failures "${original} is not what lupdate makes of the sources "
      "(run the target tasselio_update_translations and translate):\n${difference}\n")
  endif()
  # Every text translated: an empty or unfinished translation is a failure.
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
    unfinished "${after}")
  foreach(entry IN LISTS unfinished)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(APPEND failures "${original}: not translated: ${source}\n")
  endforeach()
  string(FIND "${after}" "type=\"unfinished\"" left)
  if(NOT unfinished AND NOT left EQUAL -1)
    string(APPEND failures "${original}: a text is not translated\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
