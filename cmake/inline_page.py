"""Writes the web page as one file: the shell page with, where it says
{{{ SCRIPT }}}, the calculator's WebAssembly gzip-compressed in base64 (a
data block the page's own script unpacks) and emscripten's script.

Usage: inline_page.py SHELL.html MODULE.js MODULE.wasm OUT.html

The same inputs give the same bytes: the gzip header is written here, with
no time, no file name and "unknown" for the system (Python's own gzip takes
the system byte from zlib since 3.11).
"""
import base64
import struct
import sys
import zlib
from pathlib import Path

PLACE = "{{{ SCRIPT }}}"


def gzipped(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -zlib.MAX_WBITS)
    body = packer.compress(data) + packer.flush()
    # Deflate, no flags, time 0, best compression, system unknown.
    header = b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff"
    return header + body + struct.pack("<II", zlib.crc32(data), len(data) & 0xFFFFFFFF)


def main():
    shell, script, wasm, out = (Path(a) for a in sys.argv[1:])
    page = shell.read_text(encoding="utf-8")
    code = script.read_text(encoding="utf-8")
    if page.count(PLACE) != 1:
        sys.exit(f"{shell}: {PLACE} must be there once")
    if "</script" in code.lower():
        sys.exit(f"{script}: '</script' would end the inlined script early")
    packed = base64.b64encode(gzipped(wasm.read_bytes()))
    inlined = ('<script type="application/gzip" id="calculator">' + packed.decode("ascii")
               + "</script>\n<script>\n" + code + "\n</script>")
    out.write_bytes(page.replace(PLACE, inlined).encode("utf-8"))


if __name__ == "__main__":
    main()
