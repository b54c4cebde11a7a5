#!/usr/bin/env python3
"""Makes the manual page motor460.1 from docs/manual.md, so that the two never
say different things: the manual's title is the page's NAME, the text before
its first section opens the page, and each section and subsection is one of
the page's, but for the parts for those who build the program (headed
Building... or Testing), which the Windows zip's README.txt leaves out too.

    python3 docs/man_page.py          writes motor460.1
    python3 docs/man_page.py --check  exits 1, showing the difference, when
                                      motor460.1 is not what the manual makes,
                                      or groff finds fault with it

Only the Markdown the manual uses is read: headings, paragraphs, lists whose
items go on indented, fenced blocks, pipe tables, code spans, bold, italics,
links and pictures (left out).
"""

import difflib
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MANUAL = ROOT / "docs" / "manual.md"
PAGE = ROOT / "motor460.1"

# The width tables are laid out for (a terminal of 80 columns less the
# page's indent), the gap tbl leaves between columns, and the most lines a
# cell may wrap to: a taller row reads better as a list, and may not fit on
# a page of the terminal.
TABLE_WIDTH = 70
COLUMN_GAP = 3
CELL_LINES = 8


def builders_part(title):
    return title.startswith("Building") or title == "Testing"


def escape(text):
    """Plain text for troff: backslashes written as \\e, anything beyond
    ASCII as its code point, so that the page reads the same in any locale."""
    out = []
    for c in text.replace("\\", "\\e"):
        out.append(c if ord(c) < 128 else f"\\[u{ord(c):04X}]")
    return "".join(out)


def code_escape(text):
    # Dashes in code are typed, so they stay the ASCII hyphen-minus.
    return escape(text).replace("-", "\\-")


def code_span(text):
    # Nor is a word of code hyphenated at the end of a line.
    return " ".join("\\%" + w if w else w for w in code_escape(text).split(" "))


FONTS = {"**": "B", "*": "I", "`": "B"}


def inline(text, anchors):
    """A paragraph's Markdown as troff text, fonts nested by hand: troff
    remembers one previous font only."""
    out = []
    stack = ["R"]
    i = 0
    while i < len(text):
        if text[i] == "`":
            end = text.index("`", i + 1)
            code = code_span(text[i + 1:end])
            if i > 0 and text[i - 1] != " ":
                code = code.removeprefix("\\%")
            out.append(f"\\f{FONTS['`']}{code}\\f{stack[-1]}")
            i = end + 1
        elif text.startswith("**", i) or (text[i] == "*" and not text.startswith("**", i)):
            mark = "**" if text.startswith("**", i) else "*"
            if stack[-1] == FONTS[mark] and len(stack) > 1:
                stack.pop()
            else:
                stack.append(FONTS[mark])
            out.append(f"\\f{stack[-1]}")
            i += len(mark)
        elif text.startswith("![", i):
            i = text.index(")", text.index("](", i)) + 1
        elif text[i] == "[" and (link := re.match(r"\[([^\]]*)\]\(([^)]*)\)", text[i:])):
            label, target = link.groups()
            # A section of the page is named as the page names it.
            if target.startswith("#") and anchors.get(target[1:]) == 2:
                label = label.upper()
            out.append(inline(label, anchors) if "`" in label or "*" in label else escape(label))
            i += link.end()
        else:
            j = i
            while j < len(text) and text[j] not in "`*![":
                j += 1
            j = max(j, i + 1)
            out.append(escape(text[i:j]))
            i = j
    if len(stack) != 1:
        raise ValueError(f"unclosed emphasis in: {text}")
    return "".join(out)


def lines_of(text):
    """Filled text as source lines of at most 78 characters, none taken for
    a request."""
    lines, line = [], ""
    for word in text.split(" "):
        if line and len(line) + 1 + len(word) > 78:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}" if line else word
    if line:
        lines.append(line)
    return [("\\&" + l if l[:1] in ".'" else l) for l in lines]


def anchor(title):
    return re.sub(r"[^a-z0-9 -]", "", title.lower()).replace(" ", "-")


def shown(cell):
    """A cell's text as the page shows it, for its width."""
    return re.sub(r"\*\*|`|\*", "", re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", cell))


def plain_width(cell):
    return len(shown(cell))


def longest_word(cell):
    return max((len(w) for w in shown(cell).split()), default=1)


def tall(rows, natural, room):
    """Whether a cell would wrap to more than CELL_LINES lines in the share of
    the line its column would get at most."""
    share = [max(room * w // sum(natural), 1) for w in natural]
    return any(plain_width(r[c]) > CELL_LINES * share[c] for r in rows for c in range(len(r)))


def table(rows, anchors):
    """A pipe table for tbl, its wide columns wrapped to widths that fit the
    page; one too wide for that is written as a list, a row an item."""
    header, body = rows[0], rows[1:]
    n = len(header)
    natural = [max(plain_width(r[c]) for r in rows) for c in range(n)]
    least = [max(longest_word(r[c]) for r in rows) for c in range(n)]
    room = TABLE_WIDTH - COLUMN_GAP * (n - 1)
    if sum(least) > room or tall(rows, natural, room):
        out = []
        for r in body:
            said = [f"{inline(h, anchors)}: {inline(v, anchors)}"
                    for h, v in zip(header[1:], r[1:]) if v]
            out += [".TP", inline(r[0], anchors)] + lines_of("; ".join(said))
        return out
    widths = natural
    if sum(natural) > room:
        # A narrow column keeps its width; each other one gets its longest
        # word, then a share of what is left in proportion to how much more
        # it would take.
        narrow = [natural[c] <= 12 for c in range(n)]
        least = [natural[c] if narrow[c] else least[c] for c in range(n)]
        spare = max(room - sum(least), 0)
        more = [natural[c] - least[c] for c in range(n)]
        widths = [least[c] + (spare * more[c] // sum(more) if sum(more) else 0) for c in range(n)]
    wrapped = [natural[c] > widths[c] for c in range(n)]

    def cell(text, c):
        body_text = inline(text, anchors)
        if body_text[:1] in "._=" or body_text == "":
            body_text = "\\&" + body_text
        return f"T{{\n{body_text}\nT}}" if wrapped[c] else body_text

    # The wrapped columns share what the others leave of the line, in the
    # proportions they have at the width above, so that the table fits a
    # wider or narrower terminal too.
    kept = sum(widths[c] for c in range(n) if not wrapped[c]) + COLUMN_GAP * (n - 1)
    shared = sum(widths[c] for c in range(n) if wrapped[c])
    # The room is taken before the table, whose text blocks are set without
    # the indent (troff reckons from left to right; tbl ends a width at a
    # bracket).
    width = [f"w(\\n[table-room]u-{kept + 2}n*{widths[c]}u/{shared}u)" if wrapped[c] else ""
             for c in range(n)]
    # The header bold, the rows plain.
    out = [".TS", " ".join(f"lb{w}" for w in width), " ".join(f"l{w}" for w in width) + "."]
    out.append("\t".join(cell(h, c) for c, h in enumerate(header)))
    out.append("_")
    for r in body:
        out.append("\t".join(cell(v, c) for c, v in enumerate(r)))
    # Narrow columns are set ragged and unhyphenated: justified, they would
    # leave gaps.
    return [".na", ".nh", ".nr table-room \\n[.l]u-\\n[.i]u"] + out + [".TE", ".hy", ".ad"]


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def version_and_date():
    cmake = (ROOT / "CMakeLists.txt").read_text()
    version = re.search(r"project\(motor460 VERSION ([0-9.]+)", cmake).group(1)
    changelog = (ROOT / "packaging" / "changelog").read_text()
    day = re.search(r"^ -- .*>  \w+, \d+ (\w+) (\d+) ", changelog, re.M)
    months = {"Jan": "January", "Feb": "February", "Mar": "March", "Apr": "April",
              "May": "May", "Jun": "June", "Jul": "July", "Aug": "August",
              "Sep": "September", "Oct": "October", "Nov": "November", "Dec": "December"}
    return version, f"{months[day.group(1)]} {day.group(2)}"


def page(manual):
    lines = manual.split("\n")
    anchors = {}
    for l in lines:
        if m := re.match(r"(#+) (.*)", l):
            anchors[anchor(m.group(2))] = len(m.group(1))
    title = re.match(r"# motor460: (.*)", lines[0]).group(1)
    version, date = version_and_date()
    out = ["'\\\" t",
           ".\\\" Made from docs/manual.md by docs/man_page.py: edit the manual, then run",
           ".\\\" python3 docs/man_page.py.",
           f'.TH MOTOR460 1 "{date}" "motor460 {version}" "User Commands"',
           ".SH NAME", f"motor460 \\- {escape(title)}", ".SH DESCRIPTION"]
    skipping = False
    skip_level = 0
    i = 1
    while i < len(lines):
        line = lines[i]
        if m := re.match(r"(##+) (.*)", line):
            level, name = len(m.group(1)), m.group(2)
            if skipping and level <= skip_level:
                skipping = False
            if not skipping and builders_part(name):
                skipping, skip_level = True, level
            if not skipping:
                out.append(f'.SH "{escape(name.upper())}"' if level == 2 else f'.SS "{escape(name)}"')
            i += 1
            continue
        if skipping or not line.strip():
            i += 1
            continue
        if line.startswith("```"):
            end = lines.index("```", i + 1)
            out += [".PP", ".RS 4", ".EX"]
            out += [("\\&" + l if l[:1] in ".'" else l) for l in map(code_escape, lines[i + 1:end])]
            out += [".EE", ".RE"]
            i = end + 1
        elif line.startswith("|"):
            rows = []
            while i < len(lines) and lines[i].startswith("|"):
                if not re.match(r"\|\s*-", lines[i]):
                    rows.append(cells(lines[i]))
                i += 1
            out += [".PP"] + table(rows, anchors)
        elif m := re.match(r"(- |\d+\. )", line):
            marker = m.group(1)
            item = [line[len(marker):]]
            i += 1
            while i < len(lines) and lines[i].startswith(" " * len(marker)):
                item.append(lines[i].strip())
                i += 1
            if marker == "- ":
                out.append(".IP \\(bu 2")
            else:
                out.append(f".IP {marker.strip()} 4")
            out += lines_of(inline(" ".join(item), anchors))
        elif line.startswith("!["):
            i += 1
        else:
            paragraph = []
            while i < len(lines) and lines[i].strip() and not re.match(r"(#|```|\||- |\d+\. |!\[)", lines[i]):
                paragraph.append(lines[i].strip())
                i += 1
            out += [".PP"] + lines_of(inline(" ".join(paragraph), anchors))
    return "\n".join(out) + "\n"


def warnings():
    """What groff, every warning on, says of the page on a terminal (tbl's
    tables included): nothing, for a page that reads as it was meant to."""
    shown = subprocess.run(["groff", "-man", "-t", "-ww", "-z", "-Tutf8", str(PAGE)],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                           check=False)
    return shown.stderr


def main():
    made = page(MANUAL.read_text())
    if sys.argv[1:] == ["--check"]:
        committed = PAGE.read_text()
        if committed != made:
            sys.stdout.writelines(difflib.unified_diff(
                committed.splitlines(True), made.splitlines(True), "motor460.1",
                "made from docs/manual.md"))
            print("motor460.1 is not what docs/manual.md makes: run python3 docs/man_page.py")
            return 1
        if said := warnings():
            print(f"groff finds fault with motor460.1:\n{said}", end="")
            return 1
        return 0
    if sys.argv[1:]:
        print(__doc__, file=sys.stderr)
        return 2
    PAGE.write_text(made)
    return 0


if __name__ == "__main__":
    sys.exit(main())
