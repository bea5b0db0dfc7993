# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# Install-time step: ships the installation key naming the sound folder.
# For the prefix /usr it is the system-wide key, /etc/xdg/Orvanti/Tasselio.conf,
# naming the folder by its absolute path. Any other prefix keeps the key in its
# own etc/xdg, naming the folder relative to the key, so that the installed
# tree still starts once moved or mounted elsewhere. Under DESTDIR when set.
# Expects TASSELIO_WRITEKEY, TASSELIO_DATADIR and TASSELIO_SYSCONFDIR.
function(tasselio_absolute out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

tasselio_absolute(tasselio_data "${TASSELIO_DATADIR}/tasselio")
set(tasselio_relative "")
if(IS_ABSOLUTE "${TASSELIO_SYSCONFDIR}")
  set(tasselio_config "${TASSELIO_SYSCONFDIR}/xdg")
elseif(CMAKE_INSTALL_PREFIX MATCHES "^/usr/?$")
  set(tasselio_config "/etc/xdg")
else()
  tasselio_absolute(tasselio_config "${TASSELIO_SYSCONFDIR}/xdg")
  set(tasselio_relative --relative)
endif()

set(tasselio_root "")
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  set(tasselio_root --root "$ENV{DESTDIR}")
endif()
execute_process(
  COMMAND "${TASSELIO_WRITEKEY}" --config "${tasselio_config}" ${tasselio_root}
          ${tasselio_relative} "${tasselio_data}" Tasselio
  OUTPUT_VARIABLE tasselio_output
  RESULT_VARIABLE tasselio_result)
if(NOT tasselio_result EQUAL 0)
  message(FATAL_ERROR "The installation key could not be written in ${tasselio_config}")
endif()
string(STRIP "${tasselio_output}" tasselio_output)
message(STATUS "${tasselio_output}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "$ENV{DESTDIR}${tasselio_config}/Orvanti/Tasselio.conf")
