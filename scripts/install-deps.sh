#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Ombrel needs.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git
  # Qt 5.15
  qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev
  libqt5svg5-dev libqt5xmlpatterns5-dev qml-module-qttest
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-templates2
  qml-module-qtquick-dialogs qml-module-qtquick-privatewidgets qml-module-qt-labs-folderlistmodel
  qml-module-qt-labs-settings qml-module-qtqml-models2 qml-module-qtgraphicaleffects
  # (the pictures are PNG, JPEG, GIF and SVG, whose readers come with the above: Qt Quick loads
  # every installed reader at the first picture, so no further formats are installed)
  # Boost 1.74
  libboost-dev libboost-thread-dev libboost-system-dev libboost-date-time-dev
  libboost-chrono-dev libboost-random-dev
  # other libraries
  libjsoncpp-dev libtinyxml-dev liblua5.1-0-dev lua-bitop-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # headless rendering and a private network namespace for the tests
  xvfb xauth libgl1-mesa-dri libegl-mesa0 iproute2 util-linux
  # the fonts the screens are tested with: Nimbus Sans, with the metrics of the Helvetica the
  # window asks for, and DejaVu Sans, the fallback where no such font is installed
  fonts-urw-base35 fonts-dejavu-core
  # the firmware store of scripts/try.sh
  python3
)

# The fuzz script (scripts/fuzz.sh) also needs clang and its sanitizer and fuzzer runtimes.
if [ "${OMBREL_WITH_FUZZ_TOOLS:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# The lint script (scripts/clang-tidy.sh) needs clang-tidy and its parallel runner.
if [ "${OMBREL_WITH_TIDY_TOOLS:-0}" = 1 ]; then
  packages+=(clang-tidy)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
