#!/usr/bin/env bash
# The install tree: installs the build into a temporary DESTDIR outside the build tree and runs the
# installed programs from another working folder, then from a copy of the tree moved elsewhere, then
# from a copy without its share folder (which must fail: no fallback into the source tree).
# Validates the desktop entry, AppStream metadata and MIME file with the desktop's own tools.
#
#   install_test.sh BUILD_DIR SOURCE_DIR MODULE_DIR SOUND_PROBE
#   (MODULE_DIR: the sound module's folder below the prefix; SOUND_PROBE: tests/install/sound_probe)
set -euo pipefail
# Pipes end in a grep that reads all its input (no -q), so a writer never dies of a closed pipe.

build=$1
source=$2
module_dir=$3
sound_probe=$4
root=$(mktemp -d "${TMPDIR:-/tmp}/tabrix-install-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# The sanitizer build keeps Qt's allocations until exit; they are not ours.
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen

DESTDIR=$root/dest cmake --install "$build" --prefix /usr >"$root/install.log" || {
    cat "$root/install.log"
    exit 1
}
usr=$root/dest/usr

# -- the files of the install tree --------------------------------------------------------------
for f in bin/tabrix bin/tabrix-cli "$module_dir/libtabrix_sound.so" \
    share/tabrix/tpl/html.tlm share/tabrix/tpl/sckib/kib.js share/tabrix/tpl/sckib/lang.js \
    share/tabrix/tpl/scorm/imsmanifest.xml share/tabrix/tpl/scorm/scormkib.js \
    share/tabrix/help/tabrix_en.htm share/tabrix/help/tabrix_es.htm share/tabrix/help/tabrix_gz.htm \
    share/tabrix/help/tabrix_help.css share/tabrix/samples/animals/animals.kibe \
    share/tabrix/samples/animals/recursos/gato.png \
    share/applications/org.tabrix.Tabrix.desktop share/metainfo/org.tabrix.Tabrix.metainfo.xml \
    share/mime/packages/tabrix.xml \
    share/icons/hicolor/scalable/apps/org.tabrix.Tabrix.svg \
    share/icons/hicolor/48x48/apps/org.tabrix.Tabrix.png \
    share/icons/hicolor/256x256/apps/org.tabrix.Tabrix.png \
    share/icons/hicolor/scalable/mimetypes/application-x-kib.svg \
    share/icons/hicolor/48x48/mimetypes/application-x-kib.png \
    share/man/man1/tabrix.1.gz share/man/man1/tabrix-cli.1.gz \
    share/doc/tabrix/copyright share/doc/tabrix/changelog.gz; do
    [ -f "$usr/$f" ] || fail "the install tree lacks $f"
done
for f in bin/tabrix bin/tabrix-cli; do [ -x "$usr/$f" ] || fail "$f is not executable"; done
# Every PNG icon is as large as the folder it sits in says (bytes 16-23 of a PNG: width, height).
for png in "$usr"/share/icons/hicolor/*x*/*/*.png; do
    size=${png#"$usr"/share/icons/hicolor/}
    size=${size%%x*}
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
    if [ "$w" != "$size" ] || [ "$h" != "$size" ]; then fail "$png is ${w}x$h, not ${size}x$size"; fi
done

# -- the installed programs, started from elsewhere -----------------------------------------------
# $1: the prefix to run from; $2: a name for the messages.
run_installed() {
    local prefix=$1 what=$2 work
    work=$(mktemp -d "$root/work.XXXXXX")
    mkdir -p "$work/home"
    (
        failures=0 # counted here, added to the script's count by the caller
        cd "$work"
        "$prefix/bin/tabrix-cli" --version | grep -x "tabrix-cli [0-9.]*" >/dev/null || fail "$what: tabrix-cli --version"
        if ! "$prefix/bin/tabrix-cli" publish "$prefix/share/tabrix/samples/animals/animals.kibe" \
            --target published --language ENG >"$work/publish.log" 2>&1; then
            cat "$work/publish.log" >&2
            fail "$what: tabrix-cli publish"
        fi
        # The player page, its scripts from tpl/sckib and the book's media.
        for f in published/animals.html published/sckib/kib.js published/recursos/gato.png; do
            [ -f "$f" ] || fail "$what: publishing wrote no $f"
        done
        grep -q 'sckib/kib.js' published/animals.html 2>/dev/null || fail "$what: the page does not load the player"
        if ! HOME=$work/home "$prefix/bin/tabrix" "$prefix/share/tabrix/samples/animals/animals.kibe" \
            --quit-when-idle >"$work/gui.log" 2>&1; then
            cat "$work/gui.log" >&2
            fail "$what: tabrix --quit-when-idle"
        fi
        grep -q "player template" "$work/gui.log" && fail "$what: tabrix did not find its data: $(cat "$work/gui.log")"
        # The program's sound lookup, run from bin/ as the program would be.
        cp "$sound_probe" "$prefix/bin/sound_probe"
        "$prefix/bin/sound_probe" | grep -x "sound module: found" >/dev/null || fail "$what: the sound module is not found from bin/"
        rm "$prefix/bin/sound_probe"
        # Installed under a "/usr/" folder: nothing is written beside the program.
        [ -z "$(find "$prefix/bin" -mindepth 1 ! -name tabrix ! -name tabrix-cli)" ] ||
            fail "$what: the program wrote into its folder: $(ls -A "$prefix/bin")"
        exit "$failures"
    )
}
run_installed "$usr" "installed" || failures=$((failures + $?))

# A copy of the tree moved elsewhere (the path keeps a "/usr/" folder, as an unpacked package would).
mkdir -p "$root/elsewhere/opt"
cp -a "$usr" "$root/elsewhere/opt/usr"
rm -rf "$root/dest"
run_installed "$root/elsewhere/opt/usr" "moved" || failures=$((failures + $?))

# Without its share folder the program must not find the source tree's data instead.
broken=$root/broken/usr
mkdir -p "$root/broken"
cp -a "$root/elsewhere/opt/usr" "$broken"
rm -rf "$broken/share/tabrix"
(
    failures=0
    cd "$root/broken"
    if "$broken/bin/tabrix-cli" publish "$source/data/samples/animals/animals.kibe" --target out >cli.log 2>&1; then
        fail "without share/tabrix, tabrix-cli publish still succeeded: it found data elsewhere"
    fi
    grep -q "$broken/bin/tpl/html.tlm" cli.log || fail "tabrix-cli does not name the missing template: $(cat cli.log)"
    HOME=$root/broken "$broken/bin/tabrix" --quit-when-idle >gui.log 2>&1 || fail "tabrix without data did not start"
    grep -q "player template" gui.log || fail "tabrix without its data does not say so: $(cat gui.log)"
    exit "$failures"
) || failures=$((failures + $?))

# -- desktop integration files, checked by the desktop's own tools -------------------------------
desktop=$root/elsewhere/opt/usr/share/applications/org.tabrix.Tabrix.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$root/elsewhere/opt/usr/share/metainfo/org.tabrix.Tabrix.metainfo.xml" ||
    fail "appstreamcli validate"
xmllint --noout "$root/elsewhere/opt/usr/share/mime/packages/tabrix.xml" || fail "xmllint of the MIME file"
for svg in "$root"/elsewhere/opt/usr/share/icons/hicolor/scalable/*/*.svg; do
    xmllint --noout "$svg" || fail "xmllint $svg"
done
# Generic names from the language tables (entry 130), as the tables have them.
for line in "GenericName=Multimedia Interactive Books" "GenericName[gl]=Libros Interactivos Multimedia" \
    "GenericName[es]=Libros Interactivos Multimedia" "GenericName[de]=Interaktive Multimedia-Bücher" \
    "GenericName[ca@valencia]=Llibres Interactius Multimèdia" "GenericName[pt_BR]=Livros Interativos Multimídia" \
    "MimeType=application/x-kib;" "Exec=tabrix %f" "Icon=org.tabrix.Tabrix"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks: $line"
done
# The entry of English is the untranslated one; eleven translations, no more.
[ "$(grep -c '^GenericName\[' "$desktop")" = 11 ] || fail "the desktop entry does not have eleven translated names"

# -- a double click on a book: the desktop's type and program for it, as GLib-based desktops ask --
share=$root/elsewhere/opt/usr/share
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/"
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database"
update-desktop-database "$share/applications" || fail "update-desktop-database"
desktop_env=(env XDG_DATA_HOME="$root/none" XDG_CONFIG_HOME="$root/none" XDG_CONFIG_DIRS="$root/none"
    XDG_DATA_DIRS="$share" PATH="$root/elsewhere/opt/usr/bin:$PATH" LC_ALL=C.UTF-8)
"${desktop_env[@]}" gio mime application/x-kib >"$root/gio-mime" 2>&1
grep -q "^Default application for .application/x-kib.: org.tabrix.Tabrix.desktop$" "$root/gio-mime" ||
    fail "Tabrix is not the program for KIB books: $(cat "$root/gio-mime")"
mkdir -p "$root/books"
cp "$source/data/samples/animals/animals.kibe" "$root/books/animals.kibe"
cp "$source/data/samples/animals/animals.kibe" "$root/books/animals.xml"
printf '<?xml version="1.0"?>\n<notes/>\n' >"$root/books/notes.xml"
for case in animals.kibe:application/x-kib animals.xml:application/x-kib notes.xml:application/xml; do
    file=${case%%:*}
    type=${case#*:}
    "${desktop_env[@]}" gio info -a standard::content-type,standard::icon "$root/books/$file" >"$root/gio-info" 2>&1
    grep -q "standard::content-type: $type$" "$root/gio-info" || fail "$file is not $type: $(cat "$root/gio-info")"
done
"${desktop_env[@]}" gio info -a standard::icon "$root/books/animals.kibe" | grep "application-x-kib" >/dev/null ||
    fail "a book does not show the book icon"

if ((failures)); then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "install tree: all checks passed"
