# One propchart session from WV that uses every key of the menu's legend: a new date, flux
# and station name, both positions edited, the long path, and the transmitter plotted. Each
# change shows (the dialogs offer the new values, the chart has the station name as title,
# the new flux, the long path's distance and "LP" mark), and no file changes on disk.
source "$(dirname "$0")/lib.sh"
e2e_init propchart-every-key "$1" "$2"
e2e_sample_data
mkdir "$E2E_DIR/before"
cp "$E2E_DIR/COM.DAT" "$E2E_DIR/TEMP.DAT" "$E2E_DIR/before/"

command_line() { e2e_wait_until "$1" e2e_row_has 9 "$2"; }
menu_ready() { command_line "$1" "Enter Command:"; }

# A position edit: degrees and minutes of each phase typed after its prompt shows.
edit_position() {
  local title=$1 latitude=$2 longitude=$3
  e2e_keys "${title:0:1}"
  command_line "the $title latitude" "$(printf '%-11s' "$title") Lat.  ="
  [[ $(e2e_colour_runs 9) == "37;44x21 37;40x2 37;44x2 37;40x2 37;44x2 37;40x1 37;44x50" ]] ||
    e2e_fail "latitude entry colours $(e2e_colour_runs 9)"
  tmux_ send-keys -l "$latitude"
  command_line "the $title longitude" "Long. ="
  [[ $(e2e_colour_runs 9) == "37;44x21 37;40x3 37;44x2 37;40x2 37;44x2 37;40x1 37;44x49" ]] ||
    e2e_fail "longitude entry colours $(e2e_colour_runs 9)"
  tmux_ send-keys -l "$longitude"
  menu_ready "the menu after the $title"
}

plot_transmitter() {
  e2e_keys P
  command_line "the plot question" "Data OK (Y/n)?"
  e2e_keys Y
  e2e_wait_until "the transmitter chart" e2e_row_has 1 "$(e2e_grid_text "Esc")"
  e2e_row_has 1 "$(e2e_grid_text "RADIO TEST")" || e2e_fail "chart title: $(e2e_row 1)"
}

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys 1
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"

# The date entry ends by itself after four digits; asked again it offers the new date.
e2e_keys D
command_line "the date dialog" "Enter New Date (MM-DD):"
e2e_keys 1 2 2 5
menu_ready "the menu after the date"
e2e_keys D
command_line "the new date" "Enter New Date (MM-DD):12-25"
e2e_keys Enter
menu_ready "the menu after keeping the date"

e2e_keys F
command_line "the flux dialog" "Enter Solar Flux #:150"
e2e_keys 1 2 0 Enter
menu_ready "the menu after the flux"
e2e_keys F
command_line "the new flux" "Enter Solar Flux #:120"
e2e_keys Enter
menu_ready "the menu after keeping the flux"

e2e_keys S
command_line "the station dialog" "Transmitter Station (Max 25 Chars): BBC WORLD SERVICE"
tmux_ send-keys -l "RADIO TEST"
e2e_keys Enter
menu_ready "the menu after the station"

# Madrid transmits, Boston receives.
edit_position Transmitter 4012N 00341W
edit_position Receiver 4221N 07103W
e2e_keys T
command_line "the new transmitter position" "Transmitter Lat.  =  40° 12' N"
e2e_keys Enter
command_line "the new transmitter longitude" "Transmitter Long. =  003° 41' W"
e2e_keys Enter
menu_ready "the menu after keeping the transmitter"

e2e_press L
plot_transmitter
e2e_row_has 2 "$(e2e_grid_text "F-Layer Hops= 9   Miles= 21449")" || e2e_fail "long path: $(e2e_row 2)"
e2e_row_has 3 "$(e2e_grid_text "LP      Solar Flux  =120  Beam = 248.4")" || e2e_fail "flux, LP: $(e2e_row 3)"
e2e_keys Escape
e2e_wait_until "the menu after the chart" e2e_row_has 13 "PROPAGATION MENU"

# L again takes the short path back.
e2e_press L
plot_transmitter
e2e_row_has 2 "$(e2e_grid_text "F-Layer Hops= 2   Miles= 3403")" || e2e_fail "short path: $(e2e_row 2)"
[[ $(e2e_row 3) == "                $(e2e_grid_text "Solar Flux  =120  Beam = 68.4")"* ]] ||
  e2e_fail "flux without LP: $(e2e_row 3)"
e2e_keys Escape
e2e_wait_until "the menu after the second chart" e2e_row_has 13 "PROPAGATION MENU"

e2e_keys Q
e2e_wait_until "the WV menu again" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
cmp "$E2E_DIR/COM.DAT" "$E2E_DIR/before/COM.DAT" || e2e_fail "COM.DAT changed"
cmp "$E2E_DIR/TEMP.DAT" "$E2E_DIR/before/TEMP.DAT" || e2e_fail "TEMP.DAT changed"
echo "passed"
