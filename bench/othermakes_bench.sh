#!/usr/bin/env bash
# Decode speed for other-make VINs. Builds an optimised binary, writes a file
# of other-make VINs (bench/othermakes_vins.py), times
#   quorvantelix --batch --format csv < file > /dev/null
# and prints VINs per second; a small driver that calls decodeVin without any
# output is timed as well, to separate decoding from printing.
# Usage: bench/othermakes_bench.sh [COUNT]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench-othermakes"
count="${1:-20000}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target quorvantelix >/dev/null

vins="$build/othermakes_vins.txt"
python3 "$root/bench/othermakes_vins.py" "$count" > "$vins"

start=$(date +%s.%N)
"$build/quorvantelix" --batch --format csv < "$vins" > /dev/null || true
end=$(date +%s.%N)
python3 -c "import sys; n, s = int(sys.argv[1]), float(sys.argv[3]) - float(sys.argv[2]); print('batch: %.0f VINs/s (%d VINs in %.3f s, CSV to /dev/null)' % (n / s, n, s))" \
    "$count" "$start" "$end"

g++ -O2 -std=c++20 -I"$root" -I"$build/generated" "$root/bench/othermakes_driver.cpp" \
    "$build/libquorvantelix_lib.a" -o "$build/othermakes_driver"
"$build/othermakes_driver" "$vins"
