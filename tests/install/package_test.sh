#!/usr/bin/env bash
# The Debian package: its files, its control data, lintian, whether apt can satisfy its dependencies
# on this system, and an install and a purge into a scratch dpkg database that leave nothing behind.
# Never touches the system's own package database.
#
#   package_test.sh tabrix_<version>_<architecture>.deb
set -euo pipefail
# Pipes end in a grep that reads all its input (no -q), so a writer never dies of a closed pipe.

deb=$(readlink -f "$1")
root=$(mktemp -d "${TMPDIR:-/tmp}/tabrix-package-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

name=$(basename "$deb")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
[[ $name =~ ^tabrix_[0-9][0-9.]*_[a-z0-9]+\.deb$ ]] || fail "the package is named $name, not tabrix_<version>_<arch>.deb"

# -- contents ---------------------------------------------------------------------------------
dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$root/contents"
for f in /usr/bin/tabrix /usr/bin/tabrix-cli "/usr/lib/$multiarch/tabrix/libtabrix_sound.so" \
    /usr/share/tabrix/tpl/html.tlm /usr/share/tabrix/tpl/sckib/kib.js /usr/share/tabrix/tpl/scorm/imsmanifest.xml \
    /usr/share/tabrix/help/tabrix_en.htm /usr/share/tabrix/samples/animals/animals.kibe \
    /usr/share/applications/org.tabrix.Tabrix.desktop /usr/share/metainfo/org.tabrix.Tabrix.metainfo.xml \
    /usr/share/mime/packages/tabrix.xml /usr/share/icons/hicolor/scalable/apps/org.tabrix.Tabrix.svg \
    /usr/share/icons/hicolor/48x48/apps/org.tabrix.Tabrix.png \
    /usr/share/icons/hicolor/scalable/mimetypes/application-x-kib.svg \
    /usr/share/man/man1/tabrix.1.gz /usr/share/doc/tabrix/copyright /usr/share/doc/tabrix/changelog.gz; do
    grep -qxF "$f" "$root/contents" || fail "the package lacks $f"
done
# The desktop's caches belong to their own packages (made by dpkg triggers), never to this one.
grep -E '^/usr/share/mime/[^/]+$|^/usr/share/mime/[^p/][^/]*/|mimeinfo\.cache|icon-theme\.cache' "$root/contents" &&
    fail "the package holds the desktop's caches"
# Nothing of the build or source tree, nothing outside /usr.
grep -v '^/usr/\|^/usr$\|^/$' "$root/contents" && fail "files outside /usr"

# -- control data -----------------------------------------------------------------------------
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends >"$root/control"
grep -qx "Package: tabrix" "$root/control" || fail "package name: $(cat "$root/control")"
grep -qx "Architecture: $(dpkg --print-architecture)" "$root/control" || fail "architecture: $(cat "$root/control")"
# dpkg-shlibdeps found the libraries the programs link.
for lib in libqt6widgets6 libqt6multimedia6 libzip4 libc6 libstdc++6; do
    grep -q "^Depends:.*\b$lib\b" "$root/control" || fail "Depends lacks $lib: $(grep Depends "$root/control")"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort >"$root/control-files"
# No maintainer scripts: the desktop's caches are refreshed by dpkg triggers of their own packages.
[ "$(tr '\n' ' ' <"$root/control-files")" = "control md5sums " ] || fail "control files: $(cat "$root/control-files")"

# -- the programs in the package are stripped and carry no build paths --------------------------
dpkg-deb -x "$deb" "$root/x"
for f in "$root"/x/usr/bin/* "$root"/x/usr/lib/*/tabrix/*.so; do
    file -b "$f" | grep "not stripped" >/dev/null && fail "$f is not stripped"
    readelf -d "$f" | grep 'RPATH\|RUNPATH' >/dev/null && fail "$f has a run path"
done

# -- lintian: no errors -------------------------------------------------------------------------
lintian --tag-display-limit 0 "$deb" >"$root/lintian" 2>&1 || true
cat "$root/lintian"
grep -q '^E:' "$root/lintian" && fail "lintian reports errors"

# -- apt could install it here (simulated, without locking the system's database) ---------------
if ! apt-get -s -o Debug::NoLocking=1 install "$deb" >"$root/apt" 2>&1; then
    cat "$root/apt" >&2
    fail "apt cannot install the package"
fi

# Every package it depends on or recommends comes from the archive apt knows (not only from this
# machine), so a clean Debian of the same release can fetch them.
for dep in $(dpkg-deb --field "$deb" Depends Recommends | sed 's/^[A-Za-z]*: //; s/([^)]*)//g; s/[,|]/ /g'); do
    # Read whole first: grep -q leaving early would fail the pipe.
    policy=$(apt-cache policy "$dep")
    grep -q 'https\?://' <<<"$policy" || fail "no archive offers $dep"
done

# -- install and purge into a scratch dpkg database ---------------------------------------------
scratch=$root/scratch
mkdir -p "$scratch/var/lib/dpkg/info" "$scratch/var/lib/dpkg/updates"
touch "$scratch/var/lib/dpkg/status" "$scratch/var/lib/dpkg/available"
dpkg=(dpkg --root="$scratch" --force-depends --force-not-root --log=/dev/null)
# The scratch database knows none of the dependencies; dpkg's complaints about them are expected.
"${dpkg[@]}" --install "$deb" >"$root/dpkg.log" 2>&1 || { cat "$root/dpkg.log" >&2; fail "dpkg --install"; }
[ -x "$scratch/usr/bin/tabrix" ] || fail "dpkg installed no /usr/bin/tabrix"
"${dpkg[@]}" --status tabrix | grep -x "Status: install ok installed" >/dev/null || fail "dpkg does not list tabrix as installed"
"${dpkg[@]}" --purge tabrix >"$root/dpkg.log" 2>&1 || { cat "$root/dpkg.log" >&2; fail "dpkg --purge"; }
left=$(find "$scratch" -mindepth 1 ! -path "$scratch/var/lib/dpkg*" ! -type d)
[ -z "$left" ] || fail "files left after the purge: $left"
left=$(find "$scratch/usr" -mindepth 1 -type d 2>/dev/null || true)
[ -z "$left" ] || fail "folders left after the purge: $left"

if ((failures)); then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "package $name: all checks passed"
