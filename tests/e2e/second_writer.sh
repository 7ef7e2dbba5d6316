# Two programs at once: while another program holds the data directory (here flock(1)),
# dbselect names it on row 9 and waits, changing no file; Esc leaves to WV. Started again,
# it waits until the holder ends and then works as usual.
source "$(dirname "$0")/lib.sh"
e2e_init second-writer "$1" "$2"
e2e_sample_data
cd "$E2E_DIR"
printf 'KRV ' >FILENAME.DAT
for file in SWDB FLAG INDX; do
  printf 'krv %s' "$file" >"$file.DAT"
  printf 'abc %s' "$file" >"ABC$file.DAT"
done
cp COM.DAT ABCCOM.DAT
mkdir before
cp ./*.DAT before/

# -o: the lock stays with flock itself, not with the sleep it starts; both end with the
# test.
mkdir holder
flock -o -x "$E2E_DIR" sh -c 'echo $$ > holder/sleep; exec sleep 120' &
holder=$!
end_holder() {
  kill "$holder" 2>/dev/null || true
  if [[ -s $E2E_DIR/holder/sleep ]]; then kill "$(cat "$E2E_DIR/holder/sleep")" 2>/dev/null || true; fi
}
trap 'end_holder; e2e_cleanup' EXIT
deadline=$((SECONDS + E2E_TIMEOUT))
while flock -n -x "$E2E_DIR" true || [[ ! -s holder/sleep ]]; do
  ((SECONDS < deadline)) || e2e_fail "no holder"
done

waiting="Data files in use by flock (PID $holder); waiting (Esc leaves)"
unchanged() {
  local file
  for file in before/*.DAT; do cmp "$file" "${file#before/}" || e2e_fail "${file#before/} changed"; done
  [[ $(ls -A | grep -cv '^before$\|^holder$') == $(ls before | wc -l) ]] || e2e_fail "files: $(ls -A)"
}

# WV's menu again: dbselect draws over WV's screen, so its own rows must be gone.
wv_back() { e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU" && ! e2e_row_has 9 "Data files" && ! e2e_row_has 13 "File in Use:"; }

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys 3
e2e_wait_until "the holder named" e2e_row_has 9 "$waiting"
unchanged
e2e_keys Escape
e2e_wait_until "WV after leaving" wv_back
unchanged

e2e_keys 3
e2e_wait_until "the holder named again" e2e_row_has 9 "$waiting"
kill "$holder"
wait "$holder" 2>/dev/null || true
e2e_wait_until "the selector once the lock is free" e2e_row_has 13 "File in Use: KRV"
tmux_ send-keys -l ABC
e2e_keys Enter
e2e_wait_until "WV after the swap" wv_back
cmp SWDB.DAT before/ABCSWDB.DAT || e2e_fail "ABC's database is not in use"
cmp KRVSWDB.DAT before/SWDB.DAT || e2e_fail "KRV's database is not stored"
[[ $(cat FILENAME.DAT) == "ABC " ]] || e2e_fail "FILENAME.DAT: $(cat FILENAME.DAT)"
e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
