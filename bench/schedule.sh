#!/usr/bin/env bash
# Whole-process figures of the schedule mode, beside its floor:
# - a generated schedule of N motors (tag, quoted description, ratings 0 to
#   500 hp in tenths and as fractions, lengths 10 to 5000 ft) sized by
#   `motor460 --schedule FILE` with its output to /dev/null, beside a process
#   that reads the same input and writes the same output bytes in the same
#   blocks without computing;
# - the same schedule sized by `motor460 --code nec2023 --schedule FILE`, and
#   its speed over the built-in basis' in the same runs;
# - peak memory of either basis for N motors and for N/10, which must be the
#   same.
#
#   bench/schedule.sh N [BUILD_DIR]      (BUILD_DIR defaults to build/bench)
#
# RUNS (default 9) runs of each are timed, in turns; the best counts for the
# rates. The NEC basis' speed over the built-in is the median over the turns
# of the two runs' ratio within a turn: on a shared machine a slow spell
# falls on both runs of a turn, while the best runs of each may come from
# different spells. With FIGURES=FILE the figures are also written to FILE as
# NAME=VALUE lines, for bench/performance.sh.
set -euo pipefail

# shellcheck source=bench/setup.sh
. "$(dirname "$0")/setup.sh" motor460_schedule_floor "$@"

runs=${RUNS:-9}

# The schedule of schedule_mix.awk, also sized by the web page's test.
generate() { # count, file
    awk -v n="$1" -f "$(dirname "$0")/motor_mix.awk" -f "$(dirname "$0")/schedule_mix.awk" >"$2"
}
generate "$n" "$work/schedule.csv"
generate $(((n + 9) / 10)) "$work/tenth.csv"

# The built-in basis and the NEC basis (its default settings), each by the
# options that choose it.
bases=(builtin nec2023)

# What the program writes on each basis, recorded once and checked to be N
# sized records; the floor reproduces the built-in basis' output.
for basis in "${bases[@]}"; do
    status=0
    "$program" --code "$basis" --schedule "$work/schedule.csv" >"$work/$basis.out" \
        2>"$work/$basis.err" || status=$?
    records=$(($(wc -l <"$work/$basis.out") - 1))
    if [ "$status" -ne 0 ] || [ -s "$work/$basis.err" ] || [ "$records" -ne "$n" ]; then
        echo "the $basis schedule did not run through: status $status, $records records of $n" >&2
        exit 1
    fi
done
if ! "$floor" "$work/schedule.csv" "$work/builtin.out" | cmp -s - "$work/builtin.out"; then
    echo "the floor does not reproduce the schedule's output" >&2
    exit 1
fi

now() { date +%s%N; }
run_basis() { "$program" --code "$1" --schedule "$work/schedule.csv" >/dev/null; }
run_floor() { "$floor" "$work/schedule.csv" "$work/builtin.out" >/dev/null; }

# The three runs take turns, so that what else the machine does falls on all
# of them alike.
declare -A best=() took=()
ratios=()
for ((r = 0; r < runs; r++)); do
    for what in "${bases[@]}" floor; do
        t0=$(now)
        if [ "$what" = floor ]; then run_floor; else run_basis "$what"; fi
        t1=$(now)
        took[$what]=$((t1 - t0))
        if [ -z "${best[$what]:-}" ] || [ $((t1 - t0)) -lt "${best[$what]}" ]; then
            best[$what]=$((t1 - t0))
        fi
    done
    ratios+=("$(awk -v b="${took[builtin]}" -v n="${took[nec2023]}" 'BEGIN { printf "%.6f", b / n }')")
done
ratio=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END {
    print (NR % 2 == 1) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')

declare -A rss=() rss_tenth=()
for basis in "${bases[@]}"; do
    rss[$basis]=na
    rss_tenth[$basis]=na
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -f %M -o "$work/rss" "$program" --code "$basis" \
            --schedule "$work/schedule.csv" >/dev/null
        rss[$basis]=$(tail -n1 "$work/rss")
        /usr/bin/time -f %M -o "$work/rss" "$program" --code "$basis" \
            --schedule "$work/tenth.csv" >/dev/null
        rss_tenth[$basis]=$(tail -n1 "$work/rss")
    fi
done

awk -v n="$n" -v bytes_in="$(wc -c <"$work/schedule.csv")" \
    -v bytes_out="$(wc -c <"$work/builtin.out")" -v nec_out="$(wc -c <"$work/nec2023.out")" \
    -v tp="${best[builtin]}" -v tn="${best[nec2023]}" -v tf="${best[floor]}" -v ratio="$ratio" \
    -v rss="${rss[builtin]}" -v rss_tenth="${rss_tenth[builtin]}" \
    -v nec_rss="${rss[nec2023]}" -v nec_rss_tenth="${rss_tenth[nec2023]}" \
    -v runs="$runs" -v figures="${FIGURES:-}" 'BEGIN {
    printf "schedule of %d motors, %d bytes in, %d bytes out (%d on the NEC basis)\n", n, bytes_in, bytes_out, nec_out
    printf "  motor460 --schedule  %12.0f rows/s  (%.3f s)  (target >= 1000000)\n", n / (tp / 1e9), tp / 1e9
    printf "  floor                %12.0f rows/s  (%.3f s)\n", n / (tf / 1e9), tf / 1e9
    printf "  speed, motor460 / floor     %.3f\n", tf / tp
    printf "  --code nec2023       %12.0f rows/s  (%.3f s)\n", n / (tn / 1e9), tn / 1e9
    printf "  speed, NEC / built-in       %.3f  (target >= 0.9; median of the turns)\n", ratio
    if (rss != "na") {
        printf "peak memory (max RSS)\n"
        printf "  %d motors                  %d kB  (target <= 16384)\n", n, rss
        printf "  %d motors                  %d kB\n", (n + 9) / 10, rss_tenth
        printf "  %d motors, NEC basis       %d kB  (target <= 16384)\n", n, nec_rss
        printf "  %d motors, NEC basis       %d kB\n", (n + 9) / 10, nec_rss_tenth
    } else {
        printf "peak memory: /usr/bin/time not found\n"
    }
    if (figures != "") {
        printf "schedule_n=%d\nschedule_runs=%d\nschedule_bytes_in=%d\n", n, runs, bytes_in > figures
        printf "schedule_bytes_out=%d\nnec_schedule_bytes_out=%d\n", bytes_out, nec_out > figures
        printf "schedule_s=%.6f\nschedule_floor_s=%.6f\nnec_schedule_s=%.6f\n", tp / 1e9, tf / 1e9, tn / 1e9 > figures
        printf "nec_over_builtin_rate=%.6f\n", ratio > figures
        printf "schedule_rss_kb=%s\nschedule_tenth_rss_kb=%s\n", rss, rss_tenth > figures
        printf "nec_schedule_rss_kb=%s\nnec_schedule_tenth_rss_kb=%s\n", nec_rss, nec_rss_tenth > figures
    }
}'
