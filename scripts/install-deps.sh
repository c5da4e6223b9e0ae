#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (as root), and makes the locales the
# text-function tests switch to; does nothing when they are all there already.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libx11-dev libxdamage-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  dosfstools
  xvfb xdotool
  sway wtype grim qt6-wayland libwayland-dev
  fonts-dejavu-core fonts-dejavu-extra
  locales
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A locale with a decimal comma and an eight-bit one, for the tests that check that numbers and
# Titlecase do not follow the locale the program runs in: by the name `locale -a` gives each once
# made, its line in /etc/locale.gen.
declare -A locales=(["de_DE.utf8"]="de_DE.UTF-8 UTF-8" ["de_DE.iso88591"]="de_DE ISO-8859-1")
made="$(locale -a 2>/dev/null || true)"
generate=0
for name in "${!locales[@]}"; do
  grep -qx "$name" <<<"$made" && continue
  grep -qx "${locales[$name]}" /etc/locale.gen 2>/dev/null || echo "${locales[$name]}" >>/etc/locale.gen
  generate=1
done
if [ "$generate" -eq 1 ]; then
  echo "Generating the locales the tests need"
  locale-gen --keep-existing >/dev/null
fi
