"""Writes the web page as one file: the shell page with, where it says
{{{ SCRIPT }}}, the calculator's WebAssembly gzip-compressed in base64 (a
data block the page's own script unpacks) and emscripten's script.

Usage: inline_page.py SHELL.html MODULE.js MODULE.wasm OUT.html

The same inputs give the same bytes: the gzip header carries no time and no
file name.
"""
import base64
import gzip
import sys
from pathlib import Path

PLACE = "{{{ SCRIPT }}}"


def main():
    shell, script, wasm, out = (Path(a) for a in sys.argv[1:])
    page = shell.read_text(encoding="utf-8")
    code = script.read_text(encoding="utf-8")
    if page.count(PLACE) != 1:
        sys.exit(f"{shell}: {PLACE} must be there once")
    if "</script" in code.lower():
        sys.exit(f"{script}: '</script' would end the inlined script early")
    packed = base64.b64encode(gzip.compress(wasm.read_bytes(), compresslevel=9, mtime=0))
    inlined = ('<script type="application/gzip" id="calculator">' + packed.decode("ascii")
               + "</script>\n<script>\n" + code + "\n</script>")
    out.write_bytes(page.replace(PLACE, inlined).encode("utf-8"))


if __name__ == "__main__":
    main()
