#!/usr/bin/env bash
# Regenerates the spoken commentary, res/commentary/<language>.wav, from tools/commentary/<language>.txt:
# one sentence a line, optionally followed by " | " and the same sentence spelled as it is to be
# spoken (numbers in words). Czech is spoken by Festival's voice "dita", English by Festival's HTS
# voice "slt", Slovak by espeak-ng's (Debian has no other Slovak voice); where a Festival voice is
# missing, espeak-ng's voice of that language speaks. Checks the result. Run by hand after
# changing a text; the build only embeds the recordings.
# Usage: tools/make_commentary.sh [cs|sk|en …]   (all three without arguments)
# Needs: festival, festival-czech, festvox-czech-dita, festvox-us-slt-hts, espeak-ng, sox, python3.
set -euo pipefail
cd "$(dirname "$0")/.."

languages=("$@")
((${#languages[@]})) || languages=(cs sk en)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The Festival voice of a language and the 8-bit encoding its text is read in; none for Slovak.
festival_voice() {
  case $1 in
    cs) echo "voice_czech_dita ISO-8859-2" ;;
    en) echo "voice_cmu_us_slt_arctic_hts ISO-8859-1" ;;
  esac
}

# Each sentence on its own: its measured length places it in the recording. As 22050 Hz mono
# 16-bit little-endian samples, lowered before resampling (whose overshoot would clip), with the
# silence the voice leaves at either end trimmed so that the pauses between sentences are ours.
speak() { # language folder
  local language=$1 out=$2 voice=espeak-ng festival="" encoding="" count=0 line spoken piece
  read -r festival encoding <<<"$(festival_voice "$language")"
  if [[ -n $festival ]]; then
    if command -v text2wave >/dev/null && festival -b "($festival)" 2>/dev/null; then
      voice=festival
    else
      echo "Festival's $festival is not installed: speaking $language with espeak-ng." >&2
    fi
  fi
  mkdir -p "$out"
  while IFS= read -r line || [[ -n $line ]]; do
    [[ -z ${line//[[:space:]]/} ]] && continue
    count=$((count + 1))
    spoken=${line#* | }
    piece="$out/$count"
    if [[ $voice == festival ]]; then
      printf '%s\n' "$spoken" | iconv -f UTF-8 -t "$encoding" >"$piece.txt"
      text2wave -eval "($festival)" "$piece.txt" -o "$piece.wav"
    else
      espeak-ng -v "$language" -s 150 -w "$piece.wav" "$spoken"
    fi
    sox "$piece.wav" -t raw -e signed-integer -b 16 -L "$piece.raw" channels 1 gain -6 rate -v 22050 \
      silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse 2>"$piece.log"
    if grep -qi clip "$piece.log"; then
      cat "$piece.log" >&2
      exit 1
    fi
  done <"tools/commentary/$language.txt"
  echo "$voice" >"$out/voice"
}

# Joins the sentences with pauses, normalises to 1 dB below full scale and checks what a program
# can check; IMA ADPCM (4 bits a sample, by sox) keeps three languages' recordings small enough
# for the page. Wraps the samples as a broadcast-wave RIFF image with the chunks, in this order:
# "bext" 602, "fmt " 20, "fact" 4, "minf" 16, "elm1" 338, "data", "cue ", "LIST". The player
# skips "bext", "minf" and "elm1"; the last two are kept zero-filled so that skipping unknown
# chunks is always exercised. "cue " marks where each sentence begins and the "LIST" of type
# "adtl" holds each sentence's written form as a "labl" (UTF-8): the captions.
assemble() { # language folder
  local language=$1 out=$2
  python3 - "tools/commentary/$language.txt" "$out" "res/commentary/$language.wav" "$(cat "$out/voice")" <<'EOF'
import array
import datetime
import math
import struct
import subprocess
import sys

text_file, work, out_file, voice = sys.argv[1:]
RATE = 22050
LEAD, PAUSE, TAIL = 0.3, 0.6, 0.5         # seconds of silence before, between and after sentences
SECONDS_PER_LETTER = (0.04, 0.12)         # a sentence spoken outside this range is garbled or cut
LONGEST_GAP = 1.5                         # seconds of silence a listener takes for the end
PEAK = 10 ** (-1 / 20) * 32767            # 1 dB below full scale
LEAST_SNR_DB = 20                         # the 4-bit samples against the 16-bit ones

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
if sys.byteorder != 'little':
    speech.byteswap()


def sox(*arguments):
    subprocess.run(['sox', *arguments], check=True)


# Encoded by sox, and decoded by it again to check what a listener will hear: nothing clipped by
# the coarser steps, and the noise they add well under the speech. Through files: into a pipe
# sox could not go back to write the chunks' sizes.
pcm = ['-t', 'raw', '-r', str(RATE), '-c', '1', '-e', 'signed-integer', '-b', '16', '-L']
open(f'{work}/speech.raw', 'wb').write(speech.tobytes())
sox(*pcm, f'{work}/speech.raw', '-e', 'ima-adpcm', f'{work}/adpcm.wav')
sox(f'{work}/adpcm.wav', *pcm, f'{work}/heard.raw')
adpcm = open(f'{work}/adpcm.wav', 'rb').read()
heard = array.array('h', open(f'{work}/heard.raw', 'rb').read())
if sys.byteorder != 'little':
    speech.byteswap()
    heard.byteswap()
if any(s in (32767, -32768) for s in heard):
    problems.append('clipped samples once encoded')
signal = sum(s * s for s in speech)
noise = sum((a - b) ** 2 for a, b in zip(speech, heard)) or 1
snr = 10 * math.log10(signal / noise)
print(f'IMA ADPCM: {snr:.1f} dB signal to noise')
if snr < LEAST_SNR_DB:
    problems.append(f'the encoded samples are {snr:.1f} dB above their noise')
if problems:
    sys.exit(f'make_commentary {out_file}: ' + '; '.join(problems))

# sox's "fmt ", "fact" and "data"
encoded, pos = {}, 12
while pos + 8 <= len(adpcm):
    tag, size = adpcm[pos:pos + 4], struct.unpack('<I', adpcm[pos + 4:pos + 8])[0]
    encoded[tag] = adpcm[pos + 8:pos + 8 + size]
    pos += 8 + size + size % 2
assert struct.unpack('<I', encoded[b'fact'])[0] == len(speech)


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

chunks = [(b'bext', bext), (b'fmt ', encoded[b'fmt ']), (b'fact', encoded[b'fact']), (b'minf', bytes(16)),
          (b'elm1', bytes(338)), (b'data', encoded[b'data']), (b'cue ', cue), (b'LIST', labels)]
body = b'WAVE'
for tag, payload in chunks:
    body += padded(tag, payload)

with open(out_file, 'wb') as out:
    out.write(b'RIFF' + struct.pack('<I', len(body)) + body)
EOF
  soxi "res/commentary/$language.wav"
}

mkdir -p res/commentary
for language in "${languages[@]}"; do
  [[ -f tools/commentary/$language.txt ]] || { echo "no tools/commentary/$language.txt" >&2; exit 2; }
  speak "$language" "$work/$language"
  assemble "$language" "$work/$language"
done
