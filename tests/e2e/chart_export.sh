# propchart's chart export, the real binary without a terminal: the PNG of menu entry 3 is
# byte for byte replay's chart.png after "]]" and ENTER on the same date; the CSV has its
# header and 25 hours, and goes to standard output without --csv and --png; SUITE_NOW
# gives the date; no record file is written; bad options, a bad SUITE_NOW and a missing
# COM.DAT get a message on standard error and status 2, 1 and 1.
source "$(dirname "$0")/lib.sh"
e2e_init chart-export "$1" "$2"
e2e_sample_data
out=$(mktemp -d)
trap 'rm -rf "$out"; e2e_cleanup' EXIT
before=$(cd "$E2E_DIR" && md5sum ./*)

(cd "$E2E_DIR" && "$E2E_BIN/propchart" --region 3 --date 12-24 --csv "$out/chart.csv" \
  --png "$out/chart.png" </dev/null) || e2e_fail "export: status $?"
[[ $(cd "$E2E_DIR" && md5sum ./*) == "$before" ]] || e2e_fail "the export changed the directory"
"$E2E_BIN/replay" propchart --dir "$E2E_DIR" --keys "]]{Enter}" --date 12-24-1996 \
  --out "$out/replay" >/dev/null || e2e_fail "replay"
cmp "$out/chart.png" "$out/replay/chart.png" || e2e_fail "the PNG is not replay's chart.png"
[[ $(head -n 1 "$out/chart.csv") == "hour,muf_mhz,upper_mhz,lower_mhz" ]] || e2e_fail "CSV header"
[[ $(wc -l <"$out/chart.csv") == 26 ]] || e2e_fail "CSV lines: $(wc -l <"$out/chart.csv")"
[[ $(sed -n 26p "$out/chart.csv") =~ ^24,[0-9]+\.[0-9]{2},[0-9]+\.[0-9]{2},[0-9]+\.[0-9]{2}$ ]] ||
  e2e_fail "CSV hour 24: $(sed -n 26p "$out/chart.csv")"

(cd "$E2E_DIR" && "$E2E_BIN/propchart" --region 3 --date 12-24 >"$out/stdout.csv") ||
  e2e_fail "export to standard output: status $?"
cmp "$out/stdout.csv" "$out/chart.csv" || e2e_fail "standard output is not the CSV file"
(cd "$E2E_DIR" && SUITE_NOW=1996-12-24T23:10 "$E2E_BIN/propchart" --region 3 --csv - \
  >"$out/now.csv") || e2e_fail "export on SUITE_NOW: status $?"
cmp "$out/now.csv" "$out/chart.csv" || e2e_fail "SUITE_NOW's date is not the chart's"
status=0
(cd "$E2E_DIR" && SUITE_NOW=soon "$E2E_BIN/propchart" --region 3 >"$out/none.csv" \
  2>"$out/err") || status=$?
((status == 1)) || e2e_fail "SUITE_NOW=soon: status $status"
[[ $(cat "$out/err") == "propchart: SUITE_NOW=soon is no UTC time of the form YYYY-MM-DDTHH:MM" &&
   ! -s $out/none.csv ]] || e2e_fail "SUITE_NOW=soon: $(cat "$out/err")"

(cd "$E2E_DIR" && "$E2E_BIN/propchart" --region 3 --png "$out/big.png" --scale 3) ||
  e2e_fail "export with --scale"
# Width and height from the PNG header: 960 (0 0 3 192) by 600 (0 0 2 88).
size=$(od -An -tu1 -j16 -N8 "$out/big.png" | xargs)
[[ $size == "0 0 3 192 0 0 2 88" ]] || e2e_fail "scaled PNG header: $size"

status=0
(cd "$E2E_DIR" && "$E2E_BIN/propchart" --region 17 2>"$out/err") || status=$?
((status == 2)) || e2e_fail "--region 17: status $status"
grep -q "^propchart: --region takes a menu entry from 1 to 16$" "$out/err" ||
  e2e_fail "--region 17: $(cat "$out/err")"

rm "$E2E_DIR/COM.DAT"
status=0
rm -f "$out/none.csv"
(cd "$E2E_DIR" && "$E2E_BIN/propchart" --transmitter --csv "$out/none.csv" 2>"$out/err") ||
  status=$?
((status == 1)) || e2e_fail "missing COM.DAT: status $status"
[[ $(cat "$out/err") == "propchart: cannot read COM.DAT (No such file or directory)" ]] ||
  e2e_fail "missing COM.DAT: $(cat "$out/err")"
[[ ! -e $E2E_DIR/COM.DAT && ! -e $out/none.csv ]] || e2e_fail "files made after the failure"
echo "passed"
