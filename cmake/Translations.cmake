# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# The translations of the program's texts. The texts are written in Italian;
# resources/translations holds the English translation and, for Italian, the
# forms of the texts that change with a number. Both are built into .qm
# files compiled into the program (src/CMakeLists.txt).
#
#   cmake --build build --target tasselio_update_translations
# runs lupdate over src/ and brings the .ts files up to date: new texts come
# in unfinished, texts no longer in the sources go. The test
# Translations.UpToDate runs the same update on copies and fails when
# anything would change or a text is left untranslated.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(TASSELIO_TS_DIR "${PROJECT_SOURCE_DIR}/resources/translations")
set(TASSELIO_TS_FILES "${TASSELIO_TS_DIR}/tasselio_en.ts" "${TASSELIO_TS_DIR}/tasselio_it.ts")

add_custom_target(tasselio_update_translations
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
    -DSOURCES=${PROJECT_SOURCE_DIR}/src -DTS_DIR=${TASSELIO_TS_DIR}
    -P ${PROJECT_SOURCE_DIR}/cmake/UpdateTranslations.cmake
  COMMENT "Updating the translations from the sources"
  VERBATIM)
