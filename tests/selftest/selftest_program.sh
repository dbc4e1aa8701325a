#!/usr/bin/env bash
# orvella-selftest, run as a user would (no argument: it runs in its own folder, the stage folder):
# it lists every built-in test of builtin_tests.txt under its registered name, runs each of them,
# writes a complete result.html without failure and exits with 0, the number of failures.
set -uo pipefail
program=$1
list=$(dirname "$0")/builtin_tests.txt
if [ -z "${DISPLAY:-}" ]; then
  echo "no DISPLAY: orvella-selftest needs a screen"
  exit 77
fi
report=$(dirname "$program")/result.html
rm -f "$report"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

"$program" >"$out"
status=$?
cat "$out"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ $status -eq 0 ] || fail "orvella-selftest exited with $status"
expected=0
while read -r class name; do
  case "$class" in ''|'#'*) continue ;; esac
  expected=$((expected + 1))
  grep -qxF "  $class (\"$name\")" "$out" || fail "the run does not list $class (\"$name\")"
done <"$list"
listed=$(grep -c '^  [A-Za-z]*Test ("' "$out")
[ "$listed" -eq "$expected" ] || fail "the run lists $listed tests, builtin_tests.txt $expected"
# One bar per test run.
bars=$(printf '|%.0s' $(seq "$expected"))
grep -qxF "Tests unitaires en cours :$bars" "$out" || fail "not every listed test ran"
grep -qxF "Aucune erreur de test" "$out" || fail "the run does not end without errors"

if [ ! -f "$report" ]; then
  fail "no report at $report"
else
  # The banner's accent is one ISO-8859-1 byte.
  banner=$(printf '<html><body><font face="courier"> </FONT><center><h1>CppUnitLite modd\xe9</h1>Rapport des tests unitaires</center><br>')
  summary='<br><strong>Aucune erreurs de test</strong></p></body></html>'
  [ "$(LC_ALL=C cat "$report")" = "$banner$summary" ] || fail "result.html is not the report of a clean run: $(LC_ALL=C cat "$report")"
fi
[ $failures -eq 0 ] && echo "orvella-selftest ran every built-in test cleanly"
exit $failures
