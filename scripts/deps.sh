# Installs the Debian packages the build needs when any is missing.
# Sourced by the run and test scripts: tasselio_install_missing [more packages]
tasselio_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev)
# Qt's readers of WebP and TIFF pictures, which the program opens at run time.
tasselio_packages+=(qt6-image-formats-plugins)
# The staged-install test's validators: desktop entry, AppStream, MIME, manual page.
tasselio_packages+=(desktop-file-utils appstream shared-mime-info man-db groff-base)

tasselio_install_missing() {
  local missing=()
  for p in "${tasselio_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
