#!/usr/bin/env bash
# Whole-process timing of 'ridgecal design' through the real executable, the
# cases a new user tries first, each run five times: the least and the
# median wall time, and the user time of the median run. Builds nothing:
#
#   bench/band_design_bench.sh build/release/ridgecal
#
# Target: each under 1 s on this two-core machine. Exit status 4 (the band
# cannot be had) is the answer of the 2-18 GHz case, not a failure.
set -uo pipefail

exe=$(realpath "${1:?usage: bench/band_design_bench.sh path/to/ridgecal}")
[ -x /usr/bin/time ] || { echo "band_design_bench.sh: needs /usr/bin/time (Debian package time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=5

measure() {  # $1 = label, then the options of 'ridgecal design'
  local label=$1 walls=() users=() status
  shift
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %U' -o "$work/time.txt" "$exe" design "$@" > "$work/out" 2> /dev/null
    status=$?
    [ "$status" -eq 0 ] || [ "$status" -eq 4 ] || { echo "$label: exit status $status" >&2; exit 1; }
    read -r wall user < <(tail -n 1 "$work/time.txt")  # after a line on a non-zero exit
    walls+=("$wall $user")
  done
  mapfile -t sorted < <(printf '%s\n' "${walls[@]}" | sort -n)
  local least=${sorted[0]%% *} median=${sorted[$((runs / 2))]}
  printf '%-58s least %5s s  median %5s s wall (%5s s user)  exit %d\n' \
    "$label" "$least" "${median%% *}" "${median##* }" "$status"
}

measure "3.5-18 GHz, 50 ohm at 10 GHz, double" --from 3.5 --to 18 --impedance 50 --at 10 --ridges double
measure "3.5-18 GHz, 50 ohm at 10 GHz, both" --from 3.5 --to 18 --impedance 50 --at 10
measure "3.5-18 GHz, 50 ohm at 10 GHz, both, --jobs 2" --from 3.5 --to 18 --impedance 50 --at 10 --jobs 2
measure "2-18 GHz, 50 ohm (cannot be had)" --from 2 --to 18 --impedance 50
measure "7.5-17 GHz, 50 ohm at 10 GHz, WRD-750 envelope, gap >= 0.2 mm" \
  --from 7.5 --to 17 --impedance 50 --at 10 --ridges double --unit mm --width 17.5514 --height 8.1534 --min-gap 0.2
measure "6-18 GHz, 50 ohm, least loss, copper" --from 6 --to 18 --impedance 50 --minimize loss --material copper
