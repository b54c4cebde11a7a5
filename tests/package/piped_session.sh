#!/usr/bin/env bash
# Runs the program command given as arguments on one piped session and
# compares its standard output, standard error and status with the expected
# transcript: option 1 for 25 hp at 300 ft, option 4 for 100 hp at 500 ft,
# then q. Exits non-zero on any difference.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

menu='This program calculates the circuit requirements for a 460V, three phase motor.\r\n1... Calculate for minimum requirements only.\r\n2... Calculate for minimum and future upgrade.\r\n3... Short form calculation (minimum).\r\n4... Short form calculation (includes future).\r\nQ... Exit program.\r\nPlease select function desired.'
prompts='Enter the Horsepower of the motor.Enter the maximum length required for the motor conductors(feet).'
{
    printf '%b' "$menu$prompts"
    printf '%b' '\r\n\nCalculating for a 25 h.p. motor, 300 feet (maximum) from starter.\r\n'
    printf '%b' 'You will need to use at least 8awg copper conductors for this installation.\r\n'
    printf '%b' 'You will need to use a Nema 2 combination starter for this motor.\r\n'
    printf '%b' 'You will need at least 3/4" rigid conduit.\r\n'
    printf '%b' 'The approximate FLA will be:34A.\r\n'
    printf '%b' 'The approximate FLVD will be 12.4V,which is 2.69%.\r\n'
    printf '%b' '\a'
    printf '%b' "$prompts"
    printf '%b' '\r\n\nCalculating for a 100 h.p. motor, 500 feet (maximum) from starter.\r\n'
    printf '%b' 'Use 2/0awg conductors, 2" conduit(s), and a Nema 4 starter.\r\n'
    printf '%b' 'Installing a Nema 5 starter, 350MCM conductors,\r\nand 3" conduit(s) would provide capacity for upto 200 h.p.\r\n'
    printf '%b' '\a'
    printf '%b' '\r\nmotor460 1.0, (c) 2026 the motor460 authors.\r\n'
    printf '%b' '               Released under the MIT licence.\r\n'
    printf '%b' 'For the latest version, contact:\r\nThe motor460 maintainers\r\n'
    printf '%b' "through the project's source repository\r\n(its address is in README.md)\r\n"
} >"$work/expected"

status=0
printf '1\n25\n300\n4\n100\n500\nq\n' | "$@" >"$work/out" 2>"$work/err" || status=$?

failed=0
if ! cmp -s "$work/expected" "$work/out"; then
    echo "standard output differs from the transcript (expected, then got):" >&2
    od -c "$work/expected" | diff - <(od -c "$work/out") >&2 || true
    failed=1
fi
if [ -s "$work/err" ]; then
    echo "standard error is not empty:" >&2
    od -c "$work/err" | head -n 20 >&2
    failed=1
fi
if [ "$status" -ne 0 ]; then
    echo "exit status $status, expected 0" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "piped session: as expected ($*)"
exit "$failed"
