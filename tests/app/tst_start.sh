#!/usr/bin/env bash
# scripts/start.sh in a temporary home, with the build already there (nothing is rebuilt): the
# program is installed and its database made outside the checkout; with the checkout's build/
# deleted, and then from a new clone, the same student is still there.
#   tst_start.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
SRC="$1"
BUILD="$2"
CNP=1991231050330
# A database that an old run left in build/bin would be carried over into the temporary home.
if [ -e "$BUILD/bin/DB" ]; then
  echo "skipped: $BUILD/bin/DB holds the data of an earlier run"
  exit 77
fi
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
export HOME="$T/home" XDG_CONFIG_HOME="$T/home/.config" XDG_DATA_HOME="$T/home/.local/share"
export QT_QPA_PLATFORM=offscreen
unset CERTAVO_DIR
mkdir -p "$HOME"
INST="$HOME/certavo"

fail() { echo "FAIL: $*" >&2; exit 1; }
# A clone as start.sh sees it: its scripts and its build folder.
clone() { mkdir -p "$1"; cp -a "$SRC/scripts" "$1/"; ln -s "$BUILD" "$1/build"; }
# Runs a command; its exit code in RC, its output in $T/out.
run() { set +e; "$@" > "$T/out" 2>&1; RC=$?; set -e; }

clone "$T/a"
# An install folder inside the checkout or its build is refused before anything is built.
for inside in "$T/a/build/bin" "$T/a/x"; do
  run env CERTAVO_DIR="$inside" bash "$T/a/scripts/start.sh" --export-pdf "$T/nu.pdf" --document zez
  [ "$RC" -eq 2 ] || { cat "$T/out"; fail "the install folder $inside was taken ($RC)"; }
done
[ ! -e "$BUILD/bin/DB" ] && [ ! -e "$T/a/x" ] || fail "a refused start wrote data"

# The scripted export opens (and creates) the database and ends without a window: 3 = no student.
run bash "$T/a/scripts/start.sh" --export-pdf "$T/gol.pdf" --document zez
[ "$RC" -eq 3 ] || { cat "$T/out"; fail "the first start ended with $RC"; }
grep -q "installed in $INST" "$T/out" || { cat "$T/out"; fail "the install folder is not printed"; }
for f in certavo BLANK.FDB DOZ2009.binprof ZEZ.BIN layouts DB/DOZ2009.FDB; do
  [ -e "$INST/$f" ] || fail "$INST/$f is missing"
done
ls "$INST"/DB/Copii/DOZ2009_*_zilnica_*.fbk > /dev/null || fail "no daily backup beside the database"
[ ! -e "$BUILD/bin/DB" ] || fail "the start wrote a database into the build folder"

# Lock files of its own: the engine's default folder is closed to an ordinary user.
mkdir -p "$T/blocari-isql"
FIREBIRD_LOCK="$T/blocari-isql" isql-fb -q -user sysdba "$INST/DB/DOZ2009.FDB" << SQL > /dev/null
INSERT INTO ELEVI (ID_ELEVI) VALUES (GEN_ID(G_ID_ELEVI, 1));
INSERT INTO "DATE" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, ID_ELEVI)
  VALUES ('Certavo', 'FATA', 'C_CNP', '$CNP', 0, GEN_ID(G_ID_ELEVI, 0));
COMMIT;
SQL

# build/ deleted: the installed program still has the student.
rm "$T/a/build"
run "$INST/certavo" --export-pdf "$T/dupa-build.pdf" --document zez --cnp "$CNP"
[ "$RC" -eq 0 ] && [ -s "$T/dupa-build.pdf" ] || { cat "$T/out"; fail "the student is gone after build/ was deleted ($RC)"; }

# The clone gone, a new one: installed again over the same folder, the student is kept.
rm -rf "$T/a"
clone "$T/b"
run bash "$T/b/scripts/start.sh" --export-pdf "$T/clona-noua.pdf" --document zez --cnp "$CNP"
[ "$RC" -eq 0 ] && [ -s "$T/clona-noua.pdf" ] || { cat "$T/out"; fail "the student is gone after a new clone ($RC)"; }
echo "start.sh keeps the data in $INST"
