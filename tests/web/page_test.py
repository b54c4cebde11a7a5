"""The web page in headless Chromium, opened from file:// with the network
closed, checked against the native program built from the same sources.

Run by CTest: page_test.py --page motor460.html --native motor460 --out DIR
--figures docs/performance.md; bench/performance.sh runs its timed tests alone,
with --no-screenshots.
"""

import argparse
import base64
import csv
import io
import os
import re
import socket
import subprocess
import sys
import time
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

ARGS = None

# The benchmarks' generated schedule.
BENCH = Path(__file__).resolve().parents[2] / "bench"
PLANT_MOTORS = 100000

LENGTH_PROMPT = b"Enter the maximum length required for the motor conductors(feet)."
MENU_END = b"Please select function desired."


def closed_port():
    """A local port that nothing listens on: the proxy every request is sent to."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def native(args, stdin=b"", cwd=None):
    return subprocess.run([ARGS.native, *args], input=stdin, capture_output=True,
                          cwd=cwd, timeout=60, check=False)


def lines_of(report):
    """Lines without bells and carriage returns; the blank lines around the
    report are the prompt's line end and the sign-off's."""
    text = report.replace(b"\a", b"").replace(b"\r", b"").decode("ascii")
    return text.strip("\n").split("\n")


def native_option_2(hp, feet, basis=()):
    """What option 2 prints after the length prompt, the sign-off taken off."""
    sign_off = native([*basis], b"q\n").stdout.split(MENU_END, 1)[1]
    out = native([*basis], f"2\n{hp}\n{feet}\nq\n".encode()).stdout
    report = out.split(LENGTH_PROMPT, 1)[1]
    if report.endswith(sign_off):
        report = report[: -len(sign_off)]
    return lines_of(report)


def native_columns(hp, feet, basis=()):
    """The schedule's result columns for one motor, by name."""
    out = native(["--schedule", "-", *basis], f"hp,feet\n{hp},{feet}\n".encode()).stdout.decode()
    # The NEC basis column holds commas, so the row is read as CSV.
    header, row = list(csv.reader(io.StringIO(out)))[:2]
    return dict(zip(header, row))


def card_words(columns):
    """The verdict and the note a card gives for the schedule's result: a
    motor whose own circuit is sized keeps an empty verdict, and what its
    future lacks is the note."""
    if columns["result"] == "ok":
        return "", ""
    if columns["conductor"]:
        return "", columns["result"]
    return columns["result"], ""


def page_words(text):
    """The command line's advice as the page gives it: its choices, never an
    option."""
    return (text.replace("; name it with --hp-column", "; choose the horsepower column")
            .replace("; name it with --feet-column", "; choose the length column")
            .replace(" and size with --code nec2023", " and choose NEC 2023"))


def retype(field, value):
    """The field's text replaced as a user does it, with no change event
    until the field is left (a clear() would send one for the empty field)."""
    field.send_keys(Keys.CONTROL + "a")
    field.send_keys(value)


def shown_as(value):
    """A value as a summary would show it: not part of a longer number."""
    return r"(?<![\d.])" + re.escape(value) + r"(?![\d.])"


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = Path(ARGS.out)
        cls.downloads = cls.out / "downloads"
        cls.downloads.mkdir(parents=True, exist_ok=True)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for a in ("--headless=new", "--no-sandbox", "--disable-gpu",
                  f"--proxy-server=127.0.0.1:{closed_port()}",
                  "--proxy-bypass-list=<-loopback>", "--window-size=390,844"):
            options.add_argument(a)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"),
                                       options=options)
        cls.browser.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow",
                                     "downloadPath": str(cls.downloads)})
        cls.url = Path(ARGS.page).resolve().as_uri()
        cls.open_page()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    @classmethod
    def open_page(cls, keep=False):
        """The page as opened; unless `keep`, on a device that has kept no
        conditions from before."""
        if not keep:
            cls.browser.get(cls.url)
            cls.browser.execute_script("localStorage.clear()")
        cls.browser.get(cls.url)
        WebDriverWait(cls.browser, 30).until(
            lambda b: b.execute_script("return document.documentElement.dataset.ready"))

    def setUp(self):
        # The page opens on the NEC tables; a test of the program's own
        # tables chooses them, as a user does, unless it chooses another.
        self.choose_basis("builtin")

    def js(self, script, *args):
        return self.browser.execute_script(script, *args)

    def by_id(self, name):
        return self.browser.find_element(By.ID, name)

    def enter(self, hp, feet, press_enter):
        for name, value in (("hp", hp), ("feet", feet)):
            field = self.by_id(name)
            field.clear()
            field.send_keys(value)
        if press_enter:
            self.by_id("feet").send_keys(Keys.ENTER)
        else:
            self.by_id("calculate").click()

    def choose_basis(self, code, **fields):
        """The conditions as the page's fields take them (a field by its
        option without the dashes, max_drop for --max-drop); the command
        line's options for them."""
        defaults = {"terminals": "75", "conduit": "rmc", "pf": "0.85", "max_drop": "3"}
        values = {**defaults, **fields} if code != "builtin" else defaults
        self.js("const radio = document.querySelector(`input[name=code][value=${arguments[0]}]`);"
                "radio.checked = true; radio.dispatchEvent(new Event('change'));"
                "for (const [id, v] of arguments[1]) {"
                " const e = document.getElementById(id); e.value = v;"
                " e.dispatchEvent(new Event('input')); e.dispatchEvent(new Event('change')); }",
                code, [[k.replace("_", "-"), v] for k, v in values.items()])
        if code == "builtin":
            return []
        options = ["--code", code]
        for k, v in values.items():
            options += ["--" + k.replace("_", "-"), v]
        return options

    def report_lines(self):
        return self.js("return Array.from(document.querySelectorAll('#report .line'),"
                       " e => e.textContent)")

    def working(self):
        return self.js("return document.getElementById('working').textContent")

    def card(self):
        """The card's rows by label: the minimum's figure and the future's."""
        rows = self.js("return Array.from(document.querySelectorAll('#figures tbody tr'),"
                       " r => Array.from(r.cells, c => c.textContent))")
        return {r[0]: r[1:] for r in rows}

    def verdict(self):
        return self.by_id("verdict").get_attribute("textContent")

    def note(self):
        return self.by_id("motor-note").get_attribute("textContent")

    def test_motor_report_is_option_2(self):
        # (typed in the page, feet in the page, the same rating and length as
        # the prompts take them)
        motors = [
            ("25", "300", "25", "300"),
            ("3/4", "50", "0.75", "50"),
            ("1-1/2 hp", "250 ft", "1.5", "250"),
            ("7.5", "100", "7.5", "100"),
            ("9.5", "40", "9.5", "40"),
            ("0", "10", "0", "10"),
            ("1e2", "500", "1e2", "500"),
            ("60", "250.0", "60", "250"),
            ("350", "2000", "350", "2000"),
            ("450", "900", "450", "900"),  # the future cannot be sized
            ("500", "5000", "500", "5000"),  # nor the minimum
        ]
        for i, (hp, feet, native_hp, native_feet) in enumerate(motors):
            with self.subTest(hp=hp, feet=feet):
                self.enter(hp, feet, press_enter=i % 2 == 0)
                self.assertEqual(self.report_lines(), native_option_2(native_hp, native_feet))
                self.assertEqual(self.working(),
                                 native(["--explain", hp, feet]).stdout.decode())
                columns = native_columns(native_hp, native_feet)
                rows = self.card()
                if columns["conductor"]:
                    self.assertEqual(rows["Conductor, copper"],
                                     [columns["conductor"], columns["future_conductor"]])
                    self.assertEqual(rows["Full-load current (A)"],
                                     [columns["fla_a"], columns["future_fla_a"]])
                else:
                    self.assertEqual(rows, {})
                self.assertEqual((self.verdict(), self.note()), card_words(columns))
                self.assertEqual(self.js("return document.getElementById('hp-refusal')"
                                         ".textContent"), "")

    def test_nec_basis_report_is_option_2_on_the_nec_basis(self):
        # (conditions, then motors typed in the page and at the prompts)
        cases = [
            ({}, [("25", "300", "25"), ("7", "100", "7"), ("3/4", "50", "0.75"),
                  ("450", "900", "450"), ("500", "5000", "500")]),
            ({"terminals": "60", "conduit": "emt", "pf": "0.9", "max_drop": "5"},
             [("25", "300", "25"), ("100", "1000", "100"), ("1-1/2", "250", "1.5")]),
            ({"conduit": "pvc", "pf": "1", "max_drop": "2.5"},
             [("60", "400", "60"), ("200", "150", "200")]),
        ]
        try:
            for fields, motors in cases:
                options = self.choose_basis("nec2023", **fields)
                for hp, feet, native_hp in motors:
                    with self.subTest(options=options, hp=hp, feet=feet):
                        self.enter(hp, feet, press_enter=True)
                        self.assertEqual(self.report_lines(),
                                         native_option_2(native_hp, feet, options))
                        self.assertEqual(self.working(),
                                         native(["--explain", hp, feet, *options]).stdout.decode())
                        columns = native_columns(native_hp, feet, options)
                        rows = self.card()
                        self.assertEqual((self.verdict(), self.note()), card_words(columns))
                        if not columns["conductor"]:
                            self.assertEqual(rows, {})
                            continue
                        self.assertEqual(rows["Conductor, copper"],
                                         [columns["conductor"], columns["future_conductor"]])
                        self.assertEqual(rows["Breaker, inverse time, at most (A)"],
                                         [columns["breaker_a"], columns["future_breaker_a"]])
                        self.assertEqual(rows["Grounding conductor, copper"],
                                         [columns["egc"], columns["future_egc"]])
                        self.assertEqual(rows["Disconnect, at least (hp)"],
                                         [columns["disconnect_hp"],
                                          columns["future_disconnect_hp"]])
        finally:
            self.choose_basis("builtin")

    def test_card_labels_follow_the_conditions(self):
        """Each label is the native report's own words for the condition
        chosen: the raceway's kind, the conductors' metal, the devices."""
        lists = self.js("return Array.from(document.querySelectorAll('#settings select'),"
                        " e => [e.id, Array.from(e.options, o => o.value)])")
        conduits = dict(lists)["conduit"]
        self.assertGreaterEqual(len(conduits), 3)
        try:
            for code, conduit in [("builtin", None)] + [("nec2023", c) for c in conduits]:
                with self.subTest(code=code, conduit=conduit):
                    options = self.choose_basis(code, **({"conduit": conduit} if conduit else {}))
                    self.enter("25", "300", press_enter=True)
                    report = native_option_2("25", "300", options)
                    columns = native_columns("25", "300", options)
                    raceway = next(re.fullmatch(r"You will need at least \S+ (.+)\.", line)
                                   for line in report
                                   if re.fullmatch(r"You will need at least \S+ (.+)\.", line))
                    kind = raceway.group(1)
                    metal = next(m.group(1) for m in (
                        re.fullmatch(r"You will need to use at least \S+ (.+) conductors for"
                                     r" this installation\.", line) for line in report) if m)
                    rows = self.card()
                    self.assertEqual(rows[kind[0].upper() + kind[1:]],
                                     [columns["conduit"], columns["future_conduit"]])
                    self.assertEqual(rows["Conductor, " + metal],
                                     [columns["conductor"], columns["future_conductor"]])
                    if code == "builtin":
                        continue
                    for device, column in ((r"You can use an? (.+) breaker of up to", "breaker_a"),
                                           (r"You can use (.+) fuses of up to", "fuse_a")):
                        words = next(m.group(1) for m in (re.match(device, line)
                                                          for line in report) if m)
                        label = [k for k in rows if words in k]
                        self.assertEqual(len(label), 1, (words, rows.keys()))
                        self.assertEqual(rows[label[0]], [columns[column],
                                                          columns["future_" + column]])
        finally:
            self.choose_basis("builtin")

    def test_panel_offers_every_condition_of_the_nec_basis(self):
        # The NEC basis' options as the native --help lists them.
        help_text = native(["--help"]).stdout.decode()
        part = help_text.split("with nec2023 also:\n", 1)[1]
        listed = []
        for line in part.splitlines():
            found = re.match(r"  (--[a-z-]+) ", line)
            if not found:
                break
            listed.append(found.group(1))
        self.assertGreaterEqual(len(listed), 4)
        fields = self.js("return Array.from(document.querySelectorAll('#settings [data-option]'),"
                         " e => [e.dataset.option, e.closest('[data-code]').dataset.code,"
                         " document.querySelector(`label[for=${e.id}]`).textContent])")
        self.assertEqual([f[0] for f in fields if f[1] == "nec2023"], listed)
        for option, _, label in fields:
            self.assertTrue(label and "--" not in label, option)
        # The built-in basis shows none of them.
        self.choose_basis("builtin")
        self.assertFalse(any(self.by_id(o[2:]).is_displayed() for o in listed))

    def test_lists_open_on_the_defaults(self):
        # (the lists are filled by the calculator: a fresh page, as it opens)
        self.open_page()
        try:
            lists = self.js("return ['terminals', 'conduit'].map(id => {"
                            " const e = document.getElementById(id);"
                            " return [e.value, Array.from(e.options, o => [o.value, o.text])]; })")
            self.assertEqual(lists, [
                ["75", [["75", "75 \u00b0C"], ["60", "60 \u00b0C"]]],
                ["rmc", [["rmc", "Rigid metal conduit"], ["emt", "EMT"],
                         ["pvc", "PVC, schedule 40"], ["imc", "IMC"],
                         ["pvc80", "PVC, schedule 80"]]],
            ])
            self.choose_basis("nec2023", terminals="60", conduit="pvc")
            self.assertEqual(self.by_id("basis-name").get_attribute("textContent"),
                             "NEC 2023 \u00b7 Cu THHN \u00b7 30 \u00b0C \u00b7 PVC 40 \u00b7"
                             " 60 \u00b0C terminals \u00b7 pf 0.85 \u00b7 3 % \u00b7 inverse time"
                             " \u00b7 dual fuses \u00b7 standard")
        finally:
            self.open_page()

    def summary_text(self):
        return self.by_id("basis-name").get_attribute("textContent")

    def test_conditions_refused_beside_the_field_as_typed(self):
        # (field, value typed, the page's words for what it takes)
        number = "Enter a number from 0.5 to 1."
        percent = "Enter a percentage above 0, at most 10."
        cases = [("pf", "1.5", number), ("pf", "0.4", number), ("pf", "x", number),
                 ("max-drop", "0", percent), ("max-drop", "12", percent)]
        try:
            self.choose_basis("nec2023")
            self.js("document.getElementById('basis-choice').open = true")
            for field_id, value, words in cases:
                with self.subTest(field=field_id, value=value):
                    self.enter("25", "300", press_enter=True)
                    self.assertTrue(self.report_lines())
                    field = self.by_id(field_id)
                    retype(field, value)  # typed, not yet left
                    note = self.by_id(field_id + "-refusal")
                    self.assertEqual(note.text, words)
                    self.assertNotRegex(self.summary_text(), shown_as(value))
                    self.assertIn("refused", self.summary_text())
                    self.assertEqual(field.get_attribute("aria-invalid"), "true")
                    self.assertTrue(self.by_id("answer").is_displayed())
                    self.by_id("hp").click()  # leaves it
                    self.assertEqual(note.text, words)
                    self.assertFalse(self.by_id("answer").is_displayed())
                    # The command line refuses it too.
                    option = "--" + field_id
                    self.assertEqual(native(["--code", "nec2023", option, value], b"q\n")
                                     .returncode, 2)
                    # Calculate sizes nothing on it.
                    self.enter("25", "300", press_enter=True)
                    self.assertEqual(self.report_lines(), [])
                    self.assertEqual(note.text, words)
                    self.assertNotRegex(self.summary_text(), shown_as(value))
                    # Put right, it is taken and the motor sized again.
                    right = "0.9" if field_id == "pf" else "5"
                    retype(field, right)
                    self.by_id("hp").click()
                    self.assertEqual(note.text, "")
                    self.assertRegex(self.summary_text(), shown_as(right))
                    self.enter("25", "300", press_enter=True)
                    self.assertEqual(self.report_lines(), native_option_2(
                        "25", "300", ["--code", "nec2023", option, right]))
                    retype(field, "0.85" if field_id == "pf" else "3")
                    self.by_id("hp").click()
        finally:
            self.choose_basis("builtin")

    def test_blanks_around_a_condition_are_taken(self):
        # A phone's keyboard adds a space after a word.
        try:
            options = self.choose_basis("nec2023", pf=" 0.9 ")
            self.assertEqual(self.by_id("pf-refusal").text, "")
            self.enter("25", "300", press_enter=True)
            self.assertEqual(self.report_lines(), native_option_2(
                "25", "300", [o.strip() for o in options]))
        finally:
            self.choose_basis("builtin")

    def test_refusals_name_the_field_and_show_no_result(self):
        over = "Sorry! Cannot be over 500 h.p."
        negative = "Sorry! Cannot be negative."
        short = "Enter a length of at least 10 feet!"
        long = "Enter a length less than 5000 feet!"
        cases = [
            ("500.1", "100", over, ""),
            ("-1", "100", negative, ""),
            ("-1/2", "100", negative, ""),
            ("ten", "100", "horsepower not a number", ""),
            ("", "100", "horsepower missing", ""),
            ("25", "9", "", short),
            ("25", "5001", "", long),
            ("25", "250.5", "", "length not a whole number of feet"),
            ("25", "-300", "", short),
            ("600", "3", over, short),
        ]
        for hp, feet, hp_text, feet_text in cases:
            with self.subTest(hp=hp, feet=feet):
                self.enter("25", "300", press_enter=True)
                self.assertTrue(self.report_lines(), "a result to be cleared")
                self.enter(hp, feet, press_enter=False)
                self.assertEqual(self.by_id("hp-refusal").text, hp_text)
                self.assertEqual(self.by_id("feet-refusal").text, feet_text)
                self.assertEqual(self.report_lines(), [])
                self.assertEqual(self.card(), {})
                self.assertFalse(self.by_id("answer").is_displayed())

    def test_hp_field_takes_fractions_from_a_phones_keypad(self):
        hp = self.by_id("hp")
        # A decimal or numeric keypad has no "/", "-" or space.
        self.assertEqual(hp.get_attribute("inputmode"), "text")
        self.assertEqual(hp.get_attribute("type"), "text")

    def choose(self, path):
        # Emptied first, so that the same file chosen again is sized again.
        self.js("document.getElementById('schedule-message').textContent = '';"
                "document.getElementById('schedule').value = ''")
        self.by_id("schedule").send_keys(str(path))

    def wait_for_message(self):
        def done(_):
            text = self.by_id("schedule-message").text
            return text and not text.startswith("Sizing")
        WebDriverWait(self.browser, 30).until(done)
        return self.by_id("schedule-message").text

    def saved_download(self, name):
        """Clicks #download and gives the bytes of the file saved."""
        for old in self.downloads.iterdir():
            old.unlink()
        link = self.by_id("download")
        self.assertTrue(link.is_displayed())
        self.assertEqual(link.get_attribute("download"), name)
        self.assertTrue(link.get_attribute("href").startswith("blob:"))
        link.click()
        saved = self.downloads / name
        # Chromium may show the name before the bytes are in: done when no
        # partial download is left and the size holds still.
        deadline = time.monotonic() + 30
        last = -1
        while time.monotonic() < deadline:
            partial = any(p.suffix == ".crdownload" for p in self.downloads.iterdir())
            size = saved.stat().st_size if saved.exists() else -1
            if size >= 0 and not partial and size == last:
                break
            last = size
            time.sleep(0.2)
        return saved.read_bytes()

    def test_schedule_download_is_the_command_line_output(self):
        # A byte-order mark, CR LF, quoted fields with the delimiter, a quote
        # and a line end, text that is not ASCII and a byte that is not UTF-8.
        schedule = (
            "\ufefftag,description,hp,feet\r\n"
            'P-101,"Pump, main",25,300\r\n'
            'F-7,"Fan ""north""\r\nroof",3/4 hp,50 ft\r\n'
            "M-\u00b5,Pompe \u00e0 eau \u2126,1-1/2,250\r\n"
        ).encode() + b"Z-1,caf\xe9,7.5,120\r\nX-1,Spare,600,100\r\nK-9,Kiln fan,450,900\r\n"
        path = self.out / "motors \u00e9.csv"
        path.write_bytes(schedule)
        self.choose(path)
        message = self.wait_for_message()
        expected = native(["--schedule", path.name], cwd=path.parent).stdout
        # F-7's description takes two lines: X-1 starts on line 7.
        self.assertEqual(message, "motors \u00e9.csv: 1 of 6 records not sized; the first,"
                                  " line 7: horsepower over 500.")
        self.assertEqual(self.saved_download("motors \u00e9-sized.csv"), expected)

        # The preview: the header, then the records; X-1 (600 hp) is marked.
        rows = self.js("return Array.from(document.querySelectorAll('#preview tr'),"
                       " r => [r.className, r.cells[0].textContent,"
                       " r.cells[r.cells.length - 1].textContent])")
        self.assertEqual(rows[0][1:], ["tag", "result"])
        self.assertEqual([r[1] for r in rows[1:]],
                         ["P-101", "F-7", "M-\u00b5", "Z-1", "X-1", "K-9"])
        self.assertEqual([r[0] for r in rows[1:]], ["", "", "", "", "bad", ""])
        self.assertEqual(rows[5][2], "error: horsepower over 500")
        self.assertEqual(rows[6][2], "future conductor too large")

    def test_schedule_dropped_on_the_page(self):
        # Semicolons and LF line ends this time, and a record in error.
        data = b"tag;hp;ft\nA;25;300\nB;1/2;10\nC;x;10\n"
        self.js("document.getElementById('schedule-message').textContent = '';"
                "const files = new DataTransfer();"
                "files.items.add(new File([new Uint8Array(arguments[0])], 'dropped.csv'));"
                "document.body.dispatchEvent(new DragEvent('drop',"
                " {dataTransfer: files, bubbles: true, cancelable: true}));", list(data))
        self.assertEqual(self.wait_for_message(), "dropped.csv: 1 of 3 records not sized; the"
                                                  " first, line 4: horsepower not a number.")
        expected = native(["--schedule", "-"], data).stdout
        self.assertEqual(self.saved_download("dropped-sized.csv"), expected)

    def test_engineers_list_read_as_the_command_line_reads_it(self):
        # A title, the engineer's headings with a unit, decimal commas and a
        # heading that looks like a column's: the same file, and the lines on
        # the headings shown beside it.
        data = ("Pump station\r\n\r\nTag;Motor HP;Length (ft);Breaker\r\n"
                "P-1;7,5;100;MCP\r\n").encode()
        path = self.out / "station.csv"
        path.write_bytes(data)
        self.choose(path)
        self.assertEqual(self.wait_for_message(), "station.csv: the record sized.")
        run = native(["--schedule", path.name], cwd=path.parent)
        self.assertEqual(self.saved_download("station-sized.csv"), run.stdout)
        # 'Breaker' looks like the NEC basis' breaker_type: the page offers its
        # choice where the command line names its option.
        self.assertIn("size with --code nec2023", run.stderr.decode())
        self.assertEqual(self.by_id("schedule-headings").text,
                         page_words(run.stderr.decode().strip()))
        self.assertIn("hp from 'Motor HP'", self.by_id("schedule-headings").text)
        # The card names the motor from the columns read, whatever their headings.
        self.assertEqual(self.js("return document.querySelector('#cards .motor .note')"
                                 ".textContent"), "7,5 hp at 100 ft")

    def test_schedule_on_the_nec_basis_is_the_command_line_output(self):
        schedule = (b"tag,hp,feet,nameplate_a,service_factor\r\n"
                    b"P-1,25,300,31,1.15\r\nP-2,7,100,,\r\nP-3,450,900,520,1\r\n"
                    b"P-4,x,100,,\r\n")
        path = self.out / "nec.csv"
        path.write_bytes(schedule)
        try:
            options = self.choose_basis("nec2023", terminals="60", conduit="emt", pf="0.9")
            self.choose(path)
            self.wait_for_message()
            expected = native(["--schedule", path.name, *options], cwd=path.parent).stdout
            self.assertEqual(self.saved_download("nec-sized.csv"), expected)
            # A new basis sizes the chosen file again.
            self.js("document.getElementById('schedule-message').textContent = ''")
            self.choose_basis("builtin")
            self.wait_for_message()
            expected = native(["--schedule", path.name], cwd=path.parent).stdout
            self.assertEqual(self.saved_download("nec-sized.csv"), expected)
        finally:
            self.choose_basis("builtin")

    def test_schedule_ending_early_says_what_the_command_line_says(self):
        cases = [
            ("no hp.csv", b"tag,kw,feet\nA,5,100\n"),
            ("open quote.csv", b'tag,hp,feet\nA,5,100\n"B,5,100\n'),
            ("too many.csv", b"hp,feet\n5,100\n5,100,x\n"),
        ]
        for name, data in cases:
            with self.subTest(name=name):
                path = self.out / name
                path.write_bytes(data)
                self.choose(path)
                message = self.wait_for_message()
                run = native(["--schedule", name], cwd=self.out)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(message, page_words(run.stderr.decode().strip()))
                self.assertNotIn("--", message)
                self.assertFalse(self.by_id("download").is_displayed())
                self.assertEqual(self.js("return document.querySelectorAll('#preview tr')"
                                         ".length"), 0)

    # M-25 is 25 hp (34 A) at 300 ft and M-10 10 hp (14 A) at 200 ft.
    FEEDER_LIST = b"tag,hp,feet\nM-25,25,300\nM-10,10,200\n"

    def feeder_answer(self, feet, max_drop="2", path=None):
        """The feeder's fields typed and left, then the answer as shown
        (None when hidden), the main's card, which is the last, and every
        card's title; with `path`, that list chosen after."""
        self.js("for (const [id, v] of arguments[0]) {"
                " const e = document.getElementById(id); e.value = v;"
                " e.dispatchEvent(new Event('input')); e.dispatchEvent(new Event('change')); }",
                [["feeder", feet], ["feeder-max-drop", max_drop]])
        if path is not None:
            self.choose(path)
            self.wait_for_message()
        return self.js("""
            const text = id => document.getElementById(id).textContent;
            if (document.getElementById('feeder-answer').hidden) return null;
            const cards = document.querySelectorAll('#feeder-cards .feeder');
            const main = cards[cards.length - 1];
            const note = main.querySelector('.feeder-note');
            return {title: main.querySelector('.feeder-title').textContent,
                    note: note.textContent, bad: note.className.includes('bad'),
                    card: Array.from(main.querySelectorAll('.feeder-card tr'),
                                     r => Array.from(r.cells, c => c.textContent)),
                    titles: Array.from(cards, c => c.querySelector('h3').textContent),
                    working: text('feeder-working'),
                    work: !document.getElementById('feeder-work').hidden};""")

    def test_feeder_is_the_command_line_output(self):
        path = self.out / "feeder.csv"
        path.write_bytes(self.FEEDER_LIST)
        try:
            options = self.choose_basis("nec2023")
            shown = self.feeder_answer("50 ft", path=path)
            run = native([*options, "--feeder", "50", path.name], cwd=path.parent)
            self.assertEqual(run.returncode, 0)
            self.assertEqual(shown["working"], run.stdout.decode())
            # 430.24: 1.25 x 34 + 14 = 56.5 A: 6 AWG (65 A). Breaker 90 + 14 =
            # 104 A, down to 100; fuses 60 + 14 = 74 A, down to 70. 8 AWG for
            # 100 A (Table 250.122); 3 x 0.0507 + 0.0366 = 0.1887 in2 fits
            # 3/4" (0.22). 1.73205 x 48 A x 0.450214 ohm/kft x 0.05 = 1.87 V,
            # 0.407 %; M-10's branch, 14 AWG: 1.73205 x 14 x 2.67346 x 0.2 =
            # 12.97 V, 2.82 %; 0.407 + 2.82 = 3.23 %, over M-25's 3.08 %.
            self.assertEqual(shown["title"], "Feeder, 50 ft")
            self.assertEqual(shown["card"], [
                ["Conductor, copper", "6awg"], ["Rigid conduit", '3/4"'],
                ["Breaker, inverse time, at most", "100 A"],
                ["Fuses, dual element, at most", "70 A"],
                ["Grounding conductor, copper", "8awg"],
                ["Feeder drop", "1.87 V (0.407 %)"],
                ["Largest total drop", "3.23 % to M-10 (line 3)"]])
            self.assertEqual((shown["note"], shown["work"]), ("", True))

            # A new length sizes the feeder again without the list; other
            # conditions and limits, as the command line takes them.
            cases = [
                ({}, "400", "10", ["--feeder-max-drop", "10"]),
                ({"metal": "al", "ambient": "45", "conduit": "pvc"}, "250", "1.5",
                 ["--feeder-max-drop", "1.5"]),
                ({"metal": "cu", "ambient": "30", "breaker": "instantaneous",
                  "fuse": "nontime"}, "120", "2", []),
            ]
            for fields, feet, drop, limit in cases:
                with self.subTest(fields=fields, feet=feet):
                    options = self.choose_basis("nec2023", **fields)
                    shown = self.feeder_answer(feet, drop)
                    run = native([*options, *limit, "--feeder", feet, path.name],
                                 cwd=path.parent)
                    self.assertEqual(run.returncode, 0)
                    self.assertEqual(shown["working"], run.stdout.decode())
                    self.assertEqual(shown["title"], f"Feeder, {feet} ft")
                    self.assertEqual(len(shown["card"]), 7)
            self.js("document.getElementById('feeder-work').open = true")
            for width in (360, 390):
                self.browser.set_window_size(width, 844)
                self.assertEqual(self.wider_than_the_screen(), [], width)
        finally:
            self.browser.set_window_size(390, 844)
            self.open_page()

    def test_feeder_total_over_five_percent_said_plainly(self):
        # Two 25 hp at 300 ft over 400 ft, the feeder's limit 10 %: 4 AWG
        # (76.5 A) drops 1.73205 x 68 x 0.295107 x 0.4 = 13.9 V, 3.02 %; with
        # a branch's 12.32 V (2.68 %) the total is 5.7 %, over 5 %.
        path = self.out / "far.csv"
        path.write_bytes(b"tag,hp,feet\nA,25,300\nB,25,300\n")
        try:
            options = self.choose_basis("nec2023")
            shown = self.feeder_answer("400", "10", path)
            run = native([*options, "--feeder-max-drop", "10", "--feeder", "400", path.name],
                         cwd=path.parent)
            self.assertEqual(run.returncode, 0)
            self.assertEqual(shown["working"], run.stdout.decode())
            self.assertEqual(shown["card"][-2:], [["Feeder drop", "13.9 V (3.02 %)"],
                                                  ["Largest total drop", "5.7 % to A (line 2)"]])
            self.assertEqual(shown["note"], "That is over the 5 % total the informational notes"
                                            " recommend: consider larger feeder or branch"
                                            " conductors.")
            self.assertFalse(shown["bad"])
            self.assertIn(shown["note"] + "\n", shown["working"])
        finally:
            self.open_page()

    def test_feeder_of_a_list_that_cannot_be_used(self):
        cases = [
            # Line 3 is over 500 hp and line 4 no number: the feeder is not sized.
            ("unusable.csv", b"tag,hp,feet\nA,25,300\nX,600,100\nY,x,100\n"),
            # A blank record is skipped; a list of none has no feeder.
            ("empty.csv", b"tag,hp,feet\n,,\n"),
        ]
        try:
            options = self.choose_basis("nec2023")
            for name, data in cases:
                with self.subTest(name=name):
                    path = self.out / name
                    path.write_bytes(data)
                    shown = self.feeder_answer("100", path=path)
                    run = native([*options, "--feeder", "100", name], cwd=self.out)
                    self.assertEqual(run.returncode, 1)
                    self.assertEqual(run.stdout, b"")
                    self.assertEqual(shown["note"], run.stderr.decode().strip())
                    self.assertTrue(shown["bad"])
                    self.assertEqual((shown["card"], shown["work"]), ([], False))
            self.assertIn("unusable.csv:3: error: horsepower over 500\n"
                          "unusable.csv:4: error: horsepower not a number\n"
                          "unusable.csv: the feeder is not sized: 2 motors cannot be used",
                          native([*options, "--feeder", "100", "unusable.csv"],
                                 cwd=self.out).stderr.decode())
        finally:
            self.open_page()

    def test_feeder_fields_refused_beside_the_field_as_typed(self):
        path = self.out / "feeder.csv"
        path.write_bytes(self.FEEDER_LIST)
        feet_range = "Enter whole feet from 10 to 5000."
        drop_range = "Enter a number above 0 and at most 10."
        cases = [
            ("9", "2", feet_range, ""),
            ("5001", "2", feet_range, ""),
            ("fifty", "2", feet_range, ""),
            ("99.5", "2", feet_range, ""),
            ("50", "0", "", drop_range),
            ("50", "10.5", "", drop_range),
            ("50", "2%", "", drop_range),
            ("50", "", "", drop_range),
            ("5", "x", feet_range, drop_range),
        ]
        try:
            options = self.choose_basis("nec2023")
            self.feeder_answer("50", "2", path)
            for feet, drop, feet_refusal, drop_refusal in cases:
                with self.subTest(feet=feet, drop=drop):
                    shown = self.feeder_answer(feet, drop)
                    self.assertEqual(self.by_id("feeder-refusal").text, feet_refusal)
                    self.assertEqual(self.by_id("feeder-max-drop-refusal").text, drop_refusal)
                    self.assertEqual(self.by_id("feeder").get_attribute("aria-invalid"),
                                     "true" if feet_refusal else "false")
                    self.assertIsNone(shown)
                    if drop == "":
                        continue  # the command line's option needs a value
                    # The command line refuses the same values, in its own words.
                    run = native([*options, "--feeder-max-drop", drop, "--feeder", feet,
                                  path.name], cwd=path.parent)
                    self.assertEqual(run.returncode, 2)
                    # (The first it meets: both refused, the drop limit.)
                    self.assertIn((drop_refusal or feet_refusal)[6:-1], run.stderr.decode())
            # At the limits the feeder is sized; left blank there is none.
            self.assertIsNotNone(self.feeder_answer("5000", "10"))
            self.assertIsNotNone(self.feeder_answer("10", "0.1"))
            self.assertIsNone(self.feeder_answer(" ", "2"))
            self.assertEqual(self.by_id("feeder-refusal").text, "")
            # On the built-in tables there are no feeder fields and no feeder.
            self.feeder_answer("50", "2")
            self.choose_basis("builtin")
            self.wait_for_message()
            self.assertFalse(self.by_id("feeder").is_displayed())
            self.assertFalse(self.by_id("feeder-answer").is_displayed())
        finally:
            self.open_page()

    def page_seconds(self, path):
        """Seconds from choosing the file to its preview in the page: a hook on
        the document sees the choice before the page does, and the message of
        this file's result."""
        self.js("var name = arguments[0]; window.plantTimes = {};"
                "document.getElementById('schedule').value = '';"
                "document.addEventListener('change', function (e) {"
                " if (e.target.id === 'schedule' && window.plantTimes.chosen === undefined)"
                "  window.plantTimes.chosen = performance.now();"
                "}, {capture: true});"
                "new MutationObserver(function (changes, observer) {"
                " if (document.getElementById('schedule-message').textContent"
                "     .startsWith(name + ':')) {"
                "  window.plantTimes.shown = performance.now(); observer.disconnect(); }"
                "}).observe(document.getElementById('schedule-message'),"
                " {childList: true, characterData: true, subtree: true});", path.name)
        self.choose(path)
        WebDriverWait(self.browser, 120).until(
            lambda b: b.execute_script("return window.plantTimes.shown !== undefined"))
        times = self.js("return window.plantTimes")
        return (times["shown"] - times["chosen"]) / 1000

    def test_zy_plant_schedule_beside_the_native_program(self):
        # The time is a figure printed, not a check: the machine is shared.
        path = self.out / "plant.csv"
        with path.open("wb") as f:
            subprocess.run(["awk", "-v", f"n={PLANT_MOTORS}", "-f", str(BENCH / "motor_mix.awk"),
                            "-f", str(BENCH / "schedule_mix.awk")], stdout=f, check=True)
        try:
            for code in ("builtin", "nec2023"):
                with self.subTest(code=code):
                    options = self.choose_basis(code)
                    # Any schedule chosen before is sized again on the new basis.
                    WebDriverWait(self.browser, 120).until(
                        lambda b: not b.find_element(By.ID, "schedule-message").text
                        .startswith("Sizing"))
                    page = min(self.page_seconds(path) for _ in range(3))
                    expected = native(["--schedule", path.name, *options], cwd=path.parent).stdout
                    self.assertEqual(self.saved_download("plant-sized.csv"), expected)
                    runs = []
                    for _ in range(5):
                        start = time.perf_counter()
                        native(["--schedule", path.name, *options], cwd=path.parent)
                        runs.append(time.perf_counter() - start)
                    print(f"\n{PLANT_MOTORS} motors on {code}: page {page:.3f} s, native "
                          f"{min(runs):.3f} s, page / native {page / min(runs):.2f}"
                          " (target at most 2.5)", file=sys.stderr, flush=True)
        finally:
            self.choose_basis("builtin")

    def test_browser_that_cannot_unpack_the_calculator_says_so(self):
        # The calculator is inlined gzip-compressed: a browser without
        # DecompressionStream gets words, not a Calculate that never wakes.
        added = self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                             {"source": "delete window.DecompressionStream"})
        try:
            self.browser.get(self.url)
            WebDriverWait(self.browser, 30).until(
                lambda b: b.find_element(By.ID, "hp-refusal").text)
            self.assertTrue(self.by_id("hp-refusal").text.startswith(
                "This browser cannot run the calculator: it takes "))
            self.assertFalse(self.by_id("calculate").is_enabled())
            self.assertIsNone(self.js("return document.documentElement.dataset.ready"))
        finally:
            self.browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                         {"identifier": added["identifier"]})
            self.open_page()
        self.assertEqual(self.by_id("hp-refusal").text, "")
        self.assertTrue(self.by_id("calculate").is_enabled())

    def test_zz_nothing_loaded_from_outside_the_page(self):
        # Named zz so that it runs last, after every other part has been used.
        names = self.js("return performance.getEntriesByType('resource').map(e => e.name)")
        outside = [n for n in names
                   if not (n.startswith("blob:") or n.startswith("data:") or n == self.url)]
        self.assertEqual(outside, [])
        # A request refused by the page's own policy or the closed proxy is
        # an error in the console.
        errors = [e["message"] for e in self.browser.get_log("browser")
                  if e["level"] == "SEVERE"]
        self.assertEqual(errors, [])

    def test_fields_on_the_first_screen(self):
        self.browser.set_window_size(390, 844)
        self.open_page()
        seen = self.js("return window.innerHeight")
        for name in ("hp", "feet", "calculate", "about", "caution"):
            with self.subTest(name=name):
                box = self.js("const r = document.getElementById(arguments[0])"
                              ".getBoundingClientRect(); return [r.top, r.bottom]", name)
                self.assertGreaterEqual(box[0], -1)
                self.assertLessEqual(box[1], seen)
        for name in ("hp", "feet", "calculate"):
            self.assertGreaterEqual(self.by_id(name).size["height"], 44, name)
        # The introduction and the caution keep one line each in view.
        for name in ("about", "caution"):
            self.assertFalse(self.js(f"return document.getElementById('{name}').open"))

    def sized_list(self, name="list.csv"):
        path = self.out / name
        path.write_bytes(b"tag,description,hp,feet,panel\n"
                         b"P-101,\"Pump, main\",25,300,MCC-1\n"
                         b"F-7,Fan,3/4 hp,50 ft,MCC-1\n"
                         b"X-1,Spare,600,100,MCC-2\n"
                         b"K-9,Kiln fan,450,900,MCC-2\n")
        self.choose(path)
        return self.wait_for_message()

    def wider_than_the_screen(self):
        """Elements shown that reach past either side of the window."""
        return self.js("""
            const width = document.documentElement.clientWidth;
            return Array.from(document.querySelectorAll('body *')).filter(e => {
                const r = e.getBoundingClientRect();
                return r.width > 0 && (r.left < -0.5 || r.right > width + 0.5);
            }).map(e => e.tagName + '#' + e.id + '.' + e.className + ' '
                        + e.textContent.slice(0, 40));""")

    def test_no_element_wider_than_the_screen(self):
        try:
            for width in (360, 390):
                for code in ("builtin", "nec2023"):
                    with self.subTest(width=width, code=code):
                        self.browser.set_window_size(width, 844)
                        self.choose_basis(code)
                        self.js("for (const d of document.querySelectorAll('details'))"
                                " d.open = true")
                        self.enter("450", "900", press_enter=True)
                        self.sized_list()
                        self.assertEqual(self.wider_than_the_screen(), [])
                        self.assertLessEqual(self.js("return document.documentElement"
                                                     ".scrollWidth"),
                                             self.js("return window.innerWidth"))
        finally:
            self.browser.set_window_size(390, 844)
            self.open_page()

    def test_sized_list_as_cards_on_a_phone_and_a_table_on_a_desktop(self):
        try:
            self.browser.set_window_size(390, 844)
            self.assertEqual(self.sized_list(), "list.csv: 1 of 4 records not sized; the first,"
                                                " line 4: horsepower over 500.")
            self.assertFalse(self.by_id("preview").is_displayed())
            cards = self.js("return Array.from(document.querySelectorAll('#cards .motor'),"
                            " c => [c.className, c.children[0].textContent,"
                            " c.children[1].textContent, c.textContent])")
            self.assertEqual([c[1:3] for c in cards], [["P-101", "Pump, main"], ["F-7", "Fan"],
                                                       ["X-1", "Spare"], ["K-9", "Kiln fan"]])
            self.assertEqual([c[0] for c in cards], ["motor", "motor", "motor bad", "motor"])
            self.assertIn("Not sized: horsepower over 500", cards[2][3])
            self.assertNotIn("error:", cards[2][3])
            self.assertIn("future conductor too large", cards[3][3])
            # P-101 is 25 hp: its card has the figures the sized file has for it.
            columns = native_columns("25", "300")
            rows = self.js("return Array.from(document.querySelectorAll('#cards .motor')[0]"
                           ".querySelectorAll('tbody tr'), r => Array.from(r.cells,"
                           " c => c.textContent))")
            self.assertIn(["Conductor, copper", columns["conductor"], columns["future_conductor"]],
                          rows)
            self.assertIn(["Rigid conduit", columns["conduit"], columns["future_conduit"]], rows)
            self.assertEqual(self.wider_than_the_screen(), [])

            # On a desktop the table, its first column kept in view sideways.
            self.browser.set_window_size(1280, 900)
            self.assertFalse(self.by_id("cards").is_displayed())
            self.assertTrue(self.by_id("preview").is_displayed())
            moved = self.js("""
                const wrap = document.getElementById('preview-wrap');
                wrap.scrollLeft = 600;
                const cell = document.querySelector('#preview tbody tr td');
                const last = document.querySelector('#preview tbody tr td:last-child');
                return [wrap.scrollLeft, cell.getBoundingClientRect().left
                        - wrap.getBoundingClientRect().left, cell.textContent,
                        last.getBoundingClientRect().left < wrap.getBoundingClientRect().right];""")
            self.assertGreater(moved[0], 0, "the table scrolls sideways")
            self.assertAlmostEqual(moved[1], 0, delta=1)
            self.assertEqual(moved[2], "P-101")
        finally:
            self.browser.set_window_size(390, 844)

    # ---- Each card as its record was sized, the engineer's columns, the
    # page's own words, the conditions kept, the feeders first, the print.

    def card_rows(self, card):
        return self.js("return Array.from(arguments[0].querySelectorAll('tbody tr'),"
                       " r => Array.from(r.cells, c => c.textContent))", card)

    def test_each_card_as_its_record_was_sized(self):
        # P-1 names its own metal, raceway, breaker, fuses and ambient; P-2
        # none, so it is sized on the page's; K-9's future, 600 hp, is past
        # Table 430.250's last row (500 hp), its own 450 hp is not.
        data = (b"tag,description,hp,feet,metal,raceway,breaker_type,fuse_type,ambient\n"
                b"P-1,Main pump,75,300,al,pvc,mcp,nontime,45\n"
                b"P-2,Spare pump,75,300,,,,,\n"
                b"K-9,Kiln fan,450,100,,,,,\n")
        path = self.out / "own.csv"
        path.write_bytes(data)
        try:
            options = self.choose_basis("nec2023")
            self.choose(path)
            self.assertEqual(self.wait_for_message(), "own.csv: all 3 records sized.")
            run = native(["--schedule", path.name, *options], cwd=path.parent)
            header, *rows = list(csv.reader(io.StringIO(run.stdout.decode())))
            sized = [dict(zip(header, r)) for r in rows]
            cards = self.browser.find_elements(By.CSS_SELECTOR, "#cards .motor")
            self.assertEqual(len(cards), 3)
            p1, p2, k9 = ({r[0]: r[1:] for r in self.card_rows(c)} for c in cards)

            # P-1: every label in its own words; the setting under its name.
            self.assertEqual(p1["Conductor, aluminum"],
                             [sized[0]["conductor"], sized[0]["future_conductor"]])
            self.assertEqual(p1["PVC conduit"], [sized[0]["conduit"], sized[0]["future_conduit"]])
            self.assertEqual(p1["Breaker, instantaneous trip, setting at most (A)"],
                             [sized[0]["breaker_setting_a"], sized[0]["future_breaker_setting_a"]])
            self.assertEqual(p1["Grounding conductor, aluminum"],
                             [sized[0]["egc"], sized[0]["future_egc"]])
            fuses = [k for k in p1 if k.startswith("Fuses")]
            self.assertEqual(len(fuses), 1)
            self.assertIn("nontime", fuses[0])
            self.assertEqual(p1[fuses[0]], [sized[0]["fuse_a"], sized[0]["future_fuse_a"]])
            self.assertFalse([k for k in p1 if "inverse" in k or "copper" in k or "Rigid" in k])
            # Its own conditions, where they are not the page's: what its basis
            # cell says beyond P-2's.
            own = [p for p in sized[0]["basis"].split(": ", 1)[1].split(", ")
                   if p not in sized[1]["basis"].split(": ", 1)[1].split(", ")]
            self.assertEqual(own, ["aluminum THHN/THWN-2 at 45C", "PVC conduit",
                                   "instantaneous trip breaker", "nontime delay fuses"])
            notes = [e.text for e in cards[0].find_elements(By.CSS_SELECTOR, ".own")]
            self.assertEqual(notes, ["On its own conditions: " + ", ".join(own)])

            # P-2: the page's conditions, said nowhere on its card.
            self.assertEqual(p2["Conductor, copper"],
                             [sized[1]["conductor"], sized[1]["future_conductor"]])
            self.assertEqual(p2["Rigid conduit"], [sized[1]["conduit"], sized[1]["future_conduit"]])
            self.assertEqual(p2["Breaker, inverse time, at most (A)"],
                             [sized[1]["breaker_a"], sized[1]["future_breaker_a"]])
            self.assertEqual(cards[1].find_elements(By.CSS_SELECTOR, ".own"), [])

            # K-9: sized, and a note under its figures for the future.
            self.assertEqual(sized[2]["result"], "future rating not in Table 430.250")
            self.assertEqual(cards[2].get_attribute("className"), "motor")
            self.assertEqual(cards[2].find_elements(By.CSS_SELECTOR, ".verdict"), [])
            self.assertEqual(k9["Conductor, copper"][0], sized[2]["conductor"])
            last = self.js("return arguments[0].lastElementChild", cards[2])
            self.assertEqual((last.tag_name, last.text),
                             ("p", "future rating not in Table 430.250"))
            self.assertEqual(self.wider_than_the_screen(), [])
        finally:
            self.choose_basis("builtin")

    def visible_text(self):
        return self.js("return document.body.innerText")

    def choose_column(self, which, heading):
        Select(self.by_id(which + "-column")).select_by_value(heading)

    def test_columns_chosen_with_the_selects(self):
        # Neither "Size" nor "Route" is a heading of the motor's columns; the
        # title row above the header has one field, the header four.
        data = (b"Pump station 2\nTag,Size,Route,Panel\n"
                b"P-1,25,300,MCC-1\nP-2,10,200,MCC-1\n")
        path = self.out / "route.csv"
        path.write_bytes(data)
        self.choose(path)
        refused = native(["--schedule", path.name], cwd=path.parent).stderr.decode().strip()
        self.assertIn("name it with --hp-column", refused)
        self.assertEqual(self.wait_for_message(), page_words(refused))
        self.assertNotIn("--", self.visible_text())
        self.assertFalse(self.by_id("download").is_displayed())
        for which in ("hp", "feet"):
            self.assertTrue(self.by_id(which + "-column").is_displayed())
            self.assertEqual([o.text for o in Select(self.by_id(which + "-column")).options],
                             ["Choose\u2026", "Tag", "Size", "Route", "Panel"])
        # The horsepower chosen, the header is the row that has it: the
        # length is still to be chosen, in the page's words.
        self.js("document.getElementById('schedule-message').textContent = ''")
        self.choose_column("hp", "Size")
        message = self.wait_for_message()
        refused = native(["--schedule", path.name, "--hp-column", "Size"],
                         cwd=path.parent).stderr.decode().strip()
        self.assertIn("no length column", refused)
        self.assertEqual(message, page_words(refused))
        self.assertNotIn("--", self.visible_text())
        self.js("document.getElementById('schedule-message').textContent = ''")
        self.choose_column("feet", "Route")
        self.assertEqual(self.wait_for_message(), "route.csv: all 2 records sized.")
        run = native(["--schedule", path.name, "--hp-column", "Size", "--feet-column", "Route"],
                     cwd=path.parent)
        self.assertEqual(run.returncode, 0)
        self.assertEqual(self.saved_download("route-sized.csv"), run.stdout)
        self.assertEqual(self.js("return Array.from(document.querySelectorAll('#cards .motor'),"
                                 " c => c.querySelector('.note').textContent)"),
                         ["25 hp at 300 ft", "10 hp at 200 ft"])
        # The choices stay in view, to be changed.
        self.assertEqual(Select(self.by_id("hp-column")).first_selected_option.text, "Size")
        # A new list starts with nothing chosen: this one's own columns.
        self.sized_list()
        self.assertFalse(self.by_id("columns").is_displayed())

    def test_refusals_in_the_pages_words(self):
        # (file, its bytes, the basis, the message the page shows)
        cases = [
            ("nofeet.csv", b"tag,hp\nA,5\n", "builtin",
             "nofeet.csv:1: no length column (feet, ft, length, run length, distance, circuit"
             " length or run); choose the length column"),
            ("cond.csv", b"tag,hp,feet,Raceway\nA,5,100,pvc\n", "builtin",
             "cond.csv:1: column 'Raceway': choose NEC 2023 to size by this list's condition"
             " columns"),
        ]
        try:
            for name, data, code, words in cases:
                with self.subTest(name=name):
                    self.choose_basis(code)
                    path = self.out / name
                    path.write_bytes(data)
                    self.choose(path)
                    self.assertEqual(self.wait_for_message(), words)
                    self.assertNotIn("--", self.visible_text())
            # Every refusal of the conditions, and of the feeder's fields.
            self.choose_basis("nec2023")
            self.js("document.getElementById('basis-choice').open = true")
            for field, value in (("pf", "2"), ("max-drop", "20"), ("ambient", "hot"),
                                 ("feeder", "3"), ("feeder-max-drop", "11")):
                retype(self.by_id(field), value)
                self.assertTrue(self.by_id(field + "-refusal").text, field)
                self.assertNotIn("--", self.visible_text())
                retype(self.by_id(field), {"pf": "0.85", "max-drop": "3", "ambient": "30C",
                                           "feeder": Keys.DELETE, "feeder-max-drop": "2"}[field])
        finally:
            self.open_page()

    def test_page_opened_twice_keeps_its_conditions(self):
        self.open_page()
        self.assertEqual(self.js("return document.querySelector('input[name=code]:checked')"
                                 ".value"), "nec2023")
        self.assertTrue(self.summary_text().startswith("NEC 2023 \u00b7 "))
        # The program's own tables are the next choice, said for what they are.
        other = self.js("return document.querySelector('input[name=code][value=builtin]')"
                        ".parentNode.textContent")
        self.assertIn("not the code's", other)
        try:
            self.choose_basis("nec2023", metal="al", conduit="pvc80", pf="0.9", ambient="40C")
            self.js("const e = document.getElementById('feeder'); e.value = '120';"
                    "e.dispatchEvent(new Event('change'))")
            summary = self.summary_text()
            self.open_page(keep=True)
            self.assertEqual(self.summary_text(), summary)
            self.assertEqual([self.by_id(i).get_attribute("value")
                              for i in ("metal", "conduit", "pf", "ambient", "feeder")],
                             ["al", "pvc80", "0.9", "40C", "120"])
            # Only the conditions are kept, under one name.
            self.assertEqual(self.js("return Object.keys(localStorage)"), ["motor460.conditions"])
            self.choose_basis("builtin")
            self.open_page(keep=True)
            self.assertEqual(self.js("return document.querySelector('input[name=code]:checked')"
                                     ".value"), "builtin")
            # Back to the defaults, which a reopened page keeps too.
            self.js("document.getElementById('basis-choice').open = true")
            self.by_id("defaults").click()
            self.open_page(keep=True)
            self.assertEqual(self.js("return document.querySelector('input[name=code]:checked')"
                                     ".value"), "nec2023")
            self.assertEqual([self.by_id(i).get_attribute("value")
                              for i in ("metal", "conduit", "pf", "ambient", "feeder")],
                             ["cu", "rmc", "0.85", "30C", ""])
            # A value kept that the calculator no longer takes is not used.
            self.js("localStorage.setItem('motor460.conditions', JSON.stringify("
                    "{code: 'nec2023', settings: {'--pf': '7', '--metal': 'gold'}}))")
            self.open_page(keep=True)
            self.assertEqual([self.by_id(i).get_attribute("value") for i in ("pf", "metal")],
                             ["0.85", "cu"])
        finally:
            self.open_page()

    def test_conditions_summary_in_two_lines(self):
        self.browser.set_window_size(390, 844)
        # (fields set, the summary in short words)
        cases = [
            ({}, "NEC 2023 \u00b7 Cu THHN \u00b7 30 \u00b0C \u00b7 RMC \u00b7 75 \u00b0C terminals"
                 " \u00b7 pf 0.85 \u00b7 3 % \u00b7 inverse time \u00b7 dual fuses \u00b7 standard"),
            ({"metal": "al", "wire": "xhhw", "ambient": "45C", "conduit": "pvc80",
              "terminals": "60", "pf": "0.8", "max_drop": "2", "breaker": "instantaneous",
              "fuse": "nontime", "design": "premium"},
             "NEC 2023 \u00b7 Al XHHW-2 \u00b7 45 \u00b0C \u00b7 PVC 80 \u00b7 60 \u00b0C terminals"
             " \u00b7 pf 0.8 \u00b7 2 % \u00b7 MCP \u00b7 nontime fuses \u00b7 premium"),
            ({"metal": "al", "wire": "xhhw", "ambient": "-10C", "conduit": "pvc80",
              "terminals": "60", "pf": "0.875", "max_drop": "2.5", "fuse": "nontime",
              "design": "premium"},
             "NEC 2023 \u00b7 Al XHHW-2 \u00b7 -10 \u00b0C \u00b7 PVC 80 \u00b7 60 \u00b0C terminals"
             " \u00b7 pf 0.875 \u00b7 2.5 % \u00b7 inverse time \u00b7 nontime fuses \u00b7 premium"),
        ]
        try:
            for fields, words in cases:
                with self.subTest(fields=fields):
                    self.open_page()
                    self.choose_basis("nec2023", **fields)
                    self.assertEqual(self.summary_text(), words)
                    self.assertLessEqual(self.js("return document.getElementById('basis-name')"
                                                 ".getClientRects().length"), 2)
                    # The result starts on the first screen.
                    self.enter("25", "300", press_enter=True)
                    self.js("window.scrollTo(0, 0)")
                    self.assertLess(self.js("return document.getElementById('answer')"
                                            ".getBoundingClientRect().top"),
                                    self.js("return window.innerHeight"))
        finally:
            self.open_page()

    def plant_list(self, n=40):
        path = self.out / "station.csv"
        rows = ["Pump station 4", "tag,description,hp,feet"]
        rows += [f"M-{i},Motor {i},{(5, 10, 25, 50)[i % 4]},{100 + 10 * i}" for i in range(n)]
        path.write_text("\n".join(rows) + "\n")
        return path

    def test_feeders_first_and_in_view(self):
        path = self.plant_list()
        try:
            options = self.choose_basis("nec2023")
            shown = self.feeder_answer("50", path=path)
            self.assertEqual(shown["titles"], ["Feeder, 50 ft"])
            run = native([*options, "--feeder", "50", path.name], cwd=path.parent)
            self.assertEqual(shown["working"], run.stdout.decode())
            box = self.js("const f = document.getElementById('feeder-answer')"
                          ".getBoundingClientRect();"
                          "const m = document.querySelector('#cards .motor')"
                          ".getBoundingClientRect(); return [f.top, f.bottom, m.top]")
            self.assertLess(box[1], box[2], "the feeders above the first motor")
            self.assertGreaterEqual(box[0], -1)
            self.assertLess(box[0], self.js("return window.innerHeight"))

            # A plant's list: every feeder a card, the groups in their order and
            # the main last, each titled by its heading; a group too large says
            # the ampacity it would need. MCC-2's six 500 hp: 125 % of 590 +
            # 5 x 590 = 3687.5 A, beyond 8 sets of 500 kcmil.
            plant = self.out / "plant.csv"
            rows = ["tag,hp,feet,mcc,feeder_feet",
                    "P-1,25,100,MCC-1,120", "P-2,10,100,MCC-1,", "P-3,50,80,,"]
            rows += [f"B-{i},500,100,MCC-2,{80 if i == 0 else ''}" for i in range(6)]
            plant.write_text("\n".join(rows) + "\n")
            self.js("window.scrollTo(0, 0)")
            shown = self.feeder_answer("60", path=plant)
            self.assertEqual(shown["titles"], ["MCC-1: 2 motors, 120 ft", "MCC-2: 6 motors, 80 ft",
                                               "Main: 9 motors through 2 feeders, 60 ft"])
            run = native([*options, "--feeder", "60", plant.name], cwd=plant.parent)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(shown["working"], run.stdout.decode())
            group = self.js("const c = document.querySelectorAll('#feeder-cards .feeder')[1];"
                            "const n = c.querySelector('.feeder-note');"
                            "return [n.textContent, n.className.includes('bad'),"
                            " document.querySelector('#feeder-cards .feeder')"
                            ".getBoundingClientRect().top]")
            self.assertIn("it needs an ampacity of 3687.5 A (430.24)", group[0])
            self.assertTrue(group[1])
            self.assertGreaterEqual(group[2], -1)
            self.assertLess(group[2], self.js("return window.innerHeight"))
        finally:
            self.open_page()

    def printed(self, paper):
        """The page printed to PDF on `paper` (inches, portrait): each page's
        size in points and its text."""
        pdf = self.browser.execute_cdp_cmd("Page.printToPDF", {
            "preferCSSPageSize": True, "paperWidth": paper[0], "paperHeight": paper[1]})
        path = self.out / f"printed-{paper[0]}.pdf"
        path.write_bytes(base64.b64decode(pdf["data"]))
        info = subprocess.run(["pdfinfo", "-f", "1", "-l", "999", str(path)],
                              capture_output=True, text=True, check=True).stdout
        sizes = [tuple(float(x) for x in m.groups())
                 for m in re.finditer(r"Page +\d+ size: +([\d.]+) x ([\d.]+)", info)]
        texts = [subprocess.run(["pdftotext", "-layout", "-f", str(i), "-l", str(i), str(path),
                                 "-"], capture_output=True, text=True, check=True).stdout
                 for i in range(1, len(sizes) + 1)]
        return sizes, texts

    def test_print_to_pdf(self):
        path = self.plant_list(70)
        try:
            options = self.choose_basis("nec2023")
            self.feeder_answer("50", path=path)
            self.assertTrue(self.by_id("print").is_displayed())
            run = native(["--schedule", path.name, *options], cwd=path.parent)
            first = dict(zip(*list(csv.reader(io.StringIO(run.stdout.decode())))[1:3]))
            caution = "Estimates for planning: check every installation against the code"
            # Letter, then A4: 11 x 8.5 in is 792 x 612 pt, 297 x 210 mm 842 x 595.
            for paper, landscape in (((8.5, 11), (792, 612)), ((8.27, 11.69), (842, 595))):
                with self.subTest(paper=paper):
                    sizes, texts = self.printed(paper)
                    self.assertGreaterEqual(len(sizes), 2, "70 motors take more than a page")
                    for size in sizes:
                        self.assertAlmostEqual(size[0], landscape[0], delta=1)
                        self.assertAlmostEqual(size[1], landscape[1], delta=1)
                    for i, text in enumerate(texts):
                        self.assertIn(caution, " ".join(text.split()), f"page {i + 1}")
                        self.assertRegex(text, r"Tag +Description +hp +Feet +Conductor",
                                         f"page {i + 1}")
                    whole = "\n".join(texts)
                    flat = " ".join(whole.split())
                    self.assertIn("Pump station 4: motor schedule", flat)
                    self.assertIn(time.strftime("%Y"), texts[0])
                    self.assertIn("Sized on " + first["basis"], flat)
                    self.assertIn("Feeder, 50 ft: Conductor", flat)
                    self.assertEqual(re.findall(r"^ *(M-\d+) ", whole, re.M),
                                     [f"M-{i}" for i in range(70)])
                    # M-0, 5 hp at 100 ft, as the sized file has it.
                    row = re.search(r"^ *M-0 +Motor 0 +5 +100 +(.*)$", whole, re.M).group(1)
                    self.assertEqual(row.split()[:3],
                                     [first["conductor"], first["conduit"], "Nema"])
                    self.assertIn(first["breaker_a"], row.split())
        finally:
            self.open_page()

    def test_size_as_the_figures_say(self):
        """The size docs/performance.md states is this page's, within 5 %: the
        figure is measured by bench/performance.sh, and a page grown or shrunk
        since is measured again."""
        size = Path(ARGS.page).stat().st_size
        self.assertLessEqual(size, 300_000)
        figures = Path(ARGS.figures).read_text()
        found = re.search(r"the page is (\d+) kB", " ".join(figures.split()))
        self.assertIsNotNone(found, f"{ARGS.figures} states no size of the page")
        stated_kb = int(found.group(1))
        self.assertLessEqual(abs(size / 1000 - stated_kb), 0.05 * stated_kb,
                             f"the page is {size} bytes; run bench/performance.sh again")

    def test_zy_page_ready_and_one_motor(self):
        # The times are printed, not checked: the machine is shared, and speed
        # is the benchmarks'.
        self.open_page()
        ready = self.js("return performance.getEntriesByName('motor460-ready')[0].startTime")
        per_motor = self.js("""
            const basis = [{option: '--code', value: 'builtin'}];
            const t0 = performance.now();
            for (let i = 0; i < 2000; ++i) Module.sizeMotor('25', String(100 + i), basis);
            return (performance.now() - t0) / 2000 * 1000;""")
        print(f"\npage ready {ready:.0f} ms, one motor {per_motor:.1f} us",
              file=sys.stderr, flush=True)
        self.open_page()

def screenshots(out):
    """At 360, 390 and 1280 px, light and dark: the page as opened, a result
    on each basis, a refusal, a sized list, a feeder and a card on its own
    conditions, a screen each, and the first page of a list's print, for a
    person to look at."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
              f"--proxy-server=127.0.0.1:{closed_port()}"):
        options.add_argument(a)
    browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    js = browser.execute_script
    sample = Path(out) / "sample.csv"
    sample.write_text("tag,description,hp,feet\nP-101,\"Pump, main\",25,300\n"
                      "F-7,Fan,3/4 hp,50 ft\nX-1,Spare,600,100\nK-9,Kiln fan,450,900\n")

    def motor(code):
        js("const r = document.querySelector(`input[name=code][value=${arguments[0]}]`);"
           "r.checked = true; r.dispatchEvent(new Event('change'))", code)
        for name, value in (("hp", "25"), ("feet", "300")):
            field = browser.find_element(By.ID, name)
            field.clear()
            field.send_keys(value)
        browser.find_element(By.ID, "feet").send_keys(Keys.ENTER)

    def refusal():
        motor("nec2023")
        js("document.getElementById('basis-choice').open = true")
        field = browser.find_element(By.ID, "pf")
        field.clear()
        field.send_keys("1.5")
        js("document.getElementById('settings').scrollIntoView()")

    def sized_list():
        browser.find_element(By.ID, "schedule").send_keys(str(sample))
        WebDriverWait(browser, 30).until(
            lambda b: b.find_element(By.ID, "download").is_displayed())
        js("document.getElementById('schedule-message').scrollIntoView()")

    def feeder():
        # The NEC basis, a feeder length, then a list of two motors.
        js("const r = document.querySelector('input[name=code][value=nec2023]');"
           "r.checked = true; r.dispatchEvent(new Event('change'))")
        browser.find_element(By.ID, "feeder").send_keys("50")
        feeders = Path(out) / "feeder.csv"
        feeders.write_text("tag,hp,feet\nM-25,25,300\nM-10,10,200\n")
        browser.find_element(By.ID, "schedule").send_keys(str(feeders))
        WebDriverWait(browser, 30).until(
            lambda b: b.find_element(By.ID, "feeder-answer").is_displayed())
        js("document.getElementById('feeder-work').open = true;"
           "document.getElementById('feeder-answer').scrollIntoView()")

    def own_conditions():
        # A record with conditions of its own, its card in view.
        own = Path(out) / "own.csv"
        own.write_text("tag,description,hp,feet,metal,raceway,breaker_type,ambient\n"
                       "P-1,Main pump,75,300,al,pvc,mcp,45\nP-2,Spare pump,75,300,,,,\n")
        browser.find_element(By.ID, "schedule").send_keys(str(own))
        WebDriverWait(browser, 30).until(
            lambda b: b.find_element(By.ID, "download").is_displayed())
        js("document.querySelector('#cards .motor').scrollIntoView()")

    def list_error():
        sized_list()
        # On a phone the card of the record in error, on a desktop its row.
        js("const card = document.querySelector('#cards .motor.bad');"
           "(card.offsetParent ? card : document.getElementById('preview')).scrollIntoView()")

    states = {
        "opened": lambda: None,
        "result": lambda: motor("builtin"),
        "result-nec": lambda: motor("nec2023"),
        "refusal": refusal,
        "list": sized_list,
        "list-error": list_error,
        "feeder": feeder,
        "own-conditions": own_conditions,
    }
    try:
        url = Path(ARGS.page).resolve().as_uri()
        for width in (360, 390, 1280):
            for scheme in ("light", "dark"):
                browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                    "features": [{"name": "prefers-color-scheme", "value": scheme}]})
                for state, act in states.items():
                    browser.set_window_size(width, 844 if width < 1000 else 900)
                    # The window's inside is the screen: 844 px high on a phone.
                    inner = js("return [window.innerWidth, window.innerHeight]")
                    browser.set_window_size(2 * width - inner[0],
                                            (1688 if width < 1000 else 1800) - inner[1])
                    # Each state on a device that kept nothing from the one before.
                    browser.get(url)
                    js("localStorage.clear()")
                    browser.get(url)
                    WebDriverWait(browser, 30).until(
                        lambda b: b.execute_script("return document.documentElement"
                                                   ".dataset.ready"))
                    act()
                    js("document.activeElement.blur()")
                    browser.save_screenshot(str(Path(out) / f"{width}-{scheme}-{state}.png"))
        # The print of the feeder's list, its first page as a picture.
        pdf = Path(out) / "print.pdf"
        pdf.write_bytes(base64.b64decode(browser.execute_cdp_cmd(
            "Page.printToPDF", {"preferCSSPageSize": True})["data"]))
        subprocess.run(["pdftoppm", "-png", "-r", "72", "-f", "1", "-l", "1", "-singlefile",
                        str(pdf), str(Path(out) / "print")], check=True)
    finally:
        browser.quit()


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    for name in ("--page", "--native", "--out", "--figures"):
        parser.add_argument(name, required=True)
    parser.add_argument("--no-screenshots", action="store_true")
    ARGS, rest = parser.parse_known_args()
    Path(ARGS.out).mkdir(parents=True, exist_ok=True)
    result = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2).result
    if not ARGS.no_screenshots:
        screenshots(ARGS.out)
        print(f"screenshots in {ARGS.out}")
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
