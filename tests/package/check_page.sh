#!/usr/bin/env sh
# Checks that a packaged motor460.html is the whole web page: an HTML file
# with the calculator inlined, which names nothing to be fetched.
set -eu
page=${1:?usage: $0 motor460.html}
[ -s "$page" ] || { echo "$page: missing or empty" >&2; exit 1; }
head -n1 "$page" | grep -qi '^<!doctype html>' || { echo "$page: not an HTML page" >&2; exit 1; }
grep -q 'data:application/octet-stream;base64,' "$page" ||
    { echo "$page: the calculator is not inlined" >&2; exit 1; }
if grep -E -q '(src|href)=["'"'"']?(https?:)?//' "$page"; then
    echo "$page: names a resource to fetch" >&2
    exit 1
fi
