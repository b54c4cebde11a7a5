#!/usr/bin/env bash
# Checks the Debian package without installing it: its files, its control
# fields, the web page, lintian's verdict, and the unpacked program on a
# piped session.
set -euo pipefail
deb=${1:?usage: $0 PACKAGE.deb}
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^project(motor460 VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "$deb: $*" >&2
    failed=1
}

[ "$(basename "$deb")" = "motor460_${version}_amd64.deb" ] || fail "file name is not motor460_${version}_amd64.deb"

dpkg-deb -x "$deb" "$work/root"
expected_files='./usr/bin/motor460
./usr/share/doc/motor460/changelog.gz
./usr/share/doc/motor460/copyright
./usr/share/doc/motor460/manual.md.gz
./usr/share/man/man1/motor460.1.gz
./usr/share/motor460/motor460.html'
files=$(cd "$work/root" && find . -type f | sort)
[ "$files" = "$expected_files" ] || fail "files are"$'\n'"$files"$'\n'"expected"$'\n'"$expected_files"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = motor460 ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
case $(field Section) in electronics | science) ;; *) fail "Section: $(field Section)" ;; esac
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[[ $(field Maintainer) == *\<*@*.*\> ]] || fail "Maintainer: $(field Maintainer)"
# Computed from the binary, so it names the C and C++ runtimes.
[[ $(field Depends) == *libc6*libstdc++6* ]] || fail "Depends: $(field Depends)"
description=$(field Description)
synopsis=${description%%$'\n'*}
[[ ${synopsis,,} != motor460* ]] || fail "the synopsis starts with the package name: $synopsis"
[ "$(printf '%s\n' "$description" | wc -l)" -gt 2 ] || fail "no extended description"

if readelf -S "$work/root/usr/bin/motor460" | grep -q '\.symtab'; then
    fail "the program is not stripped"
fi
zcat "$work/root/usr/share/doc/motor460/changelog.gz" | head -n1 | grep -q "^motor460 ($version) " ||
    fail "changelog.gz does not start with version $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$work/root/usr/share/doc/motor460/copyright" || fail "copyright is not in the machine-readable format"
grep -q '^License: MIT$' "$work/root/usr/share/doc/motor460/copyright" || fail "copyright names no MIT licence"
# The first line asks man for tbl; the title comes after the comments.
zcat "$work/root/usr/share/man/man1/motor460.1.gz" >"$work/man"
grep -m1 '^\.TH ' "$work/man" | grep -q '^\.TH MOTOR460 1 ' || fail "the man page is not motor460(1)"
zcat "$work/root/usr/share/doc/motor460/manual.md.gz" >"$work/manual"
head -n1 "$work/manual" | grep -q '^# motor460: ' || fail "manual.md.gz is not the manual"

"$here/check_page.sh" "$work/root/usr/share/motor460/motor460.html" || fail "motor460.html is not the web page"

# Errors fail; warnings and notes are shown.
lintian --allow-root "$deb" >"$work/lintian" 2>&1 || true
cat "$work/lintian"
if grep -q '^E:' "$work/lintian"; then
    fail "lintian reports errors"
fi

"$here/piped_session.sh" "$work/root/usr/bin/motor460" || fail "the unpacked program fails the piped session"

[ "$failed" -eq 0 ] && echo "$deb: files, control fields, web page, lintian and piped session as expected"
exit "$failed"
