#!/usr/bin/env bash
# Load test of two-copies safety on the tests' Firebird server: N workers (tests/copie_elev in its
# "bucla" mode) save the same few students through the student dialog at once. Every save is
# logged with the value it was typed over; the check at the end proves that no save was lost or
# silently overwritten (each stored value follows exactly one earlier one, a chain per student
# whose end is what the database holds) and counts the conflicts that were reported.
#   bash bench/sarcina_server.sh [workers=8] [saves=200] [students=10]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
N="${1:-8}" SALVARI="${2:-200}" ELEVI="${3:-10}"
. "$ROOT/scripts/fbserver.sh"
trap fbserver_stop EXIT
fbserver_start
T="$(mktemp -d "${TMPDIR:-/tmp}/certavo-sarcina.XXXXXX")"
trap 'fbserver_stop; rm -rf "$T"' EXIT
cp "$BUILD/bin/BLANK.FDB" "$BUILD/bin/DOZ2009.binprof" "$T/"
DB="$CERTAVO_FB_DIR/sarcina.fdb"
cp "$BUILD/bin/BLANK.FDB" "$DB"
printf '[BazaDeDate]\nServer=%s\nCale=%s\nUtilizator=%s\nParola=%s\n' \
  "$CERTAVO_FB_SERVER" "$DB" "$CERTAVO_FB_UTILIZATOR" "$CERTAVO_FB_PAROLA" > "$T/certavo.ini"
# The first start prepares the database; then the students, each with a name and a valid CNP.
QT_QPA_PLATFORM=offscreen "$BUILD/tests/copie_elev" "$T" "bucla:0:1" C_NUME x > /dev/null
# A valid CNP of its own for every student: 1 900101 12 NNN and the check digit.
cnp() {
  python3 -c "
b='1900101120%02d' % $1
s=sum(int(d)*int(w) for d,w in zip(b,'279146358279')) % 11
print(b + str(1 if s == 10 else s))"
}
SQL="$T/elevi.sql"
{
  for i in $(seq 1 "$ELEVI"); do
    echo "insert into ELEVI (ID_ELEVI) values ($i);"
    echo "insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT) values ('Certavo', 'FATA', 'C_NUME', $i, 'Elev$i');"
    echo "insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT) values ('Certavo', 'FATA', 'C_CNP', $i, '$(cnp $i)');"
  done
  echo "commit;"
} > "$SQL"
isql-fb -q -user "$CERTAVO_FB_UTILIZATOR" -password "$CERTAVO_FB_PAROLA" "$CERTAVO_FB_SERVER:$DB" -i "$SQL" < /dev/null
START=$(date +%s.%N)
LUCRATORI=()
for w in $(seq 1 "$N"); do
  QT_QPA_PLATFORM=offscreen timeout "${LIMITA:-900}" "$BUILD/tests/copie_elev" "$T" "bucla:$SALVARI:$ELEVI" C_NUME "P$w" > "$T/w$w.log" 2>"$T/w$w.err" &
  LUCRATORI+=($!)
done
# The workers only: the server is a child of this shell too.
wait "${LUCRATORI[@]}"
END=$(date +%s.%N)
echo "select trim(ID_ELEVI) || ' ' || VALOARE_TEXT from \"DATE\" where COD_CAMP = 'C_NUME' order by ID_ELEVI;" |
  isql-fb -q -user "$CERTAVO_FB_UTILIZATOR" -password "$CERTAVO_FB_PAROLA" "$CERTAVO_FB_SERVER:$DB" | awk 'NF==2 && $1 ~ /^[0-9]+$/' > "$T/final.txt"
python3 - "$T" "$N" "$START" "$END" <<'PY'
import sys, collections, glob
t, n, start, end = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
saves = collections.defaultdict(list); conflicts = 0; errors = []
for f in glob.glob(t + "/w*.log"):
    for line in open(f):
        p = line.split()
        if p and p[0] == "SALVAT": saves[p[1]].append((p[2], p[4]))
        elif p and p[0] == "CONFLICT": conflicts += 1
        elif p and p[0] == "eroare": errors.append(line.strip())
final = dict(l.split() for l in open(t + "/final.txt"))
bad = []
for e, lst in saves.items():
    after = collections.Counter(a for _, a in lst)
    dup = [a for a, c in after.items() if c > 1]
    if dup: bad.append(f"student {e}: two saves typed over the same value {dup[:3]}")
    nxt = {a: v for v, a in lst}
    cur, length = f"Elev{e}", 0
    while cur in nxt: cur = nxt[cur]; length += 1
    if length != len(lst) or final.get(e) != cur:
        bad.append(f"student {e}: chain of {length} of {len(lst)} saves ends at {cur}, database holds {final.get(e)}")
total = sum(len(l) for l in saves.values())
print(f"{n} workers: {total} saves in {end-start:.1f} s = {total/(end-start):.1f} saves/s; {conflicts} conflicts reported; "
      f"{len(errors)} errors; {'no save lost or overwritten in silence' if not bad else 'FAULTS:'}")
for b in bad: print("  " + b)
for e in errors[:5]: print("  " + e)
sys.exit(1 if bad else 0)
PY
