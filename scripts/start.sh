#!/usr/bin/env bash
# Installs what is missing, builds, installs the program into a folder of its own outside the
# checkout (CERTAVO_DIR, by default ~/certavo) and starts it there, so its database, "licenta.lic"
# and settings survive a rebuild, a deleted build/ and a new clone. Arguments go to the program
# (e.g. --export-pdf ... runs the scripted export instead of opening the window).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
. "$ROOT/scripts/packages.sh"
DEST="$(realpath -m "${CERTAVO_DIR:-$HOME/certavo}")"
for inside in "$(realpath -m "$ROOT")" "$(realpath -m "$ROOT/build")"; do
  case "$DEST/" in
    "$inside"/*)
      echo "CERTAVO_DIR ($DEST) is inside the checkout or its build: choose a folder outside $ROOT." >&2
      exit 2 ;;
  esac
done
install_missing
# Built and installed only when a source is newer than the last build; quietly, the build's
# output shown only when it fails.
STAMP="$ROOT/build/.start-stamp"
changed() {
  [ -f "$STAMP" ] && [ -x "$ROOT/build/bin/certavo" ] || return 0
  [ -n "$(find "$ROOT" \( -path "$ROOT/build" -o -path "$ROOT/.git" \) -prune -o -type f -newer "$STAMP" -print -quit)" ]
}
quietly() {
  local log rc=0
  log="$(mktemp)"
  "$@" > "$log" 2>&1 || rc=$?
  [ "$rc" -eq 0 ] || { cat "$log" >&2; echo "Failed: $* (its output is above)." >&2; }
  rm -f "$log"
  return "$rc"
}
# Anything the build wrote after the last install (the program, its generated files), the
# program's own data folder aside.
INSTALLED="$DEST/.installed"
changed_install() {
  [ -f "$INSTALLED" ] || return 0
  [ -n "$(find "$ROOT/build/bin" -path "$ROOT/build/bin/DB" -prune -o -type f -newer "$INSTALLED" -print -quit)" ]
}
if changed; then
  # Sources saved during the build count as changed next time.
  started="$(mktemp)"
  quietly build || exit 1
  mv "$started" "$STAMP"
fi
if [ ! -x "$DEST/certavo" ] || changed_install; then
  started="$(mktemp)"
  quietly cmake --install "$ROOT/build" --prefix "$DEST" || exit 1
  mv "$started" "$INSTALLED"
fi

# Before this script installed the program, its data lived in build/bin: it is carried over once,
# by the database engine (a program still running there makes gbak fail instead of a torn copy).
OLD="$ROOT/build/bin"
if [ -f "$OLD/DB/DOZ2009.FDB" ] && [ ! -e "$DEST/DB/DOZ2009.FDB" ]; then
  mkdir -p "$DEST/DB"
  tmp="$(mktemp -d)"
  if ! gbak -b -user sysdba "$OLD/DB/DOZ2009.FDB" "$tmp/DOZ2009.fbk" \
     || ! gbak -c -user sysdba "$tmp/DOZ2009.fbk" "$DEST/DB/DOZ2009.FDB"; then
    rm -rf "$tmp"
    rm -f "$DEST/DB/DOZ2009.FDB"
    echo "Could not copy the database $OLD/DB/DOZ2009.FDB to $DEST/DB: close Certavo and run this again." >&2
    exit 1
  fi
  rm -rf "$tmp"
  for f in licenta.lic certavo.ini; do
    if [ -f "$OLD/$f" ] && [ ! -e "$DEST/$f" ]; then cp -p "$OLD/$f" "$DEST/$f"; fi
  done
  echo "The data in $OLD was copied to $DEST; the copy in build/bin is no longer used." >&2
fi

echo "Certavo is installed in $DEST; its data: $DEST/DB/ (database and backups), $DEST/licenta.lic." >&2
exec "$DEST/certavo" "$@"
