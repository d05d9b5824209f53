#!/usr/bin/env bash
# Regenerates the pictures in res/: close glyph, title banner, loudspeaker icons (silent and
# playing) and the application icon at each size, the first three also at 2×, 3× and 4×. Run by
# hand after changing a drawing; the outputs are committed.
# Needs ImageMagick and the Liberation fonts. Output is byte-for-byte repeatable (no metadata).
set -euo pipefail
cd "$(dirname "$0")/.."

IM=$(command -v magick || command -v convert)
FONTS=/usr/share/fonts/truetype/liberation
BACK='#F7F7EF'          # the main window's colour, TColor 0xEFF7F7
PNG_OPTS=(-strip -define png:exclude-chunks=date,time)

mkdir -p res/icons

# The pictures are also drawn at 2×, 3× and 4× (close@2x.bmp, …) for screens that show the
# window enlarged: the same drawing under MVG's "translate -0.5,-0.5 scale k,k translate 0.5,0.5",
# which maps the 1× picture's pixel centre u to k·(u + 0.5) − 0.5, the centre of the k × k block
# that pixel becomes (strokes widen with it). The 1× pictures keep their exact bytes (the identity
# transform leaves them alone), the larger ones are antialiased: they are shrunk by area averaging
# when shown between two sizes.
SCALES=(1 2 3 4)
at() { # scale base-name extension: the output file
  if (( $1 == 1 )); then echo "res/$2.$3"; else echo "res/$2@$1x.$3"; fi
}
transform() { echo "translate -0.5,-0.5 scale $1,$1 translate 0.5,0.5"; }

# Close glyph: a grey × on a light square with a thin grey rim; at 1× drawn pixel-exact.
close() { # scale
  local t antialias=-antialias
  t=$(transform "$1")
  (( $1 == 1 )) && antialias=+antialias
  "$IM" -size $((10 * $1))x$((10 * $1)) xc:'#F4F4F4' $antialias \
    -fill none -stroke '#A8A8A8' -strokewidth 1 -draw "$t rectangle 0,0 9,9" \
    -stroke '#707070' -draw "$t line 2,2 7,7" -draw "$t line 7,2 2,7" \
    -strip -alpha off -type TrueColor BMP3:"$(at "$1" close bmp)"
}

# Title banner: grey lettering on the window colour; JPEG without chroma subsampling keeps
# the grey edges free of colour fringes.
banner() { # scale
  "$IM" -size $((203 * $1))x$((33 * $1)) xc:"$BACK" \
    -font "$FONTS/LiberationSans-Bold.ttf" -pointsize $((22 * $1)) -fill '#707070' \
    -gravity west -annotate +$((6 * $1))+0 '2. tesvarův zákon' \
    -strip -sampling-factor 1x1 -quality 92 "$(at "$1" banner jpg)"
}

# Loudspeaker: a magnet block, a flared cone and sound-wave arcs, two while silent (black, red
# under the pointer), three while the commentary plays (blue, a lighter blue under the pointer:
# the click that starts it leaves the pointer there), so the room tells playing from silent by
# shape as well as colour. The drawing keeps clear of the
# border, so the bottom-left pixel stays the background colour (the transparent key).
wave() { # scale radius colour: an arc of width 2 about (14,16), 50° either side of the axis
  awk -v k="$1" -v r="$2" -v colour="$3" 'BEGIN {
    pi = atan2(0, -1); a = 50 * pi / 180
    if (k == 1) {
      printf "fill none stroke %s stroke-width 2 path '"'"'M %.2f,%.2f A %d,%d 0 0,1 %.2f,%.2f'"'"'\n", colour,
        14 + r*cos(a), 16 - r*sin(a), r, r, 14 + r*cos(a), 16 + r*sin(a)
      exit
    }
    # Larger, the stroke is drawn as the band it covers: ImageMagick 6 gives a wide arc a spur.
    s = sprintf("fill %s stroke none polygon", colour)
    for (i = 0; i <= 48; i++) s = s sprintf(" %.4f,%.4f", 14 + (r+1)*cos(a*(i/24 - 1)), 16 + (r+1)*sin(a*(i/24 - 1)))
    for (i = 48; i >= 0; i--) s = s sprintf(" %.4f,%.4f", 14 + (r-1)*cos(a*(i/24 - 1)), 16 + (r-1)*sin(a*(i/24 - 1)))
    print s
  }'
}
speaker() { # scale colour base-name wave-radius…
  local t k=$1 colour=$2 name=$3 r waves=()
  shift 3
  t=$(transform "$k")
  for r in "$@"; do waves+=(-draw "$t $(wave "$k" "$r" "$colour")"); done
  "$IM" -size $((32 * k))x$((32 * k)) xc:"$BACK" -fill "$colour" -stroke none \
    -draw "$t rectangle 3,12 9,20" \
    -draw "$t polygon 9,12 15,5 15,27 9,20" \
    "${waves[@]}" \
    -strip -alpha off -type TrueColor BMP3:"$(at "$k" "$name" bmp)"
}

for k in "${SCALES[@]}"; do
  close "$k"
  banner "$k"
  speaker "$k" '#FF0000' speaker_on 7 12
  speaker "$k" '#000000' speaker_off 7 12
  speaker "$k" '#0050D0' speaker_playing 6 10 14
  speaker "$k" '#3C8CFF' speaker_playing_on 6 10 14
done

# Application icon: the sun at a focus of a tilted eccentric orbit, two sectors of equal area
# (the planet spends equal times in them: equal steps of mean anomaly M = E − e·sin E) and the
# planet at the end of the long thin one. Each size is drawn at its own scale; at 16 px the
# sectors and outlines are left out and the sun and planet are snapped to the pixel grid.
icon() { # size orbit-width sun-radius planet-radius detail(0/1)
  local mvg
  mvg=$(awk -v S="$1" -v W="$2" -v SR="$3" -v PR="$4" -v DETAIL="$5" '
    # Solves M = E − e·sin E (mean anomaly M) for the eccentric anomaly E by Newton steps.
    function eccentric_anomaly(M,  E, i) { E = M; for (i = 0; i < 30; i++) E -= (E - e*sin(E) - M) / (1 - e*cos(E)); return E }
    # Orbit point at eccentric anomaly E, tilted by th, in pixels (y down).
    function pt(E,  x, y) { x = a*cos(E); y = b*sin(E); return sprintf(" %.2f,%.2f", cx + x*ct - y*st, cy - x*st - y*ct) }
    function sector(M1, M2, colour,  i, s) {
      s = sprintf("fill %s stroke none polygon %s", colour, sun)
      for (i = 0; i <= 32; i++) s = s pt(eccentric_anomaly(M1 + (M2 - M1)*i/32))
      print s
    }
    BEGIN {
      pi = atan2(0, -1); e = 0.68; th = 20*pi/180; ct = cos(th); st = sin(th)
      # Widest orbit whose stroke and planet still fit inside the square.
      edge = PR + PR/7 > W/2 ? PR + PR/7 : W/2
      a = (S/2 - edge - 0.5) / sqrt(ct*ct + (1 - e*e)*st*st); b = a*sqrt(1 - e*e)
      cx = (S - 1)/2; cy = (S - 1)/2
      fx = cx + e*a*ct; fy = cy - e*a*st
      if (!DETAIL) { fx = int(fx + 0.5); fy = int(fy + 0.5) }
      sun = sprintf(" %.2f,%.2f", fx, fy)
      if (DETAIL) { sector(-0.45, 0.45, "#00D049"); sector(-2.0, -1.1, "#FF8000") }
      s = sprintf("fill none stroke #5B99F7 stroke-width %.2f polygon", W)
      for (i = 0; i < 120; i++) s = s pt(2*pi*i/120)
      print s
      printf "fill #FFD200 stroke %s stroke-width %.2f circle %s %.2f,%.2f\n", DETAIL ? "#E08000" : "none", SR/5, sun, fx + SR, fy
      split(pt(eccentric_anomaly(-2.0)), p, ",")
      if (!DETAIL) { p[1] = int(p[1]) + 0.5; p[2] = int(p[2]) + 0.5 }
      printf "fill #FFFFFF stroke #202020 stroke-width %.2f circle %.2f,%.2f %.2f,%.2f\n", DETAIL ? PR/3.5 : 1, p[1], p[2], p[1] + PR, p[2]
    }')
  "$IM" -size "$1x$1" xc:none -draw "$mvg" "${PNG_OPTS[@]}" PNG32:"res/icons/zakon2-$1.png"
}
icon 16 1.2 2.5 1.5 0
icon 32 1.5 2.8 2.6 1
icon 48 2 4 3.6 1
icon 128 4 10 9 1
icon 256 7 20 17 1
# The installable page's icons: the sizes a browser wants of an app it installs.
icon 192 5.25 15 12.75 1
icon 512 14 40 34 1
# The same icons in one file, for the Windows program: Explorer and the Start menu pick a size.
"$IM" res/icons/zakon2-{16,32,48,128,256}.png res/icons/zakon2.ico
