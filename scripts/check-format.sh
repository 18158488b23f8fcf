#!/usr/bin/env bash
# Fails when a source file is not formatted. With --fix, formats them all instead.
source "$(dirname "$0")/common.sh"

clang_format() {
  find . -path ./build -prune -o -path ./content -prune -o -name '*.[ch]pp' -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format "$@"
}

if [[ ${1:-} == --fix ]]; then
  clang_format -i
  npm --prefix content run --silent format
else
  step "Checking the format"
  clang_format --dry-run --Werror
  npm --prefix content run --silent format:check
fi
