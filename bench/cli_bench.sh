#!/usr/bin/env bash
# Whole-process timing of the command line through the real executable,
# writing to a file. Builds nothing: give it the optimized program, e.g.
#
#   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target ridgecal
#   bench/cli_bench.sh build/release/ridgecal
#
# Runs, each with /usr/bin/time -v (wall time, peak resident memory):
#   - sweep of WRD-750 to CSV, no CP points, 7.5 to 18 GHz: 1,000,000 rows
#     (target: under 1.5 s) and 100,000 rows;
#   - map of WRD-750 at 10 GHz to CSV with --jobs 2, gap 0.02 to 0.3 in by
#     ridge width 0.05 to 0.35 in: 1000 x 1000 cells (target: under 2 s) and
#     100 x 1000 cells.
# The peak memory is the same at both sizes: no row is kept. User time is
# printed too: on a machine busy with other work the wall time says little.
set -euo pipefail

exe=$(realpath "${1:?usage: bench/cli_bench.sh path/to/ridgecal}")
[ -x /usr/bin/time ] || { echo "cli_bench.sh: needs /usr/bin/time (Debian package time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {  # $1 = label, then the subcommand and its options
  local label=$1 stats="$work/time.txt" out="$work/out.csv"
  shift
  /usr/bin/time -v "$exe" "$@" > "$out" 2> "$stats"
  local wall cpu rss rows
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$stats")
  cpu=$(sed -n 's/.*User time (seconds): //p' "$stats")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$stats")
  rows=$(($(wc -l < "$out") - 1))
  printf '%-36s %8d rows  %8s wall  %6s s user  %6d kB peak RSS  %4d MB out\n' \
    "$label" "$rows" "$wall" "$cpu" "$rss" $(($(stat -c %s "$out") / 1000000))
}

sweep=(sweep --size WRD-750 --from 7.5 --to 18 --format csv)
measure "sweep, 1,000,000 frequencies" "${sweep[@]}" --points 1000000
measure "sweep, 100,000 frequencies" "${sweep[@]}" --points 100000

map=(map --size WRD-750 --frequency 10 --format csv --jobs 2
     --ridge-width-from 0.05 --ridge-width-to 0.35 --ridge-width-points 1000 --gap-from 0.02 --gap-to 0.3)
measure "map 1000 x 1000 at 10 GHz, --jobs 2" "${map[@]}" --gap-points 1000
measure "map 100 x 1000 at 10 GHz, --jobs 2" "${map[@]}" --gap-points 100
