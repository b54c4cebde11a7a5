#!/usr/bin/env bash
# The source folders' layers: no folder includes a folder that includes it
# back, and the front ends reach a basis through the seam alone. Run on a
# source tree (its src/); with no tree it first checks itself on two small
# trees that break each rule.
set -uo pipefail

# "folder included-folder file" for every quoted include between folders;
# a basis' own folder counts as a folder of its own.
edges() {
    local src=$1
    (cd "$src" && grep -rHo '^#include "[^"]*"' --include='*.cpp' --include='*.hpp' .) |
        sed -e 's|^\./||' -e 's|:#include "| |' -e 's|"$||' |
        awk '
            function folder(path,   n, p) {
                n = split(path, p, "/")
                if (n < 2) return "(top)"
                if (p[1] == "basis" && n > 2) return p[1] "/" p[2]
                return p[1]
            }
            { a = folder($1); b = folder($2); if (a != b) print a, b, $1 }'
}

check() {
    local src=$1 failed=0
    local all
    all=$(edges "$src")
    while read -r a b file; do
        [ -n "$a" ] || continue
        if grep -q "^$b $a " <<<"$all"; then
            echo "$a includes $b ($file), which includes $a back"
            failed=1
        fi
        case "$a" in
        dialogue | schedule | explain | web | cli | feeder)
            case "$b" in
            basis/builtin | basis/nec2023)
                echo "front end $a includes the basis $b directly ($file)"
                failed=1
                ;;
            esac
            ;;
        esac
    done <<<"$all"
    return $failed
}

if [ $# -eq 0 ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/cycle/a" "$work/cycle/b" "$work/direct/web" "$work/direct/basis/nec2023"
    echo '#include "b/x.hpp"' >"$work/cycle/a/y.hpp"
    echo '#include "a/y.hpp"' >"$work/cycle/b/x.hpp"
    echo '#include "basis/nec2023/nec.hpp"' >"$work/direct/web/page.cpp"
    : >"$work/direct/basis/nec2023/nec.hpp"
    for broken in cycle direct; do
        if check "$work/$broken" >/dev/null; then
            echo "the check passed a tree with a $broken fault" >&2
            exit 1
        fi
    done
    exit 0
fi
check "$1/src"
