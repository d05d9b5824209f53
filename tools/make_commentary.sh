#!/usr/bin/env bash
# Regenerates res/komentar.wav, the spoken commentary, from tools/commentary.txt: one sentence a
# line, optionally followed by " | " and the same sentence spelled as it is to be spoken (numbers
# in words). Speaks with Festival's Czech voice "dita", or with espeak-ng's when Festival is not
# installed, and checks the result. Run by hand after changing the text; the build only embeds it.
# Needs: festival, festival-czech, festvox-czech-dita (or espeak-ng), sox, python3.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if command -v text2wave >/dev/null && festival -b '(voice_czech_dita)' 2>/dev/null; then
  voice=festival
else
  voice=espeak-ng
  echo "Festival's Czech voice is not installed: speaking with espeak-ng." >&2
fi

# Each sentence on its own: its measured length places it in the recording. As 44100 Hz mono
# 16-bit little-endian samples, lowered before resampling (whose overshoot would clip), with the
# silence the voice leaves at either end trimmed so that the pauses between sentences are ours.
count=0
while IFS= read -r line || [[ -n $line ]]; do
  [[ -z ${line//[[:space:]]/} ]] && continue
  count=$((count + 1))
  spoken=${line#* | }
  piece="$work/$count"
  if [[ $voice == festival ]]; then
    printf '%s\n' "$spoken" | iconv -f UTF-8 -t ISO-8859-2 >"$piece.txt"
    text2wave -eval '(voice_czech_dita)' "$piece.txt" -o "$piece.wav"
  else
    espeak-ng -v cs -s 165 -w "$piece.wav" "$spoken"
  fi
  sox "$piece.wav" -t raw -e signed-integer -b 16 -L "$piece.raw" channels 1 gain -6 rate -v 44100 \
    silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse 2>"$piece.log"
  if grep -qi clip "$piece.log"; then
    cat "$piece.log" >&2
    exit 1
  fi
done <tools/commentary.txt

# Joins the sentences with pauses, normalises to 1 dB below full scale, checks what a program
# can check and wraps the samples as a broadcast-wave RIFF image with the chunks, in this order:
# "bext" 602, "fmt " 16, "minf" 16, "elm1" 338, "data", "cue ", "LIST". The player skips "bext",
# "minf" and "elm1"; the last two are kept zero-filled so that skipping unknown chunks is always
# exercised. "cue " marks where each sentence begins and the "LIST" of type "adtl" holds each
# sentence's written form as a "labl" (UTF-8): the captions.
python3 - tools/commentary.txt "$work" res/komentar.wav "$voice" <<'EOF'
import array
import datetime
import struct
import sys

text_file, work, out_file, voice = sys.argv[1:]
RATE, CHANNELS, BITS = 44100, 1, 16
BLOCK_ALIGN = CHANNELS * BITS // 8
LEAD, PAUSE, TAIL = 0.3, 0.6, 0.5         # seconds of silence before, between and after sentences
SECONDS_PER_LETTER = (0.04, 0.12)         # a sentence spoken outside this range is garbled or cut
LONGEST_GAP = 1.5                         # seconds of silence a listener takes for the end
PEAK = 10 ** (-1 / 20) * 32767            # 1 dB below full scale

# (caption, spoken) for each line
lines = [line.strip().split(' | ') for line in open(text_file, encoding='utf-8') if line.strip()]
sentences = [(parts[0], parts[-1]) for parts in lines]


def silence(seconds):
    return array.array('h', bytes(2 * round(seconds * RATE)))


speech = silence(LEAD)
starts = []
problems = []
for number, (sentence, spoken) in enumerate(sentences, 1):
    piece = array.array('h', open(f'{work}/{number}.raw', 'rb').read())
    seconds = len(piece) / RATE
    per_letter = seconds / len(spoken)
    print(f'{number:2} {seconds:5.2f} s {per_letter * 1000:4.0f} ms/letter  {sentence}')
    if not SECONDS_PER_LETTER[0] <= per_letter <= SECONDS_PER_LETTER[1]:
        problems.append(f'sentence {number} lasts {seconds:.2f} s for {len(spoken)} letters')
    if number > 1:
        speech += silence(PAUSE)
    starts.append(len(speech))
    speech += piece
speech += silence(TAIL)

gain = PEAK / max(map(abs, speech))
speech = array.array('h', (round(s * gain) for s in speech))
if any(abs(s) >= 32767 for s in speech):
    problems.append('clipped samples')

# Silence: 10 ms windows whose peak stays under -40 dB; the lead and tail are ours.
WINDOW = RATE // 100
quiet, longest = 0, 0
for at in range(round(LEAD * RATE), len(speech) - round(TAIL * RATE), WINDOW):
    quiet = quiet + 1 if max(map(abs, speech[at:at + WINDOW])) < 328 else 0
    longest = max(longest, quiet)
print(f'{len(speech) / RATE:.1f} s with {voice}, longest pause {longest * WINDOW / RATE:.2f} s')
if longest * WINDOW / RATE > LONGEST_GAP:
    problems.append(f'a silent gap of {longest * WINDOW / RATE:.2f} s')
if problems:
    sys.exit('make_commentary: ' + '; '.join(problems))
if sys.byteorder != 'little':
    speech.byteswap()
samples = speech.tobytes()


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

# One cue point a sentence at the frame where it begins; the first from the very start, so that
# its caption is there while the device starts.
starts[0] = 0
cue = struct.pack('<I', len(starts))
for number, frame in enumerate(starts, 1):
    cue += struct.pack('<II4sIII', number, frame, b'data', 0, 0, frame)


def padded(tag, payload):
    return tag + struct.pack('<I', len(payload)) + payload + b'\0' * (len(payload) % 2)


labels = b'adtl' + b''.join(padded(b'labl', struct.pack('<I', number) + sentence.encode('utf-8') + b'\0')
                            for number, (sentence, _) in enumerate(sentences, 1))

chunks = [(b'bext', bext), (b'fmt ', fmt), (b'minf', bytes(16)), (b'elm1', bytes(338)),
          (b'data', samples), (b'cue ', cue), (b'LIST', labels)]
body = b'WAVE'
for tag, payload in chunks:
    body += padded(tag, payload)

with open(out_file, 'wb') as out:
    out.write(b'RIFF' + struct.pack('<I', len(body)) + body)
EOF

soxi res/komentar.wav
