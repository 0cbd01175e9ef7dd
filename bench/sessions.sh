#!/usr/bin/env bash
# End-to-end timing of whole sessions through the real executable. Builds
# nothing: give it the optimized program, e.g.
#
#   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target ridgecal
#   bench/sessions.sh build/release/ridgecal
#
# Two sessions, each stored to a report file with the console sent to
# /dev/null, in a temporary folder holding the sample defaults (WRD-750):
#   - a frequency analysis of the single-ridge guide with its circular-
#     polarization points, 6 to 16 GHz in steps of 0.0001 GHz (100,001 rows);
#   - a ridge gap synthesis from Z(P,I) levels, 20 to 120 ohms in steps of
#     0.01 ohm (10,001 rows).
# Each is repeated with ten times fewer rows: the peak memory stays the same,
# the program keeps no row. Prints wall time and peak resident memory
# (/usr/bin/time -v where present, otherwise the shell's time).
set -euo pipefail

exe=$(realpath "${1:?usage: bench/sessions.sh path/to/ridgecal}")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/Ridgecal.DEF" "$work/"

# Dialog lines of a frequency analysis of the single ridge, stored.
frequency_session() {  # $1 = step, GHz
  printf '%s\n' 1 2 2 '' '' '' '' '' '' 1 6 16 "$1" 1 BENCH.TXT 3
}
# Dialog lines of a gap synthesis from a range of Z(P,I) levels at 10 GHz, stored.
synthesis_session() {  # $1 = step, ohms
  printf '%s\n' 2 1 1 1 '' '' '' 10 20 120 "$1" 1 1 BENCH.TXT 3
}

measure() {  # $1 = label; standard input = the session
  local label=$1 input="$work/input.txt" stats="$work/time.txt"
  cat > "$input"
  rm -f "$work/BENCH.TXT"
  if [ -x /usr/bin/time ]; then
    (cd "$work" && /usr/bin/time -v "$exe" < "$input" > /dev/null 2> "$stats")
    local wall rss
    wall=$(sed -n 's/^.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$stats")
    rss=$(sed -n 's/^.*Maximum resident set size (kbytes): //p' "$stats")
    printf '%-44s wall %8s   peak RSS %6s kB' "$label" "$wall" "$rss"
  else
    local start end
    start=$(date +%s.%N)
    (cd "$work" && "$exe" < "$input" > /dev/null)
    end=$(date +%s.%N)
    printf '%-44s wall %8.3f s' "$label" "$(echo "$end - $start" | bc)"
  fi
  printf '   report %6d lines\n' "$(wc -l < "$work/BENCH.TXT")"
}

frequency_session 0.0001 | measure "frequency analysis, 100,001 rows"
frequency_session 0.001  | measure "frequency analysis, 10,001 rows"
synthesis_session 0.01   | measure "gap synthesis versus impedance, 10,001 rows"
synthesis_session 0.1    | measure "gap synthesis versus impedance, 1,001 rows"
