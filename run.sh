#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pimbella with the given options (see --help).
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh"
exec "$root/build/release/pimbella" "$@"
