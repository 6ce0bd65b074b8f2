#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang and runs each for a bounded time, one
# after another.
#   fuzz/run.sh TARGET|all SECONDS [RUNS]
# A target stops after SECONDS, after RUNS executions, or at its first crash.
# Prints, per target, executions, seconds, crashes and the coverage reached
# (cov: of the fuzzer's last status line); exits 1 when a target
# crashed (the input is kept in the build's crashes/ folder). Every folder in
# fuzz/corpus/ is a target. FUZZ_BUILD_DIR: where to build (build-fuzz/).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$(dirname "$here")/build-fuzz}
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET|all SECONDS [RUNS]" >&2
  exit 2
fi
seconds=$2
runs=${3:--1}
if [ "$1" = all ]; then
  targets=()
  for folder in "$here"/corpus/*/; do targets+=("$(basename "$folder")"); done
else
  targets=("$1")
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null

# The settings store is saved through fsync: in memory it is saved 30 times
# faster.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

crashed=0
printf '%-10s %12s %8s %8s %6s\n' target executions seconds crashes cov
for target in "${targets[@]}"; do
  work=$build/corpus/$target
  found=$build/crashes/$target
  log=$build/$target.log
  mkdir -p "$work" "$found"
  dict=()
  [ -f "$here/$target.dict" ] && dict=(-dict="$here/$target.dict")
  started=$build/$target.started
  touch "$started"
  start=$(date +%s%N)
  # New inputs go to the first folder, so the seeds in the repository stay as they are.
  status=0
  "$build/fuzz_$target" "$work" "$here/corpus/$target" "${dict[@]}" \
    -max_total_time="$seconds" -runs="$runs" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$found/" >"$log" 2>&1 || status=$?
  tenths=$((($(date +%s%N) - start) / 100000000))
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  crashes=$(find "$found" -type f -newer "$started" | wc -l)
  if [ "$status" -ne 0 ] && [ "$crashes" -eq 0 ]; then
    crashes=1  # stopped without leaving an input: see the log
  fi
  printf '%-10s %12s %6d.%d %8s %6s\n' "$target" "${executions:-?}" $((tenths / 10)) $((tenths % 10)) "$crashes" "${coverage:-?}"
  if [ "$crashes" -ne 0 ]; then
    crashed=1
    echo "  log: $log" >&2
    find "$found" -type f -newer "$started" -printf '  input: %p\n' >&2
  fi
done
exit $crashed
