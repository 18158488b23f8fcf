#!/usr/bin/env bash
# Fuzzes the readers of files with libFuzzer: scripts/fuzz.sh [SECONDS [TARGET...]], by default each for a minute.
# The corpus grows from run to run in build/fuzz/corpus/; logs, and inputs that broke a reader, go to build/fuzz/findings/.
source "$(dirname "$0")/common.sh"

seconds=${1:-60}
targets=("${@:2}")
((${#targets[@]} > 0)) || mapfile -t targets < <(ls tests/fuzz/cases)

# Debian 12's default Clang, 14, cannot compile the standard library's ranges; Debian 13's is 19.
case $(debian_release) in
  bookworm) clang=16 ;;
  *) clang=19 ;;
esac
scripts/setup.sh "clang-$clang" "libclang-rt-$clang-dev" "llvm-$clang"
node content/build.js --out build/content
CXX=clang++-$clang compile fuzz pimbella-fuzz

for cases in tests/fuzz/cases/*; do mkdir -p "build/fuzz/corpus/${cases##*/}"; done
mkdir -p build/fuzz/findings
node tests/fuzz/seeds.js build/content build/fuzz/corpus

# fuzz TARGET: a memory disk spares the readers of saves the wait for every flush.
fuzz() {
  local found=build/fuzz/findings/$1 verdict=clean
  TMPDIR=/dev/shm build/fuzz/pimbella-fuzz "--target=$1" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -dict=tests/fuzz/words.dict -artifact_prefix="$found-" "build/fuzz/corpus/$1" "tests/fuzz/cases/$1" \
    >"$found.log" 2>&1 || verdict="BROKEN, see $found.log"
  echo "$1: $(sed -n 's/^stat::number_of_executed_units: *//p' "$found.log") runs, $verdict"
  [[ $verdict == clean ]]
}
export -f fuzz
export seconds

step "Fuzzing for $seconds s each"
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-3}" -I{} bash -c 'fuzz {}'
