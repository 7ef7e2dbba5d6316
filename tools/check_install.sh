#!/usr/bin/env bash
# Builds the suite as a packager does and checks what it installs: a Release build without
# the tests, in which GoogleTest may not even be looked for, warnings as errors, into
# build-release, with every hardening flag of dpkg-buildflags, for the default prefix
# /usr/local; `cmake --install` into a temporary prefix, whose files, manual pages and
# programs are checked, with the suite run from there in tmux; then the Debian package,
# which is for /usr whatever the prefix: its fields, its dependencies against the libraries
# its programs link, its files, its copyright file and changelog, its manual pages, the
# hardening of its programs, lintian, and its programs unpacked and run.
#
# lintian --pedantic -I reports no error and no warning; the only other tags it may report:
#   I: spelling-error-in-binary mor more [.../dbselect]: no such word is in the program; the
#      compiler builds the " more" of dbselect's "and N more" from a four-byte and a one-byte
#      constant, and lintian reads the four bytes as a word.
#   I: spelling-error-in-binary Skelton Skeleton [.../WV]: Skelton is the name of a
#      transmitter site (in Cumbria, England) in WV's table of sites, no misspelling.
#   I: spare-manual-page [usr/share/man/man1/NAME.1.gz] for WV, propchart, dbimport,
#      dbselect and linkmode: these programs are in /usr/libexec/shortwave-suite, off PATH,
#      and start from the menu of shortwave-suite, whose page sends the reader to theirs
#      for the keys of every screen, the files and the exit statuses.
#   bash tools/check_install.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install_packages.sh
ensure_packages "${build_packages[@]}" "${package_check_packages[@]}" tmux
build="build-release"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DSUITE_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr/local >/dev/null
rm -rf "${build:?}/bin"  # only what this configuration builds is looked at below
cmake --build "$build"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

fail() {
  echo "check_install: $*" >&2
  exit 1
}

# The build's compile and link commands carry every hardening flag that dpkg-buildflags
# gives; the optimisation, debug and path-mapping flags are the build type's own.
check_build_flags() {
  local commands compiles flag
  commands=$(ninja -C "$build" -t commands bin/propchart)
  compiles=$(grep -e ' -c ' <<<"$commands")
  for flag in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS) \
    $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS); do
    [[ $flag == -g || $flag == -O2 || $flag == -ffile-prefix-map=* ]] && continue
    if grep -vqF -e " $flag " <<<"$compiles"; then fail "a compile command lacks $flag"; fi
  done
  for flag in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS); do
    grep -qF -e " $flag " <<<"$(tail -n 1 <<<"$commands")" || fail "the link lacks $flag"
  done
}
check_build_flags

# A program as the hardening flags build it: a position-independent executable, its
# relocations read-only after start (RELRO) with every symbol bound at once (BIND_NOW), the
# stack protector and fortified calls of the C library.
check_hardened() {
  local name dynamic symbols
  name=${1#"$scratch/package"}
  dynamic=$(readelf --dynamic "$1")
  grep -Eq 'FLAGS_1.*PIE' <<<"$dynamic" || fail "$name is no position-independent executable"
  grep -Eq '\(FLAGS\).*BIND_NOW' <<<"$dynamic" || fail "$name binds symbols lazily (no BIND_NOW)"
  readelf --program-headers --wide "$1" | grep -q GNU_RELRO || fail "$name has no RELRO segment"
  symbols=$(readelf --dyn-syms --wide "$1")
  grep -q ' __stack_chk_fail' <<<"$symbols" || fail "$name has no stack protector"
  grep -Eq ' __[a-z]+_chk(@| )' <<<"$symbols" || fail "$name calls no fortified function"
}

# Every shared library that a program of the package links (NEEDED) belongs to a package
# that the package's Depends names: the dependencies follow the libraries the build links.
check_depends() {
  local depends=$1 program library folder owner
  shift
  for program in "$@"; do
    for library in $(readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
      # ldd names the dynamic loader by its path, every other library as "NAME => PATH".
      folder=$(ldd "$program" | awk -v library="$library" '
        $1 == library && $2 == "=>" { print $3 }
        $2 != "=>" { n = split($1, parts, "/"); if (n > 1 && parts[n] == library) print $1 }')
      [[ -n $folder ]] || fail "${program##*/} links $library, which is not found"
      folder=$(basename "$(dirname "$folder")")
      owner=$(dpkg -S "*/$folder/$library" | sed -n '1s/[:,].*//p')
      [[ -n $owner ]] || fail "no package holds $library"
      tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }' | grep -Fxq "$owner" ||
        fail "${program##*/} links $library of $owner, which Depends does not name: $depends"
    done
  done
}

# The copyright file in Debian's machine-readable format, naming the licence and the text
# Debian keeps of it; the changelog, compressed without a name or time, of this version.
check_documents() {
  local copyright=$1/copyright changelog=$scratch/changelog
  [[ $(head -n 1 "$copyright") == \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "the copyright file is not in the machine-readable format"
  grep -qx 'Files: \*' "$copyright" || fail "the copyright file covers no files"
  [[ $(grep -c '^License: GPL-3+$' "$copyright") == 2 ]] ||
    fail "the copyright file does not name and state the licence GPL-3+"
  grep -q '/usr/share/common-licenses/GPL-3' "$copyright" ||
    fail "the copyright file does not refer to /usr/share/common-licenses/GPL-3"
  [[ $(od -An -tx1 -j3 -N5 "$1/changelog.gz" | tr -d ' ') == 0000000000 ]] ||
    fail "changelog.gz holds a file name or a time"
  gzip -dc "$1/changelog.gz" >"$changelog"
  [[ $(dpkg-parsechangelog -l "$changelog" -S Version) == "$version" ]] ||
    fail "the changelog's last entry is not version $version"
  [[ $(dpkg-parsechangelog -l "$changelog" -S Source) == shortwave-suite ]] ||
    fail "the changelog is not of shortwave-suite"
  cmp -s "$1/README.md" README.md || fail "the package's README is not the README"
}

# lintian in its most demanding mode: no error, no warning, and only the tags named at the
# top of this file.
check_lintian() {
  local report unexpected
  report=$(lintian --pedantic --display-info --fail-on none "$1" 2>/dev/null)
  unexpected=$(grep -Ev \
    -e '^I: shortwave-suite: spelling-error-in-binary mor more \[usr/libexec/shortwave-suite/dbselect\]$' \
    -e '^I: shortwave-suite: spelling-error-in-binary Skelton Skeleton \[usr/libexec/shortwave-suite/WV\]$' \
    -e '^I: shortwave-suite: spare-manual-page \[usr/share/man/man1/(WV|propchart|dbimport|dbselect|linkmode)\.1\.gz\]$' \
    <<<"$report" || true)
  [[ -z $unexpected ]] || fail "lintian: $unexpected"
}

# The manual pages in `folder` name the suite's folders under `prefix` (the sample data, the
# programs, the documents), and no other place of them; a folder of the user's
# (~/.local/share/shortwave-suite) is no installed one.
check_page_folders() {
  local folder=$1 prefix=$2 page text
  for page in "$folder"/*.1.gz; do
    text=$(gzip -dc "$page" | sed 's/\\f[BIRP]//g')
    if grep -Eo '(^|[ "(])/[^ ]*/(share/shortwave-suite|libexec/shortwave-suite|share/doc/shortwave-suite)' \
      <<<"$text" | sed 's/^[ "(]//' | grep -Fvxq -e "$prefix/share/shortwave-suite" \
      -e "$prefix/libexec/shortwave-suite" -e "$prefix/share/doc/shortwave-suite"; then
      fail "$(basename "$page") names another place than $prefix"
    fi
  done
  for page in WV shortwave-suite sked2dbf; do
    gzip -dc "$folder/$page.1.gz" | grep -q "$prefix/share/shortwave-suite" ||
      fail "$page.1 does not name the sample data in $prefix/share/shortwave-suite"
  done
  gzip -dc "$folder/shortwave-suite.1.gz" | grep -q "$prefix/libexec/shortwave-suite" ||
    fail "shortwave-suite.1 does not name the programs' folder $prefix/libexec/shortwave-suite"
}

# What the build without tests made: the programs, the suite's command (a link to the WV
# stand-in) and the two fixture makers.
built=$(find "$build/bin" -mindepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')
[[ $built == "WV dbimport dbselect linkmode make_dbf make_sample_data propchart shortwave-suite sked2dbf " ]] ||
  fail "the build without tests made: $built"

scratch=$(mktemp -d -t suite-install-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# On PATH only the suite's command, a link to the stand-in, and sked2dbf.
expected="bin/shortwave-suite -> ../libexec/shortwave-suite/WV
bin/sked2dbf
libexec/shortwave-suite/WV libexec/shortwave-suite/dbimport libexec/shortwave-suite/dbselect
libexec/shortwave-suite/linkmode libexec/shortwave-suite/propchart
share/doc/shortwave-suite/README.md share/doc/shortwave-suite/changelog.gz
share/doc/shortwave-suite/copyright
share/man/man1/WV.1.gz share/man/man1/dbimport.1.gz share/man/man1/dbselect.1.gz
share/man/man1/linkmode.1.gz share/man/man1/propchart.1.gz
share/man/man1/shortwave-suite.1.gz share/man/man1/sked2dbf.1.gz
share/shortwave-suite/COM.DAT share/shortwave-suite/SW_UPD.DBF
share/shortwave-suite/TEMP.DAT share/shortwave-suite/WV_UPD.DBF
share/shortwave-suite/sample_sked.csv"
expected=$(tr '\n' ' ' <<<"$expected")
installed=$(cd "$prefix" && find . \( -type l -printf '%P -> %l\n' \) -o \( -type f -printf '%P\n' \) |
  LC_ALL=C sort | tr '\n' ' ')
[[ $installed == "$expected" ]] || fail "installed: $installed"
check_page_folders "$prefix/share/man/man1" "$prefix"

for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done

bash tests/e2e/program_options.sh "$prefix/libexec/shortwave-suite" . "$version" "$prefix/bin"
bash tests/e2e/installed_suite.sh "$prefix/bin" .

# The Debian package: its fields, its files, and its programs unpacked and run.
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/shortwave-suite_"$version"_*.deb)
info=$(dpkg-deb --info "$package")
for field in "Package: shortwave-suite" "Version: $version" "Maintainer: " "Depends: .*libc6" \
  "Depends: .*libstdc\+\+6" "Depends: .*libhamlib" "Section: hamradio" "Description: Terminal programs"; do
  grep -Eq "^ ?$field" <<<"$info" || fail "the package has no '$field': $info"
done
# The package holds what `cmake --install` installs, under /usr.
files=$(dpkg-deb --contents "$package" | grep -v '^d' | sed 's|.* \./usr/||' | LC_ALL=C sort |
  tr '\n' ' ')
[[ $files == "$expected" ]] || fail "the package holds: $files"
dpkg-deb --extract "$package" "$scratch/package"
usr=$scratch/package/usr
check_documents "$usr/share/doc/shortwave-suite"
check_page_folders "$usr/share/man/man1" /usr
for program in "$usr"/libexec/shortwave-suite/* "$usr/bin/sked2dbf"; do
  check_hardened "$program"
done
check_depends "$(dpkg-deb --field "$package" Depends)" "$usr"/libexec/shortwave-suite/* \
  "$usr/bin/sked2dbf"
check_lintian "$package"
[[ $("$usr/bin/shortwave-suite" --version) == "shortwave-suite (shortwave-suite) $version" ]] ||
  fail "shortwave-suite --version: $("$usr/bin/shortwave-suite" --version)"
bash tests/e2e/installed_suite.sh "$usr/bin" .

# Where the real WV is installed, the stand-in, shortwave-suite and their pages are left
# out, and the real WV finds the programs on PATH.
cmake -S . -B "$build" -DSUITE_INSTALL_WV_STANDIN=OFF >/dev/null
cmake --install "$build" --prefix "$scratch/without-wv" >/dev/null
cmake -S . -B "$build" -DSUITE_INSTALL_WV_STANDIN=ON >/dev/null
without=$(cd "$scratch/without-wv" && find bin share/man -type f | LC_ALL=C sort | tr '\n' ' ')
[[ $without == "bin/dbimport bin/dbselect bin/linkmode bin/propchart bin/sked2dbf \
share/man/man1/dbimport.1.gz share/man/man1/dbselect.1.gz share/man/man1/linkmode.1.gz \
share/man/man1/propchart.1.gz share/man/man1/sked2dbf.1.gz " ]] ||
  fail "installed with SUITE_INSTALL_WV_STANDIN=OFF: $without"
[[ ! -e $scratch/without-wv/libexec ]] || fail "a libexec folder without the stand-in"
echo "check_install: $package"
