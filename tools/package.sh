#!/usr/bin/env bash
# `make package`: builds build/package/tirasol_<version>_<arch>.deb with
# Debian's tooling (debhelper and dpkg-buildpackage; dpkg-shlibdeps works out
# the dependencies) from a copy of the working tree, so that the build's
# leftovers and its outputs stay under build/. The source package is made
# beside it, for lintian to check debian/ too. Prints the package's path last.
#
# The tests are left out of this build (the nocheck profile): `make test`
# runs them. dpkg-buildpackage run by hand in a clone builds and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(dpkg-parsechangelog -S Version)
source_version=$(sed -n 's/.*version = "\([^"]*\)".*/\1/p' core/version.h)
if [ "$version" != "$source_version" ]; then
    echo "package: core/version.h says $source_version but debian/changelog's newest entry is $version;" \
         "add a changelog entry" >&2
    exit 1
fi
arch=$(dpkg-architecture -qDEB_HOST_ARCH)

out=build/package
tree=$out/tirasol-$version
rm -rf "$out"
mkdir -p "$tree"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$tree"
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -Pnocheck)

deb=$out/tirasol_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
    echo "package: dpkg-buildpackage made no $deb" >&2
    exit 1
fi
echo "$deb"
