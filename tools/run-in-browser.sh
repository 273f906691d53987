#!/usr/bin/env bash
# Serves Tirasol to a web browser where there is no display: a virtual X
# display (Xvfb), a VNC server on it (x11vnc) and noVNC's page over
# websockify. Everything listens on 127.0.0.1 only, so no password is asked
# for: only this machine, or an ssh tunnel into it, can reach it.
#
# Usage: tools/run-in-browser.sh PROGRAM
# Prints one line with the address to open. Runs until Ctrl+C (or SIGINT,
# SIGTERM, SIGHUP) or until the program ends ("Salir"); then stops everything
# it started and exits 0, or with the program's status if the program failed.
set -euo pipefail

program=$1
novnc=/usr/share/novnc
for tool in Xvfb x11vnc websockify; do
    command -v "$tool" >/dev/null || { echo "run: $tool is missing (tools/install-deps.sh build)" >&2; exit 1; }
done
[ -f "$novnc/vnc.html" ] || { echo "run: noVNC is missing (tools/install-deps.sh build)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tirasol-run.XXXXXX")
servers=()      # process ids of the servers, each the leader of its own group
program_pid=""
terminal=""     # the terminal's settings while Ctrl+C is read as a key

stop_all() {
    set +e
    trap - EXIT INT TERM HUP
    [ -n "$terminal" ] && stty "$terminal" 2>/dev/null
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    # Each server with whatever it forked (websockify serves every browser
    # connection from a child of its own).
    for pid in "${servers[@]}"; do kill -TERM -- "-$pid" 2>/dev/null; done
    for pid in "$program_pid" "${servers[@]}"; do
        [ -n "$pid" ] || continue
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    done
    for pid in "${servers[@]}"; do kill -KILL -- "-$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 0' INT TERM HUP

# Starts a server in a process group of its own, so that Ctrl+C in a terminal
# reaches this script alone and the server's children stop with it.
start_server() {
    local log=$1
    shift
    setsid "$@" >"$log" 2>&1 &
    servers+=("$!")
}

# Waits up to 60 s for a server to write a line matching a pattern to a file.
await_line() {
    local name=$1 file=$2 pattern=$3 pid=$4
    for _ in $(seq 600); do
        grep -q -- "$pattern" "$file" 2>/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "run: $name did not start:" >&2
    cat "$work/$name.log" >&2
    exit 1
}

# Whether something listens on a TCP port of this machine.
listening() {
    local hex tables=()
    hex=$(printf '%04X' "$1")
    for table in /proc/net/tcp /proc/net/tcp6; do [ -r "$table" ] && tables+=("$table"); done
    awk -v port=":$hex" '$4 == "0A" && substr($2, length($2) - 4) == port { found = 1 } END { exit !found }' \
        "${tables[@]}"
}

# A display number Xvfb picks itself, written to a file once it is ready.
start_server "$work/xvfb.log" bash -c 'exec Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$1"' \
    xvfb "$work/display"
await_line xvfb "$work/display" '[0-9]' "${servers[-1]}"
display=:$(cat "$work/display")

# x11vnc finds a free port from 5900 on and prints it.
start_server "$work/x11vnc.log" x11vnc -display "$display" -localhost -noipv6 -nopw -forever -shared -norc \
    -quiet -autoport 5900
await_line x11vnc "$work/x11vnc.log" '^PORT=' "${servers[-1]}"
vnc_port=$(sed -n 's/^PORT=\([0-9]*\).*/\1/p' "$work/x11vnc.log" | head -n 1)

# noVNC's usual port when it is free, else one the system gives; another
# program may take a port between the look and the start, so try again then.
web_port=""
for attempt in 1 2 3 4 5; do
    if [ "$attempt" -eq 1 ] && ! listening 6080; then
        port=6080
    else
        port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    fi
    start_server "$work/websockify.log" websockify --web "$novnc" "127.0.0.1:$port" "127.0.0.1:$vnc_port"
    for _ in $(seq 300); do
        listening "$port" && kill -0 "${servers[-1]}" 2>/dev/null && { web_port=$port; break; }
        kill -0 "${servers[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$web_port" ] && break
    kill -TERM -- "-${servers[-1]}" 2>/dev/null || true
    unset 'servers[-1]'
done
[ -n "$web_port" ] || { echo "run: websockify did not start:" >&2; cat "$work/websockify.log" >&2; exit 1; }

# Unless there is a session bus, an address that names none: the D-Bus
# library then starts no bus of its own (autolaunch) that could outlive the
# run. The program's messages go to a log, shown if it fails, so that the
# address stays the one line printed.
DISPLAY=$display QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:} \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!

address="http://127.0.0.1:$web_port/vnc.html?autoconnect=true"
echo "Tirasol is served at $address (from another machine: ssh -L $web_port:127.0.0.1:$web_port" \
    "$(id -un)@$(hostname), then open the same address); Ctrl+C stops it."

# In a terminal, Ctrl+C is read as a key, so that it stops this run without
# interrupting make, which would then report a failure. Each read waits up to
# a second (time 10) for one key; bash's own read would turn the signal keys
# back on.
if [ -t 0 ] && terminal=$(stty -g 2>/dev/null) && stty -isig -icanon -echo min 0 time 10 2>/dev/null; then
    while kill -0 "$program_pid" 2>/dev/null; do
        key=$(head -c 1)
        [ "$key" = $'\x03' ] && exit 0
        # No key: a second went by, or the terminal has gone away and
        # answers at once; the pause keeps the latter from spinning.
        [ -n "$key" ] || sleep 0.2
    done
fi

status=0
wait "$program_pid" || status=$?
program_pid=""
if [ "$status" -ne 0 ]; then
    echo "run: Tirasol ended with status $status:" >&2
    cat "$work/program.log" >&2
fi
exit "$status"
