#!/usr/bin/env bash
# scripts/soak.sh [HOURS [FIRST SEED]]: lets the monkey play for that much app time (default 1) under the sanitizers,
# in runs that take turns among all the screens, screen shapes, languages and platforms. JOBS sets how many run at once.
source "$(dirname "$0")/common.sh"

tour=build/sanitize/pimbella-tour
seconds_a_run=240
hang_limit=15m
sizes=(1334x750 1024x768 2000x900 1280x800 1624x750)
languages=(en es la de fr it pt ru)
platforms=(Android Android Linux)

# One command a line. The lists' lengths share no factor, and the screens shift each round, so that pairings vary.
runs() {
  local first=$2 count screens seed
  count=$(awk "BEGIN { print int($1 * 3600 / $seconds_a_run + 0.999) }")
  mapfile -t screens < <($tour list)
  for ((seed = first; seed < first + count; ++seed)); do
    local turn=$((seed + seed / ${#screens[@]}))
    echo "$tour --seed $seed --size ${sizes[turn % 5]} --language ${languages[turn % 8]}" \
      "--platform ${platforms[turn % 3]} soak ${screens[seed % ${#screens[@]}]} $seconds_a_run"
  done
}

scripts/build.sh
compile sanitize pimbella-tour
step "Soaking"
runs "${1:-1}" "${2:-1}" | LP_NUM_THREADS=0 xargs -d '\n' -P "${JOBS:-$(nproc)}" -I RUN \
  sh -c "if timeout $hang_limit RUN; then echo 'ok: RUN'; else echo \"FAILED (\$?): RUN\"; exit 1; fi" ||
  fail "Some runs failed (124 is a hang). The command on each FAILED line repeats its run exactly."
