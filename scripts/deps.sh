#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need,
# where any is missing.
set -euo pipefail
pkgs=(build-essential cmake g++ clang libclang-rt-14-dev qt6-base-dev libgl-dev
      libboost-context-dev libnuspell-dev hunspell-en-us libgtest-dev libbenchmark-dev
      xvfb xauth)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi
