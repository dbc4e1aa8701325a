#!/usr/bin/env bash
# scripts/test.sh with the French locale missing: a full run stops at once with a message naming the
# locale; a --quick run does not need it and goes on to configure. Fake `locale` and `cmake` come
# first on PATH, so nothing is built and the real build folder is left alone.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FAKE=$(mktemp -d)
trap 'rm -rf "$FAKE"' EXIT

printf '#!/bin/sh\nprintf "C\\nC.utf8\\nPOSIX\\n"\n' >"$FAKE/locale"
printf '#!/bin/sh\necho called >>"%s/cmake.calls"\nexit 1\n' "$FAKE" >"$FAKE/cmake"
chmod +x "$FAKE/locale" "$FAKE/cmake"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Full run.
rm -f "$FAKE/cmake.calls"
PATH="$FAKE:$PATH" bash "$ROOT/scripts/test.sh" --no-install >"$FAKE/out" 2>"$FAKE/err"
status=$?
[ $status -ne 0 ] || fail "full run without fr_FR.UTF-8 exited 0"
grep -q 'fr_FR.UTF-8' "$FAKE/err" || { fail "full run: no message naming fr_FR.UTF-8"; cat "$FAKE/err" >&2; }
[ ! -e "$FAKE/cmake.calls" ] || fail "full run built before reporting the missing locale"

# --quick run: no French-locale pass, so it goes on to configure (the fake cmake then stops it).
rm -f "$FAKE/cmake.calls"
PATH="$FAKE:$PATH" bash "$ROOT/scripts/test.sh" --quick --no-install >"$FAKE/out" 2>"$FAKE/err"
[ -e "$FAKE/cmake.calls" ] || fail "--quick run stopped before configuring"
if grep -q 'fr_FR.UTF-8' "$FAKE/err"; then fail "--quick run complained about the locale"; fi

[ $failures -eq 0 ] && echo "test.sh locale checks passed"
exit $failures
