#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; it needs no display and no sound device.
# Options go to ctest: ./test.sh -R Cooking
source "$(dirname "$0")/scripts/common.sh"

scripts/build.sh
step "Testing the content generator"
npm --prefix content test
run_tests release "$@"
