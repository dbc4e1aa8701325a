#!/usr/bin/env bash
# Builds Orvella and runs every test: the normal build (headless and GUI tests under one Xvfb),
# the headless tests once more under a French locale, the headless tests under ASan+UBSan, and the
# benchmark programs built in Release. Every build here treats warnings as errors.
#   --quick      skip the sanitizer build, the French-locale pass and the Release benchmark build
#   --sanitize   only the sanitizer build and its headless tests
#   --no-install do not run the package installer
# A full run needs the fr_FR.UTF-8 locale (the installer generates it) and stops at once without it.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

quick=0; only_sanitize=0; install=1
for a in "$@"; do
  case "$a" in
    --quick) quick=1 ;;
    --sanitize) only_sanitize=1 ;;
    --no-install) install=0 ;;
    *) echo "test.sh: unknown option $a" >&2; exit 2 ;;
  esac
done

[ $install -eq 1 ] && bash scripts/install-deps.sh

# A full run includes the French-locale pass: without the locale that pass would prove nothing, so
# stop now rather than build and skip it.
if [ $quick -eq 0 ] && [ $only_sanitize -eq 0 ] && ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  echo "test.sh: the French locale fr_FR.UTF-8 is missing, so the headless tests cannot run under it." >&2
  echo "test.sh: generate it (scripts/install-deps.sh does: localedef -i fr_FR -f UTF-8 fr_FR.UTF-8)" >&2
  echo "test.sh: or leave that pass out with --quick." >&2
  exit 1
fi

# ORVELLA_JOBS caps the parallel jobs on a shared machine.
JOBS=${ORVELLA_JOBS:-$(nproc)}
export LANG=C.UTF-8 GDK_BACKEND=x11 NO_AT_BRIDGE=1 ALSOFT_DRIVERS=null
unset LC_ALL || true

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

configure_build() {  # dir, target, extra cmake args... (a later -DCMAKE_BUILD_TYPE wins)
  local dir=$1 target=$2; shift 2
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVELLA_WERROR=ON \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS" --target "$target"
}

XVFB_PID=""
start_xvfb() {
  local dir=$1
  rm -f "$dir/xvfb.num"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/xvfb.num" 2>"$dir/xvfb.log" &
  XVFB_PID=$!
  local n=0
  until [ -s "$dir/xvfb.num" ]; do
    sleep 0.05; n=$((n+1))
    if [ $n -gt 400 ]; then echo "test.sh: Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; fi
  done
  export DISPLAY=":$(cat "$dir/xvfb.num")"
}
stop_xvfb() { if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""; fi; }
trap stop_xvfb EXIT

status=0
if [ $only_sanitize -eq 0 ]; then
  B=$ROOT/build
  configure_build "$B" all
  start_xvfb "$B"
  ctest --test-dir "$B" -j "$JOBS" --output-on-failure || status=1
  stop_xvfb
  if [ $quick -eq 0 ]; then
    echo "== headless tests under LC_ALL=fr_FR.UTF-8"
    LC_ALL=fr_FR.UTF-8 ctest --test-dir "$B" -L headless -j "$JOBS" --output-on-failure || status=1
  fi
fi

if [ $quick -eq 0 ] || [ $only_sanitize -eq 1 ]; then
  S=$ROOT/build-asan
  echo "== headless tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  configure_build "$S" all -DORVELLA_SANITIZE=ON -DORVELLA_BENCH=OFF
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$ROOT/scripts/lsan.supp
  ctest --test-dir "$S" -L headless -j "$JOBS" --output-on-failure || status=1
fi

# -O3 brings warnings of its own; the benchmarks are what gets built in Release, so they are built
# so here once (only them: the cache keeps the objects of earlier runs).
if [ $quick -eq 0 ] && [ $only_sanitize -eq 0 ]; then
  echo "== benchmark programs built in Release"
  configure_build "$ROOT/build-release" benchmarks -DCMAKE_BUILD_TYPE=Release || status=1
fi

if [ $status -ne 0 ]; then echo "test.sh: FAILED" >&2; fi
exit $status
