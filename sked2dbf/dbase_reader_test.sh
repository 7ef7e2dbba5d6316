#!/usr/bin/env bash
# The update file that sked2dbf writes, opened by another program: Debian's python3-dbf
# reads the sample schedule's SW_UPD.DBF and checks its structure and some records.
# Skips (status 77) only when python3-dbf cannot be had.
#   dbase_reader_test.sh SKED2DBF SAMPLE_SCHEDULE
set -euo pipefail
sked2dbf=$1 schedule=$2
python=/usr/bin/python3
if ! "$python" -W ignore -c "import dbf" 2>/dev/null; then
  echo "SKIPPED: python3-dbf is not installed (apt-get install python3-dbf)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SUITE_NOW=2026-12-30T18:40 "$sked2dbf" "$schedule" "$work/SW_UPD.DBF" >/dev/null
"$python" -W ignore - "$work/SW_UPD.DBF" <<'PYTHON'
import sys
import dbf

table = dbf.Table(sys.argv[1])
table.open()
def check(what, got, expected):
    if got != expected:
        sys.exit(f"FAIL: {what}: {got!r}, expected {expected!r}")

check("code page", table.codepage.name, "cp437")
# 20 broadcasts, two of which run over midnight and so become two records each.
check("records", len(table), 22)
structure = table.structure()
check("fields", len(structure), 55)
check("first fields", structure[:8],
      ["country C(20)", "site C(6)", "station C(24)", "target C(2)", "start C(4)", "stop C(4)",
       "language C(13)", "freq1 C(7)"])
check("last fields", structure[-3:], ["remarks C(30)", "days C(8)", "updated C(9)"])
check("record length", table.record_length, 359)
by_station = {}
for record in table:
    by_station.setdefault(record.station.strip(), []).append(record)
lage = by_station["Radio Lage Landen"][0]
check("merged frequencies", (lage.freq1, lage.freq2, lage.freq3), ("06020  ", "09895  ", "       "))
check("times", (lage.start, lage.stop), ("1830", "1925"))
check("language", lage.language.strip(), "ENGLISH")
check("target and site", lage.details, "Af        Flevoland     ")
baltic = by_station["Radio Östersjö"][0]
check("accents", baltic.details.strip(), "Eu        Hörby")
check("days", baltic.days, "  SaSu  ")
latina = by_station["Radio Exterior Latina"]
check("fraction", latina[0].freq1, "05005.5")
check("over midnight", [(r.start, r.stop, r.days) for r in latina],
      [("2200", "2400", "  DAILY "), ("0000", "0100", "  DAILY ")])
check("USB", by_station["Gospel Sideband Service"][0].mode1, "U")
check("LSB", by_station["Forty Metre Net"][0].mode1, "L")
check("left out", [name for name in ("Albion World Radio", "Radio Freedom Beacon",
                                     "Noviken Naval Beacon") if name in by_station], [])
print("passed")
PYTHON
