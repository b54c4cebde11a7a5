#!/usr/bin/env bash
# Runs the repository's ./test in a scratch copy of the repository, with
# stand-ins for dpkg-query, id, apt-get, cmake, ctest and the package checks
# that log what they are asked, so its own rules are checked without
# installing or building anything: the prerequisites it names or installs,
# the suites it runs, and the status and summary it ends with.
set -euo pipefail
source_dir=${1:?usage: $0 SOURCE_DIR}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $case_name: $*" >&2
    failures=$((failures + 1))
}

# The stand-ins. dpkg-query answers from the file 'installed'; apt-get
# install adds to it, or fails when the file 'apt-fails' exists; cmake and
# ctest fail when their arguments are those in the file 'fails'.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for package; do :; done
grep -qx "$package" "$FAKE/installed" && printf installed || printf not-installed
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/sh
echo "$FAKE_UID"
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "DEBIAN_FRONTEND=${DEBIAN_FRONTEND-} apt-get $*" >>"$FAKE/calls"
[ ! -e "$FAKE/apt-fails" ] || exit 100
if [ "$1" = install ]; then
    shift
    while [ $# -gt 0 ]; do
        case $1 in
        -o) shift ;;
        -*) ;;
        *) echo "$1" >>"$FAKE/installed" ;;
        esac
        shift
    done
fi
STUB
for tool in cmake ctest check_deb.sh check_zip.sh; do
    cat >"$work/bin/$tool" <<'STUB'
#!/bin/sh
echo "${0##*/} $*" >>"$FAKE/calls"
! grep -qxF "${0##*/} $*" "$FAKE/fails" 2>/dev/null
STUB
done
chmod +x "$work/bin"/*

# A scratch repository: the real ./test, a list of four packages and a
# README that names them.
setup() {
    case_name=$1
    repo=$work/$2
    export FAKE=$repo/fake
    mkdir -p "$repo/tests/package" "$FAKE"
    cp "$source_dir/test" "$repo/test"
    ln -s "$work/bin/check_deb.sh" "$work/bin/check_zip.sh" "$repo/tests/package/"
    printf '# building\na\nb  # a comment\n\n# the tests\nc\nd\n' >"$repo/prerequisites.txt"
    printf '# x\n\n```sh\napt-get install -y a b c d\n```\n' >"$repo/README.md"
    printf 'a\nc\n' >"$FAKE/installed"
    : >"$FAKE/calls"
    export FAKE_UID=0
}
run() {
    set +e
    (cd "$repo" && PATH=$work/bin:$PATH env -u DEBIAN_FRONTEND ./test "$@" >"$FAKE/out" 2>"$FAKE/err")
    status=$?
    set -e
}
expect_status() {
    [ "$status" -eq "$1" ] || fail "status $status, expected $1; stderr: $(cat "$FAKE/err")"
}
expect_calls() {
    local calls
    calls=$(cat "$FAKE/calls")
    [ "$calls" = "$1" ] || fail "calls were"$'\n'"$calls"$'\n'"expected"$'\n'"$1"
}
expect_summary() {
    local summary
    # The lines between the heading and the closing line, without the times.
    summary=$(sed -n '/^==== Summary ====$/,$p' "$FAKE/out" | sed -e '1d' -e '$d' -e 's/ *[0-9]*s$//' | tr -s ' ')
    [ "$summary" = "$1" ] || fail "summary was"$'\n'"$summary"$'\n'"expected"$'\n'"$1"
}

every_suite='cmake --workflow --preset ci
ctest --preset spreadsheet
cmake --workflow --preset windows
cmake --workflow --preset web
cmake --workflow --preset package
check_deb.sh build/package/packages/motor460_*_amd64.deb
cmake --workflow --preset package-windows
check_zip.sh build/package-windows/packages/motor460-*-win64.zip'
installs='DEBIAN_FRONTEND=noninteractive apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 b d'

setup "not root: names the missing packages, installs and runs nothing" user
FAKE_UID=1000
run
expect_status 2
[ "$(cat "$FAKE/out")" = "$(printf '\n==== Prerequisites (prerequisites.txt) ====\napt-get install -y b d')" ] ||
    fail "stdout was: $(cat "$FAKE/out")"
grep -q 'missing Debian packages: b d' "$FAKE/err" || fail "stderr was: $(cat "$FAKE/err")"
expect_calls ''

setup "root: installs the missing packages once, then runs every suite" root
run
expect_status 0
expect_calls "$installs"$'\n'"$every_suite"
expect_summary 'ci passed
spreadsheet passed
windows passed
web passed
debian package passed
windows zip passed'
grep -qx 'all passed in 0m [0-9]*s' "$FAKE/out" || fail "no closing line: $(tail -n1 "$FAKE/out")"

setup "all installed: no apt-get, root or not" installed
printf 'a\nb\nc\nd\n' >"$FAKE/installed"
FAKE_UID=1000
run --quick
expect_status 0
expect_calls 'cmake --workflow --preset ci'
expect_summary 'ci passed'

setup "apt-get fails: no suite runs" apt-fails
touch "$FAKE/apt-fails"
run
expect_status 2
expect_calls 'DEBIAN_FRONTEND=noninteractive apt-get update -qq'

setup "a failed suite: the rest still run, the summary names it, the run fails" suite-fails
printf '%s\n' 'cmake --workflow --preset windows' 'cmake --workflow --preset package' >"$FAKE/fails"
run
expect_status 1
# The package build failed, so its check is not run; the zip's still is.
expect_calls "$installs"$'\n'"$(grep -vx 'check_deb.sh .*' <<<"$every_suite")"
expect_summary 'ci passed
spreadsheet passed
windows FAILED
web passed
debian package FAILED
windows zip passed'
grep -qx 'FAILED after 0m [0-9]*s' "$FAKE/out" || fail "no closing line: $(tail -n1 "$FAKE/out")"

setup "a failed package check fails its suite" check-fails
echo 'check_zip.sh build/package-windows/packages/motor460-*-win64.zip' >"$FAKE/fails"
run --quick
expect_status 0
run
expect_status 1
expect_summary 'ci passed
spreadsheet passed
windows passed
web passed
debian package passed
windows zip FAILED'

for drift in 'apt-get install -y a b c' 'apt-get install -y a b d c' 'apt-get install -y a b c d e'; do
    setup "README line drifted from the list: $drift" "drift-${drift// /-}"
    printf '```sh\n%s\n```\n' "$drift" >"$repo/README.md"
    run --quick
    expect_status 1
    grep -qF "README.md:         $drift" "$FAKE/err" || fail "stderr was: $(cat "$FAKE/err")"
    expect_calls ''
done

for args in '--full' '--quick --quick' 'quick'; do
    setup "wrong command line: $args" "args-${args// /-}"
    # shellcheck disable=SC2086 # the words are the arguments
    run $args
    expect_status 2
    grep -qx 'Usage: ./test \[--quick\]' "$FAKE/err" || fail "stderr was: $(cat "$FAKE/err")"
    expect_calls ''
done

[ "$failures" -eq 0 ] || exit 1
echo "./test behaves as its rules say"
