#!/usr/bin/env bash
# check_packages.sh SOURCE_DIR BUILD_DIR WORK_DIR
# Builds the Debian packages from the build folder with cpack, then checks them as a
# user's system and a Debian maintainer would meet them: lintian's verdict, the files
# each package holds, that every dependency and recommendation is a package apt knows
# in a version that satisfies it, that the PDF library pulls in no Qt, the copyright
# files and changelogs, and a fresh root with all four unpacked (the menu entry and
# AppStream data valid there, the manual page free of warnings, the help free of
# Windows words, a C program built against the library through its pkg-config file).
# Last, cmake --install into a folder of its own: the program with its manual page.
set -euo pipefail
src=$1
build=$2
work=$3
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

rm -rf "$work"
mkdir -p "$work"
upstream=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
revision=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_RELEASE "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
version=$upstream-$revision
packages=(tempulin libemfpages0 libemfpages0-qtnotice libemfpages-dev)
if ! cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi

deb() { echo "$work/${1}_${version}_${arch}.deb"; }

# --- the files of each package ------------------------------------------------------
# /usr/share/doc/<package>/: the copyright file and the changelog.
debian_docs() {
  echo "./usr/share/doc/$1/copyright"
  echo "./usr/share/doc/$1/changelog.Debian.gz"
}

expected_files() {
  debian_docs "$1"
  case $1 in
  tempulin)
    echo ./usr/bin/tempulin
    echo ./usr/share/man/man1/tempulin.1.gz
    echo ./usr/share/applications/tempulin.desktop
    echo ./usr/share/icons/hicolor/scalable/apps/tempulin.svg
    echo ./usr/share/metainfo/de.brenvale.tempulin.metainfo.xml
    for page in "$src"/help/*.html "$src"/help/*.css; do
      echo "./usr/share/tempulin/help/$(basename "$page")"
    done
    ;;
  libemfpages0)
    echo "./usr/lib/$multiarch/libemfpages.so.0"
    echo "./usr/lib/$multiarch/libemfpages.so.0.$upstream"
    ;;
  libemfpages0-qtnotice)
    # The folder the library looks in for its bridge (emfpages/Notice.cpp).
    echo "./usr/lib/$multiarch/emfpages/libemfpages_qtnotice.so"
    ;;
  libemfpages-dev)
    echo ./usr/include/emfpages.h
    echo "./usr/lib/$multiarch/libemfpages.so"
    echo "./usr/lib/$multiarch/pkgconfig/emfpages.pc"
    ;;
  esac
}

for package in "${packages[@]}"; do
  file=$(deb "$package")
  if [ ! -f "$file" ]; then
    fail "no $(basename "$file") (cpack made: $(cd "$work" && ls -- *.deb 2>/dev/null | tr '\n' ' '))"
    continue
  fi
  echo "=== dpkg-deb -I $(basename "$file")"
  dpkg-deb -I "$file"
  echo "=== dpkg-deb -c $(basename "$file")"
  dpkg-deb -c "$file"
  # Files and links, without the folders; a link shows as "name -> target".
  dpkg-deb -c "$file" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/$package.files"
  expected_files "$package" | sort >"$work/$package.expected"
  missing=$(comm -13 "$work/$package.files" "$work/$package.expected")
  extra=$(comm -23 "$work/$package.files" "$work/$package.expected")
  [ -z "$missing" ] || fail "$package lacks: $missing"
  [ -z "$extra" ] || fail "$package holds more than expected: $extra"
done
[ $status -eq 0 ] || exit $status

# --- lintian --------------------------------------------------------------------------
# Every error fails, and every warning but these, each accepted for the reason above it:
accepted_warnings=(
  # The packages are not uploaded to Debian, so there is no bug asking for them ("intent
  # to package") that the first changelog entry could close.
  initial-upload-closes-no-bugs
)
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/setup)" >&2; exit 1; }
debs=()
for package in "${packages[@]}"; do debs+=("$(deb "$package")"); done
# Its own failure (an unreadable package) fails the test; the findings are judged below.
if ! lintian --fail-on none "${debs[@]}" >"$work/lintian.txt" 2>"$work/lintian.err"; then
  cat "$work/lintian.err" >&2
  fail "lintian could not check the packages"
fi
echo "=== lintian"
cat "$work/lintian.txt"
while IFS= read -r finding; do
  tag=$(echo "$finding" | awk '{ print $3 }')
  case $finding in
  E:*) fail "lintian: $finding" ;;
  W:*) [[ " ${accepted_warnings[*]} " == *" $tag "* ]] || fail "lintian: $finding" ;;
  esac
done <"$work/lintian.txt"

# --- dependencies -----------------------------------------------------------------------
# relations PACKAGE [FIELD]: the entries of the field (Depends unless named), one a line.
relations() { dpkg-deb -f "$(deb "$1")" "${2:-Depends}" | tr ',' '\n' | sed 's/^ *//;s/ *$//' | grep -v '^$' || true; }
depends() { relations "$1" Depends; }

echo "=== dependencies"
for package in "${packages[@]}"; do
  dpkg-deb -f "$(deb "$package")" Package Depends Recommends Suggests
done

# The version apt would install of every package named, asked in one go (each
# apt-cache start reads the whole package cache); the packages built here have theirs.
declare -A candidate
for package in "${packages[@]}"; do candidate[$package]=$version; done
names=$(for package in "${packages[@]}"; do relations "$package" Depends; relations "$package" Recommends; done \
  | tr '|' '\n' | awk '{ print $1 }' | sort -u)
while read -r name have; do
  [ "$have" = "(none)" ] || candidate[$name]=$have
done < <(apt-cache policy $names 2>/dev/null | awk '/^[^ ].*:$/ { sub(/:$/, ""); name = $0 } /Candidate:/ { print name, $2 }')

# "name", "name (op version)": apt knows a version of name that satisfies it (or it is
# one of the packages built here).
satisfiable() {
  local name op want have
  name=$(echo "$1" | awk '{ print $1 }')
  op=$(echo "$1" | sed -n 's/.*(\([<>=]*\) *\(.*\))/\1/p')
  want=$(echo "$1" | sed -n 's/.*([<>=]* *\(.*\))/\1/p')
  have=${candidate[$name]:-$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null || true)}
  [ -n "$have" ] || return 1
  [ -z "$op" ] && return 0
  case $op in
  '>=') dpkg --compare-versions "$have" ge "$want" ;;
  '<=') dpkg --compare-versions "$have" le "$want" ;;
  '=') dpkg --compare-versions "$have" eq "$want" ;;
  '>>') dpkg --compare-versions "$have" gt "$want" ;;
  '<<') dpkg --compare-versions "$have" lt "$want" ;;
  *) return 1 ;;
  esac
}

for package in "${packages[@]}"; do
  while IFS= read -r dependency; do
    ok=no
    IFS='|' read -ra choices <<<"$dependency"
    for choice in "${choices[@]}"; do
      choice=$(echo "$choice" | sed 's/^ *//;s/ *$//')
      if satisfiable "$choice"; then
        ok=yes
        break
      fi
    done
    [ $ok = yes ] || fail "$package depends on or recommends '$dependency', which apt cannot satisfy"
  done < <(relations "$package" Depends; relations "$package" Recommends)
done

# What the linked libraries bring (dpkg-shlibdeps) and what no library names.
needs() {
  local package=$1
  shift
  for name in "$@"; do
    depends "$package" | grep -Eq "(^|\| )$name( |$)" || fail "$package does not depend on $name"
  done
}
needs tempulin libc6 libqt6core6 libqt6widgets6 libqt6sql6 libqt6printsupport6 libqt6svg6 libqt6dbus6 libsqlite3-0 \
  libqt6sql6-sqlite qt6-qpa-plugins qt6-translations-l10n fonts-roboto fonts-liberation2 breeze-icon-theme libxss1
needs libemfpages0 libc6 libhpdf-2.3.0 libpng16-16 libuemf0
needs libemfpages0-qtnotice libemfpages0 libqt6widgets6
needs libemfpages-dev libemfpages0
depends libemfpages-dev | grep -qx "libemfpages0 (= $version)" || fail "libemfpages-dev does not want its own libemfpages0"
depends libemfpages0-qtnotice | grep -qx "libemfpages0 (= $version)" \
  || fail "libemfpages0-qtnotice does not want its own libemfpages0"

# The PDF library needs no GUI toolkit: the C and C++ runtime, libharu, libpng and libUEMF.
while IFS= read -r dependency; do
  name=$(echo "$dependency" | awk '{ print $1 }')
  case $name in
  *qt* | *Qt*) fail "libemfpages0 depends on the Qt library $name" ;;
  libc6 | libgcc-s1 | libstdc++6 | libhpdf-* | libpng16-16 | libuemf0) ;;
  *) fail "libemfpages0 depends on $name, beyond libc, libgcc, libstdc++, libhpdf, libpng and libuemf" ;;
  esac
done < <(depends libemfpages0)
relations libemfpages0 Suggests | grep -qx libemfpages0-qtnotice || fail "libemfpages0 does not suggest its Qt bridge"
relations tempulin Recommends | grep -qx qt6-wayland || fail "tempulin does not recommend qt6-wayland"

# --- copyright files and changelogs ---------------------------------------------------------
for package in "${packages[@]}"; do
  dpkg-deb --fsys-tarfile "$(deb "$package")" \
    | tar -xO "./usr/share/doc/$package/changelog.Debian.gz" | gunzip >"$work/$package.changelog"
  entry=$(dpkg-parsechangelog -l "$work/$package.changelog" -S Version 2>&1) || fail "$package: $entry"
  [ "$entry" = "$version" ] || fail "$package: the changelog's latest version is $entry, the package's $version"
  dpkg-deb --fsys-tarfile "$(deb "$package")" | tar -xO "./usr/share/doc/$package/copyright" >"$work/$package.copyright"
  /usr/bin/python3 "$(dirname "$0")/check_copyright.py" "$work/$package.copyright" || fail "$package: copyright file"
done

# --- a fresh root with the four packages --------------------------------------------------
root=$work/root
for package in "${packages[@]}"; do
  dpkg -x "$(deb "$package")" "$root"
done
file -L "$root/usr/bin/tempulin" | grep -q 'ELF 64-bit LSB pie executable.*stripped' \
  || fail "usr/bin/tempulin is not a stripped executable: $(file -L "$root/usr/bin/tempulin")"
desktop-file-validate "$root/usr/share/applications/tempulin.desktop" || fail "desktop file invalid"
metainfo=$root/usr/share/metainfo/de.brenvale.tempulin.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "AppStream data invalid"
grep -q "<release version=\"$upstream\"" "$metainfo" || fail "AppStream data lacks the release $upstream"

# The manual page renders without a warning and has its sections.
page=$root/usr/share/man/man1/tempulin.1.gz
warnings=$(zcat "$page" | groff -k -ww -z -man 2>&1) || fail "groff cannot render the manual page"
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || fail "man -l fails"
[ -z "$warnings" ] || fail "man -l warns about the manual page: $warnings"
sections=$(zcat "$page" | sed -n 's/^\.SH \(.*\)$/\1/p' | tr '\n' '|')
[ "$sections" = "NAME|SYNOPSIS|BESCHREIBUNG|DATEIEN|UMGEBUNG|SIEHE AUCH|" ] \
  || fail "the manual page's sections are $sections"
zcat "$page" | grep -q "^\.TH TEMPULIN 1 .*\"Tempulin $upstream\"" || fail "the manual page does not name version $upstream"

# The help describes this system: no Windows menus, drive letters or Windows file names.
if grep -EniH 'windows|explorer|startmen|systemsteuerung|geräte und drucker|[a-z]:\\|\.(exe|chm|dll|lnk)\b' \
  "$root"/usr/share/tempulin/help/*.html; then
  fail "the help pages above speak of Windows"
fi

# A program built the Debian way against the library: header and link name through pkg-config.
cat >"$work/uses_emfpages.c" <<'PROGRAM'
#include <emfpages.h>
int main(void) { return EndDoc() == 1 ? 0 : 1; } /* 1: no open document */
PROGRAM
flags=$(PKG_CONFIG_PATH="$root/usr/lib/$multiarch/pkgconfig" PKG_CONFIG_SYSROOT_DIR="$root" \
  pkg-config --cflags --libs emfpages) || fail "pkg-config does not find emfpages"
if cc -o "$work/uses_emfpages" "$work/uses_emfpages.c" $flags; then
  LD_LIBRARY_PATH="$root/usr/lib/$multiarch" "$work/uses_emfpages" || fail "the library does not answer as emfpages.h says"
  readelf -d "$work/uses_emfpages" | grep -q 'NEEDED.*\[libemfpages.so.0\]' || fail "the program does not ask for libemfpages.so.0"
else
  fail "a program cannot be built with $flags"
fi

# --- cmake --install ---------------------------------------------------------------------------
# The program, its manual page among its files, and none of the Debian documents.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"
[ -f "$prefix/share/man/man1/tempulin.1.gz" ] || fail "cmake --install does not install the manual page"
[ -x "$prefix/bin/tempulin" ] || fail "cmake --install does not install the program"
[ ! -e "$prefix/share/doc" ] || fail "cmake --install installs Debian documents: $(find "$prefix/share/doc" -type f)"

[ $status -eq 0 ] && echo "packages checked: $(cd "$work" && ls -- *.deb | tr '\n' ' ')"
exit $status
