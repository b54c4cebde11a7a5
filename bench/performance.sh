#!/usr/bin/env bash
# Every measurement of motor460 in one go, written into docs/performance.md
# with the date, the machine, what each figure measures, its target and
# whether it was met: the benchmarks of motor460_bench, the whole-process
# figures of batch.sh and schedule.sh, instruction counts under callgrind
# (where valgrind is installed), the web page's size and times, and ./test in
# a fresh clone of HEAD. The file is written whole, never edited by hand.
#
#   bench/performance.sh [OUTPUT]      (OUTPUT defaults to docs/performance.md)
#
# Run by hand, on a machine with little else running: the tests and CI never
# start it, as speed is a benchmark's, never a timed test's. The file says how
# long the run took; about half of it is the fresh clone's ./test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
output=${1:-docs/performance.md}
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step() { printf '\n==== %s ====\n' "$*" >&2; }
# A build's or a run's output goes to a log, shown only when it fails.
logged() { # name command...
    local name=$1
    shift
    if ! "$@" >"$work/$name.log" 2>&1; then
        tail -n 40 "$work/$name.log" >&2
        echo "bench/performance.sh: $name failed" >&2
        exit 1
    fi
}

commit=$(git rev-parse HEAD)
dirty=""
if ! git diff --quiet HEAD --; then
    dirty=" (with changes not committed: the builds measured hold them, the fresh clone does not)"
fi

step "Builds: the benchmarks and the web page"
logged bench-build cmake --workflow --preset bench
logged web-configure cmake --preset web
logged web-build cmake --build --preset web
program=$root/build/bench/motor460
page=$root/build/web/motor460.html
native=$root/build/web/tests/web/native/motor460

# The machine, before anything is timed.
figures=$work/figures
{
    echo "date=$(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "cpu=$(lscpu | sed -n 's/^Model name: *//p' | head -n1)"
    echo "cores=$(nproc)"
    echo "memory=$(free -g | awk '/^Mem:/ { print $2 }') GiB"
    echo "system=$(. /etc/os-release && echo "$PRETTY_NAME"), Linux $(uname -r)"
    echo "compiler=$(g++ --version | head -n1)"
    echo "emscripten=$(emcc --version 2>/dev/null | head -n1)"
    echo "chromium=$(chromium --version 2>/dev/null | head -n1)"
    echo "load_before=$(cut -d' ' -f1-3 /proc/loadavg)"
} >"$figures"

step "motor460_bench: 10 repetitions, medians"
build/bench/bench/motor460_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/bench.json" --benchmark_out_format=json >&2
# The medians in nanoseconds, and the counters, as NAME=VALUE.
python3 - "$work/bench.json" >>"$figures" <<'EOF'
import json, sys
scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"].replace("/digits:", "_")
    print(f"{name}_ns={b['real_time'] * scale[b['time_unit']]:.6g}")
    if "nec_over_builtin" in b:
        print(f"nec_over_builtin={b['nec_over_builtin']:.6g}")
EOF

step "bench/batch.sh 100000"
FIGURES=$work/batch bench/batch.sh 100000 >&2
cat "$work/batch" >>"$figures"

step "bench/schedule.sh 1000000"
FIGURES=$work/schedule bench/schedule.sh 1000000 >&2
cat "$work/schedule" >>"$figures"

step "bench/feeder.sh 1000000"
FIGURES=$work/feeder bench/feeder.sh 1000000 >&2
cat "$work/feeder" >>"$figures"

step "Instructions under callgrind, 20000 rows"
counted_rows=20000
awk -v n="$counted_rows" -f bench/motor_mix.awk -f bench/schedule_mix.awk >"$work/counted.csv"
if command -v valgrind >/dev/null; then
    for basis in builtin nec2023; do
        valgrind --tool=callgrind --branch-sim=yes --callgrind-out-file=/dev/null \
            "$program" --code "$basis" --schedule "$work/counted.csv" >/dev/null 2>"$work/callgrind"
        # Events Ir Bc Bcm Bi Bim: instructions, then branches and their mispredictions.
        sed -n 's/^==[0-9]*== Collected : //p' "$work/callgrind" |
            awk -v b="$basis" '{ printf "%s_instructions=%s\n%s_mispredicted=%s\n", b, $1, b, $3 + $5 }' >>"$figures"
    done
    echo "callgrind=yes" >>"$figures"
else
    echo "callgrind=no" >>"$figures"
fi

step "The web page: its size, and its timed tests in headless Chromium"
{
    echo "page_bytes=$(stat -c %s "$page")"
    echo "wasm_bytes=$(stat -c %s build/web/motor460.wasm)"
    echo "wasm_packed_bytes=$(gzip -9n <build/web/motor460.wasm | base64 -w0 | wc -c)"
    echo "wasm_base64_bytes=$(base64 -w0 <build/web/motor460.wasm | wc -c)"
} >>"$figures"
logged page-test /usr/bin/python3 tests/web/page_test.py --page "$page" --native "$native" \
    --out "$work/page" --figures "$output" --no-screenshots \
    Page.test_zy_page_ready_and_one_motor Page.test_zy_plant_schedule_beside_the_native_program
sed -n 's/^page ready \([0-9]*\) ms, one motor \([0-9.]*\) us$/page_ready_ms=\1\npage_motor_us=\2/p' \
    "$work/page-test.log" >>"$figures"
sed -n 's/^\([0-9]*\) motors on \([a-z0-9]*\): page \([0-9.]*\) s, native \([0-9.]*\) s,.*/page_motors=\1\npage_\2_s=\3\nnative_\2_s=\4/p' \
    "$work/page-test.log" >>"$figures"
echo "load_after=$(cut -d' ' -f1-3 /proc/loadavg)" >>"$figures"

step "./test in a fresh clone of $commit"
git clone --quiet --no-checkout "$root" "$work/clone"
git -C "$work/clone" checkout --quiet "$commit"
test_start=$SECONDS
test_status=0
(cd "$work/clone" && ./test) >"$work/test.log" 2>&1 || test_status=$?
echo "test_s=$((SECONDS - test_start))" >>"$figures"
echo "test_status=$test_status" >>"$figures"
# The summary's lines: suite, result, seconds.
sed -n '/^==== Summary ====$/,$p' "$work/test.log" |
    sed -n 's/^\(.*[^ ]\)  *\(passed\|FAILED\)  *\([0-9]*\)s$/\1|\2|\3/p' >"$work/suites"
quick_start=$SECONDS
quick_status=0
(cd "$work/clone" && ./test --quick) >"$work/quick.log" 2>&1 || quick_status=$?
echo "quick_s=$((SECONDS - quick_start))" >>"$figures"
echo "quick_status=$quick_status" >>"$figures"
if [ "$test_status" -ne 0 ]; then
    echo "bench/performance.sh: ./test failed in the fresh clone; the file says so" >&2
    tail -n 20 "$work/test.log" >&2
fi

echo "script_s=$((SECONDS - started))" >>"$figures"
echo "commit=${commit:0:12}$dirty" >>"$figures"

step "Writing $output"
awk -F'|' -v figures="$figures" -f bench/performance_table.awk "$work/suites" >"$work/performance.md"
mv "$work/performance.md" "$output"
echo "$output written in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s" >&2
