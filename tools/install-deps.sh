#!/usr/bin/env bash
# Installs the Debian packages that Tirasol needs and that are missing.
# Usage: tools/install-deps.sh [build|bench|screenshots|artwork|fuzz|windows|arm64|web|npm|package]...   (default: build)
# Runs apt-get as root, or through sudo; does nothing when all is there.
set -euo pipefail

build=(cmake make g++ pkgconf libgtest-dev libgmock-dev qt6-base-dev libfontconfig-dev fonts-liberation fonts-dejavu-core)
# The exact reference (GeographicLib) and its tools, which its tests compare with.
build+=(libgeographiclib-dev geographiclib-tools)
# PROJ's cct and projinfo, which the datum shift's tests compare with.
build+=(proj-bin)
# Qt's own texts in Spanish.
build+=(qt6-translations-l10n)
# `make run` without a display (Xvfb, x11vnc, noVNC), and its test in headless
# Chromium.
build+=(xvfb x11vnc novnc websockify python3 chromium)
bench=(libbenchmark-dev proj-bin geographiclib-tools python3 time xvfb xauth dbus-daemon libxcb1-dev pkgconf)
screenshots=(xvfb xauth x11-apps imagemagick)
artwork=(gmt gmt-gshhg-low gmt-dcw ghostscript librsvg2-bin imagemagick fonts-liberation)
fuzz=(clang-14 libclang-rt-14-dev)
windows=(g++-mingw-w64-x86-64 wine wine64)
arm64=(g++-aarch64-linux-gnu gcc-aarch64-linux-gnu binutils-aarch64-linux-gnu libc6-dev-arm64-cross qemu-user python3 dpkg-dev)
# The WebAssembly build: Debian's emscripten (with its node), apt-get source
# and patch for the source packages it compiles, and fontTools to cut the
# page's fonts down.
web=(emscripten dpkg-dev patch python3 python3-fonttools python3-brotli fonts-liberation)
# npm for the page's test-only packages, where node came without it.
npm=(npm)
package=(dpkg-dev debhelper fakeroot lintian desktop-file-utils appstream man-db imagemagick xvfb xauth xdotool)

wanted=()
for group in "${@:-build}"; do
    case "$group" in
        build) wanted+=("${build[@]}") ;;
        bench) wanted+=("${bench[@]}") ;;
        screenshots) wanted+=("${screenshots[@]}") ;;
        artwork) wanted+=("${artwork[@]}") ;;
        fuzz) wanted+=("${fuzz[@]}") ;;
        windows) wanted+=("${windows[@]}") ;;
        arm64) wanted+=("${arm64[@]}") ;;
        web) wanted+=("${web[@]}") ;;
        package) wanted+=("${package[@]}") ;;
        npm) wanted+=("${npm[@]}") ;;
        *) echo "install-deps: unknown group '$group'" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "install-deps: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
