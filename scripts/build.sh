#!/usr/bin/env bash
# Builds the app and the driver in build/release/ and the content in build/content/, skipping what is up to date.
source "$(dirname "$0")/common.sh"

# Changes when a file in the folder is added, removed or written.
state_of() {
  [[ ! -d $1 ]] || find "$1" -name node_modules -prune -o -printf '%p %s %T@\n' | cksum
}

# The generator takes seconds to find that it has nothing to do, so it is not started when no file has changed.
make_content() {
  local stamp=build/content.stamp sources
  sources=$(state_of content)
  [[ -f $stamp && $(<$stamp) == "$sources $(state_of build/content)" ]] && return
  step "Making the content"
  node content/build.js --out build/content
  echo "$sources $(state_of build/content)" >$stamp
}

scripts/setup.sh
compile release pimbella pimbella-drive
make_content
