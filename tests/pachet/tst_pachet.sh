#!/usr/bin/env bash
# The Debian package as a school installs it: built from this build with cpack, installed with
# apt-get, the program run by an ordinary user, who gets the database in his own data folder and a
# PDF with his student; the package is removed again at the end. It installs into the system, so it
# runs only as root and only where no certavo package is installed already.
#   tst_pachet.sh BUILD_DIR
set -euo pipefail
BUILD="$1"
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get > /dev/null || ! command -v cpack > /dev/null; then
  echo "skipped: needs root, apt-get and cpack"
  exit 77
fi
if dpkg-query -W -f='${Status}' certavo 2>/dev/null | grep -q "ok installed"; then
  echo "skipped: a certavo package is installed on this machine already"
  exit 77
fi
T="$(mktemp -d)"
chmod 755 "$T"
instalat=0
curata() {
  [ "$instalat" -eq 1 ] && DEBIAN_FRONTEND=noninteractive apt-get remove -y certavo > /dev/null 2>&1 || true
  rm -rf "$T"
}
trap curata EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$BUILD" && cpack -G DEB -B "$T/pachet" > "$T/cpack.log" 2>&1) || { cat "$T/cpack.log"; fail "cpack"; }
DEB="$(ls "$T"/pachet/certavo_*.deb)"
dpkg-deb -c "$DEB" > "$T/continut"
for f in ./opt/certavo/certavo ./opt/certavo/BLANK.FDB ./opt/certavo/DOZ2009.binprof ./usr/bin/certavo \
         ./usr/share/applications/certavo.desktop ./usr/share/icons/hicolor/256x256/apps/certavo.png; do
  grep -q " $f" "$T/continut" || fail "$f is not in the package"
done
grep -Eq '(DB/|licenta\.lic)' "$T/continut" && fail "the package holds user data"
dpkg-deb -f "$DEB" Depends | grep -q libqt6sql6-ibase || fail "the Firebird driver of Qt is not a dependency"

DEBIAN_FRONTEND=noninteractive apt-get install -y "$DEB" > "$T/apt.log" 2>&1 || { cat "$T/apt.log"; fail "apt-get install"; }
instalat=1
[ "$(readlink -f "$(command -v certavo)")" = /opt/certavo/certavo ] || fail "certavo on the PATH is not /opt/certavo/certavo"

# An ordinary user (nobody) with a home of his own.
U=nobody
G="$(id -gn "$U")"
H="$T/acasa"
mkdir -p "$H" "$T/run" "$T/blocari-isql"
chmod 700 "$T/run"
chown "$U:$G" "$H" "$T/run" "$T/blocari-isql"
ca_el() { setpriv --reuid="$U" --regid="$G" --clear-groups env -i HOME="$H" XDG_RUNTIME_DIR="$T/run" PATH=/usr/bin:/bin "$@"; }
run() { set +e; "$@" > "$T/out" 2>&1; RC=$?; set -e; }

# The first start makes his database in his data folder: 3 = no student yet.
run ca_el certavo --export-pdf "$H/gol.pdf" --document zez
[ "$RC" -eq 3 ] || { cat "$T/out"; fail "the first start ended with $RC"; }
FDB="$H/.local/share/Certavo/DB/DOZ2009.FDB"
[ -f "$FDB" ] || fail "no database in the user's data folder"
[ ! -e /opt/certavo/DB ] || fail "the program wrote into /opt/certavo"

ca_el env FIREBIRD_LOCK="$T/blocari-isql" isql-fb -q -user sysdba "$FDB" << 'SQL' > /dev/null
INSERT INTO ELEVI (ID_ELEVI) VALUES (GEN_ID(G_ID_ELEVI, 1));
INSERT INTO "DATE" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, ID_ELEVI)
  VALUES ('Certavo', 'FATA', 'C_NUME', 'Popescu Ana Maria', 0, GEN_ID(G_ID_ELEVI, 0));
COMMIT;
SQL

run ca_el certavo --export-pdf "$H/elev.pdf" --document zez
[ "$RC" -eq 0 ] || { cat "$T/out"; fail "the export ended with $RC"; }
pdftotext "$H/elev.pdf" - | grep -q "Popescu Ana Maria" || fail "the student's name is not in the PDF"

DEBIAN_FRONTEND=noninteractive apt-get remove -y certavo > /dev/null 2>&1 || fail "apt-get remove"
instalat=0
[ ! -e /opt/certavo/certavo ] && [ ! -e /usr/bin/certavo ] || fail "the package left the program behind"
[ -f "$FDB" ] || fail "removing the package took the user's database"
echo "ok: package built, installed, used by $U, removed"
