#!/usr/bin/env bash
# motor460.exe under wine in a real terminal (a tmux pane), as a user types
# at it: option 1 for 25 hp at 300 ft, then q; and Ctrl-C at a prompt. The
# screen is read back after each step. The program is started by the helper
# run_in_console.exe, as a command shell would start it, which then shows the
# console mode the program left; behind it the terminal's own modes are shown.
# Needs WINE and WINEPREFIX (and WINESERVER) in the environment.
# Exit status 77 means skipped (no tmux).
set -euo pipefail
program=${1:?usage: console_tmux.sh motor460.exe run_in_console.exe}
helper=${2:?usage: console_tmux.sh motor460.exe run_in_console.exe}
: "${WINE:?}" "${WINEPREFIX:?}"
export WINEDEBUG=-all

if ! command -v tmux >/dev/null; then
    echo "skipped: tmux is not installed"
    exit 77
fi

work=$(mktemp -d)
socket=$work/tmux.sock
# Only the tmux server of this script is stopped.
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    echo "screen:"
    screen | sed 's/^/  | /'
    failures=$((failures + 1))
}

screen() {
    tmux -S "$socket" capture-pane -p -t console
}

# Waits up to 60 s (a guard against a hung program only) for a text on the screen.
wait_for() {
    local i
    for ((i = 0; i < 600; i++)); do
        if screen | grep -qF -- "$1"; then
            return 0
        fi
        sleep 0.1
    done
    fail "never shown: $1"
    return 1
}

# Row N of the screen, counted from 1, trailing blanks dropped.
row() {
    screen | sed -n "${1}p" | sed 's/ *$//'
}

expect_row() {
    local got
    got=$(row "$1")
    if [ "$got" != "$2" ]; then
        fail "row $1 is '$got', expected '$2'"
    fi
}

keys() {
    tmux -S "$socket" send-keys -t console "$@"
}

# The program in a fresh pane; behind it the shell shows the exit status and
# the terminal's local modes, then keeps the pane for reading.
start() {
    tmux -S "$socket" kill-session -t console 2>/dev/null || true
    tmux -f /dev/null -S "$socket" new-session -d -x 220 -y 40 -s console \
        "\"\$WINE\" \"$helper\" \"$program\"; echo \"[status \$?]\"; stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(icanon|echo)' | tr '\n' ' '; echo '[modes shown]'; sleep 600"
    wait_for "Please select function desired."
}

# Both the Windows console and the terminal under it back in line mode with echo.
line_mode_again() {
    wait_for "[modes shown]" || return 0
    if ! screen | grep -qF "console: line input on, echo input on, processed input on]"; then
        fail "the console's mode is not given back"
    fi
    if ! screen | grep -qE '(^| )icanon echo \[modes shown\]'; then
        fail "the terminal is not back in line mode with echo"
    fi
}

hp_prompt="Enter the Horsepower of the motor."
length_prompt="Enter the maximum length required for the motor conductors(feet)."

echo "== option 1 for 25 hp at 300 ft, then q"
start
keys 1 Enter
wait_for "$hp_prompt"
expect_row 7 "Please select function desired.1"
# Each digit is on the screen as it is typed, before Enter.
keys 2
wait_for "${hp_prompt}2"
keys 5
wait_for "${hp_prompt}25"
# Enter returns the cursor; the longer length prompt covers the horsepower line.
keys Enter
wait_for "$length_prompt"
expect_row 8 "$length_prompt"
keys 3 0 0
wait_for "${length_prompt}300"
keys Enter
# 25 hp takes the tabulated 34 A; 125 % is 42.5 A, first covered by 8awg
# (55 A); its drop 34 x 0.3 kft x 0.7 x 1.732 = 12.37 V is under 13.8 V,
# 2.69 % of 460 V. Nema 2 up to 25 hp; 3/4" conduit for 8awg.
wait_for "The approximate FLVD will be 12.4V,which is 2.69%."
expect_row 8 "${length_prompt}300"
expect_row 9 ""
expect_row 10 "Calculating for a 25 h.p. motor, 300 feet (maximum) from starter."
expect_row 11 "You will need to use at least 8awg copper conductors for this installation."
expect_row 12 "You will need to use a Nema 2 combination starter for this motor."
expect_row 13 'You will need at least 3/4" rigid conduit.'
expect_row 14 "The approximate FLA will be:34A."
expect_row 15 "The approximate FLVD will be 12.4V,which is 2.69%."
keys q Enter
wait_for "[exit 0x0; "
expect_row 16 "q"
expect_row 18 "motor460 1.0, (c) 2026 the motor460 authors."
line_mode_again

echo "== Ctrl-C at the horsepower prompt"
start
keys 1 Enter
wait_for "$hp_prompt"
keys 2
wait_for "${hp_prompt}2"
keys C-c
wait_for "[status "
if screen | grep -qE "Input ended|motor460 1.0"; then
    fail "the program went on after Ctrl-C"
fi
line_mode_again

echo "== Backspace at the horsepower prompt, then Ctrl-C at the length prompt"
start
keys 1 Enter
wait_for "$hp_prompt"
keys 2
wait_for "${hp_prompt}2"
# The erase key arrives as byte 8, which ends the number 2; its echo moves the
# cursor back onto the 2, where the length prompt is then written.
keys BSpace
wait_for "${hp_prompt}${length_prompt}"
expect_row 8 "${hp_prompt}${length_prompt}"
keys C-c
wait_for "[status "
if screen | grep -qE "Input ended|Calculating"; then
    fail "the program went on after Ctrl-C"
fi
line_mode_again

echo "== a message naming a file in Cyrillic, with an accent, on the console"
# The terminal under wine takes UTF-8; the name must arrive whole, not as the
# console's code page shows UTF-8 bytes.
name="мотор_é.csv"
tmux -S "$socket" kill-session -t console 2>/dev/null || true
LANG=C.UTF-8 tmux -f /dev/null -S "$socket" new-session -d -x 220 -y 40 -s console \
    "LANG=C.UTF-8 \"\$WINE\" \"$program\" --schedule '$name'; echo \"[status \$?]\"; sleep 600"
wait_for "[status 2]"
case $(row 1) in
"$name: "?*) ;;
*) fail "the message does not name $name" ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the console behaves as typed in a terminal"
