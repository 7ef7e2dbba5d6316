# dbselect from WV with the KRV set in use: the new set ABC is made (KRV stored under its
# name, empty SWDB.DAT, FLAG.DAT and INDX.DAT in use with a 181-byte copy of the KRV
# configuration) and the screen comes back with ABC in use and KRV listed; then the sets
# are swapped back and forth, each swap ending in WV's menu, with every file as expected.
source "$(dirname "$0")/lib.sh"
e2e_init dbselect-from-wv "$1" "$2"
e2e_sample_data
cd "$E2E_DIR"
printf 'KRV ' >FILENAME.DAT
# Record files of the KRV set with contents that a swap must keep byte for byte.
head -c 242 /dev/urandom >SWDB.DAT
head -c 4 /dev/urandom >FLAG.DAT
head -c 6 /dev/urandom >INDX.DAT
mkdir krv
cp COM.DAT SWDB.DAT FLAG.DAT INDX.DAT krv/

wv_menu() { e2e_wait_until "$1" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"; }
listing() { ls | grep -v '^krv$' | tr '\n' ' '; }
filename_is() { [[ $(cat FILENAME.DAT) == "$1" ]] || e2e_fail "FILENAME.DAT: '$(cat FILENAME.DAT)'"; }

# PREFIX holds the KRV set's files as they were.
krv_stored_as() {
  local file
  for file in COM SWDB FLAG INDX; do cmp "$1$file.DAT" "krv/$file.DAT" || e2e_fail "$1$file.DAT"; done
}
# PREFIX holds the new set ABC: empty record files and the configuration copied as one
# 181-byte block, the KRV configuration's 161 bytes followed by zeros.
abc_stored_as() {
  local file
  for file in SWDB FLAG INDX; do [[ ! -s "$1$file.DAT" && -e "$1$file.DAT" ]] || e2e_fail "$1$file.DAT not empty"; done
  [[ $(stat -c %s "${1}COM.DAT") == 181 ]] || e2e_fail "${1}COM.DAT of $(stat -c %s "${1}COM.DAT") bytes"
  cmp -n 161 "${1}COM.DAT" krv/COM.DAT || e2e_fail "${1}COM.DAT is not the KRV configuration"
  [[ $(od -An -tu1 -j 161 "${1}COM.DAT" | tr -s ' \n' ' ') == " $(printf '0 %.0s' {1..20})" ]] ||
    e2e_fail "the copy's last 20 bytes: $(od -An -tu1 -j 161 "${1}COM.DAT")"
}

# The selector's screen with IN_USE behind "File in Use: " and LISTED on row 15.
selector_shows() {
  e2e_wait_until "the selector with $1 in use" e2e_row_has 13 "File in Use: $1"
  e2e_row_has 9 "Enter File Name:" || e2e_fail "prompt: $(e2e_row 9)"
  [[ $(e2e_row 15) == "$2" ]] || e2e_fail "list: '$(e2e_row 15)'"
  [[ $(e2e_colour_runs 9) == "37;44x16 37;40x4 37;44x60" ]] || e2e_fail "prompt colours $(e2e_colour_runs 9)"
  [[ $(e2e_colour_runs 12) == "37;44x21 31;42x34 37;44x25" ]] || e2e_fail "title colours $(e2e_colour_runs 12)"
  [[ $(e2e_colour_runs 13) == "37;44x29 31;42x$((13 + ${#1})) 37;44x$((38 - ${#1}))" ]] ||
    e2e_fail "in-use colours $(e2e_colour_runs 13)"
  [[ $(e2e_colour_runs 15) == "30;106x80" ]] || e2e_fail "list colours $(e2e_colour_runs 15)"
}

# From WV's menu: dbselect, then a swap to the stored set NAME, back to WV.
swap_to() {
  e2e_keys 3
  selector_shows "$2" "$3"
  tmux_ send-keys -l "$1"
  e2e_keys Enter
  e2e_wait_until "WV after the swap to $1" wv_back
}
wv_back() { e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU" && ! e2e_row_has 13 "File in Use:"; }

e2e_start WV
wv_menu "the WV menu"
e2e_keys 3
selector_shows KRV ""
tmux_ send-keys -l ABC
e2e_keys Enter
e2e_wait_until "the new-set question" e2e_row_has 9 "Is ABC a new file? (Y/n):"
e2e_keys Y
selector_shows ABC KRV
[[ $(listing) == "COM.DAT FILENAME.DAT FLAG.DAT INDX.DAT KRVCOM.DAT KRVFLAG.DAT KRVINDX.DAT KRVSWDB.DAT SWDB.DAT TEMP.DAT " ]] ||
  e2e_fail "files with ABC new: $(listing)"
filename_is "ABC "
krv_stored_as KRV
abc_stored_as ""

# The selector still waits; KRV brings the old set back and stores ABC.
tmux_ send-keys -l KRV
e2e_keys Enter
e2e_wait_until "WV after the swap to KRV" wv_back
abc_kept() {
  [[ $(listing) == "ABCCOM.DAT ABCFLAG.DAT ABCINDX.DAT ABCSWDB.DAT COM.DAT FILENAME.DAT FLAG.DAT INDX.DAT SWDB.DAT TEMP.DAT " ]] ||
    e2e_fail "files with KRV back: $(listing)"
  filename_is "KRV "
  krv_stored_as ""
  abc_stored_as ABC
}
abc_kept

swap_to ABC KRV ABC
[[ $(listing) == "COM.DAT FILENAME.DAT FLAG.DAT INDX.DAT KRVCOM.DAT KRVFLAG.DAT KRVINDX.DAT KRVSWDB.DAT SWDB.DAT TEMP.DAT " ]] ||
  e2e_fail "files with ABC in use: $(listing)"
filename_is "ABC "
krv_stored_as KRV
abc_stored_as ""

swap_to KRV ABC KRV
abc_kept

e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
