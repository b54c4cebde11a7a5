"""The web page in headless Chromium, opened from file:// with the network
closed, checked against the native program built from the same sources.

Run by CTest: page_test.py --page motor460.html --native motor460 --out DIR
"""

import argparse
import os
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
from selenium.webdriver.support.ui import WebDriverWait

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
    header, row = out.splitlines()[:2]
    return dict(zip(header.split(","), row.split(",")))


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
    def open_page(cls):
        cls.browser.get(cls.url)
        WebDriverWait(cls.browser, 30).until(
            lambda b: b.execute_script("return document.documentElement.dataset.ready"))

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

    def choose_basis(self, code, terminals="75", conduit="rmc", pf="0.85", max_drop="3"):
        """The basis as the page's fields take it; the command line's options for it."""
        self.js("document.querySelector(`input[name=code][value=${arguments[0]}]`).click();"
                "for (const [id, v] of [['terminals', arguments[1]], ['conduit', arguments[2]],"
                " ['pf', arguments[3]], ['max-drop', arguments[4]]]) {"
                " const e = document.getElementById(id); e.value = v;"
                " e.dispatchEvent(new Event('change')); }",
                code, terminals, conduit, pf, max_drop)
        if code == "builtin":
            return []
        return ["--code", code, "--terminals", terminals, "--conduit", conduit,
                "--pf", pf, "--max-drop", max_drop]

    def report_lines(self):
        return self.js("return Array.from(document.querySelectorAll('#report .line'),"
                       " e => e.textContent)")

    def working(self):
        return self.js("return document.getElementById('working').textContent")

    def figures(self):
        """The table: each row's label, then its minimum and future cells."""
        return self.js("return Array.from(document.querySelectorAll('#figures tr'),"
                       " r => Array.from(r.cells, c => c.textContent))")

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
                rows = {r[0]: r[1:] for r in self.figures()}
                self.assertEqual(rows["Conductor (copper)"],
                                 [columns["conductor"], columns["future_conductor"]])
                self.assertEqual(rows["Full-load current (A)"],
                                 [columns["fla_a"], columns["future_fla_a"]])
                self.assertEqual(rows["Result"], [columns["result"]])
                self.assertEqual(self.js("return document.getElementById('hp-refusal')"
                                         ".textContent"), "")

    def test_nec_basis_report_is_option_2_on_the_nec_basis(self):
        # (basis fields, then motors typed in the page and at the prompts)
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
                        rows = {r[0]: r[1:] for r in self.figures()}
                        self.assertEqual(rows["Conductor (copper)"],
                                         [columns["conductor"], columns["future_conductor"]])
                        self.assertEqual(rows["Breaker (A)"],
                                         [columns["breaker_a"], columns["future_breaker_a"]])
                        self.assertEqual(rows["Grounding conductor"],
                                         [columns["egc"], columns["future_egc"]])
                        self.assertEqual(rows["Result"], [columns["result"]])
        finally:
            self.choose_basis("builtin")

    def test_nec_lists_open_on_the_defaults(self):
        # (the lists are filled by the calculator: a fresh page, as it opens)
        self.open_page()
        try:
            lists = self.js("return ['terminals', 'conduit'].map(id => {"
                            " const e = document.getElementById(id);"
                            " return [e.value, Array.from(e.options, o => [o.value, o.text])]; })")
            self.assertEqual(lists, [
                ["75", [["75", "75 \u00b0C"], ["60", "60 \u00b0C"]]],
                ["rmc", [["rmc", "Rigid metal conduit"], ["emt", "EMT"],
                         ["pvc", "PVC, schedule 40"]]],
            ])
            self.choose_basis("nec2023", terminals="60", conduit="pvc")
            self.assertEqual(self.js("return document.getElementById('basis-name').textContent"),
                             "NEC 2023 tables: THHN/THWN-2 copper, protection and grounding;"
                             " 60 \u00b0C, PVC, schedule 40, power factor 0.85, drop under 3 %")
        finally:
            self.open_page()

    def test_nec_basis_refused_in_the_command_lines_words(self):
        cases = [{"pf": "1.5"}, {"pf": "0.85 "}, {"max_drop": "0"}, {"max_drop": "12"}]
        try:
            for fields in cases:
                with self.subTest(fields=fields):
                    options = self.choose_basis("nec2023", **fields)
                    self.enter("25", "300", press_enter=True)
                    run = native(options, b"q\n")
                    self.assertEqual(run.returncode, 2)
                    problem = run.stderr.decode().splitlines()[0]
                    self.assertEqual("motor460: " + self.by_id("basis-problem").text, problem)
                    self.assertEqual(self.report_lines(), [])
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
                self.assertEqual(self.figures(), [])
                self.assertFalse(self.by_id("work").is_displayed())

    def choose(self, path):
        self.js("document.getElementById('schedule-message').textContent = ''")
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
        deadline = time.monotonic() + 30
        while not saved.exists() and time.monotonic() < deadline:
            time.sleep(0.1)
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
        self.assertIn("6 motors", message)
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
        self.assertIn("3 motors", self.wait_for_message())
        expected = native(["--schedule", "-"], data).stdout
        self.assertEqual(self.saved_download("dropped-sized.csv"), expected)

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
                self.assertEqual(message, run.stderr.decode().strip())
                self.assertFalse(self.by_id("download").is_displayed())
                self.assertEqual(self.js("return document.querySelectorAll('#preview tr')"
                                         ".length"), 0)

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

    def test_phone_width_has_no_sideways_scroll(self):
        for width in (360, 390):
            with self.subTest(width=width):
                self.browser.set_window_size(width, 844)
                self.enter("450", "900", press_enter=True)
                self.js("document.getElementById('work').open = true")
                wide = self.js("return document.documentElement.scrollWidth")
                seen = self.js("return window.innerWidth")
                self.assertLessEqual(wide, seen)
                for name in ("hp", "feet", "calculate"):
                    self.assertGreaterEqual(self.by_id(name).size["height"], 44, name)
        self.browser.set_window_size(390, 844)


def screenshots(out):
    """Phone and desktop, light and dark, for a person to look at."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
              f"--proxy-server=127.0.0.1:{closed_port()}"):
        options.add_argument(a)
    browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        url = Path(ARGS.page).resolve().as_uri()
        sample = Path(out) / "sample.csv"
        sample.write_text("tag,description,hp,feet\nP-101,\"Pump, main\",25,300\n"
                          "F-7,Fan,3/4 hp,50 ft\nX-1,Spare,600,100\nK-9,Kiln fan,450,900\n")
        for name, width, scheme in (("phone", 390, "light"), ("phone-dark", 390, "dark"),
                                    ("phone-nec", 390, "light"), ("desktop", 1280, "light")):
            browser.set_window_size(width, 900)
            browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": scheme}]})
            browser.get(url)
            WebDriverWait(browser, 30).until(
                lambda b: b.execute_script("return document.documentElement.dataset.ready"))
            if name == "phone-nec":
                browser.execute_script(
                    "document.querySelector('input[name=code][value=nec2023]').click()")
            browser.find_element(By.ID, "hp").send_keys("25")
            browser.find_element(By.ID, "feet").send_keys("300" + Keys.ENTER)
            if name in ("phone-nec", "desktop"):
                browser.execute_script("document.getElementById('work').open = true")
            browser.find_element(By.ID, "schedule").send_keys(str(sample))
            WebDriverWait(browser, 30).until(
                lambda b: b.find_element(By.ID, "download").is_displayed())
            height = browser.execute_script("return document.documentElement.scrollHeight")
            browser.set_window_size(width, height)
            browser.execute_script("document.activeElement.blur(); window.scrollTo(0, 0)")
            browser.save_screenshot(str(Path(out) / f"{name}.png"))
            browser.find_element(By.ID, "motor-part").screenshot(
                str(Path(out) / f"{name}-motor.png"))
    finally:
        browser.quit()


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    for name in ("--page", "--native", "--out"):
        parser.add_argument(name, required=True)
    ARGS, rest = parser.parse_known_args()
    Path(ARGS.out).mkdir(parents=True, exist_ok=True)
    result = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2).result
    screenshots(ARGS.out)
    print(f"screenshots in {ARGS.out}")
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
