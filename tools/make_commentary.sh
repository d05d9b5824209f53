#!/usr/bin/env bash
# Regenerates res/komentar.wav, the spoken commentary, from tools/commentary.txt with espeak-ng's
# Czech voice and sox. Run by hand after changing the text; the build only embeds the result.
# Needs: espeak-ng, sox, python3.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A slightly slower voice than the default 175 words per minute, for pupils; about 34 s.
espeak-ng -v cs -s 165 -f tools/commentary.txt -w "$work/speech.wav"

# 44100 Hz mono 16-bit little-endian samples. The voice comes near full scale, so it is lowered
# before resampling (whose overshoot would clip) and normalised last to 1 dB below full scale.
sox "$work/speech.wav" -t raw -e signed-integer -b 16 -L "$work/speech.raw" \
  channels 1 gain -6 rate -v 44100 gain -n -1 2>"$work/sox.log"
if grep -qi clip "$work/sox.log"; then
  cat "$work/sox.log" >&2
  exit 1
fi

# Wraps the samples as a broadcast-wave RIFF image with the chunks, in this order:
# "bext" 602, "fmt " 16, "minf" 16, "elm1" 338, "data". The player skips "bext", "minf" and
# "elm1"; the last two are kept zero-filled so that skipping unknown chunks is always exercised.
python3 - "$work/speech.raw" res/komentar.wav <<'EOF'
import datetime
import struct
import sys

RATE, CHANNELS, BITS = 44100, 1, 16
BLOCK_ALIGN = CHANNELS * BITS // 8

samples = open(sys.argv[1], 'rb').read()


def field(text, width):
    data = text.encode('ascii')
    assert len(data) <= width, text
    return data.ljust(width, b'\0')


now = datetime.datetime.now(datetime.timezone.utc)
# EBU broadcast-wave description, version 0: everything after the version field stays zero.
bext = (field('Mluveny komentar k druhemu zakonu pohybu planet', 256)
        + field('zakon2 make_commentary.sh', 32)
        + field('SND_KOMENT', 32)
        + field(now.strftime('%Y-%m-%d'), 10)
        + field(now.strftime('%H:%M:%S'), 8)
        + struct.pack('<IIH', 0, 0, 0))
bext = bext.ljust(602, b'\0')

fmt = struct.pack('<HHIIHH', 1, CHANNELS, RATE, RATE * BLOCK_ALIGN, BLOCK_ALIGN, BITS)

chunks = [(b'bext', bext), (b'fmt ', fmt), (b'minf', bytes(16)), (b'elm1', bytes(338)),
          (b'data', samples)]
body = b'WAVE'
for tag, payload in chunks:
    body += tag + struct.pack('<I', len(payload)) + payload
    if len(payload) % 2:
        body += b'\0'

with open(sys.argv[2], 'wb') as out:
    out.write(b'RIFF' + struct.pack('<I', len(body)) + body)
EOF

soxi res/komentar.wav
