#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
set -euo pipefail
exec "$(dirname "$0")/install-packages.sh" \
  g++ cmake ninja-build pkg-config ccache \
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgl-dev \
  libgtest-dev googletest libcli11-dev libxxhash-dev \
  clang libclang-rt-dev \
  libx11-dev xvfb xauth openbox xdotool x11-utils imagemagick fonts-liberation \
  time strace e2fsprogs xfsprogs btrfs-progs \
  librsvg2-bin scdoc groff-base appstream desktop-file-utils bash-completion \
  dpkg-dev file lintian
