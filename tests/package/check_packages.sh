#!/usr/bin/env bash
# check_packages.sh SOURCE_DIR BUILD_DIR WORK_DIR
# Builds the Debian packages from the build folder with cpack, then checks them as a
# user's system would meet them: the files each package holds, that every dependency
# is a package apt knows in a version that satisfies it, and a fresh root with all
# three unpacked (the menu entry and AppStream data valid there, the help free of
# Windows words, a C program built against the library through its pkg-config file).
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
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
if ! cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi

deb() { echo "$work/${1}_${version}_${arch}.deb"; }

# --- the files of each package ------------------------------------------------------
expected_files() {
  case $1 in
  tempulin)
    echo ./usr/bin/tempulin
    echo ./usr/share/applications/tempulin.desktop
    echo ./usr/share/icons/hicolor/scalable/apps/tempulin.svg
    echo ./usr/share/metainfo/de.brenvale.tempulin.metainfo.xml
    for page in "$src"/help/*.html "$src"/help/*.css; do
      echo "./usr/share/tempulin/help/$(basename "$page")"
    done
    ;;
  libemfpages0)
    echo "./usr/lib/$multiarch/libemfpages.so.0"
    echo "./usr/lib/$multiarch/libemfpages.so.0.$version"
    echo "./usr/lib/$multiarch/libemfpages_qtnotice.so"
    ;;
  libemfpages-dev)
    echo ./usr/include/emfpages.h
    echo "./usr/lib/$multiarch/libemfpages.so"
    echo "./usr/lib/$multiarch/pkgconfig/emfpages.pc"
    ;;
  esac
}

for package in tempulin libemfpages0 libemfpages-dev; do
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

# --- dependencies -----------------------------------------------------------------------
depends() { dpkg-deb -f "$(deb "$1")" Depends | tr ',' '\n' | sed 's/^ *//;s/ *$//' | grep -v '^$'; }

# The version apt would install of every package named, asked in one go (each
# apt-cache start reads the whole package cache); the packages built here have theirs.
declare -A candidate=([tempulin]=$version [libemfpages0]=$version [libemfpages-dev]=$version)
names=$(for package in tempulin libemfpages0 libemfpages-dev; do depends "$package"; done \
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

for package in tempulin libemfpages0 libemfpages-dev; do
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
    [ $ok = yes ] || fail "$package depends on '$dependency', which apt cannot satisfy"
  done < <(depends "$package")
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
  libqt6sql6-sqlite qt6-qpa-plugins qt6-translations-l10n fonts-roboto fonts-liberation2 breeze-icon-theme
needs libemfpages0 libc6 libhpdf-2.3.0 libpng16-16
needs libemfpages-dev libemfpages0
depends libemfpages-dev | grep -qx "libemfpages0 (= $version)" || fail "libemfpages-dev does not want its own libemfpages0"

# --- a fresh root with the three packages -------------------------------------------------
root=$work/root
for package in tempulin libemfpages0 libemfpages-dev; do
  dpkg -x "$(deb "$package")" "$root"
done
file -L "$root/usr/bin/tempulin" | grep -q 'ELF 64-bit LSB pie executable.*stripped' \
  || fail "usr/bin/tempulin is not a stripped executable: $(file -L "$root/usr/bin/tempulin")"
desktop-file-validate "$root/usr/share/applications/tempulin.desktop" || fail "desktop file invalid"
metainfo=$root/usr/share/metainfo/de.brenvale.tempulin.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "AppStream data invalid"
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream data lacks the release $version"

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

[ $status -eq 0 ] && echo "packages checked: $(cd "$work" && ls -- *.deb | tr '\n' ' ')"
exit $status
