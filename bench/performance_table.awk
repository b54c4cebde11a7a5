# Writes docs/performance.md from the figures bench/performance.sh measured:
# the file `figures` holds NAME=VALUE lines; the input, the fresh clone's
# ./test summary as SUITE|RESULT|SECONDS lines.
#   awk -F'|' -v figures=FILE -f bench/performance_table.awk SUITES

BEGIN {
    while ((getline line < figures) > 0) {
        eq = index(line, "=")
        value = substr(line, eq + 1)
        # Figures as numbers, so that they compare as numbers.
        f[substr(line, 1, eq - 1)] = value ~ /^-?[0-9]+(\.[0-9]*)?(e[-+]?[0-9]+)?$/ ? value + 0 : value
    }
}

{ suite[++suites] = $1; result[suites] = $2; took[suites] = $3 }

# Three significant digits, never an exponent.
function g(x, s) {
    s = sprintf("%.3g", x)
    return s ~ /e/ ? sprintf("%.0f", x) : s
}
function whole(x) { return sprintf("%.0f", x) }
function met(ok) { return ok ? "yes" : "**no**" }
function row(what, ours, base, ratio, target, ok) {
    printf "| %s | %s | %s | %s | %s | %s |\n", what, ours, base, ratio, target, ok
}
function head() {
    print "| What | motor460 | Baseline | Ratio | Target | Met |"
    print "| --- | --- | --- | --- | --- | --- |"
}
function minutes(s) { return sprintf("%d min %02d s", s / 60, s % 60) }

END {
    print "# motor460 performance"
    print ""
    print "Written by `bench/performance.sh`, which ran every measurement below in one go on"
    printf "%s, in %s; run it again rather than edit this file. A time ratio is motor460's\n", f["date"], minutes(f["script_s"])
    print "time over the baseline's, so lower is better; a speed ratio is motor460's speed over"
    print "the baseline's, so higher is better. The machine may be shared: its timings move with"
    print "what else runs, which the load averages below hint at."
    print ""
    print "## The machine"
    print ""
    print "| | |"
    print "| --- | --- |"
    printf "| Commit measured | %s |\n", f["commit"]
    printf "| Processor | %s, %s cores |\n", f["cpu"], f["cores"]
    printf "| Memory | %s |\n", f["memory"]
    printf "| System | %s |\n", f["system"]
    printf "| Compiler | %s |\n", f["compiler"]
    printf "| Web page | %s; %s |\n", f["emscripten"], f["chromium"]
    printf "| Load average (1, 5, 15 min) | %s before, %s after the measurements |\n", f["load_before"], f["load_after"]
    print ""

    print "## In-process benchmarks"
    print ""
    print "`build/bench/bench/motor460_bench` (`cmake --workflow --preset bench`: Release at `-O2`),"
    print "`--benchmark_repetitions=10`; each time is the median of the ten, per calculation, over a"
    print "mix of ratings from 0 to 500 hp and lengths from 10 to 5000 ft. Each measurement runs"
    print "beside its baseline. The whole motor keeps the working of both circuits for `--explain`"
    print "and the page, which the chain alone does not; the NEC engine keeps the candidates it"
    print "tried only when a working is asked for."
    print ""
    head()
    chain = f["sizing_chain_ns"]
    row("Sizing chain, one calculation over the mix", g(chain) " ns",
        "the loop and its stores alone, " g(f["sizing_chain_baseline_loop_ns"]) " ns", "",
        "under 50 ns", met(chain < 50))
    row("Whole motor on the built-in basis (both circuits, every step kept)", g(f["size_builtin_ns"]) " ns",
        "the chain above, twice, " g(2 * chain) " ns", g(f["size_builtin_ns"] / (2 * chain)), "none", "")
    engine = f["nec2023_size_motor_ns"]
    row("NEC engine, whole motor as the schedule sizes it (no working, its plans kept)", g(engine) " ns",
        "the same with the working `--explain` prints, " g(f["nec2023_size_motor_working_ns"]) " ns",
        g(engine / f["nec2023_size_motor_working_ns"]), "none", "")
    row("NEC basis, whole motor through the basis the front ends call", g(f["nec_basis_size_ns"]) " ns",
        "the engine alone, above, " g(engine) " ns", g(f["nec_basis_size_ns"] / engine), "none", "")
    row("NEC engine beside the built-in whole motor, timed in turns (`nec_over_builtin`)", "", "",
        g(f["nec_over_builtin"]), "at most 3", met(f["nec_over_builtin"] <= 3))
    row("Rendering \"%.g\"", g(f["render_g_7_ns"]) " ns", "`snprintf` \"%.7g\", " g(f["render_g_baseline_snprintf_7_ns"]) " ns",
        g(f["render_g_7_ns"] / f["render_g_baseline_snprintf_7_ns"]), "under 1",
        met(f["render_g_7_ns"] < f["render_g_baseline_snprintf_7_ns"]))
    row("Rendering \"%.2g\"", g(f["render_g_3_ns"]) " ns", "`snprintf` \"%.3g\", " g(f["render_g_baseline_snprintf_3_ns"]) " ns",
        g(f["render_g_3_ns"] / f["render_g_baseline_snprintf_3_ns"]), "under 1",
        met(f["render_g_3_ns"] < f["render_g_baseline_snprintf_3_ns"]))
    row("Conversion \"%f\"", g(f["convert_float_ns"]) " ns", "`strtof`, " g(f["convert_float_baseline_strtof_ns"]) " ns",
        g(f["convert_float_ns"] / f["convert_float_baseline_strtof_ns"]), "at most 1",
        met(f["convert_float_ns"] <= f["convert_float_baseline_strtof_ns"]))
    row("Conversion \"%u\"", g(f["convert_whole_ns"]) " ns", "`strtoul`, " g(f["convert_whole_baseline_strtoul_ns"]) " ns",
        g(f["convert_whole_ns"] / f["convert_whole_baseline_strtoul_ns"]), "at most 1",
        met(f["convert_whole_ns"] <= f["convert_whole_baseline_strtoul_ns"]))
    print ""

    print "## Whole processes"
    print ""
    printf "`bench/batch.sh %d` pipes %d option-3 calculations (ratings 0 to 500 hp, lengths 10 to\n", f["batch_n"], f["batch_n"]
    print "5000 ft) into `build/bench/motor460` with its output to `/dev/null`, beside a floor process"
    print "that writes the same bytes in the same number of `write` calls (counted by `strace` where it"
    print "is installed); best of 5 runs. Its peak memory (`/usr/bin/time`, max RSS) is set beside a"
    print "minimal C++ program's, and the start-up of `motor460 </dev/null` beside that minimal"
    printf "program writing the same bytes, each as a loop of %d runs, best of 3 (the shell's fork and\n", f["starts"]
    print "exec of each run are in both figures)."
    print ""
    printf "`bench/schedule.sh %d` generates a schedule of that many motors with\n", f["schedule_n"]
    print "`bench/schedule_mix.awk` (a tag, a description, every fifth in quotes with a comma,"
    print "ratings 0 to 500 hp in tenths and every eighth as a fraction, lengths 10 to 5000 ft) and"
    print "times `motor460 --schedule` on it with its output to `/dev/null`, beside a floor that reads"
    print "the same input and writes the same output bytes in the same 128 KiB blocks without"
    printf "computing, and beside `motor460 --code nec2023 --schedule`. The three run in turns, %d times;\n", f["schedule_runs"]
    print "each rate is the best of its runs, and the NEC ratio is the median of the turns' ratios,"
    print "as a slow spell of a shared machine falls on both runs of a turn. Peak memory is measured"
    print "for N motors and for N/10."
    print ""
    printf "`bench/feeder.sh %d` generates a plant of that many records on four motor control centers\n", f["feeder_n"]
    print "and the main, every 25th a load other than a motor, and measures the peak memory of"
    print "`motor460 --code nec2023 --feeder 200 FILE --format csv` for N records and for N/10."
    print ""
    head()
    rate = f["batch_n"] / f["batch_s"]
    speed = f["batch_floor_s"] / f["batch_s"]
    row(sprintf("Batch, N = %d (%d writes)", f["batch_n"], f["batch_writes"]), whole(rate) " calculations/s",
        "write floor, " whole(f["batch_n"] / f["batch_floor_s"]) " /s", sprintf("%.2f", speed), "at least 0.8", met(speed >= 0.8))
    rss = f["batch_rss_kb"] / f["minimal_rss_kb"]
    row("Peak memory of the batch", f["batch_rss_kb"] " kB", "minimal C++ program, " f["minimal_rss_kb"] " kB",
        sprintf("%.2f", rss), "at most 1.5", met(rss <= 1.5))
    start = f["start_us"] / f["start_floor_us"]
    row("Start-up, `motor460 </dev/null`", whole(f["start_us"]) " us", "minimal C++ program, " whole(f["start_floor_us"]) " us",
        sprintf("%.2f", start), "at most 1.2", met(start <= 1.2))
    rows = f["schedule_n"] / f["schedule_s"]
    row(sprintf("Schedule, N = %d", f["schedule_n"]), whole(rows) " rows/s",
        "floor, " whole(f["schedule_n"] / f["schedule_floor_s"]) " rows/s", g(f["schedule_floor_s"] / f["schedule_s"]),
        "at least 1000000 rows/s", met(rows >= 1000000))
    memory("Peak memory of the schedule", f["schedule_rss_kb"], f["schedule_tenth_rss_kb"])
    nec_rows = f["schedule_n"] / f["nec_schedule_s"]
    row(sprintf("NEC schedule, N = %d", f["schedule_n"]), whole(nec_rows) " rows/s",
        "built-in schedule in the same turns", sprintf("%.3f", f["nec_over_builtin_rate"]), "at least 0.9",
        met(f["nec_over_builtin_rate"] >= 0.9))
    memory("Peak memory of the NEC schedule", f["nec_schedule_rss_kb"], f["nec_schedule_tenth_rss_kb"])
    memory(sprintf("Peak memory of the feeders' table, N = %d", f["feeder_n"]), f["feeder_rss_kb"],
           f["feeder_tenth_rss_kb"])
    print ""
    printf "The schedule read %d bytes; the built-in basis wrote %d, the NEC basis %d (%.2f times as\n",
        f["schedule_bytes_in"], f["schedule_bytes_out"], f["nec_schedule_bytes_out"],
        f["nec_schedule_bytes_out"] / f["schedule_bytes_out"]
    print "many: more columns, and the `basis` cell naming every condition, quoted)."
    print ""

    if (f["callgrind"] == "yes") {
        print "## Instructions"
        print ""
        print "`valgrind --tool=callgrind --branch-sim=yes` over a schedule of 20000 motors of the same"
        print "mix, the whole process, start-up and output included:"
        print ""
        print "| Basis | Instructions | A row | Mispredicted branches | A row |"
        print "| --- | --- | --- | --- | --- |"
        printf "| built-in | %d | %d | %d | %.0f |\n", f["builtin_instructions"], f["builtin_instructions"] / 20000,
            f["builtin_mispredicted"], f["builtin_mispredicted"] / 20000
        printf "| NEC 2023 | %d | %d | %d | %.0f |\n", f["nec2023_instructions"], f["nec2023_instructions"] / 20000,
            f["nec2023_mispredicted"], f["nec2023_mispredicted"] / 20000
        print ""
    } else {
        print "Instruction counts were not taken: valgrind is not installed."
        print ""
    }

    print "## The web page"
    print ""
    printf "`build/web/motor460.html`, built by the `web` preset: the page is %d kB (%d bytes), with\n",
        f["page_bytes"] / 1000 + 0.5, f["page_bytes"]
    printf "its WebAssembly module of %d bytes held as %d bytes of base64, gzip-compressed (%d\n",
        f["wasm_bytes"], f["wasm_packed_bytes"], f["wasm_base64_bytes"]
    print "uncompressed). The page's test fails when the page is more than 5 % off the size in kB"
    print "stated here, and when it holds more than 300000 bytes."
    print ""
    print "The times are of the page's own tests (`tests/web/page_test.py`, Selenium with headless"
    print "Chromium): how soon after it is opened the page is ready, its module unpacked included;"
    print "one motor sized in the page (the mean of 2000); and the schedule of"
    printf "`bench/schedule_mix.awk`, %d motors, from choosing the file to the preview in the page\n", f["page_motors"]
    print "(best of 3) beside the whole native process (`build/web/tests/web/native/motor460`, best"
    print "of 5), on each basis; the test checks that both write the same bytes."
    print ""
    head()
    row("Page size", f["page_bytes"] " bytes", "", "", "at most 300000 bytes", met(f["page_bytes"] <= 300000))
    row("Page ready after opening", f["page_ready_ms"] " ms", "", "", "none", "")
    row("One motor in the page", f["page_motor_us"] " us", "", "", "none", "")
    page_ratio("builtin", "built-in basis", "`motor460 --schedule`")
    page_ratio("nec2023", "NEC basis", "`motor460 --code nec2023 --schedule`")
    print ""

    print "## The test command"
    print ""
    printf "`./test` in a fresh clone of the commit measured, with every package installed and nothing\n"
    printf "built, ended with status %d in %s; `./test --quick` after it, on the built tree, ended with\n",
        f["test_status"], minutes(f["test_s"])
    printf "status %d in %s.\n", f["quick_status"], minutes(f["quick_s"])
    print ""
    print "| Suite | Result | Time |"
    print "| --- | --- | --- |"
    for (i = 1; i <= suites; i++) {
        printf "| `%s` | %s | %s s |\n", suite[i], result[i], took[i]
    }
}

# Peak memory for N beside N/10's: at most 16 MiB, and not growing with N
# (within a tenth).
function memory(what, kb, tenth_kb) {
    row(what, kb " kB", "the same for N/10, " tenth_kb " kB", sprintf("%.2f", kb / tenth_kb),
        "at most 16 MiB, and at most 1.1 times N/10's", met(kb <= 16384 && kb <= 1.1 * tenth_kb))
}
function page_ratio(code, basis, native, r) {
    r = f["page_" code "_s"] / f["native_" code "_s"]
    row(sprintf("Page, %d motors, %s", f["page_motors"], basis), f["page_" code "_s"] " s",
        native ", " f["native_" code "_s"] " s", sprintf("%.2f", r), "at most 2.5", met(r <= 2.5))
}
