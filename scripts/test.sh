#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test: the normal build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, each fuzz target for a bounded time (clang's libFuzzer), and the
# package's own release build with its package checked, all through the presets of
# CMakePresets.json.
#
# The phases overlap: the four builds run one after another with JOBS compile jobs (default:
# every core), and each build's tests start as soon as that build is done, beside the next build,
# TEST_JOBS (default: half the cores) at a time.
# The tests that start an X server run as a phase of their own per build, XSERVER_JOBS (12) at a
# time, both builds' side by side: they mostly wait on the program's real clocks. A build that
# is already configured is not configured again. Each phase writes its output to build-logs/; a
# phase's output is printed when it ends (in full when it failed), and the phases' times at the
# end. Exits non-zero when any phase failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" tests
jobs=${JOBS:-$(nproc)}
# Two builds' tests run side by side, each on half of the cores: more at once only made the
# sanitizer build's longest tests wait on the kernel.
test_jobs=${TEST_JOBS:-$((($(nproc) + 1) / 2))}
xserver_jobs=${XSERVER_JOBS:-12}
cd "$root"
logs="$root/build-logs"
rm -rf "$logs"
mkdir -p "$logs"
began=$(date +%s.%N)

seconds_since() { awk -v from="$1" -v to="$(date +%s.%N)" 'BEGIN { printf "%.1f", to - from }'; }

# run_phase NAME COMMAND...: runs COMMAND with its output in build-logs/N-NAME.log, then prints
# the output (the last lines when it passed) and records its status and time; start_phase does the
# same in the background. N numbers the phases in the order they started.
phases=()
run_phase() {
  phases+=("$1")
  numbered_phase "${#phases[@]}" "$@"
}
start_phase() {
  phases+=("$1")
  numbered_phase "${#phases[@]}" "$@" &
}
numbered_phase() {
  local number=$1 name=$2; shift 2
  local file start status=0
  file="$logs/$(printf %02d "$number")-${name// /-}"
  start=$(date +%s.%N)
  "$@" >"$file.log" 2>&1 || status=$?
  echo "$status $(seconds_since "$start")" >"$file.result"
  {
    if ((status == 0)); then
      echo "== $name: passed"
      grep -E 'tests passed|tests failed|Total Test time|^ninja: no work' "$file.log" || tail -n 3 "$file.log"
    else
      echo "== $name: FAILED (status $status)"
      cat "$file.log"
    fi
  } | flock "$logs/.print" cat
  return "$status"
}

# configure PRESET: configures the preset's build folder where it was not configured by this
# preset yet (scripts/run.sh makes build/ without the tests, and scripts/build.sh may have changed
# its options since) or the presets changed since; otherwise the build itself runs cmake again when
# a CMakeLists.txt changed (configuring anew took a second or two per build).
configure() {
  local folder stamp
  folder=$(jq -r --arg name "$1" '.configurePresets[] | select(.name == $name) | .binaryDir // ""' CMakePresets.json)
  folder=${folder//'${sourceDir}'/$root}
  stamp=$folder/.configured-by-preset
  if [[ -n $folder && -f $folder/build.ninja && -f $stamp && $stamp -nt CMakePresets.json
        && $(<"$stamp") == "$1" ]]; then
    return 0
  fi
  rm -f "$stamp"
  cmake --preset "$1" && echo "$1" >"$stamp"
}

# build PRESET [TEST PRESET]: configures and builds, then lists the tests once, so that the test
# phases that then run side by side on this build find every test list already made.
build() {
  configure "$1" && cmake --build --preset "$1" --parallel "$jobs" && { [[ -z ${2:-} ]] || ctest --preset "$2" -N >/dev/null; }
}

if command -v clang++ >/dev/null; then
  if run_phase "fuzz build" build fuzz fuzz; then
    # Each target runs its fixed time on one core: all of them at once.
    start_phase "fuzz" ctest --preset fuzz --parallel 64
  fi
else
  echo "clang++ not found: fuzz targets skipped"
fi
# The sanitizer build first: its tests take the longest.
for build in sanitize normal; do
  quick=quick
  [[ $build == normal ]] || quick=$build-quick
  if run_phase "$build build" build "$build" "$build"; then
    # The machine is busy for the first half minute, and the sanitizer build's longest tests
    # (the monkey) bound the command: the normal build's tests, each a few times faster, yield.
    niceness=0
    [[ $build == normal ]] && niceness=4
    start_phase "$build tests" nice -n "$niceness" ctest --preset "$quick" --parallel "$test_jobs"
    start_phase "$build tests, X server" ctest --preset "$build-xserver" --parallel "$xserver_jobs"
  fi
done
# The package as package.sh makes it (a release build for /usr, which also shows the warnings of
# the optimiser's level): its files, version, licence and lintian's judgement.
if run_phase "release build" build release; then
  # Nothing waits on the package's checks: they yield to the tests.
  start_phase "package" nice -n 10 env QT_QPA_PLATFORM=offscreen bash tests/install/package_test.sh build-release --lintian
fi
wait

echo
echo "Phase times (seconds of wall clock; tests overlap with the builds after theirs):"
failed=0
for number in "${!phases[@]}"; do
  result="$logs/$(printf %02d $((number + 1)))-${phases[number]// /-}.result"
  status=missing time=-
  [[ -f "$result" ]] && read -r status time <"$result"
  printf '  %-28s %7s  %s\n' "${phases[number]}" "$time" "$([[ $status == 0 ]] && echo ok || echo FAILED)"
  [[ $status == 0 ]] || failed=$((failed + 1))
done
printf '  %-28s %7s\n' "all" "$(seconds_since "$began")"
if ((failed > 0)); then
  echo "$failed of ${#phases[@]} phases failed"
  exit 1
fi
echo "every phase passed"
