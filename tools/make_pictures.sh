#!/usr/bin/env bash
# Regenerates the pictures in res/: close glyph, title banner, loudspeaker icons and the
# application icon at each size. Run by hand after changing a drawing; the outputs are committed.
# Needs ImageMagick and the Liberation fonts. Output is byte-for-byte repeatable (no metadata).
set -euo pipefail
cd "$(dirname "$0")/.."

IM=$(command -v magick || command -v convert)
FONTS=/usr/share/fonts/truetype/liberation
BACK='#F7F7EF'          # the main window's colour, TColor 0xEFF7F7
PNG_OPTS=(-strip -define png:exclude-chunks=date,time)

mkdir -p res/icons

# Close glyph: a grey × on a light square with a thin grey rim, drawn pixel-exact.
"$IM" -size 10x10 xc:'#F4F4F4' +antialias \
  -fill none -stroke '#A8A8A8' -strokewidth 1 -draw 'rectangle 0,0 9,9' \
  -stroke '#707070' -draw 'line 2,2 7,7' -draw 'line 7,2 2,7' \
  -strip -alpha off -type TrueColor BMP3:res/close.bmp

# Title banner: grey lettering on the window colour; JPEG without chroma subsampling keeps
# the grey edges free of colour fringes.
"$IM" -size 203x33 xc:"$BACK" \
  -font "$FONTS/LiberationSans-Bold.ttf" -pointsize 22 -fill '#707070' \
  -gravity west -annotate +6+0 '2. tesvarův zákon' \
  -strip -sampling-factor 1x1 -quality 92 res/banner.jpg

# Loudspeaker: a magnet block, a flared cone and two sound-wave arcs. The drawing keeps clear
# of the border, so the bottom-left pixel stays the background colour (the transparent key).
# The waves are arcs of radius 7 and 12 about (14,16), 50° either side of the axis.
speaker() { # colour output
  "$IM" -size 32x32 xc:"$BACK" -fill "$1" -stroke none \
    -draw 'rectangle 3,12 9,20' \
    -draw 'polygon 9,12 15,5 15,27 9,20' \
    -fill none -stroke "$1" -strokewidth 2 \
    -draw 'path "M 18.5,10.64 A 7,7 0 0,1 18.5,21.36"' \
    -draw 'path "M 21.71,6.81 A 12,12 0 0,1 21.71,25.19"' \
    -strip -alpha off -type TrueColor BMP3:"$2"
}
speaker '#FF0000' res/speaker_on.bmp
speaker '#000000' res/speaker_off.bmp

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
# The same icons in one file, for the Windows program: Explorer and the Start menu pick a size.
"$IM" res/icons/zakon2-{16,32,48,128,256}.png res/icons/zakon2.ico
