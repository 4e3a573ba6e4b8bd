#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What scripts/install-deps installs for each command, on a machine that has
# none of the packages (or all of them), on amd64 and on another
# architecture. dpkg-query, dpkg, apt-cache, apt-get and sudo are stand-ins
# on PATH: nothing is installed or asked of the real package system.
# Usage: install-deps.sh SCRIPT
set -uo pipefail
script=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
failed=0

# The stand-ins: STUB_INSTALLED=all makes every package installed, the
# architecture is STUB_ARCH, every package is in the lists, and apt-get
# writes its arguments, one call a line, to STUB_LOG.
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
[ "${STUB_INSTALLED-}" = all ] && { printf 'install ok installed'; exit 0; }
echo "dpkg-query: no packages found matching $3" >&2
exit 1
STUB
cat >"$stubs/dpkg" <<'STUB'
#!/bin/sh
[ "$1" = --print-architecture ] && { echo "$STUB_ARCH"; exit 0; }
exit 1
STUB
printf '#!/bin/sh\nexit 0\n' >"$stubs/apt-cache"
printf '#!/bin/sh\necho "$*" >>"$STUB_LOG"\n' >"$stubs/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
chmod +x "$stubs"/*

run_script() {
  PATH="$stubs:$PATH" STUB_LOG="$stubs/log" "$script" "$@"
}

# Each row: what the case is, the architecture, the arguments, then the
# packages a dry run must list (in any order).
run_set="g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libxcb1-dev qt6-l10n-tools"
run_set+=" qt6-tools-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation"
package_set="$run_set dpkg-dev fakeroot file"
bench_set="$run_set libbenchmark-dev libxtst-dev libxdamage-dev xvfb xauth python3 dbus valgrind"
test_set="$package_set libbenchmark-dev libxtst-dev libxdamage-dev xvfb xauth python3 dbus valgrind
  libgtest-dev libgmock-dev desktop-file-utils appstream x11-utils xdotool dex lintian devscripts
  clang-format-14 python3-pyatspi at-spi2-core poppler-utils acl clang libclang-rt-dev"
windows_set="nsis g++-mingw-w64-x86-64-posix wine64 unzip python3-pefile"

dry() {
  local name=$1 arch=$2 expected=$3
  shift 3
  local got want
  got=$(STUB_ARCH=$arch run_script --dry-run "$@" | sort)
  want=$(printf '%s\n' $expected | sort -u)
  if [[ $got != "$want" ]]; then
    echo "FAIL $name: lists what it should not, or leaves out what it should:"
    diff <(echo "$want") <(echo "$got") | sed -n 's/^</  missing: /p; s/^>/  extra:   /p'
    failed=1
  else
    echo "ok   $name: $(echo "$got" | wc -l) packages"
  fi
}

dry "run, amd64" amd64 "$run_set" run
dry "run, arm64" arm64 "$run_set" run
dry "run with an extra package" amd64 "$run_set libfoo-dev" run libfoo-dev
dry "package, amd64 (with the Windows zip and installer)" amd64 "$package_set nsis" package
dry "package, arm64" arm64 "$package_set" package
dry "bench, amd64" amd64 "$bench_set" bench
dry "test, amd64 (with the Windows build and Wine)" amd64 "$test_set $windows_set" test
dry "test, arm64" arm64 "$test_set" test
dry "test with an extra package it has already" amd64 "$test_set $windows_set" test xvfb

# Each row: what the case is, whether everything is installed, the profile,
# then what the run must print and which apt-get calls it must make.
real() {
  local name=$1 installed=$2 profile=$3 want_out=$4 want_log=$5
  rm -f "$stubs/log"
  local out
  out=$(STUB_ARCH=amd64 STUB_INSTALLED=$installed run_script "$profile" 2>&1)
  local status=$?
  local log
  log=$(cat "$stubs/log" 2>/dev/null)
  if [[ $status -ne 0 || $out != "$want_out" || $log != "$want_log" ]]; then
    echo "FAIL $name: status $status"
    printf '  printed: %s\n' "$out"
    printf '  apt-get: %s\n' "$log"
    failed=1
  else
    echo "ok   $name"
  fi
}

apt="-o DPkg::Lock::Timeout=600"
real "a second run installs nothing and says nothing" all run "" ""
real "a second test run too" all test "" ""
# apt-get is quiet only while it reads the package lists; the install shows
# its own progress.
real "a first run says in one line what it installs" none run \
  "install-deps: installing 12 packages for run: $run_set" \
  "$apt update -q
$apt install -y --no-install-recommends $run_set"

status=0
out=$(STUB_ARCH=amd64 run_script 2>&1) || status=$?
if [[ $status -ne 2 || $out != Usage:* ]]; then
  echo "FAIL no profile: status $status, printed: $out"
  failed=1
else
  echo "ok   no profile is a usage error"
fi
exit $failed
