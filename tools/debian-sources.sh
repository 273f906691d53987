#!/usr/bin/env bash
# Fetches Debian's source packages that some builds compile, once, into
# build/sources/: GeographicLib for the arm64 and WebAssembly builds, whose
# binary package cannot be installed for them, and glibc for its double
# functions in the WebAssembly build (web/libm).
# Usage: tools/debian-sources.sh PACKAGE...
# Adds a deb-src entry beside the deb one where there is none (as root or
# with sudo); apt-get source then needs dpkg-dev (tools/install-deps.sh web).
set -euo pipefail
cd "$(dirname "$0")/.."
dest=build/sources
mkdir -p "$dest"

missing=()
for package in "$@"; do
    compgen -G "$dest/$package-*/debian/changelog" >/dev/null || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
if ! apt-get source --print-uris -qq "${missing[0]}" >/dev/null 2>&1; then
    # The same archives as the binary packages, for their sources: Debian 12
    # lists them in deb822 form, older systems in sources.list.
    entry=/etc/apt/sources.list.d/tirasol-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -n 's/^Types:.*\bdeb\b.*/Types: deb-src/; p' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee "$entry" >/dev/null
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/tirasol-deb-src.list >/dev/null
    fi
    echo "debian-sources: added the source archives ($entry)"
    "${sudo[@]}" apt-get update -qq
fi
# The version of the binary package this machine has installed, where it has
# one: glibc's functions are to give what this machine's libm gives.
installed_version() {
    case "$1" in
        glibc) dpkg-query -W -f='${Version}' libc6 2>/dev/null ;;
        geographiclib) dpkg-query -W -f='${Version}' libgeographiclib-dev 2>/dev/null ;;
    esac
}
for package in "${missing[@]}"; do
    version=$(installed_version "$package" || true)
    echo "debian-sources: fetching $package${version:+ $version}"
    if ! (cd "$dest" && apt-get source -qq "$package${version:+=$version}" 2>&1 |
          grep -v '^W: Download is performed unsandboxed'); then
        (cd "$dest" && apt-get source -qq "$package" 2>&1 | grep -v '^W: Download is performed unsandboxed') || true
    fi
done
for package in "${missing[@]}"; do
    if ! compgen -G "$dest/$package-*/debian/changelog" >/dev/null; then
        echo "debian-sources: could not fetch the sources of $package" >&2
        exit 1
    fi
done
