# linkmode from WV changes the three terminal settings: 30 is refused with the bell and 7
# taken as the mode, 3 as the delay, "ATZ" as the control signals. COM.DAT changes in
# exactly those bytes and in set_kind (2: FILENAME.DAT names WV); the stored configuration
# files get the new settings, keep their per-set fields, and get the set_kind of their
# names (KRVCOM.DAT 1, ABCCOM.DAT 0). WV's menu comes back.
source "$(dirname "$0")/lib.sh"
e2e_init linkmode-settings "$1" "$2"
e2e_sample_data
cd "$E2E_DIR"
printf 'WV  ' >FILENAME.DAT

# poke FILE OFFSET BYTE: one byte of FILE changed in place.
poke() { printf "\\$(printf '%03o' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
# The 0-based offsets where two files of the same length differ.
differences() { cmp -l "$1" "$2" | awk '{ printf "%d ", $1 - 1 }'; }
int16_at() { od -An -td2 -j "$2" -N 2 "$1" | tr -d ' '; }
byte_at() { od -An -tu1 -j "$2" -N 1 "$1" | tr -d ' '; }

# The stored sets: per-set fields (offsets 12, 116, 128) of their own, and an old mode.
for stored in KRVCOM.DAT ABCCOM.DAT; do
  cp COM.DAT "$stored"
  poke "$stored" 12 17
  poke "$stored" 116 34
  poke "$stored" 128 51
  poke "$stored" 124 9
done
mkdir before
cp COM.DAT before/

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys 4
e2e_wait_until "the mode field" e2e_row_has 9 "Alt.Term Mode= 2"
e2e_row_has 2 "WAVELYN PLUS" && e2e_row_has 3 "ALTERNATIVE TERMINAL MODES" || e2e_fail "banner missing"
[[ $(e2e_colour_runs 9) == "34;47x80" ]] || e2e_fail "field colours $(e2e_colour_runs 9)"
[[ $(e2e_colour_runs 3) == "37;44x80" ]] || e2e_fail "banner colours $(e2e_colour_runs 3)"
e2e_keys 3 0 Enter
e2e_wait_bell
e2e_wait_until "the mode asked again" e2e_row_has 9 "Alt.Term Mode= 2"
e2e_keys 7 Enter
e2e_wait_until "the delay field" e2e_row_has 9 "Time Delay  =  5"
e2e_keys 3 Enter
e2e_wait_until "the signal field" e2e_row_has 9 "Ctrl Signals ="
tmux_ send-keys -l ATZ
e2e_wait_until "the typed signals" e2e_row_has 9 "Ctrl Signals = ATZ"
e2e_keys Enter
e2e_wait_until "the WV menu again" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_row_has 25 "Press 1, 2, 3, 4, N or Q" || e2e_fail "WV's menu not drawn in full"
e2e_screen_has "ALTERNATIVE TERMINAL MODES" && e2e_fail "linkmode's screen left over"

[[ $(stat -c %s COM.DAT) == 161 ]] || e2e_fail "COM.DAT of $(stat -c %s COM.DAT) bytes"
[[ $(int16_at COM.DAT 124) == 7 ]] || e2e_fail "alt_mode $(int16_at COM.DAT 124)"
[[ $(int16_at COM.DAT 126) == 3 ]] || e2e_fail "time_delay $(int16_at COM.DAT 126)"
[[ $(dd if=COM.DAT bs=1 skip=141 count=20 status=none) == "ATZ                 " ]] ||
  e2e_fail "ctrl_signals '$(dd if=COM.DAT bs=1 skip=141 count=20 status=none)'"
[[ $(byte_at COM.DAT 122) == 2 ]] || e2e_fail "set_kind $(byte_at COM.DAT 122)"
# Nothing else: mode 2 -> 7, delay 5 -> 3, three blanks -> "ATZ", set_kind 1 -> 2.
[[ $(differences before/COM.DAT COM.DAT) == "122 124 126 141 142 143 " ]] ||
  e2e_fail "COM.DAT changed at $(differences before/COM.DAT COM.DAT)"

# The stored files: the settings and every other shared field of COM.DAT, their own
# per-set fields, and the set_kind of their names.
[[ $(differences COM.DAT KRVCOM.DAT) == "12 116 122 128 " ]] || e2e_fail "KRVCOM.DAT differs at $(differences COM.DAT KRVCOM.DAT)"
[[ $(byte_at KRVCOM.DAT 122) == 1 ]] || e2e_fail "KRVCOM.DAT set_kind $(byte_at KRVCOM.DAT 122)"
[[ $(differences COM.DAT ABCCOM.DAT) == "12 116 122 128 " ]] || e2e_fail "ABCCOM.DAT differs at $(differences COM.DAT ABCCOM.DAT)"
[[ $(byte_at ABCCOM.DAT 122) == 0 ]] || e2e_fail "ABCCOM.DAT set_kind $(byte_at ABCCOM.DAT 122)"
[[ $(byte_at KRVCOM.DAT 12)/$(byte_at KRVCOM.DAT 116)/$(byte_at KRVCOM.DAT 128) == 17/34/51 ]] ||
  e2e_fail "KRVCOM.DAT per-set fields changed"

e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
