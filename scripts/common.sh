# Sourced by the other scripts: stops at the first failure and works from the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

step() { printf '==> %s\n' "$*"; }

# The Debian release's codename, such as bookworm or trixie; empty elsewhere.
debian_release() {
  (source /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
}

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

# compile PRESET [TARGET...]: builds those targets, or all. Once configured, Ninja reconfigures when it needs to.
compile() {
  local preset=$1
  shift
  step "Compiling ($preset)"
  [[ build/$preset/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --target "${@:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
  local preset=$1
  shift
  compile "$preset"
  step "Testing ($preset)"
  ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
}
