#!/usr/bin/env bash
# Installs whatever is missing of the Debian packages in packages.txt and of the content generator's npm packages.
# Arguments name more Debian packages.
source "$(dirname "$0")/common.sh"

extras=("$@")

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# The packages of the list for this release, and those named as arguments.
wanted_packages() {
  printf '%s\n' "${extras[@]}" | grep -E '^[a-z]' || true
  sed -nE -e "s/^$(debian_release): *//p" -e t -e '/^[a-z0-9][a-z0-9.+-]*$/p' scripts/packages.txt
}

missing_packages() {
  comm -23 <(wanted_packages | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  # Debian's npm clashes with a newer Node from elsewhere.
  command -v node >/dev/null || echo nodejs
  command -v npm >/dev/null || echo npm
}

install_debian_packages() {
  if ! command -v dpkg-query >/dev/null; then
    step "This is not Debian: install the equivalents of scripts/packages.txt, and Node 18 or later, yourself"
    return
  fi
  local missing
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]} > 0)) || return 0
  step "Installing ${missing[*]}"
  ((EUID == 0)) || command -v sudo >/dev/null || fail "There is no sudo here: run scripts/setup.sh once as root."
  as_root apt-get update || step "Some package lists could not be fetched; trying with those at hand"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_npm_packages() {
  local installed=content/node_modules/.installed-lock.json
  cmp -s content/package-lock.json "$installed" && return
  step "Installing the content generator's npm packages"
  (cd content && npm ci --include=dev --no-audit --no-fund)
  cp content/package-lock.json "$installed"
}

install_debian_packages
install_npm_packages
