#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for FUZZ_SECONDS (default 60).
# Usage: tools/fuzz.sh [target...]   (default: every target)
# Each target fuzzes a scratch copy of its seed corpus under build/fuzz/run,
# so new inputs never land in the repository. Fails when any target reports a
# finding; the input that broke it is kept under build/fuzz/run/<target>/.
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD
seconds=${FUZZ_SECONDS:-60}
all_targets=(fuzz_text_to_number fuzz_number_to_text fuzz_geo2utm fuzz_utm2geo fuzz_distance fuzz_datum
             fuzz_check_geo2utm fuzz_check_utm2geo fuzz_check_distance)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all_targets[@]}"); fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

# Sanitizer reports with symbols; UBSan stops at the first fault as ASan does.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

summary=()
failed=0
for target in "${targets[@]}"; do
    work=$root/build/fuzz/run/$target
    mkdir -p "$work/corpus" "$work/artifacts"
    cp -r "$root/fuzz/corpus/$target/." "$work/corpus/"
    log=$work/fuzz.log
    echo "== $target: ${seconds} s (log: ${log#"$root"/})"
    status=0
    "$root/build/fuzz/fuzz/$target" "$work/corpus" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/" >"$log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        result=ok
    else
        failed=1
        artifact=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1)
        result="FINDING (exit $status${artifact:+, input ${artifact#"$root"/}})"
        grep -E 'property failed|runtime error|ERROR: (AddressSanitizer|libFuzzer)' "$log" | head -n 5 >&2 || true
    fi
    summary+=("$(printf '%-22s %12s executions  %s' "$target" "${executions:-?}" "$result")")
done

echo "== fuzz summary (${seconds} s each)"
printf '%s\n' "${summary[@]}"
exit "$failed"
