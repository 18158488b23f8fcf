#!/usr/bin/env bash
# Measures every screen, each in a process of its own, and prints Markdown. See docs/performance.md.
#   scripts/bench.sh [SCREEN...]              times and memory
#   scripts/bench.sh --shots DIR [WxH [LANG]] a picture of every screen instead
#   scripts/bench.sh --memory [TOURS]         whether 100 tours of all the screens make the app grow
#   scripts/bench.sh --idle                   what the real window costs on screens at rest, drawing only what
#                                             changes and drawing every frame whole (under Xvfb when there is no display)
#   scripts/bench.sh --launch                 only the launch, against a bare window's
caller=$PWD
source "$(dirname "$0")/common.sh"

tour=build/release/pimbella-tour

# Milliseconds from starting a program to its first frame: the real app, or with `bare` only a window and its GL
# context, which is as fast as a launch can be.
launch_time() {
  local documents start line
  documents=$(mktemp -d)
  start=${EPOCHREALTIME/[.,]/}
  if [[ ${1:-} == bare ]]; then
    coproc app { SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} exec $tour window 2>&1; }
  else
    coproc app { SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} exec build/release/pimbella --debug --documents "$documents" 2>&1; }
  fi
  while read -r line <&"${app[0]}" && [[ $line != *"First frame"* ]]; do :; done
  [[ $line == *"First frame"* ]] || fail "The app did not start."
  echo $(((${EPOCHREALTIME/[.,]/} - start) / 1000))
  kill "$app_PID" 2>/dev/null
  wait
  rm -r "$documents"
}

# The median of five launches of each, taken in turns.
launches() {
  local app=() bare=()
  for _ in {1..5}; do
    app+=("$(launch_time)")
    bare+=("$(launch_time bare)")
  done
  echo "| launch to first frame | $(printf '%s\n' "${app[@]}" | sort -n | sed -n 3p) |"
  echo "| a bare window and GL context to its first frame | $(printf '%s\n' "${bare[@]}" | sort -n | sed -n 3p) |"
}

measure() {
  echo "| screen | build, ms | frame, ms | 99th percentile | slowest | layers | logic, ms | memory, MB |"
  echo "|---|--:|--:|--:|--:|--:|--:|--:|"
  for screen in ${*:-$($tour list)}; do $tour measure "$screen"; done
  (($# == 0)) || return 0
  printf '\n| median of five | ms |\n|---|--:|\n'
  launches
  $tour saves
}

shots() {
  local folder
  folder=$(cd "$caller" && realpath -m "${1:?--shots needs a folder}")
  mkdir -p "$folder"
  $tour list | awk -v folder="$folder" '{ printf "%s\n%s/%02d-%s.png\n", $1, folder, NR, $1 }' |
    xargs -d '\n' -n 2 -P "${JOBS:-$(nproc)}" $tour --size "${2:-1334x750}" --language "${3:-en}" shot
}

memory() {
  printf '| tour | memory, MB |\n|--:|--:|\n'
  $tour memory "${1:-100}"
}

# Percent of a core that the real app takes on a screen once it has settled: from 5 s after it starts, for 4 s.
idle_cpu() {
  local documents pid before after
  documents=$(mktemp -d)
  build/release/pimbella --documents "$documents" --start-scene "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 5
  before=$(cpu_ticks "$pid")
  sleep 4
  after=$(cpu_ticks "$pid")
  kill "$pid"
  wait "$pid" || true
  rm -r "$documents"
  echo $(((after - before) * 100 / (4 * $(getconf CLK_TCK))))
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

median_of_five() { sort -n | sed -n 3p; }

idle() {
  if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s '-screen 0 1600x900x24' scripts/bench.sh --idle
  fi
  echo "| screen | drawing what changed, % of a core | drawing every frame whole | ratio |"
  echo "|---|--:|--:|--:|"
  local scene partial whole
  for scene in scenes.worldmap scenes.mainmenu specialgames.happycooking.kitchen; do
    local -a partials=() wholes=()
    for _ in {1..5}; do
      partials+=("$(idle_cpu "$scene")")
      wholes+=("$(idle_cpu "$scene" --full-redraw)")
    done
    partial=$(printf '%s\n' "${partials[@]}" | median_of_five)
    whole=$(printf '%s\n' "${wholes[@]}" | median_of_five)
    echo "| $scene | $partial | $whole | $(awk -v a="$partial" -v b="$whole" 'BEGIN { printf "%.2f", a / b }') |"
  done
}

{ scripts/build.sh && compile release pimbella-tour; } >&2
case ${1:-} in
  --shots) shots "${@:2}" ;;
  --memory) memory "${@:2}" ;;
  --idle) idle ;;
  --launch) printf '| median of five | ms |\n|---|--:|\n' && launches ;;
  *) measure "$@" ;;
esac
