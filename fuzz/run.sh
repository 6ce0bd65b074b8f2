#!/usr/bin/env bash
# Builds fuzz targets with clang and libFuzzer and runs each for a bounded
# time, then prints its executions, seconds and crashes.
#   fuzz/run.sh [SECONDS [TARGET...]]   (default 60 seconds, every target)
# Exits 77 (skipped) when clang or libFuzzer is missing, 1 on a crash.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
out=${WORDROP_FUZZ_DIR:-build-fuzz}

command -v clang++ >/dev/null || { echo "clang++ is not installed: skipped"; exit 77; }
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
  | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null \
  || { echo "libFuzzer is not installed (libclang-rt-dev): skipped"; exit 77; }

flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I.
       $(pkg-config --cflags Qt6Core))
libs=($(pkg-config --libs Qt6Core))

# Each target and the sources it needs.
declare -A sources=(
  [wire_fuzz]="multiplayer/line_framing.cpp multiplayer/wire_message.cpp common/ansi_text.cpp common/leading_number.cpp"
)

mkdir -p "$out"
status=0
targets=("$@")
((${#targets[@]})) || targets=("${!sources[@]}")
for target in "${targets[@]}"; do
  [ -n "${sources[$target]:-}" ] || { echo "no fuzz target $target"; exit 1; }
  files=(fuzz/$target.cpp ${sources[$target]})
  binary="$out/$target"
  # Built again only when a source or header is newer than the binary.
  if [ ! -x "$binary" ] || [ -n "$(find fuzz multiplayer common -newer "$binary" -name '*.[ch]*' | head -n 1)" ]; then
    clang++ "${flags[@]}" "${files[@]}" "${libs[@]}" -o "$binary" || { echo "$target: build failed"; exit 1; }
  fi
  mkdir -p "$out/$target-corpus" "$out/$target-crashes"
  log="$out/$target.log"
  "$binary" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$out/$target-crashes/" "$out/$target-corpus" >"$log" 2>&1
  code=$?
  done_line=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -n 1)
  runs=$(echo "$done_line" | awk '{print $2}')
  took=$(echo "$done_line" | awk '{print $5}')
  crashes=$(find "$out/$target-crashes" -type f | wc -l)
  echo "$target: executions ${runs:-?}, seconds ${took:-?}, crashes $crashes"
  if [ "$code" -ne 0 ] || [ "$crashes" -ne 0 ]; then
    tail -n 30 "$log"
    status=1
  fi
done
exit $status
