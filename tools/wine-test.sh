#!/usr/bin/env bash
# Cross-compiles the Windows side of the platform layer with MinGW-w64 and runs
# its tests under wine, in a fresh wine prefix, with no display:
#   1. the About window's lookup over an in-memory registry (system_info_tests);
#   2. the lookup against the real registry, file system and program start
#      (wine_system_info_tests), one group of tests per registry state, which
#      this script prepares with `wine reg` and wine_registry_helper.exe.
# Fails when any test fails or when a group runs no test. Needs the packages of
# `tools/install-deps.sh windows`.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/windows
cd "$root"

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"

tests=$build/tests/windows
export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
# No Mono or Gecko install offered on the fresh prefix, and no display.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# One wine server for the whole run: a key's access list lives only as long as
# the server (the prefix's files do not keep it), and one server saves a
# start-up per command. A server left by an interrupted run goes first.
cleanup() { wineserver -k 2>/dev/null || true; }
cleanup
trap cleanup EXIT
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log"; exit 1; }

# The files, at the paths that wine_system_info_test.cpp names.
drive_c=$WINEPREFIX/drive_c
tool_dir="$drive_c/Program Files/Tirasol Test"
test_dir="$drive_c/Tirasol Test"
mkdir -p "$tool_dir" "$test_dir/Shared Tools" "$test_dir/Folder Without Tool/MSINFO32.EXE"
cp "$tests/wine_test_tool.exe" "$tool_dir/sysinfo tool.exe"
cp "$tests/wine_test_tool.exe" "$test_dir/Shared Tools/MSINFO32.EXE"
echo "not a program" >"$test_dir/not a program.exe"
tool_path='C:\Program Files\Tirasol Test\sysinfo tool.exe'
tool_folder='C:\Tirasol Test\Shared Tools'
folder_without_tool='C:\Tirasol Test\Folder Without Tool'

# The two keys the About window reads, as `reg` and the helper name them.
msinfo='SOFTWARE\Microsoft\Shared Tools\MSINFO'
location='SOFTWARE\Microsoft\Shared Tools Location'

quiet() { "$@" >/dev/null 2>&1; }
reg_delete() { quiet wine reg delete "HKLM\\$1" /f || true; }
reg_add() { quiet wine reg add "HKLM\\$1" "${@:2}" /f; }
helper() { wine "$tests/wine_registry_helper.exe" "$@"; }
# A text's bytes as hex digits, for the helper.
hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }
set_folder() { reg_add "$location" /v MSINFO /t REG_SZ /d "$1"; }
# A path of the given length, as longText() in the tests makes it.
long_text() { local text='C:\Tirasol Test\'; printf '%s%s' "$text" "$(printf 'x%.0s' $(seq $(($1 - ${#text}))))"; }

logs=$build/wine-test-logs
rm -rf "$logs"
mkdir -p "$logs"
failed=0
# Runs one group of tests; a failed or empty group is reported and counted.
run_group() {
    local program=$1 filter=$2 log
    log=$logs/$program-${filter%%.*}.log
    [ "$filter" = '*' ] && log=$logs/$program.log
    if wine "$tests/$program.exe" --gtest_filter="$filter" >"$log" 2>&1 &&
        grep -q '^\[  PASSED  \] [1-9]' "$log"; then
        echo "passed: $program $filter ($(grep -o '^\[  PASSED  \] [0-9]* tests*' "$log" | grep -o '[0-9]*'))"
    else
        cat "$log"
        echo "FAILED: $program $filter"
        failed=$((failed + 1))
    fi
}

# Starts every group from no registry values at all.
fresh_registry() {
    reg_delete "$msinfo"
    reg_delete "$location"
}

run_group system_info_tests '*'
run_group wine_system_info_tests 'WindowsServices.*'

fresh_registry
reg_add "$msinfo" /v PATH /t REG_SZ /d "$tool_path"
run_group wine_system_info_tests 'PathValue.*'

fresh_registry
reg_add "$msinfo"
set_folder "$tool_folder"
run_group wine_system_info_tests 'MissingPathValue.*'

fresh_registry
set_folder "$folder_without_tool"
run_group wine_system_info_tests 'FolderWithoutTool.*'

fresh_registry
run_group wine_system_info_tests 'MissingKeys.*'

fresh_registry
reg_add "$msinfo" /v PATH /t REG_SZ /d "$(long_text 1023)"
run_group wine_system_info_tests 'PathFillingTheBuffer.*'

fresh_registry
reg_add "$msinfo" /v PATH /t REG_SZ /d "$(long_text 1024)"
set_folder "$tool_folder"
run_group wine_system_info_tests 'PathLongerThanTheBuffer.*'

fresh_registry
helper raw "$msinfo" PATH 1 "$(hex "$tool_path")"
run_group wine_system_info_tests 'PathWithoutItsZero.*'

fresh_registry
helper raw "$msinfo" PATH 1 "$(hex "$(long_text 1024)")"
set_folder "$tool_folder"
run_group wine_system_info_tests 'UnterminatedPathFillingTheBuffer.*'

fresh_registry
reg_add "$msinfo" /v PATH /t REG_DWORD /d 0x12345678
set_folder "$tool_folder"
run_group wine_system_info_tests 'DoubleWordPath.*'

fresh_registry
reg_add "$msinfo" /v PATH /t REG_BINARY /d 0102
set_folder "$tool_folder"
run_group wine_system_info_tests 'BinaryPath.*'

fresh_registry
helper raw "$msinfo" PATH 4
set_folder "$tool_folder"
run_group wine_system_info_tests 'EmptyDoubleWordPath.*'

# Last: the key cannot be deleted once nobody may write to it.
fresh_registry
reg_add "$msinfo" /v PATH /t REG_SZ /d "$tool_path"
helper read-only "$msinfo"
run_group wine_system_info_tests 'ReadOnlyKey.*'

if [ "$failed" -ne 0 ]; then
    echo "wine-test: $failed group(s) failed" >&2
    exit 1
fi
echo "wine-test: all groups passed"
