#!/usr/bin/env bash
# Installs what Orvella needs, builds it, lays out the program folder (the editor beside res/, the data
# files, aide.htb and Exemples/) and starts the editor there.
#   --no-install   do not run the package installer
# ORVELLA_BUILD_DIR chooses the build folder (default: build/).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

install=1
for a in "$@"; do
  case "$a" in
    --no-install) install=0 ;;
    *) echo "run.sh: unknown option $a" >&2; exit 2 ;;
  esac
done

[ $install -eq 1 ] && bash scripts/install-deps.sh

B=${ORVELLA_BUILD_DIR:-$ROOT/build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$B" -j "$(nproc)" --target orvella

# The program opens everything by relative paths: check that the folder holds it all.
STAGE=$B/stage
for need in orvella liborvella_audio.so res aide.htb Exemples; do
  if [ ! -e "$STAGE/$need" ]; then echo "run.sh: $STAGE/$need is missing after the build" >&2; exit 1; fi
done

if [ -z "${DISPLAY:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set); without a screen run: xvfb-run -a -s '-screen 0 1280x1024x24' bash scripts/run.sh --no-install" >&2
  exit 1
fi

cd "$STAGE"
export GDK_BACKEND=x11
exec ./orvella
