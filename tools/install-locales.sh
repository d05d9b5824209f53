#!/usr/bin/env bash
# Generates the system locales the program's tests run it in, where they are missing: Czech,
# Slovak and English give the decimal sign and the language a user's system asks for.
# Needs the package locales (packages.txt).
set -euo pipefail

for name in cs_CZ sk_SK en_GB en_US; do
  if ! locale -a 2>/dev/null | grep -qix "${name}\.utf-\?8"; then
    echo "Generating the locale $name.UTF-8"
    localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
