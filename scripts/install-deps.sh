#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Idempotent and quick when everything is already there.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config git
  libwxgtk3.2-dev wx3.2-i18n libgtk-3-dev libsfml-dev libtinyxml2-dev libcrypto++-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libmuparser-dev libfparser-dev
  clang libclang-rt-14-dev
  xvfb xauth libgl1-mesa-dri libglx-mesa0 fonts-dejavu-core
  x11-apps imagemagick locales zip unzip
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${PACKAGES[@]}" >/dev/null
fi

# The suite also runs once under a French locale, which must exist.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf8$'; then
  $SUDO localedef -i fr_FR -f UTF-8 fr_FR.UTF-8 || echo "install-deps: fr_FR.UTF-8 not generated"
fi
