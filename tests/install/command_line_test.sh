#!/usr/bin/env bash
# The command lines of both programs: help, version, wrong options (exit 2 and a usage line, never a
# book), and a book that is not there. Help, version and wrong options are answered without a display.
#
#   command_line_test.sh TABRIX TABRIX_CLI
set -uo pipefail

tabrix=$1
cli=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tabrix-command-line.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
export ASAN_OPTIONS=detect_leaks=0

# expect STATUS STDOUT-PATTERN STDERR-PATTERN -- PROGRAM ARGS...   (patterns: grep -E; "" = anything)
expect() {
    local status=$1 out=$2 err=$3
    shift 4
    "$@" >out.txt 2>err.txt
    local got=$?
    [ "$got" = "$status" ] || fail "$*: exit status $got, not $status; stderr: $(cat err.txt)"
    [ -z "$out" ] || grep -qE -- "$out" out.txt || fail "$*: stdout lacks /$out/: $(cat out.txt)"
    [ -z "$err" ] || grep -qE -- "$err" err.txt || fail "$*: stderr lacks /$err/: $(cat err.txt)"
}

usage='^Usage: tabrix \[options\] \[book\]$'
# No display at all: these answers must not need one.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
expect 0 "$usage" "" -- "${nodisplay[@]}" "$tabrix" --help
expect 0 "--quit-when-idle" "" -- "${nodisplay[@]}" "$tabrix" -h
expect 0 "^tabrix [0-9]+\.[0-9]+\.[0-9]+$" "" -- "${nodisplay[@]}" "$tabrix" --version
expect 0 "^tabrix [0-9]+\.[0-9]+\.[0-9]+$" "" -- "${nodisplay[@]}" "$tabrix" book.kibe --version
for wrong in "--bogus" "-bogus" "--quit-when-idle --bogus book.kibe" "--language" "--language XX" "--size 800" \
    "--size 0x600" "--sheet 58" "--sheet two" "--page 0" \
    "--page 101" "one.kibe two.kibe" "--tool visual" \
    "--tool bogus --screenshot shot.png" "--tool image: --screenshot shot.png"; do
    # shellcheck disable=SC2086 # each case is a word list on purpose
    expect 2 "" "$usage" -- "${nodisplay[@]}" "$tabrix" $wrong
done
expect 2 "" "Unknown option 'bogus'" -- "${nodisplay[@]}" "$tabrix" --bogus
if [ -e book.kibe ] || [ -e --bogus ]; then fail "a wrong option made a file"; fi

# A book that is not there: the reader's message, not an empty book; an unattended run ends with 1.
export QT_QPA_PLATFORM=offscreen
expect 1 "" "O arquivo :: missing.kibe :: non é correcto" -- "$tabrix" missing.kibe --quit-when-idle
expect 1 "" "O arquivo :: missing.kibe :: non é correcto" -- "$tabrix" missing.kibe --screenshot shot.png
[ ! -e shot.png ] || fail "a screenshot was drawn for a book that is not there"
# A tool window drawn instead of the main window; a picture the library cannot read ends the run with 1
# instead of a message nobody closes.
gm convert -size 301x201 gradient:red-blue picture.jpg
expect 0 "" "" -- "$tabrix" --tool image:picture.jpg --screenshot tool.png
[ "$(gm identify -format '%w' tool.png 2>/dev/null)" -gt 0 ] 2>/dev/null || fail "no picture drawn of the image editor"
echo "not a picture" >broken.jpg
expect 1 "" "cannot read the picture broken.jpg" -- "$tabrix" --tool image:broken.jpg --screenshot broken.png
[ ! -e broken.png ] || fail "a screenshot was drawn for a picture that cannot be read"
# "--" ends the options: a book may begin with "-".
expect 1 "" "O arquivo :: -odd.kibe :: non é correcto" -- "$tabrix" --quit-when-idle -- -odd.kibe

# tabrix-cli
expect 0 "^usage: tabrix-cli" "" -- "$cli" --help
expect 0 "^tabrix-cli [0-9]+\.[0-9]+\.[0-9]+$" "" -- "$cli" --version
expect 2 "" "unknown option '--bogus'" -- "$cli" --bogus
expect 2 "" "^usage: tabrix-cli" -- "$cli"
expect 2 "" "unknown option --bogus" -- "$cli" publish book.kibe --target out --bogus
expect 0 "^usage: tabrix-cli publish BOOK --target DIR" "" -- "$cli" publish --help

if ((failures)); then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "command lines: all checks passed"
