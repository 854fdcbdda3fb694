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
build
cmake --install "$ROOT/build" --prefix "$DEST" > /dev/null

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
