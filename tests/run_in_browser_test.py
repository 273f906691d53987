#!/usr/bin/env python3
"""`make run` where there is no display, end to end, with no person.

Starts tools/run.sh without a display, reads the one line it prints, opens the
address in headless Chromium (driven over its DevTools protocol), waits for
noVNC to connect and for the main menu's light yellow to show at the menu's
place in the page, then stops the run three ways:

  ctrl-c  Ctrl+C typed on the run's terminal (a pseudo-terminal here);
  salir   a click on the menu's "Salir" in the browser: the program ends;
  signal  SIGTERM, as from a service manager (no browser).

Each time the run must exit 0, every process it started (the program, Xvfb,
x11vnc, websockify and websockify's children) must be gone, and no port it
listened on may stay open. While it runs, it must listen on 127.0.0.1 only.

Python's standard library only: a small WebSocket client for DevTools and a
PNG reader for 1 x 1 pixel screenshots.
"""
import argparse
import base64
import json
import os
import pty
import re
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import termios
import time
import urllib.parse
import urllib.request
import zlib

MENU_YELLOW = (255, 255, 192)
# The menu's client area: left, top, width, height in pixels (twips / 15),
# where Qt puts it on a display without a window manager.
MENU = (3525 // 15, 2115 // 15, 7095 // 15, 4110 // 15)
# Points of the menu's own background, relative to its client area: left and
# right of the "Cálculos geográficos" frame, above it, and below the buttons.
YELLOW_POINTS = [(10, 100), (460, 100), (200, 6), (200, 267)]
# "Salir": 4920, 3480, 1335 x 375 twips; its centre.
SALIR = ((4920 + 1335 // 2) // 15, (3480 + 375 // 2) // 15)

# Generous: a shared 2-core machine can be slow to start Chromium and Qt.
START_SECONDS = 120
CONNECT_SECONDS = 120
STOP_SECONDS = 60


def fail(message):
    raise AssertionError(message)


def wait_until(what, seconds, probe, interval=0.25):
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"timed out after {seconds} s waiting for {what}")
        time.sleep(interval)


# ---------------------------------------------------------------------------
# Processes and ports, from /proc


def process_table():
    """pid -> (parent pid, start time, command name) of every process."""
    table = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        table[int(entry)] = (int(fields[1]), fields[19], name)
    return table


def descendants(root):
    """(pid, start time, name) of every process below root."""
    table = process_table()
    children = {}
    for pid, (parent, start, name) in table.items():
        children.setdefault(parent, []).append((pid, start, name))
    found, todo = [], [root]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child[0])
    return found


def still_running(pid, start):
    try:
        with open(f"/proc/{pid}/stat") as f:
            stat = f.read()
    except OSError:
        return False
    fields = stat[stat.rindex(")") + 2:].split()
    return fields[19] == start and fields[0] not in ("Z", "X")


def listening_sockets():
    """inode -> (address, port) of every listening TCP socket."""
    found = {}
    for table, width in (("/proc/net/tcp", 8), ("/proc/net/tcp6", 32)):
        try:
            with open(table) as f:
                lines = f.readlines()[1:]
        except OSError:
            continue
        for line in lines:
            cols = line.split()
            if cols[3] != "0A":
                continue
            address, port = cols[1].split(":")
            found[cols[9]] = (address if len(address) == width else "?", int(port, 16))
    return found


def sockets_of(pids):
    inodes = set()
    for pid in pids:
        try:
            for fd in os.listdir(f"/proc/{pid}/fd"):
                target = os.readlink(f"/proc/{pid}/fd/{fd}")
                if target.startswith("socket:["):
                    inodes.add(target[8:-1])
        except OSError:
            continue
    listening = listening_sockets()
    return {listening[inode] for inode in inodes if inode in listening}


LOOPBACK = {"0100007F", "00000000000000000000000001000000", "0000000000000000FFFF00000100007F"}


# ---------------------------------------------------------------------------
# Chromium over its DevTools protocol


class DevTools:
    """A minimal WebSocket client for one DevTools target."""

    def __init__(self, url):
        parts = urllib.parse.urlparse(url)
        self.sock = socket.create_connection((parts.hostname, parts.port), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {parts.path} HTTP/1.1\r\nHost: {parts.hostname}:{parts.port}\r\n"
                           f"Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        self.buffer = b""
        while b"\r\n\r\n" not in self.buffer:
            self.buffer += self._recv()
        head, self.buffer = self.buffer.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            fail(f"DevTools refused the WebSocket: {head!r}")
        self.last_id = 0

    def _recv(self):
        chunk = self.sock.recv(65536)
        if not chunk:
            fail("DevTools closed the connection")
        return chunk

    def _exactly(self, n):
        while len(self.buffer) < n:
            self.buffer += self._recv()
        data, self.buffer = self.buffer[:n], self.buffer[n:]
        return data

    def _send(self, opcode, payload):
        header = bytearray([0x80 | opcode])
        n = len(payload)
        if n < 126:
            header.append(0x80 | n)
        elif n < 65536:
            header += bytes([0x80 | 126]) + struct.pack("!H", n)
        else:
            header += bytes([0x80 | 127]) + struct.pack("!Q", n)
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(bytes(header) + mask + masked)

    def _message(self):
        message = b""
        while True:
            first, second = self._exactly(2)
            n = second & 0x7F
            if n == 126:
                n = struct.unpack("!H", self._exactly(2))[0]
            elif n == 127:
                n = struct.unpack("!Q", self._exactly(8))[0]
            mask = self._exactly(4) if second & 0x80 else None
            data = self._exactly(n)
            if mask:
                data = bytes(b ^ mask[i % 4] for i, b in enumerate(data))
            opcode = first & 0x0F
            if opcode == 8:
                fail("DevTools closed the WebSocket")
            if opcode == 9:
                self._send(10, data)
                continue
            if opcode in (0, 1, 2):
                message += data
                if first & 0x80:
                    return message

    def call(self, method, **params):
        self.last_id += 1
        self._send(1, json.dumps({"id": self.last_id, "method": method, "params": params}).encode())
        while True:
            reply = json.loads(self._message())
            if reply.get("id") == self.last_id:
                if "error" in reply:
                    fail(f"DevTools {method}: {reply['error']}")
                return reply.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return result.get("result", {}).get("value")


def read_png_pixel(data):
    """The first pixel of a PNG (8-bit RGB or RGBA, not interlaced)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("not a PNG")
    pos, idat, kind = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack("!I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            depth, colour, interlace = body[8], body[9], body[12]
            if depth != 8 or colour not in (2, 6) or interlace:
                fail(f"unexpected PNG format: depth {depth}, colour type {colour}")
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    # The first row's filter: 0 none, 1 sub, 2 up, 3 average, 4 Paeth. For the
    # first pixel of the first row each leaves the bytes as they are, except
    # average, which adds half of the (zero) neighbours: nothing either.
    return tuple(raw[1:4])


class Browser:
    def __init__(self, workdir):
        self.profile = tempfile.mkdtemp(prefix="chromium-", dir=workdir)
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        if not chromium:
            fail("chromium is not installed (tools/install-deps.sh build)")
        self.log = open(os.path.join(workdir, "chromium.log"), "wb")
        self.process = subprocess.Popen(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-default-apps", "--mute-audio", "--hide-scrollbars", "--force-color-profile=srgb",
             "--window-size=1280,1024", f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
             "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, start_new_session=True)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        wait_until("Chromium's DevTools port", START_SECONDS,
                   lambda: os.path.exists(port_file) and open(port_file).read().strip())
        port = int(open(port_file).read().split()[0])
        pages = wait_until("a Chromium page", START_SECONDS, lambda: [
            t for t in json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=30))
            if t.get("type") == "page"])
        self.devtools = DevTools(pages[0]["webSocketDebuggerUrl"])
        self.devtools.call("Page.enable")

    def open(self, address):
        self.devtools.call("Page.navigate", url=address)

    def canvas_origin(self):
        """The page position of the remote screen's top-left pixel, once
        noVNC is connected and draws it at its natural size."""
        return self.devtools.evaluate("""(() => {
            if (!document.documentElement.classList.contains('noVNC_connected')) return null;
            const c = document.querySelector('#noVNC_container canvas');
            if (!c || c.width < 1024) return null;
            const r = c.getBoundingClientRect();
            if (Math.round(r.width) !== c.width) return null;
            return [r.left, r.top];
        })()""")

    def pixel(self, x, y):
        shot = self.devtools.call("Page.captureScreenshot", format="png",
                                  clip={"x": x, "y": y, "width": 1, "height": 1, "scale": 1})
        return read_png_pixel(base64.b64decode(shot["data"]))

    def screenshot(self, path):
        shot = self.devtools.call("Page.captureScreenshot", format="png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.devtools.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def close(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=30)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


# ---------------------------------------------------------------------------
# One run of `make run` without a display


def near(colour, expected, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


class Run:
    def __init__(self, run_script, program, workdir, terminal):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        # The run's terminal: its master side types Ctrl+C; the other side is
        # the run's standard input, kept here to read its settings after.
        self.terminal = self.terminal_side = None
        if terminal:
            self.terminal, self.terminal_side = pty.openpty()
        self.errors = open(os.path.join(workdir, "run.log"), "wb")
        self.process = subprocess.Popen(
            [run_script, program], stdin=self.terminal_side if terminal else subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=self.errors, env=env)
        self.line = self._first_line()
        self.seen = {}  # pid -> (start time, name) of every process seen below the run

    def _first_line(self):
        fd, data = self.process.stdout.fileno(), b""
        deadline = time.monotonic() + START_SECONDS
        while b"\n" not in data:
            left = deadline - time.monotonic()
            if left <= 0:
                fail("the run printed no address in time")
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 4096)
                if not chunk:
                    fail(f"the run ended before printing its address (status {self.process.wait()})")
                data += chunk
        return data.decode().split("\n")[0]

    def address(self):
        match = re.search(r"http://127\.0\.0\.1:(\d+)/vnc\.html\S*", self.line)
        if not match:
            fail(f"no loopback address in the line: {self.line!r}")
        return match.group(0), int(match.group(1))

    def look_quietly(self):
        for pid, start, name in descendants(self.process.pid):
            self.seen[pid] = (start, name)

    def look(self):
        """Notes every process below the run and checks what they listen on."""
        self.look_quietly()
        sockets = sockets_of(self.seen)
        outside = [s for s in sockets if s[0] not in LOOPBACK]
        if outside:
            fail(f"listening beyond the loopback address: {outside}")
        return sockets

    def expect_stopped(self, sockets):
        try:
            status = self.process.wait(timeout=STOP_SECONDS)
        except subprocess.TimeoutExpired:
            fail("the run did not stop")
        if status != 0:
            fail(f"the run exited with status {status}")
        ready, _, _ = select.select([self.process.stdout], [], [], 5)
        if ready and os.read(self.process.stdout.fileno(), 4096).strip():
            fail("the run printed more than its one line")
        left = [f"{name} ({pid})" for pid, (start, name) in self.seen.items() if still_running(pid, start)]
        if left:
            fail(f"still running after the run: {', '.join(left)}")
        open_ports = {port for _, port in listening_sockets().values()} & {port for _, port in sockets}
        if open_ports:
            fail(f"ports still open after the run: {sorted(open_ports)}")
        if self.terminal is not None:
            if not termios.tcgetattr(self.terminal_side)[3] & termios.ISIG:
                fail("the terminal's Ctrl+C was not given back")

    def close(self):
        """After a failure: stop the run as a person would, and then end
        whatever it left, so that a failed test leaves nothing running."""
        if self.process.poll() is None:
            self.look_quietly()
            self.process.terminate()
            try:
                self.process.wait(timeout=STOP_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        for pid, (start, _) in self.seen.items():
            if still_running(pid, start):
                os.kill(pid, signal.SIGKILL)
        for fd in (self.terminal, self.terminal_side):
            if fd is not None:
                os.close(fd)
        self.errors.close()


def show_menu(browser, run):
    address, port = run.address()
    browser.open(address)
    origin = wait_until("noVNC to connect", CONNECT_SECONDS, browser.canvas_origin)
    points = [(origin[0] + MENU[0] + x, origin[1] + MENU[1] + y) for x, y in YELLOW_POINTS]
    outside = (origin[0] + MENU[0] + MENU[2] + 40, origin[1] + MENU[1] + 40)
    wait_until("the main menu's yellow", CONNECT_SECONDS,
               lambda: all(near(browser.pixel(*p), MENU_YELLOW) for p in points))
    if near(browser.pixel(*outside), MENU_YELLOW):
        fail("yellow beyond the menu's place: the check would prove nothing")
    sockets = run.look()
    if port not in {p for _, p in sockets}:
        fail(f"nothing of the run listens on the printed port {port}")
    return origin, sockets


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--run", required=True, help="tools/run.sh")
    parser.add_argument("--program", required=True, help="the built tirasol")
    parser.add_argument("--screenshot", required=True, help="where to keep a screenshot of the page")
    args = parser.parse_args()

    workdir = tempfile.mkdtemp(prefix="tirasol-run-test-")
    browser = None
    try:
        browser = Browser(workdir)
        for way in ("ctrl-c", "salir", "signal"):
            print(f"-- {way}", flush=True)
            run = Run(args.run, args.program, workdir, terminal=(way == "ctrl-c"))
            try:
                if "ssh -L" not in run.line:
                    fail(f"no ssh -L hint in the line: {run.line!r}")
                if way == "signal":
                    sockets = run.look()
                    run.process.send_signal(signal.SIGTERM)
                else:
                    origin, sockets = show_menu(browser, run)
                    if way == "ctrl-c":
                        browser.screenshot(args.screenshot)
                        os.write(run.terminal, b"\x03")
                    else:
                        browser.click(origin[0] + MENU[0] + SALIR[0], origin[1] + MENU[1] + SALIR[1])
                run.expect_stopped(sockets)
                browser.open("about:blank")
                print(f"   stopped; {len(run.seen)} processes and ports {sorted(p for _, p in sockets)} gone",
                      flush=True)
            finally:
                run.close()
    except AssertionError as problem:
        print(f"FAILED: {problem}", file=sys.stderr)
        for log in ("run.log", "chromium.log"):
            path = os.path.join(workdir, log)
            if os.path.exists(path):
                print(f"--- {log}", file=sys.stderr)
                sys.stderr.write(open(path, errors="replace").read()[-4000:])
        return 1
    finally:
        if browser:
            browser.close()
        shutil.rmtree(workdir, ignore_errors=True)
    print("run without a display: served, shown, stopped three ways, nothing left")
    return 0


if __name__ == "__main__":
    sys.exit(main())
