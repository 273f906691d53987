#!/usr/bin/env bash
# `make package-test`: the package built by `make package`, tested as a user
# gets it. Checks it with lintian (no errors), installs it with apt-get (which
# checks its declared dependencies), validates the installed desktop entry and
# AppStream metadata, runs /usr/bin/tirasol-cli on the examples that README.md
# shows, starts /usr/bin/tirasol through its desktop entry's Exec line on a
# virtual display until the main menu is mapped, looks up the manual pages,
# then purges the package and checks that nothing it installed is left.
#
# Needs root (apt-get) and the `package` group of tools/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$here/build/package/tirasol_${version}_${arch}.deb
changes=$here/build/package/tirasol_${version}_${arch}.changes
if [ ! -f "$deb" ]; then
    echo "package-test: no $deb; make package builds it" >&2
    exit 1
fi
if dpkg-query -W -f='${Status}' tirasol 2>/dev/null | grep -q 'install ok installed'; then
    echo "package-test: tirasol is installed already; remove it first (apt-get purge tirasol)" >&2
    exit 1
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "package-test: installs and removes a package, so it runs as root" >&2
    exit 1
fi

work=$(mktemp -d)
installed=false
cleanup() {
    rm -rf "$work"
    if $installed; then apt-get purge -y -qq tirasol >/dev/null 2>&1 || true; fi
}
trap cleanup EXIT

failures=0
pass() { echo "  ok: $*"; }
fail() { echo "  FAILED: $*" >&2; failures=$((failures + 1)); }

echo "== lintian (source and binary packages)"
lintian --fail-on error --display-info "$changes"
pass "lintian found no errors"

echo "== dependencies, as dpkg-shlibdeps worked them out"
depends=$(dpkg-deb -f "$deb" Depends)
echo "  Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    if [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]]; then
        pass "depends on $library"
    else
        fail "no dependency on $library"
    fi
done

# What the package holds, and which of its directories exist before it is
# installed (those are shared and stay when it goes).
mapfile -t paths < <(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed -e 's|^\.||' -e 's|/$||' | grep -v '^$')
declare -A existed=()
for path in "${paths[@]}"; do
    if [ -e "$path" ]; then existed[$path]=1; fi
done

echo "== apt-get install $deb"
installed=true
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 "$deb"
for file in /usr/bin/tirasol /usr/bin/tirasol-cli /usr/share/doc/tirasol/copyright \
            /usr/share/man/man1/tirasol.1.gz /usr/share/man/man1/tirasol-cli.1.gz; do
    if [ -f "$file" ]; then pass "$file"; else fail "$file is missing"; fi
done
desktop=$(dpkg -L tirasol | grep '^/usr/share/applications/.*\.desktop$' || true)
metainfo=$(dpkg -L tirasol | grep '^/usr/share/metainfo/.*\.metainfo\.xml$' || true)
if [ -z "$desktop" ] || [ -z "$metainfo" ]; then
    fail "the package has no desktop entry or no AppStream metadata"
    exit 1
fi
app_id=$(basename "$desktop" .desktop)
for size in 16 22 24 32 48 64 128 256 512; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ]; then
        pass "$icon"
    else
        fail "$icon is missing or not ${size} x ${size} pixels"
    fi
done

echo "== desktop entry and AppStream metadata"
desktop-file-validate "$desktop" && pass "desktop-file-validate $desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" && pass "appstreamcli validate --no-net $metainfo" \
    || fail "appstreamcli validate --no-net $metainfo"

echo "== version and licence"
expected_version="tirasol-cli $version
Copyright (c) 2002-2026 The Tirasol developers
License: MIT <https://opensource.org/license/mit>
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law."
actual_version=$(/usr/bin/tirasol-cli --version)
if [ "$actual_version" = "$expected_version" ]; then pass "tirasol-cli --version: $version, MIT"; else
    fail "tirasol-cli --version says '$actual_version', the package is $version under the MIT License"
fi
if grep -qx 'License: MIT' /usr/share/doc/tirasol/copyright; then pass "copyright file: MIT"; else
    fail "/usr/share/doc/tirasol/copyright does not state the MIT License"
fi

# README's examples are the indented lines that begin with "$ ", each followed
# by the output it shows (the indented lines up to the next "$ " or the end of
# the block; an empty line inside the block is an empty line of the output,
# one at its end is not). They run in turn in one scratch directory, with only
# /usr/bin and /bin on the PATH so that "tirasol-cli" is the installed one;
# standard error is compared too, as a terminal shows it after standard output.
echo "== README.md's examples with /usr/bin/tirasol-cli"
if [ "$(PATH=/usr/bin:/bin command -v tirasol-cli)" != /usr/bin/tirasol-cli ]; then
    fail "tirasol-cli is not /usr/bin/tirasol-cli on the PATH of the examples"
fi
examples=0
command=""
expected=""
blanks=""
run_example() {
    blanks=""
    [ -n "$command" ] || return 0
    examples=$((examples + 1))
    local actual
    actual=$(cd "$work" && PATH=/usr/bin:/bin bash -c "$command" 2>&1) || true
    if [ "$actual" = "$expected" ]; then
        pass "\$ $command"
    else
        fail "\$ $command"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | sed 's/^/      /' >&2 || true
    fi
    command=""
    expected=""
}
while IFS= read -r line; do
    if [[ $line == '    $ '* ]]; then
        run_example
        command=${line#    \$ }
    elif [ -n "$command" ] && [[ $line == '    '* ]]; then
        expected+=${expected:+$'\n'}$blanks${line#    }
        blanks=""
    elif [ -n "$command" ] && [ -z "$line" ]; then
        blanks+=$'\n'
    else
        run_example
    fi
done < README.md
run_example
if [ "$examples" -eq 0 ]; then fail "README.md shows no \"\$ tirasol-cli\" examples"; fi

# The Exec value is a command line; field codes such as %f stand for files the
# desktop hands over, and Tirasol's entry has none.
echo "== /usr/bin/tirasol through the desktop entry's Exec line, on a virtual display"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
read -r -a exec_argv <<< "$exec_line"
program=$(PATH=/usr/bin:/bin command -v "${exec_argv[0]}" || true)
if [ "$program" != /usr/bin/tirasol ] || [[ $exec_line == *[%\"\'\\]* ]]; then
    fail "Exec=$exec_line does not start /usr/bin/tirasol plainly"
elif xvfb-run -a -s '-screen 0 1280x1024x24' env -u QT_QPA_PLATFORM PATH=/usr/bin:/bin bash -c '
        "$@" &
        pid=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Tirasol ver ") || window=""
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        [ -n "$window" ] || { echo "no main menu was mapped within 60 s" >&2; exit 1; }
        echo "  main menu mapped: window $window"
    ' main-menu "${exec_argv[@]}"; then
    pass "Exec=$exec_line mapped the main menu"
else
    fail "Exec=$exec_line did not map the main menu"
fi

echo "== manual pages"
for page in tirasol-cli tirasol; do
    if found=$(man -w "$page" 2>/dev/null); then pass "man -w $page: $found"; else fail "man -w $page finds nothing"; fi
done

echo "== apt-get purge tirasol"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=600 tirasol
installed=false
if dpkg-query -W -f='${db:Status-Abbrev}' tirasol 2>/dev/null | grep -q '^.[^n]'; then
    fail "dpkg still knows tirasol: $(dpkg-query -W -f='${db:Status-Abbrev}' tirasol)"
fi
left=0
for path in "${paths[@]}"; do
    [ -n "${existed[$path]:-}" ] && continue
    if [ -e "$path" ] || [ -L "$path" ]; then
        fail "$path is left behind"
        left=$((left + 1))
    fi
done
[ "$left" -eq 0 ] && pass "nothing of the package's ${#paths[@]} paths is left"

if [ "$failures" -ne 0 ]; then
    echo "package-test: $failures check(s) failed" >&2
    exit 1
fi
echo "package-test: all checks passed ($examples README examples)"
