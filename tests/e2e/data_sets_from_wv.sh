# From the WV menu on the demo data, with the WV set in use and KRV stored: dbselect makes
# the new set ABC, swaps to KRV and back to WV, and linkmode then changes the terminal
# settings. The files of the directory are checked after each step.
source "$(dirname "$0")/lib.sh"
e2e_init data-sets-from-wv "$1" "$2"
e2e_sample_data

cd "$E2E_DIR"
printf 'WV  ' >FILENAME.DAT
for file in SWDB FLAG INDX; do
  printf 'WV %s' "$file" >"$file.DAT"
  printf 'KRV %s' "$file" >"KRV$file.DAT"
done
# KRV's configuration differs from COM.DAT in every byte that matters here.
head -c 161 < <(yes 'KRV configuration') >KRVCOM.DAT
mkdir original
cp ./*.DAT original/

same() { cmp -s "$1" "$2" || e2e_fail "$1 is not as $2"; }
size_is() { [[ $(stat -c %s "$1") == "$2" ]] || e2e_fail "$1 is $(stat -c %s "$1") bytes, not $2"; }
absent() { [[ ! -e $1 ]] || e2e_fail "$1 still there"; }
# bytes_same FILE1 FILE2 FROM TO: bytes FROM to TO-1 of both files are equal.
bytes_same() {
  cmp -s --ignore-initial="$3:$3" --bytes=$(($4 - $3)) "$1" "$2" ||
    e2e_fail "bytes $3 to $(($4 - 1)) of $1 differ from $2"
}
int16_at() { od -An -td2 -j "$2" -N 2 "$1" | tr -d ' '; }
wait_for_menu() {
  e2e_wait_until "the WV menu" e2e_row_has 25 "Press 1, 2, 3, 4, N or Q"
  e2e_wait_until "the menu drawn in full" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
}

e2e_start WV
wait_for_menu

# A new set: the WV set is stored, ABC comes into use with empty files and a 181-byte copy
# of WV's configuration, and the screen comes back.
e2e_keys 3
e2e_wait_until "dbselect" e2e_row_has 9 "Enter File Name:"
e2e_row_has 13 "File in Use: WV" || e2e_fail "set in use not shown"
e2e_row_has 15 "KRV" || e2e_fail "KRV not listed"
e2e_keys ABC Enter
e2e_wait_until "the new-set question" e2e_row_has 9 "Is ABC a new file? (Y/n):"
e2e_keys y
e2e_wait_until "the screen again" e2e_row_has 13 "File in Use: ABC"
e2e_wait_until "the prompt again" e2e_row_has 9 "Enter File Name:"
e2e_row_has 15 "KRV" || e2e_fail "KRV not listed"
e2e_row_has 15 "WV" || e2e_fail "WV not listed"
for file in SWDB FLAG INDX COM; do
  same "WV$file.DAT" "original/$file.DAT"
  same "KRV$file.DAT" "original/KRV$file.DAT"
  absent "ABC$file.DAT"
done
for file in SWDB FLAG INDX; do size_is "$file.DAT" 0; done
size_is COM.DAT 181
bytes_same COM.DAT original/COM.DAT 0 161
[[ $(cat FILENAME.DAT) == "ABC " ]] || e2e_fail "FILENAME.DAT holds '$(cat FILENAME.DAT)'"

# To KRV: ABC is stored, KRV comes into use, and dbselect starts WV.
e2e_keys KRV Enter
wait_for_menu
for file in SWDB FLAG INDX COM; do
  same "$file.DAT" "original/KRV$file.DAT"
  absent "KRV$file.DAT"
done
for file in SWDB FLAG INDX; do size_is "ABC$file.DAT" 0; done
size_is ABCCOM.DAT 181
[[ $(cat FILENAME.DAT) == "KRV " ]] || e2e_fail "FILENAME.DAT holds '$(cat FILENAME.DAT)'"

# Back to WV: every file of WV and KRV is as it was at the start.
e2e_keys 3
e2e_wait_until "dbselect" e2e_row_has 13 "File in Use: KRV"
e2e_keys WV Enter
wait_for_menu
for file in SWDB FLAG INDX COM; do
  same "$file.DAT" "original/$file.DAT"
  same "KRV$file.DAT" "original/KRV$file.DAT"
  absent "WV$file.DAT"
done
same FILENAME.DAT original/FILENAME.DAT

# linkmode: mode 7, delay 4, signals RTS into COM.DAT, then the shared fields into every
# stored configuration file, each with the kind of its name.
cp ABCCOM.DAT abc_before.dat
e2e_keys 4
e2e_wait_until "linkmode" e2e_screen_has "ALTERNATIVE TERMINAL MODES"
e2e_keys 7 Enter 4 Enter RTS Enter
wait_for_menu
size_is COM.DAT 161
bytes_same COM.DAT original/COM.DAT 0 122
bytes_same COM.DAT original/COM.DAT 128 141
[[ $(int16_at COM.DAT 122) == 2 ]] || e2e_fail "set_kind of COM.DAT $(int16_at COM.DAT 122)"
[[ $(int16_at COM.DAT 124) == 7 ]] || e2e_fail "alt_mode $(int16_at COM.DAT 124)"
[[ $(int16_at COM.DAT 126) == 4 ]] || e2e_fail "time_delay $(int16_at COM.DAT 126)"
[[ $(tail -c 20 COM.DAT) == "RTS                 " ]] || e2e_fail "ctrl_signals '$(tail -c 20 COM.DAT)'"
# stored_copy FILE KIND BEFORE: the shared fields of COM.DAT, its own per-set fields
# (offsets 12, 116, 128) and the bytes behind the record as BEFORE had them.
stored_copy() {
  local shared
  for shared in "0 12" "14 116" "118 122" "124 128" "130 161"; do
    bytes_same "$1" COM.DAT ${shared% *} ${shared#* }
  done
  for shared in "12 14" "116 118" "128 130"; do
    bytes_same "$1" "$3" ${shared% *} ${shared#* }
  done
  [[ $(int16_at "$1" 122) == "$2" ]] || e2e_fail "set_kind of $1 $(int16_at "$1" 122)"
  size_is "$1" "$(stat -c %s "$3")"
}
stored_copy KRVCOM.DAT 1 original/KRVCOM.DAT
stored_copy ABCCOM.DAT 0 abc_before.dat
bytes_same ABCCOM.DAT abc_before.dat 161 181

e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
