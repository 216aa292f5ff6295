#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address + undefined sanitizers) and
# runs each for SECONDS (default 60), failing on any finding.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]      targets: see fuzz/CMakeLists.txt (default: all)
#
# Each target starts from its seeds (fuzz/corpus/<target>) and what earlier runs
# found (build-fuzz/corpus/<target>, kept between runs); the inputs kept from past
# findings (tests/fixtures/fuzz/<target>) are replayed first. An input that breaks
# a target is written to build-fuzz/findings/<target>-crash-* (or -timeout-, -oom-);
# copy it to tests/fixtures/fuzz/<target>/ once the fault is understood.
#
# FUZZ_PARALLEL=N  targets run at a time (default 1)
# FUZZ_WORKERS=N   processes per target (libFuzzer -fork; default 1)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
all=(level_json level_text board_text save_envelope save_json settings console)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
parallel=${FUZZ_PARALLEL:-1}
workers=${FUZZ_WORKERS:-1}
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKIE_FUZZ=ON >/dev/null
ninja -C "$build" -j"${FUZZ_BUILD_JOBS:-6}" fuzz_targets

# Longest input per target: room for the biggest real file of its kind, no more
# (longer inputs only slow the search down).
max_len() {
    case $1 in
        level_json) echo 16384 ;;
        board_text) echo 2048 ;;
        console) echo 1024 ;;
        *) echo 4096 ;;
    esac
}
dict() {
    case $1 in
        level_json) echo fuzz/dict/level_json.dict ;;
        save_envelope | save_json | settings) echo fuzz/dict/stored_json.dict ;;
        level_text | board_text) echo fuzz/dict/board_text.dict ;;
        console) echo fuzz/dict/console.dict ;;
    esac
}

mkdir -p "$build/findings" "$build/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

run_one() {
    local t=$1 bin="$build/fuzz/fuzz_$1" log="$build/logs/$1.log"
    local fixtures="tests/fixtures/fuzz/$t"
    if [ -d "$fixtures" ] && [ -n "$(ls -A "$fixtures")" ]; then
        if ! "$bin" -timeout=25 -rss_limit_mb=2048 "$fixtures"/* >"$build/logs/$t.replay.log" 2>&1; then
            echo "fuzz: $t: a kept finding fails again (see $build/logs/$t.replay.log)"
            return 1
        fi
    fi
    mkdir -p "$build/corpus/$t"
    local fork=()
    [ "$workers" -gt 1 ] && fork=(-fork="$workers")
    local rc=0
    "$bin" "${fork[@]}" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -max_len="$(max_len "$t")" \
        -dict="$(dict "$t")" -print_final_stats=1 -artifact_prefix="$build/findings/$t-" \
        "$build/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1 || rc=$?
    local execs
    # One process prints its total at the end; a fork run only its progress lines.
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{s += $2} END {if (s) print s}' || true)
    [ -n "$execs" ] || execs=$({ grep -oE '^#[0-9]+' "$log" || echo '#0'; } | tail -1 | tr -d '#')
    if [ "$rc" -ne 0 ]; then
        echo "fuzz: $t: FINDING after $execs executions (exit $rc); see $log and $build/findings/"
        grep -m1 -E 'ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error|^fuzz: ' "$log" || true
        return 1
    fi
    echo "fuzz: $t: clean, $execs executions in ${seconds}s"
}

status=0
pids=()
names=()
for t in "${targets[@]}"; do
    run_one "$t" &
    pids+=($!)
    names+=("$t")
    if [ ${#pids[@]} -ge "$parallel" ]; then
        wait "${pids[0]}" || status=1
        pids=("${pids[@]:1}")
        names=("${names[@]:1}")
    fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
