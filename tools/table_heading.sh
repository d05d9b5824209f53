#!/usr/bin/env bash
# The line above a table of measured figures: when, at which commit, how busy the machine was,
# and the command that printed it, so that a copied table says where it came from.
# Usage: bench/table_heading.sh <the command as typed>
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git describe --always --dirty 2>/dev/null || echo "no commit")
read -r load _ </proc/loadavg
echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') at commit $commit, load average $load on $(nproc) cores: \`$*\`"
echo
