#!/usr/bin/env bash
# Peak memory of the feeders of a plant: a generated list of N motors on four
# motor control centers and the main, every 25th record a load other than a
# motor, sized by `motor460 --code nec2023 --feeder 200 FILE --format csv`,
# for N and for N/10, which must be the same: the table keeps each feeder's
# sums, never its records. The time of the run is reported beside it.
#
#   bench/feeder.sh N [BUILD_DIR]      (BUILD_DIR defaults to build/bench)
#
# With FIGURES=FILE the figures are also written to FILE as NAME=VALUE lines,
# for bench/performance.sh.
set -euo pipefail

# shellcheck source=bench/setup.sh
. "$(dirname "$0")/setup.sh" motor460_schedule_floor "$@"

# Ratings and lengths whose branches the NEC basis always sizes; the groups
# in turn, each given its length on its first record.
generate() { # count, file
    awk -v n="$1" 'BEGIN {
        split("1 2 5 7.5 10 15 20 25 30 40 50 60 75 100", hp, " ")
        print "tag,hp,feet,mcc,feeder_feet,load_kva,continuous"
        for (i = 1; i <= n; i++) {
            g = i % 5
            group = g == 0 ? "" : "MCC-" g
            length_cell = (i <= 5 && g != 0) ? 100 * g : ""
            if (i % 25 == 3) {
                printf "L-%d,,,%s,%s,%d,%s\n", i, group, length_cell, 5 + i % 40, i % 2 ? "yes" : "no"
            } else {
                printf "M-%d,%s,%d,%s,%s,,\n", i, hp[1 + i % 14], 20 + i % 180, group, length_cell
            }
        }
    }' >"$2"
}
generate "$n" "$work/plant.csv"
generate $(((n + 9) / 10)) "$work/tenth.csv"

run() { # file
    "$program" --code nec2023 --feeder 200 "$1" --format csv --quiet
}

# A header and a row for each of the five feeders; a plant this large needs
# more than the largest conductor, which the table says, with status 1.
status=0
run "$work/plant.csv" >"$work/table.csv" 2>"$work/err" || status=$?
rows=$(($(wc -l <"$work/table.csv") - 1))
if [ "$status" -gt 1 ] || [ -s "$work/err" ] || [ "$rows" -ne 5 ]; then
    echo "the feeders did not run through: status $status, $rows rows" >&2
    cat "$work/err" >&2
    exit 1
fi

t0=$(date +%s%N)
run "$work/plant.csv" >/dev/null || true
t1=$(date +%s%N)

rss=na
rss_tenth=na
if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$work/rss" "$program" --code nec2023 --feeder 200 "$work/plant.csv" \
        --format csv --quiet >/dev/null || true
    rss=$(tail -n1 "$work/rss")
    /usr/bin/time -f %M -o "$work/rss" "$program" --code nec2023 --feeder 200 "$work/tenth.csv" \
        --format csv --quiet >/dev/null || true
    rss_tenth=$(tail -n1 "$work/rss")
fi

awk -v n="$n" -v t="$((t1 - t0))" -v rss="$rss" -v rss_tenth="$rss_tenth" \
    -v figures="${FIGURES:-}" 'BEGIN {
    printf "feeders of %d records on four MCCs and the main, --format csv\n", n
    printf "  time                 %.3f s  (%.0f records/s)\n", t / 1e9, n / (t / 1e9)
    if (rss != "na") {
        printf "  peak memory, %d records  %d kB  (target <= 16384)\n", n, rss
        printf "  peak memory, %d records  %d kB\n", (n + 9) / 10, rss_tenth
    } else {
        printf "  peak memory: /usr/bin/time not found\n"
    }
    if (figures != "") {
        printf "feeder_n=%d\nfeeder_s=%.6f\n", n, t / 1e9 > figures
        printf "feeder_rss_kb=%s\nfeeder_tenth_rss_kb=%s\n", rss, rss_tenth > figures
    }
}'
