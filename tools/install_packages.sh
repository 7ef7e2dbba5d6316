# shellcheck shell=bash
# Sourced by the run and test scripts: installs the Debian packages named by the caller
# when they are missing, so that a fresh machine needs no set-up of its own.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
}

# WV links Hamlib for the receiver, found through pkg-config; sked2dbf links ICU. The
# programs alone (the demo, the packager's build) need no GoogleTest.
# shellcheck disable=SC2034  # read by the scripts that source this file
program_build_packages=(cmake ninja-build g++ zlib1g-dev libicu-dev pkg-config libhamlib-dev)
# shellcheck disable=SC2034
build_packages=("${program_build_packages[@]}" libgtest-dev)
# tmux drives the end-to-end tests; python3-dbf opens sked2dbf's update file as another
# dBASE reader would; libhamlib-utils has the rigctld and rigctl that WV's receiver tests
# talk to.
# shellcheck disable=SC2034
test_packages=(tmux python3-dbf libhamlib-utils)
# man-db checks the manual pages, dpkg-dev computes the Debian package's dependencies and
# gives the hardening flags, lintian checks the package as Debian does.
# shellcheck disable=SC2034
package_check_packages=(man-db dpkg-dev lintian)
# The end-to-end tests of the chart image: xterm in VT340 mode and kitty under Xvfb,
# screenshots.
# shellcheck disable=SC2034
image_test_packages=(xterm kitty xvfb xdotool x11-apps imagemagick fonts-dejavu-core)
