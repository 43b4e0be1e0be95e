#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
  cmake g++ ninja-build
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6
  libxcb1-dev libxcb-xtest0-dev
  libgtest-dev
  fonts-comic-neue fonts-liberation
  poppler-utils
  libcups2-dev cups cups-client printer-driver-cups-pdf
  locales
  qt6-wayland weston
  xvfb openbox fluxbox
  xfwm4 marco mate-settings-daemon-common dbus-daemon
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
