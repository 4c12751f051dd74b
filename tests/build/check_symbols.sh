#!/usr/bin/env bash
# check_symbols.sh <binary> <pattern>...: fails when the binary defines a
# symbol whose demangled name matches one of the extended regular expressions.
set -euo pipefail
binary="$1"; shift
[ -x "$binary" ] || { echo "no binary at $binary" >&2; exit 2; }
status=0
for pattern in "$@"; do
  found="$(nm -C --defined-only "$binary" | grep -E "$pattern" | head -5 || true)"
  if [ -n "$found" ]; then
    echo "$binary defines symbols matching \"$pattern\":"
    echo "$found"
    status=1
  fi
done
exit $status
