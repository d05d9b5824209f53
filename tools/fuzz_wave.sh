#!/usr/bin/env bash
# Builds the WAVE reader's libFuzzer target with clang into build-fuzz/ and runs it for a bounded
# number of inputs, seeded with the commentary's Czech recording (IMA ADPCM) and a PCM tone.
# Exits non-zero if it finds a fault.
# Usage: tools/fuzz_wave.sh [runs]   (default 200000, a few seconds)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200000}

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2

corpus=build-fuzz/corpus
mkdir -p "$corpus"
cp res/commentary/cs.wav tests/sound/fixtures/stereo-ima.wav "$corpus/"
sox -n -r 8000 -b 16 "$corpus/tone.wav" synth 0.01 sine 440
# The same chunks with only the first 64 sample bytes (the header and 120 frames of the first
# block): inputs are cut to -max_len, and this seed lets mutations reach every chunk, the end of
# the image included. Its cue points are moved into those frames, so that its captions are read
# whole.
python3 - res/commentary/cs.wav "$corpus/cs-short.wav" <<'PY'
import struct
import sys

image = open(sys.argv[1], 'rb').read()
body, pos = b'WAVE', 12
while pos + 8 <= len(image):
    tag, size = image[pos:pos + 4], struct.unpack('<I', image[pos + 4:pos + 8])[0]
    chunk = image[pos + 8:pos + 8 + size]
    if tag == b'data':
        chunk = chunk[:64]
    if tag == b'fact':
        chunk = struct.pack('<I', 120)
    if tag == b'cue ':
        points = bytearray(chunk)
        for i in range(struct.unpack('<I', chunk[:4])[0]):
            struct.pack_into('<I', points, 4 + 24 * i + 4, 3 * i)
            struct.pack_into('<I', points, 4 + 24 * i + 20, 3 * i)
        chunk = bytes(points)
    body += tag + struct.pack('<I', len(chunk)) + chunk + b'\0' * (len(chunk) % 2)
    pos += 8 + size + size % 2
open(sys.argv[2], 'wb').write(b'RIFF' + struct.pack('<I', len(body)) + body)
PY

build-fuzz/wave_fuzz -runs="$runs" -max_len=4096 -seed=1 -print_final_stats=1 "$corpus"
