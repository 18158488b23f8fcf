#!/usr/bin/env bash
# Builds the app and the driver in build/release/ and the content in build/content/, skipping what is up to date.
source "$(dirname "$0")/common.sh"

scripts/setup.sh
compile release pimbella pimbella-drive
step "Making the content"
node content/build.js --out build/content
