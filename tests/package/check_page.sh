#!/usr/bin/env sh
# Checks that a packaged motor460.html is the whole web page: an HTML file
# with the calculator inlined (compressed), which names nothing to be fetched.
set -eu
page=${1:?usage: $0 motor460.html}
[ -s "$page" ] || { echo "$page: missing or empty" >&2; exit 1; }
head -n1 "$page" | grep -qi '^<!doctype html>' || { echo "$page: not an HTML page" >&2; exit 1; }
# The calculator: a WebAssembly module, gzip-compressed, in base64.
magic=$(sed -n 's|.*<script type="application/gzip" id="calculator">\([A-Za-z0-9+/=]*\)</script>.*|\1|p' \
    "$page" | base64 -d 2>/dev/null | gzip -dc 2>/dev/null | head -c 4 | od -An -c | tr -d ' ')
[ "$magic" = '\0asm' ] || { echo "$page: the calculator is not inlined" >&2; exit 1; }
if grep -E -q '(src|href)=["'"'"']?(https?:)?//' "$page"; then
    echo "$page: names a resource to fetch" >&2
    exit 1
fi
