# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# Installing like a desktop program, laid out with the GNU install dirs:
#   bin/tasselio, share/tasselio (the sounds), the desktop entry, the icon in
#   the hicolor theme, the AppStream metadata, the puzzle file's MIME type,
#   the manual page, and the installation's own key.
# Nothing is written outside the install prefix, or outside DESTDIR when set.
include(GNUInstallDirs)

set(TASSELIO_APP_ID it.orvanti.Tasselio)
set(tasselio_desktop "${PROJECT_SOURCE_DIR}/resources/desktop")
set(tasselio_icon_sizes 16 22 24 32 48 64 128 256)

# The installation's configuration folder as the program sees it from its
# own folder, so that a relocated install still finds its key.
if(IS_ABSOLUTE "${CMAKE_INSTALL_SYSCONFDIR}")
  set(tasselio_config_from_program "${CMAKE_INSTALL_SYSCONFDIR}/xdg")
else()
  cmake_path(RELATIVE_PATH CMAKE_INSTALL_SYSCONFDIR BASE_DIRECTORY "${CMAKE_INSTALL_BINDIR}"
    OUTPUT_VARIABLE tasselio_config_from_program)
  set(tasselio_config_from_program "${tasselio_config_from_program}/xdg")
endif()
target_compile_definitions(tasselio_platform PRIVATE
  TASSELIO_CONFIG_FROM_PROGRAM="${tasselio_config_from_program}")
# The program names its desktop entry and its icon by the same id.
target_compile_definitions(tasselio PRIVATE TASSELIO_APP_ID="${TASSELIO_APP_ID}")

install(TARGETS tasselio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/sounds/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tasselio)

install(FILES "${tasselio_desktop}/${TASSELIO_APP_ID}.desktop"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file("${tasselio_desktop}/${TASSELIO_APP_ID}.metainfo.xml.in"
  "${PROJECT_BINARY_DIR}/desktop/${TASSELIO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/desktop/${TASSELIO_APP_ID}.metainfo.xml"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${tasselio_desktop}/${TASSELIO_APP_ID}.mime.xml"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${TASSELIO_APP_ID}.xml)
configure_file("${tasselio_desktop}/tasselio.6.in" "${PROJECT_BINARY_DIR}/desktop/tasselio.6" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/desktop/tasselio.6" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

foreach(size IN LISTS tasselio_icon_sizes)
  install(FILES "${tasselio_desktop}/icons/${TASSELIO_APP_ID}-${size}.png"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${TASSELIO_APP_ID}.png)
endforeach()
install(FILES "${tasselio_desktop}/icons/${TASSELIO_APP_ID}.svg"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The key is written when the final prefix is known (cmake --install --prefix).
install(CODE "
  set(TASSELIO_WRITEKEY \"$<TARGET_FILE:writekey>\")
  set(TASSELIO_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  set(TASSELIO_SYSCONFDIR \"${CMAKE_INSTALL_SYSCONFDIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallKey.cmake\")
")

if(TASSELIO_BUILD_TESTS)
  add_test(NAME StagedInstall
    COMMAND "${PROJECT_SOURCE_DIR}/tests/install/staged-install.sh" "${PROJECT_BINARY_DIR}"
      "${TASSELIO_APP_ID}" ${tasselio_icon_sizes})
  add_test(NAME LicenceLines
    COMMAND "${PROJECT_SOURCE_DIR}/tests/install/licence-lines.sh" "${PROJECT_SOURCE_DIR}")
  add_test(NAME OneVersion
    COMMAND "${PROJECT_SOURCE_DIR}/tests/install/one-version.sh" "${PROJECT_SOURCE_DIR}"
      "${PROJECT_BINARY_DIR}" "${TASSELIO_APP_ID}" "${PROJECT_VERSION}")
endif()
