# Sourced by the whole-process benchmark scripts: reads N and BUILD_DIR from
# their arguments, finds the program and the named floor, makes a work folder.
#   . bench/setup.sh FLOOR_NAME "$@"
floor_name=$1
shift
usage="usage: bench/$(basename "$0") N [BUILD_DIR]"
n=${1:?$usage}
if ! [[ $n =~ ^[1-9][0-9]*$ ]]; then
    echo "$usage" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build/bench}
program=$build/motor460
floor=$build/bench/$floor_name
runs=${RUNS:-5}
for binary in "$program" "$floor"; do
    if [ ! -x "$binary" ]; then
        echo "$binary not built: cmake --workflow --preset bench" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
