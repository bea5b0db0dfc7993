# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Tasselio developers
# The Debian packages of the project, in one place. Sourced by the run and
# test scripts: tasselio_install_missing [more packages] installs whatever of
# the build and run-time packages, and of the ones named, is missing.

# To build the program, its tests and benchmarks; the Qt tools build the
# translations (lupdate, lrelease and their CMake support).
tasselio_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools libgtest-dev libgmock-dev libbenchmark-dev)
# The staged-install test's validators: desktop entry, AppStream, MIME, manual page.
tasselio_packages+=(desktop-file-utils appstream shared-mime-info man-db groff-base)
# What the program needs to run; the README lists them for a user's machine.
# Its sounds play through the PulseAudio client library, without any media
# framework plug-in; the Qt translations give Qt's own dialogs their Italian;
# the image-format plug-ins read WebP and TIFF pictures.
tasselio_runtime_packages=(libqt6widgets6 libqt6printsupport6 libqt6multimedia6 libpulse0
  qt6-translations-l10n qt6-image-formats-plugins)
# What the tests need besides: a sound server of their own and its recorder,
# an X server of their own, its window inspectors and xdotool for the focus,
# and a window manager for the stacking of the windows.
tasselio_test_packages=(pulseaudio pulseaudio-utils xvfb x11-utils xdotool openbox)
# What scripts/package needs to build the Debian package and check it; the
# tests end with it.
tasselio_package_packages=(build-essential debhelper lintian)
tasselio_test_packages+=("${tasselio_package_packages[@]}")

tasselio_install_missing() {
  local missing=()
  for p in "${tasselio_packages[@]}" "${tasselio_runtime_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
