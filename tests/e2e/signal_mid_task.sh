# A signal in the middle of a task ends the program with the terminal restored and no record
# file changed or half-written. Arguments after the two folders: TASK SIGNAL, where TASK is
#   date_dialog  propchart with a date half typed (COM.DAT and TEMP.DAT unchanged)
#   chart        propchart showing a chart (both files unchanged)
#   question     dbimport at its first question (no file changed, no SWDB.DAT made)
#   import       dbimport part way through a large SW_UPD.DBF (the old SWDB.DAT and
#                INDX.DAT unchanged, the new database unfinished beside them; COM.DAT
#                unchanged)
#   link_field   linkmode with a new mode half typed (COM.DAT unchanged)
source "$(dirname "$0")/lib.sh"
task=$3
signal=$4
e2e_init "signal-mid-$task-$signal" "$1" "$2"
e2e_sample_data
cd "$E2E_DIR"
mkdir before
cp COM.DAT TEMP.DAT before/
# The demo's broadcasts repeated 3,000 times: 51,000 rows that make 150,000 records, so
# that the import still runs when the signal comes on a slow or busy machine.
import_rows=3000
if [[ $task == import ]]; then
  {
    grep -v '^[A-Z][A-Z ]*|' "$E2E_SOURCE/tools/sample_data/sw_upd.txt"
    grep '^COUNTRY|' "$E2E_SOURCE/tools/sample_data/sw_upd.txt"
    rows=$(grep '^[A-Z][A-Z ]*|' "$E2E_SOURCE/tools/sample_data/sw_upd.txt" | grep -v '^COUNTRY|')
    for ((i = 0; i < import_rows; i++)); do echo "$rows"; done
  } >before/rows.txt
  "$E2E_BIN/make_dbf" sw before/rows.txt SW_UPD.DBF >/dev/null || e2e_fail "no SW_UPD.DBF"
  head -c $((121 * 3)) /dev/zero | tr '\0' 'o' >SWDB.DAT
  printf 'ix' >INDX.DAT
  cp SWDB.DAT INDX.DAT before/
fi
records_in_full=$((50 * import_rows))

row_is() { [[ $(e2e_row "$1") == "$2" ]]; }

program=propchart
[[ $task == question || $task == import ]] && program=dbimport
[[ $task == link_field ]] && program=linkmode
e2e_start "sh -c 'echo \$\$ > pid; exec $program'"

case $task in
  date_dialog)
    e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
    e2e_keys D
    e2e_wait_until "the date dialog" e2e_row_has 9 "Enter New Date (MM-DD):"
    e2e_keys 1
    e2e_wait_until "the first digit" row_is 9 "Enter New Date (MM-DD):1"
    ;;
  chart)
    e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
    e2e_keys Enter
    e2e_wait_until "the chart" e2e_row_has 1 "$(e2e_grid_text "Esc")"
    ;;
  question)
    e2e_wait_until "the first question" e2e_row_has 9 "IMPORT KRV Database? (Y/n)"
    ;;
  import)
    e2e_wait_until "the first question" e2e_row_has 9 "IMPORT KRV Database? (Y/n)"
    e2e_keys Y
    e2e_wait_until "the second question" e2e_row_has 9 "PRESS (S) for SW_UPD.DBF or (D) for WV_UPD.DBF"
    e2e_keys S
    # The import draws no frame until it ends; its first records on disk show it running.
    deadline=$((SECONDS + E2E_TIMEOUT))
    until [[ -s SWDB.DAT.new ]]; do ((SECONDS < deadline)) || e2e_fail "the import did not start"; done
    ;;
  link_field)
    e2e_wait_until "the mode field" e2e_row_has 9 "Alt.Term Mode= 2"
    e2e_keys 7
    e2e_wait_until "the typed mode" row_is 9 "Alt.Term Mode= 7"
    ;;
esac

kill "-$signal" "$(cat pid)"
status=$(e2e_wait_exit)
[[ $status == $((128 + $(kill -l "$signal"))) ]] || e2e_fail "exit status $status"
e2e_check_restored

cmp COM.DAT before/COM.DAT || e2e_fail "COM.DAT changed"
cmp TEMP.DAT before/TEMP.DAT || e2e_fail "TEMP.DAT changed"
if [[ $task == import ]]; then
  cmp SWDB.DAT before/SWDB.DAT || e2e_fail "the old SWDB.DAT changed"
  cmp INDX.DAT before/INDX.DAT || e2e_fail "INDX.DAT changed"
  size=$(stat -c %s SWDB.DAT.new)
  ((size < records_in_full * 121)) || e2e_fail "the import ended before the signal"
  echo "the signal came after $((size / 121)) of $records_in_full records" >&2
else
  [[ ! -e SWDB.DAT ]] || e2e_fail "SWDB.DAT made"
fi
echo "passed"
