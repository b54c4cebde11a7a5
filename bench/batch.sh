#!/usr/bin/env bash
# Whole-process figures of the built program, each beside its floor:
# - a batch of N option-3 calculations piped in, beside a process that only
#   writes the same bytes in as many writes (unbuffered console output can
#   cost no less);
# - peak memory of that batch, beside a minimal C++ program;
# - start-up, `motor460 </dev/null`, beside a minimal C++ program writing the
#   same bytes in as many writes.
#
#   bench/batch.sh N [BUILD_DIR]      (BUILD_DIR defaults to build/bench)
#
# RUNS (default 5) batch runs and STARTS (default 1000) start-ups per round
# are timed; the best round counts. With FIGURES=FILE the figures are also
# written to FILE as NAME=VALUE lines, for bench/performance.sh.
set -euo pipefail

# shellcheck source=bench/setup.sh
. "$(dirname "$0")/setup.sh" motor460_write_floor "$@"
starts=${STARTS:-1000}

# The mix of motor_mix.awk, with no calculation ending in an error stop.
cat >"$work/batch.awk" <<'EOF'
BEGIN {
    for (i = 0; i < n; i++) {
        tenths = mix_tenths(i)
        printf "3\n%d.%d\n%d\n", int(tenths / 10), tenths % 10, mix_feet(i, tenths)
    }
    print "q"
}
EOF
awk -v n="$n" -f "$(dirname "$0")/motor_mix.awk" -f "$work/batch.awk" >"$work/batch.in"

# What the program writes, recorded once and checked to be N whole reports.
status=0
"$program" <"$work/batch.in" >"$work/batch.out" 2>"$work/batch.err" || status=$?
reports=$(grep -c '^Use ' "$work/batch.out" || true)
if [ "$status" -ne 0 ] || [ -s "$work/batch.err" ] || [ "$reports" -ne "$n" ]; then
    echo "the batch did not run through: status $status, $reports reports of $n" >&2
    exit 1
fi
"$program" </dev/null >"$work/start.out"

# Writes of the dialogue: the menu 7, each option-3 calculation 5 (two prompts,
# the echo line, the report line, the bell for the line end), the sign-off 6.
# strace, where there is one, counts what the program really does.
count_writes() { # input file, computed count
    local counted
    if command -v strace >/dev/null; then
        strace -f -qq -c -e trace=write -o "$work/strace" "$program" <"$1" >/dev/null
        counted=$(awk '$NF == "write" { print $4 }' "$work/strace")
        if [ "$counted" != "$2" ]; then
            echo "note: strace counts $counted writes, the dialogue $2" >&2
        fi
        echo "$counted"
    else
        echo "$2"
    fi
}
batch_writes=$(count_writes "$work/batch.in" $((13 + 5 * n)))
start_writes=$(count_writes /dev/null 13)

# The floors must write what the program writes.
check_floor() { # writes, name of the recorded output
    # shellcheck disable=SC2094 # both ends only read the recording
    if ! "$floor" "$1" <"$work/$2.out" | cmp -s - "$work/$2.out"; then
        echo "the write floor does not reproduce the $2 output" >&2
        exit 1
    fi
}
check_floor "$batch_writes" batch
check_floor "$start_writes" start

now() { date +%s%N; }

batch_program() { "$program" <"$work/batch.in" >/dev/null; }
batch_floor() { "$floor" "$batch_writes" <"$work/batch.out" >/dev/null; }
start_program() {
    for ((k = 0; k < starts; k++)); do "$program" </dev/null >/dev/null; done
}
start_floor() {
    for ((k = 0; k < starts; k++)); do "$floor" "$start_writes" <"$work/start.out" >/dev/null; done
}

# Best of `rounds` rounds of each function, taken in turn; prints nanoseconds.
best_of() { # rounds function...
    local rounds=$1
    shift
    local -A best=()
    for ((r = 0; r < rounds; r++)); do
        for f in "$@"; do
            local t0 t1
            t0=$(now)
            "$f"
            t1=$(now)
            if [ -z "${best[$f]:-}" ] || [ $((t1 - t0)) -lt "${best[$f]}" ]; then
                best[$f]=$((t1 - t0))
            fi
        done
    done
    for f in "$@"; do echo "${best[$f]}"; done
}

read -r -d '' t_batch t_batch_floor < <(best_of "$runs" batch_program batch_floor) || true
read -r -d '' t_start t_start_floor < <(best_of 3 start_program start_floor) || true

rss_program=na
rss_minimal=na
if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$work/rss" "$program" <"$work/batch.in" >/dev/null
    rss_program=$(tail -n1 "$work/rss")
    /usr/bin/time -f %M -o "$work/rss" "$floor" "$start_writes" <"$work/start.out" >/dev/null
    rss_minimal=$(tail -n1 "$work/rss")
fi

awk -v n="$n" -v bw="$batch_writes" -v sw="$start_writes" -v starts="$starts" \
    -v tb="$t_batch" -v tbf="$t_batch_floor" -v ts="$t_start" -v tsf="$t_start_floor" \
    -v rp="$rss_program" -v rm="$rss_minimal" -v figures="${FIGURES:-}" 'BEGIN {
    printf "batch of %d option-3 calculations, %d writes\n", n, bw
    printf "  motor460      %12.0f calculations/s  (%.3f s)\n", n / (tb / 1e9), tb / 1e9
    printf "  write floor   %12.0f calculations/s  (%.3f s)\n", n / (tbf / 1e9), tbf / 1e9
    printf "  speed, motor460 / floor     %.2f  (target >= 0.8)\n", tbf / tb
    if (rp != "na") {
        printf "peak memory (max RSS)\n"
        printf "  motor460, the batch         %d kB\n", rp
        printf "  minimal C++ program         %d kB\n", rm
        printf "  ratio                       %.2f  (target <= 1.5)\n", rp / rm
    } else {
        printf "peak memory: /usr/bin/time not found\n"
    }
    printf "start-up, best of 3 rounds of %d runs, %d writes\n", starts, sw
    printf "  motor460 </dev/null         %.0f us\n", ts / starts / 1e3
    printf "  minimal C++ program         %.0f us\n", tsf / starts / 1e3
    printf "  ratio                       %.2f  (target <= 1.2)\n", ts / tsf
    if (figures != "") {
        printf "batch_n=%d\nbatch_writes=%d\nbatch_s=%.6f\nbatch_floor_s=%.6f\n", n, bw, tb / 1e9, tbf / 1e9 > figures
        printf "batch_rss_kb=%s\nminimal_rss_kb=%s\n", rp, rm > figures
        printf "starts=%d\nstart_writes=%d\nstart_us=%.1f\nstart_floor_us=%.1f\n", starts, sw, ts / starts / 1e3, tsf / starts / 1e3 > figures
    }
}'
