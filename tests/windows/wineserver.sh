#!/bin/sh
# The wineserver of a test run, in the build's own prefix: "start" before the
# first test that runs a Windows program, "stop" after the last. A kept server
# makes each program start take tens of milliseconds instead of seconds. Only
# a server that "start" started is stopped; the server also ends by itself a
# minute after its last program, should "stop" never come.
set -eu
: "${WINE:?}" "${WINESERVER:?}" "${WINEPREFIX:?}"
export WINEDEBUG=-all
started=$WINEPREFIX.started-by-test-run

case ${1:-} in
start)
    mkdir -p "$WINEPREFIX"
    # The server and the services that wine starts live on past this script:
    # they must not hold its output open, or CTest waits for them.
    if "$WINESERVER" -p60 </dev/null >/dev/null 2>&1; then
        : >"$started"
    else
        echo "a wineserver already runs for $WINEPREFIX; it is used and left running"
    fi
    # The first program of a wine instance starts wine's own services, and a
    # fresh prefix is set up first, which takes a while. Both happen here,
    # with the output kept apart, so that no test pays for them, sees wine's
    # messages or has its output held open by a service.
    [ -e "$WINEPREFIX/system.reg" ] || echo "setting up the wine prefix $WINEPREFIX"
    "$WINE" wineboot --init </dev/null >"$WINEPREFIX.boot.log" 2>&1
    cat "$WINEPREFIX.boot.log"
    ;;
stop)
    if [ -e "$started" ]; then
        rm -f "$started"
        "$WINESERVER" -k || true
    fi
    ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
