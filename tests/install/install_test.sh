#!/usr/bin/env bash
# install_test.sh BUILD_DIR CONSUMER_SOURCE CXX
# Installs BUILD_DIR into a fresh prefix, then builds and runs the consumer
# program twice: through find_package(Ridgecal) and through pkg-config.
set -euo pipefail
build=$1
consumer=$2
cxx=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
test -f "$work/prefix/include/ridgecal/ridgecal.h"
test -f "$work/prefix/lib/cmake/Ridgecal/RidgecalConfig.cmake"

cmake -S "$consumer" -B "$work/cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="-Wall -Wextra" \
  -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
"$work/cmake/wrd750"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
# shellcheck disable=SC2046
"$cxx" -O1 -Wall -Wextra $(pkg-config --cflags ridgecal) "$consumer/wrd750.cpp" \
  $(pkg-config --libs ridgecal) -o "$work/pkgconfig-wrd750"
printf 'pkg-config: '
"$work/pkgconfig-wrd750"
