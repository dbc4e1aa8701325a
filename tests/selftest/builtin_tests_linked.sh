#!/usr/bin/env bash
# The program given carries the code of every built-in test of builtin_tests.txt. Each test is a
# static object that nothing references, which a plain static link drops with its file; the test's
# virtual table lives in that same file, so its presence shows the object was kept.
set -uo pipefail
program=$1
list=$(dirname "$0")/builtin_tests.txt
symbols=$(nm -C "$program") || { echo "FAIL: cannot read the symbols of $program" >&2; exit 1; }
missing=0
while read -r class name; do
  case "$class" in ''|'#'*) continue ;; esac
  if ! grep -qx "[0-9a-f]* [VvDdRr] vtable for $class" <<<"$symbols"; then
    echo "FAIL: $(basename "$program") does not carry the built-in test $class (\"$name\")" >&2
    missing=$((missing + 1))
  fi
done <"$list"
[ $missing -eq 0 ] && echo "$(basename "$program") carries every built-in test"
exit $missing
