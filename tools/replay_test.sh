#!/usr/bin/env bash
# replay on the sample data: how the run ended, the log, the screen and the output files.
set -euo pipefail
replay=$1
make_sample_data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_sample_data" "$work"

fail() { echo "FAIL: $*"; exit 1; }

output=$("$replay" propchart --dir "$work" --keys "]{idle}q" --date 12-24-1996 --out "$work/out")
[ "$(sed -n 1p <<<"$output")" = "ended: started WV" ] || fail "ended line: $(sed -n 1p <<<"$output")"
[ "$(sed -n 2,5p <<<"$output")" = $'key ]\nkey {idle}\nkey q\nstart WV' ] || fail "log"
[ "$(sed -n 18p <<<"$output")" = "                                 PROPAGATION MENU                               " ] ||
  fail "row 13: $(sed -n 18p <<<"$output")"
[ "$(wc -l <"$work/out/screen.txt")" -eq 25 ] || fail "screen.txt lines"
[ "$(sed -n 17p "$work/out/screen.txt" | cut -c1-22)" = "C. AMERICA (Belize)   " ] || fail "row 17"
[ "$(sed -n 17p "$work/out/screen.attr" | cut -c1-4)" = "7474" ] || fail "highlight colours"
[ "$(sed -n 25p "$work/out/screen.attr" | cut -c1-2)" = "c1" ] || fail "legend colours"
[ "$(awk '{ print length($0) }' "$work/out/screen.attr" | sort -u)" = "160" ] || fail "attr width"
diff <(sed -n '2,$p' <<<"$output" | head -4) "$work/out/events.txt" || fail "events.txt"

"$replay" propchart --keys "{Nope}" 2>/dev/null && fail "unknown key accepted"
"$replay" nothing 2>/dev/null && fail "unknown program accepted"
echo "replay: all checks passed"
