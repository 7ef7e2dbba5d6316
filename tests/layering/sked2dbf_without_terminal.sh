#!/usr/bin/env bash
# sked2dbf is a command-line program: its binary holds nothing of the terminal backend.
#   sked2dbf_without_terminal.sh SKED2DBF
set -euo pipefail
if nm -C "$1" | grep -q 'platform::TerminalConsole'; then
  echo "FAIL: $1 links the terminal backend"
  exit 1
fi
echo "sked2dbf links no terminal backend"
