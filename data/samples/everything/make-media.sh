#!/bin/sh
# Makes every picture and sound of the sample book "A day at the seaside" into recursos/:
# pictures drawn with ImageMagick, words and sentences spoken by espeak-ng, the chime made by sox.
# Run it from anywhere; the results are committed, so a build never needs it.
set -eu
cd "$(dirname "$0")/recursos"

draw() { # name size background draw-commands...
    name=$1 size=$2 bg=$3
    shift 3
    convert -size "$size" "xc:$bg" -strokewidth 3 "$@" "$name"
}

draw sun.png 160x160 none -fill '#f6b93b' -stroke '#e59a12' -draw 'circle 80,80 80,42' \
    -stroke '#f6b93b' -strokewidth 8 -draw 'line 80,6 80,28' -draw 'line 80,132 80,154' \
    -draw 'line 6,80 28,80' -draw 'line 132,80 154,80' -draw 'line 28,28 44,44' \
    -draw 'line 116,116 132,132' -draw 'line 132,28 116,44' -draw 'line 28,132 44,116'
draw moon.png 160x160 '#1d2b53' -fill '#f4e9a8' -stroke '#c9b95a' -draw 'circle 80,80 80,20' \
    -fill '#1d2b53' -stroke '#1d2b53' -draw 'circle 108,66 108,14'
draw star.png 160x160 none -fill '#ffd23f' -stroke '#d4a017' \
    -draw 'polygon 80,10 98,60 152,60 108,92 124,146 80,114 36,146 52,92 8,60 62,60'
draw cloud.png 160x160 '#bfe3f7' -fill white -stroke '#9aa9b5' -draw 'circle 58,92 58,64' \
    -draw 'circle 92,76 92,40' -draw 'circle 120,96 120,72' -stroke none -draw 'rectangle 40,96 130,118'
draw tree.png 160x160 none -fill '#8d5a2b' -stroke '#5e3a1a' -draw 'rectangle 70,100 90,152' \
    -fill '#3a9d5d' -stroke '#25703f' -draw 'circle 80,70 80,18'
draw flower.png 160x160 none -stroke '#2e7d32' -strokewidth 6 -draw 'line 80,90 80,156' \
    -strokewidth 2 -fill '#e84a7f' -stroke '#b3335e' -draw 'circle 80,40 80,62' -draw 'circle 80,96 80,118' \
    -draw 'circle 52,68 30,68' -draw 'circle 108,68 130,68' -fill '#ffd23f' -draw 'circle 80,68 80,84'
draw apple.png 160x160 none -fill '#d62828' -stroke '#9b1c1c' -draw 'circle 80,92 80,40' \
    -stroke '#5e3a1a' -strokewidth 6 -draw 'line 80,44 86,18' -strokewidth 2 -fill '#3a9d5d' \
    -stroke '#25703f' -draw 'ellipse 104,28 16,8 0,360'
draw pear.png 160x160 none -fill '#b5d33d' -stroke '#7c9221' -draw 'circle 80,106 80,62' \
    -draw 'circle 80,62 80,36' -stroke '#5e3a1a' -strokewidth 6 -draw 'line 80,34 84,12'
draw fish.png 160x160 none -fill '#f28c28' -stroke '#c0651a' -draw 'ellipse 72,80 50,30 0,360' \
    -draw 'polygon 116,80 154,50 154,110' -fill '#222222' -stroke none -draw 'circle 50,72 50,78'
draw boat.png 160x160 '#bfe3f7' -fill '#2b7bb9' -stroke none -draw 'rectangle 0,120 160,160' \
    -fill '#8d5a2b' -stroke '#5e3a1a' -draw 'polygon 20,104 140,104 120,132 40,132' \
    -stroke '#5e3a1a' -strokewidth 4 -draw 'line 80,20 80,104' -strokewidth 2 -fill white \
    -stroke '#9aa9b5' -draw 'polygon 84,24 84,96 132,96'
draw house.png 160x160 '#dff3fb' -fill '#7cbf6b' -stroke none -draw 'rectangle 0,136 160,160' \
    -fill '#f3e2c7' -stroke '#b89b72' -draw 'rectangle 30,70 130,140' -fill '#b5483b' \
    -stroke '#7f2f26' -draw 'polygon 20,74 80,20 140,74' -fill '#6b4a2b' -draw 'rectangle 68,100 92,140' \
    -fill '#9fd3ea' -stroke '#5e7f8f' -draw 'rectangle 40,84 60,104' -draw 'rectangle 100,84 120,104'
draw cat.png 160x160 none -fill '#9e9e9e' -stroke '#616161' -draw 'polygon 34,66 44,18 74,50' \
    -draw 'polygon 126,66 116,18 86,50' -draw 'circle 80,90 80,36' -fill '#8bc34a' -stroke '#33691e' \
    -draw 'circle 60,80 60,90' -draw 'circle 100,80 100,90' -fill '#f48fb1' -stroke none \
    -draw 'polygon 74,100 86,100 80,108' -stroke '#424242' -strokewidth 2 -draw 'line 40,104 70,106' \
    -draw 'line 40,116 70,110' -draw 'line 120,104 90,106' -draw 'line 120,116 90,110'
draw dog.png 160x160 none -fill '#a1693a' -stroke '#6d4322' -draw 'circle 80,84 80,34' \
    -fill '#6d4322' -draw 'ellipse 34,80 14,34 0,360' -draw 'ellipse 126,80 14,34 0,360' \
    -fill '#222222' -stroke none -draw 'circle 62,74 62,81' -draw 'circle 98,74 98,81' \
    -draw 'ellipse 80,102 12,8 0,360'
draw bird.png 160x160 none -fill '#2f80ed' -stroke '#1c5aa8' -draw 'ellipse 78,92 50,34 0,360' \
    -draw 'circle 112,62 112,38' -fill '#ffb300' -stroke '#c78500' -draw 'polygon 134,58 156,66 134,74' \
    -fill '#1c5aa8' -stroke none -draw 'polygon 50,84 96,84 70,120' -fill '#222222' \
    -draw 'circle 118,56 118,62'
draw ball.png 160x160 none -fill white -stroke '#333333' -draw 'circle 80,80 80,20' \
    -fill '#e53935' -stroke none -draw 'ellipse 80,80 60,14 0,360' -fill '#1e88e5' \
    -draw 'ellipse 80,80 14,60 0,360' -fill none -stroke '#333333' -draw 'circle 80,80 80,20'
convert -size 480x320 'xc:#9fd8f5' -fill '#2b7bb9' -draw 'rectangle 0,150 480,230' \
    -fill '#f1d58a' -draw 'polygon 0,230 480,200 480,320 0,320' -fill '#f6b93b' -draw 'circle 400,60 400,30' \
    -fill white -draw 'circle 110,60 110,40' -draw 'circle 140,52 140,28' -draw 'circle 170,62 170,44' \
    -quality 80 beach.jpg
# coast.jpg, a photo-like landscape for the image editor (a picture as a camera gives one, not a
# drawing): fractal clouds, mountain ridges by midpoint displacement, fractal grass and sand, glitter on
# the sea; every random step seeded, so the picture comes out the same each time.
t=$(mktemp -d)
W=960 H=640
# A ridge line of midpoint displacement, as mountains are: points x,y from left to right.
ridge() { # seed base-y roughness [x from which it falls to the sea]
    awk -v seed="$1" -v base="$2" -v rough="$3" -v fall="${4:-9999}" 'BEGIN {
        srand(seed); n = 64; y[0] = base; y[n] = base + rand() * rough - rough / 2
        for (step = n; step > 1; step /= 2) {
            for (i = 0; i < n; i += step) {
                m = i + step / 2; y[m] = (y[i] + y[i + step]) / 2 + (rand() - 0.5) * rough * step / n * 2
            }
        }
        for (i = 0; i <= n; i++) {
            x = i * 960 / n; d = x > fall ? (x - fall) / 120 : 0
            printf "%d,%d ", x, y[i] + 150 * d * d
        }
    }'
}
tex() { # seed size dark light: fractal texture between two colours
    convert -seed "$1" -size "$2" plasma:fractal -colorspace gray -auto-level +level-colors "$3","$4" "$5"
}
# Sky: deep blue overhead to a pale haze at the horizon, with soft fractal clouds and the sun's glow.
convert -size ${W}x390 gradient:'#3a6fb5'-'#dcedf7' "$t/sky.png"
convert -seed 7 -size ${W}x390 plasma:fractal -colorspace gray -blur 0x10 -auto-level -level 62%,90% "$t/cloud.png"
convert -size ${W}x390 xc:white "$t/cloud.png" -alpha off -compose CopyOpacity -composite "$t/clouds.png"
convert "$t/sky.png" "$t/clouds.png" -compose over -composite \
    \( -size 240x240 radial-gradient:'rgba(255,250,225,1)'-'rgba(255,250,225,0)' \) -geometry +660+40 \
    -compose screen -composite "$t/sky2.png"
# Far mountains in the haze, a nearer green headland with fractal texture.
FAR=$(ridge 4 300 90)
NEAR=$(ridge 9 250 160 330)
convert -size ${W}x390 xc:none -fill '#7d98ab' -draw "polygon $FAR 960,390 0,390" -blur 0x1 "$t/far.png"
tex 3 ${W}x390 '#2f5524' '#8aa64c' "$t/greens.png"
convert -size ${W}x390 xc:black -fill white -draw "polygon $NEAR 960,390 0,390" -blur 0x1 "$t/headmask.png"
convert "$t/greens.png" "$t/headmask.png" -alpha off -compose CopyOpacity -composite "$t/head.png"
# Sea: lighter far away, darker near; glitter under the sun.
convert -size ${W}x120 gradient:'#8cbcd6'-'#245f8a' "$t/sea0.png"
convert -seed 11 -size ${W}x120 xc: +noise Random -colorspace gray -motion-blur 0x18+0 -auto-level -level 55%,80% "$t/glint.png"
convert -size ${W}x120 xc:black -fill white -draw 'ellipse 770,20 130,80 0,360' -blur 0x30 "$t/glintmask.png"
convert "$t/glint.png" "$t/glintmask.png" -compose multiply -composite "$t/glint2.png"
convert "$t/sea0.png" \( -size ${W}x120 xc:white "$t/glint2.png" -alpha off -compose CopyOpacity -composite \) -compose over -composite "$t/sea.png"
# Beach: warm sand with grain, foam and a wet band at the water line.
tex 5 ${W}x130 '#cdb07a' '#f2e0b5' "$t/sand0.png"
convert "$t/sand0.png" -attenuate 0.4 +noise Gaussian -colorspace sRGB "$t/sand.png"
FOAM=$(ridge 2 8 10)
convert -size ${W}x130 xc:none -fill 'rgba(150,120,80,0.45)' -draw "polygon 0,0 $FOAM 960,0" \
    -fill 'rgba(255,255,255,0.85)' -draw "polygon 0,0 $(ridge 2 4 8) 960,0" -blur 0x1.5 "$t/foam.png"
# A sailing boat far out.
convert -size 60x60 xc:none -fill '#f4f1e8' -draw 'polygon 30,4 30,40 52,40' -fill '#e8e2d0' -draw 'polygon 28,10 28,40 12,40' \
    -fill '#5a3b22' -draw 'polygon 8,42 54,42 48,50 14,50' "$t/boat.png"
convert -size ${W}x${H} xc:white "$t/sky2.png" -geometry +0+0 -composite "$t/far.png" -composite "$t/head.png" -composite \
    "$t/sea.png" -geometry +0+390 -composite "$t/boat.png" -geometry +560+375 -composite \
    "$t/sand.png" -geometry +0+510 -composite "$t/foam.png" -geometry +0+510 -composite \
    -blur 0x0.5 -unsharp 0x0.8 -quality 85 coast.jpg
rm -r "$t"
convert -size 120x80 'xc:#1f7a8c' -fill white -font DejaVu-Sans-Bold -pointsize 40 -gravity center \
    -annotate +0+0 'Sea' logo.png

say() { # name text
    espeak-ng -v en-gb -s 140 -w /tmp/tabrix-say.wav "$2"
    sox /tmp/tabrix-say.wav -r 22050 -c 1 "$1" norm -3
    rm -f /tmp/tabrix-say.wav
}
for w in sun moon star cloud cat dog bird fish; do say "$w.ogg" "$w"; done
say sun-shines.ogg "The sun shines."
say fish-swims.ogg "The fish swims."
say bird-flies.ogg "The bird flies."
say dictation.ogg "The boat sails on the blue sea."
say waves.ogg "Listen to the waves."
sox -n -r 22050 -c 1 ben.ogg synth 0.18 sine 660 synth 0.18 sine 880 : synth 0.3 sine 990 fade 0 0.3 0.25 2>/dev/null ||
    sox -n -r 22050 -c 1 ben.ogg synth 0.4 sine 880 fade 0 0.4 0.3
ls -l
