# WV with a receiver: rigctld's dummy rig on a free loopback port, started here and ended
# by its process id. rigctl sets it to 9.65 MHz AM 6 kHz; WV's status line shows it,
# propchart started from WV shows it on its status rows, and Enter on a broadcast of the
# on-now screen tunes the rig to that broadcast.
source "$(dirname "$0")/lib.sh"
e2e_init receiver-link "$1" "$2"
e2e_sample_data
command -v rigctld >/dev/null || e2e_fail "rigctld is not installed (libhamlib-utils)"

port_is_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
port=$((20000 + $$ % 20000))
while port_is_taken "$port"; do port=$((port + 1)); done
rigctld -m 1 -T 127.0.0.1 -t "$port" &
rigctld_pid=$!
trap 'kill "$rigctld_pid" 2>/dev/null || true; wait "$rigctld_pid" 2>/dev/null || true; e2e_cleanup' EXIT
for _ in $(seq 100); do port_is_taken "$port" && break; sleep 0.05; done
rig() { rigctl -m 2 -r "127.0.0.1:$port" "$@"; }
rig F 9650000 M AM 6000 || e2e_fail "rigctl cannot set the dummy rig"

# Two broadcasts on the air all day; characters 7 and 8 of their tuning command are AM
# with the 6 kHz filter.
record() { printf '%-8s%-25s%-4s%-4s%-7s%-20s%-25s%-28s' "$1" "$2" 0000 2400 DAILY "" "      :<" ""; }
{ record 05.99000 "Radio Exterior ,E"; record 15.40000 "China Ocean Ra ,CHN"; } >"$E2E_DIR/SWDB.DAT"

e2e_start "WV -m 2 -r 127.0.0.1:$port"
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_wait_until "the receiver's line" e2e_row_has 25 "Receiver: 9.65000 MHz  AM  6.0 kHz"

e2e_keys 1
e2e_wait_until "propchart's status rows" e2e_row_has 5 "FREQUENCY   NB   AGC"
[[ $(e2e_row 7) == " 9.650.00  OFF  OFF    OFF   OFF    1    AM    6.0    A     OFF     NO"* ]] ||
  e2e_fail "status row: $(e2e_row 7)"
e2e_keys Q
e2e_wait_until "the WV menu again" e2e_row_has 25 "Receiver: 9.65000 MHz"

e2e_keys N
e2e_wait_until "the on-now screen" e2e_row_has 2 "WV  -  ON THE AIR NOW"
e2e_wait_until "the receiver's line there" e2e_row_has 24 "Receiver: 9.65000 MHz"
e2e_keys Down Enter
e2e_wait_until "the tuned receiver" e2e_row_has 24 "Receiver: 15.40000 MHz  AM  6.0 kHz"
[[ $(rig f) == 15400000 ]] || e2e_fail "rigctl f answers $(rig f)"
[[ $(dd if="$E2E_DIR/TEMP.DAT" bs=1 skip=82 count=25 status=none) == "China Ocean Ra ,CHN      " ]] ||
  e2e_fail "station name: $(dd if="$E2E_DIR/TEMP.DAT" bs=1 skip=82 count=25 status=none)"

# rigctld ends: WV says so within 2 s and keeps taking keys.
kill "$rigctld_pid"
wait "$rigctld_pid" 2>/dev/null || true
stopped=$SECONDS
e2e_wait_until "the receiver's silence" e2e_row_has 24 "Receiver: not answering"
((SECONDS - stopped <= 3)) || e2e_fail "the silence was said after $((SECONDS - stopped)) s"
e2e_keys Escape
e2e_wait_until "the WV menu after the on-now screen" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
