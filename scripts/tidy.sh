#!/usr/bin/env bash
# Fails when clang-tidy finds anything in the app or the driver. An argument narrows it to the files that match it.
# It is version 16 because Debian 12's default, 14, cannot compile the standard library's ranges. Like the format
# check, it is pinned to the release that CI runs, Debian 12, and packages.txt installs it only there.
source "$(dirname "$0")/common.sh"

compile release pimbella-drive
step "Running clang-tidy"
find src tools -name '*.cpp' | grep -E "${1:-.}" | sort |
  xargs -n 1 -P "$(nproc)" clang-tidy-16 -p build/release --quiet --warnings-as-errors='*' 2> >(grep -v 'warnings generated' >&2)
