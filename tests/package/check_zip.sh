#!/usr/bin/env bash
# Checks the Windows zip: its files, the text files' Windows line ends, the
# web page, that the program needs no DLL beyond Windows' own, and the
# unpacked program on a piped session under wine.
set -euo pipefail
zip=${1:?usage: $0 PACKAGE.zip}
zip=$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^project(motor460 VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")

work=$(mktemp -d)
# The wine of the Windows build, in a prefix of this check's own.
export WINE=${WINE:-/usr/lib/wine/wine64} WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver64}
export WINEDEBUG=-all WINEPREFIX=$work/wine
cleanup() {
    sh "$here/../windows/wineserver.sh" stop || true
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
    echo "$zip: $*" >&2
    failed=1
}

top=motor460-$version-win64
[ "$(basename "$zip")" = "$top.zip" ] || fail "file name is not $top.zip"
(cd "$work" && cmake -E tar xf "$zip")
expected_files="./$top/LICENSE.txt
./$top/README.txt
./$top/motor460.exe
./$top/motor460.html"
files=$(cd "$work" && find . -type f | LC_ALL=C sort)
[ "$files" = "$expected_files" ] || fail "files are"$'\n'"$files"$'\n'"expected"$'\n'"$expected_files"

for text in README.txt LICENSE.txt; do
    f=$work/$top/$text
    [ -f "$f" ] || continue
    lines=$(wc -l <"$f")
    crlf=$(grep -c $'\r$' "$f" || true)
    [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] || fail "$text: $crlf of $lines lines end in CRLF"
done
if grep -q -E 'apt-get|cmake ' "$work/$top/README.txt"; then
    fail "README.txt holds build instructions"
fi
grep -q 'Exit statuses' "$work/$top/README.txt" || fail "README.txt does not give the exit statuses"
# The manual is UTF-8: its degree signs must come through whole.
grep -q '75 °C' "$work/$top/README.txt" || fail "README.txt lost the manual's degree signs"

"$here/check_page.sh" "$work/$top/motor460.html" || fail "motor460.html is not the web page"

dlls=$(x86_64-w64-mingw32-objdump -p "$work/$top/motor460.exe" | sed -n 's/^\tDLL Name: //p')
others=$(printf '%s\n' "$dlls" | grep -v -i -E '^(kernel32|msvcrt|api-ms-win-crt-[a-z0-9-]+|ucrtbase)\.dll$' || true)
[ -z "$others" ] || fail "motor460.exe imports DLLs that Windows does not have: $others"

sh "$here/../windows/wineserver.sh" start >/dev/null
"$here/piped_session.sh" "$WINE" "$work/$top/motor460.exe" || fail "the unpacked program fails the piped session"

[ "$failed" -eq 0 ] && echo "$zip: files, line ends, web page, imports and piped session as expected"
exit "$failed"
