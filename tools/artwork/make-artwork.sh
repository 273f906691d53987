#!/usr/bin/env bash
# Regenerates the program's artwork in assets/ from real coastline data
# (GMT with the GSHHG and DCW data sets) and from the SVG files in this
# directory.  The PNGs are committed, so building the program never needs
# any of these tools; run this only to change the pictures.
#
#   tools/artwork/make-artwork.sh
#
# Debian packages: gmt gmt-gshhg-low gmt-dcw ghostscript librsvg2-bin imagemagick
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/../.." && pwd)/assets
icons=$(cd "$here/../.." && pwd)/data/icons
mkdir -p "$out" "$icons"

# Everything intermediate, GMT's session files included, goes to a
# temporary directory that is removed on exit.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
export GMT_TMPDIR="$tmp" GMT_USERDIR="$tmp/gmt-user" GMT_SESSIONDIR="$tmp/gmt-sessions"
mkdir -p "$GMT_USERDIR" "$GMT_SESSIONDIR"

# ---------------------------------------------------------------------------
# Helpers for the icons, which use only the 16 standard VGA colours.

# A 16 x 1 image holding the VGA palette, for "-remap".
convert -size 1x1 xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' \
        xc:'#000080' xc:'#800080' xc:'#008080' xc:'#C0C0C0' \
        xc:'#808080' xc:'#FF0000' xc:'#00FF00' xc:'#FFFF00' \
        xc:'#0000FF' xc:'#FF00FF' xc:'#00FFFF' xc:'#FFFFFF' +append vga.png

# vga16 IN OUT: snap every pixel to the nearest VGA colour, without
# dithering, make the alpha channel 1-bit, and write an indexed PNG.
# ("-strip" here and below drops ImageMagick's time stamps, so that running
# the script again gives byte-identical files.)
vga16() {
    convert "$1" -alpha extract -threshold 50% vga-mask.png
    convert "$1" -alpha off +dither -remap vga.png \
            vga-mask.png -compose CopyOpacity -composite -strip PNG8:"$2"
}

# ---------------------------------------------------------------------------
# globe-32.png, globe-16.png: window icon.  A blue globe seen from above
# the Caribbean (orthographic, centre 80 W 12 N) so that North and South
# America face the viewer; lakes are filled as land and small islands left
# out, since they would only be noise at 16 px.  GMT's "PNG" (upper case)
# gives a transparent ground round the disc.  The same 16-colour drawing at
# 24 and 22 px goes to data/icons/ for the desktop's menus and panels, which
# also use the 16 and 32 px window icons as they are.
gmt begin globe-big PNG E600
    gmt coast -JG-80/12/2i -Rg -S0/0/255 -G0/160/0 -Dl -A3000/0/1
gmt end
convert -size 1x1 xc:'#0000FF' xc:'#008000' +append blue-green.png
for s in 32 24 22 16; do
    # Reduce, decide per pixel between sea blue and land green (a 50 %
    # alpha cut gives the disc), then outline the disc with one pixel of navy.
    convert globe-big.png -trim +repage -background none -gravity center \
            -resize "${s}x${s}" -extent "${s}x${s}" globe-$s.png
    convert globe-$s.png -alpha extract -threshold 50% disc-$s.png
    convert disc-$s.png -virtual-pixel black -morphology EdgeIn Diamond rim-$s.png
    convert globe-$s.png -background '#0000FF' -alpha remove +dither -remap blue-green.png \
            \( -size "${s}x${s}" xc:'#000080' \) rim-$s.png -composite \
            disc-$s.png -alpha off -compose CopyOpacity -composite globe-$s-flat.png
    case $s in
        32|16) vga16 globe-$s-flat.png "$out/globe-$s.png" ;;
        *) vga16 globe-$s-flat.png "$icons/tirasol-$s.png" ;;
    esac
done

# ---------------------------------------------------------------------------
# data/icons/tirasol-48.png ... tirasol-512.png: the same globe for the
# desktop's larger icons (application grids, software centres).  Few pixels
# per degree no longer hide detail, so the coast is GMT's intermediate
# resolution, drawn at 2401 px; the sea blue, land green and navy rim (1/32
# of the diameter, as the 32 px icon's one pixel) are snapped at that size
# and the reduction averages them, which smooths the coast and the edge.
# The disc takes 7/8 of the square, the margin that desktops expect round a
# round icon.
gmt begin globe-huge PNG E1200
    gmt coast -JG-80/12/2i -Rg -S0/0/255 -G0/160/0 -Di -A1000/0/1
gmt end
huge=$(identify -format '%w' globe-huge.png)
convert globe-huge.png -alpha extract -threshold 50% disc-huge.png
convert disc-huge.png -morphology Erode "Disk:$((huge / 32))" -negate rim-huge.png
convert globe-huge.png -background '#0000FF' -alpha remove +dither -remap blue-green.png \
        \( -size "${huge}x${huge}" xc:'#000080' \) rim-huge.png -composite \
        disc-huge.png -alpha off -compose CopyOpacity -composite globe-huge-flat.png
for s in 48 64 128 256 512; do
    d=$((s * 7 / 8))
    convert globe-huge-flat.png -filter Box -resize "${d}x${d}" \
            -background none -gravity center -extent "${s}x${s}" -strip "$icons/tirasol-$s.png"
done

# ---------------------------------------------------------------------------
# arrow.png: 32 x 32 icon.  Rendered at 8x and reduced with a box filter,
# so each icon pixel is the average of an 8 x 8 block; the alpha cut at
# 50 % then keeps exactly the pixels the drawing covers.
rsvg-convert --zoom 8 "$here/arrow.svg" -o arrow-big.png
convert arrow-big.png -filter box -resize 32x32 arrow-32.png
vga16 arrow-32.png "$out/arrow.png"

# ---------------------------------------------------------------------------
# rulers-32.png, rulers-16.png: icon of the distance window.  The SVGs
# are drawn without antialiasing on the pixel grid of each size, so they
# already hold only VGA colours; vga16 just writes them as indexed PNGs.
for s in 32 16; do
    rsvg-convert "$here/rulers-$s.svg" -o rulers-$s.png
    vga16 rulers-$s.png "$out/rulers-$s.png"
done

# ---------------------------------------------------------------------------
# emblem.png: 150 x 121 colour emblem, drawn entirely in the SVG.
rsvg-convert "$here/emblem.svg" -o "$out/emblem.png"

# ---------------------------------------------------------------------------
# globe-drawing.png: 401 x 485 black-and-white drawing.  GMT draws the globe
# (graticule every 15 degrees, the Americas with Greenland filled black from
# DCW, other coasts in outline, white ocean); the SVG places it and adds the
# orbit and the satellite.  Thresholding at 70 % keeps thin grey antialiased
# lines black, leaving exactly two colours.  The two colours are stored as
# 8-bit RGB: the program shows such a picture as it is read, while a one-bit
# image is converted pixel by pixel at every start.
gmt begin globe PNG E400
    gmt set MAP_FRAME_TYPE plain MAP_FRAME_PEN 1.5p,black MAP_GRID_PEN_PRIMARY 0.6p,black
    gmt coast -JG-75/8/3i -Rg -Swhite -Gwhite -W0.6p,black -Dl -A5000/0/1
    gmt coast -E=NA,=SA,GL+gblack -Bg15
gmt end
cp "$here/globe-drawing.svg" .
rsvg-convert globe-drawing.svg -o globe-drawing.png
convert globe-drawing.png -colorspace Gray -threshold 70% -type TrueColor -define png:color-type=2 -strip \
        "$out/globe-drawing.png"

# ---------------------------------------------------------------------------
# utm-zones.png: 400 x 293 map of Mexico's UTM zones, black on white.
# The page is 300 x 219.75 pt; rasterised at 96 dpi that is exactly
# 400 x 293 px (300 * 96/72 = 400, 219.75 * 96/72 = 293).  The Mercator map
# over 118.5-85.5 W, 14-33 N is 280 pt wide (176 pt high), leaving margins
# for the zone names and the longitudes above and below it.
R=-R-118.5/-85.5/14/33
J=-JM280p
gmt coast -EMX -M > mexico.txt            # Mexico's outline (DCW), for clipping
gmt begin utm-zones ps
    gmt set PS_MEDIA 300x219.75p MAP_ORIGIN_X 10p MAP_ORIGIN_Y 13p PS_LINE_JOIN round
    # state boundaries: GSHHG's level-2 borders, which also hold US states
    # and Guatemalan departments, so they are clipped to Mexico's outline
    gmt clip mexico.txt $R $J
    gmt coast -Di -N2/0.3p,black
    gmt clip -C
    gmt plot mexico.txt -W0.6p,black
    # zone boundaries, thick, labelled above and below the map
    for lon in 114 108 102 96 90; do
        printf -- '-%s 14\n-%s 33\n' $lon $lon | gmt plot -W1.5p,black
        echo "-$lon 33 $lon@."  | gmt text -N -F+f8p,Helvetica+jBC -D0/2p
        echo "-$lon 14 $lon@."  | gmt text -N -F+f8p,Helvetica+jTC -D0/-2p
    done
    # central meridian of each zone lying wholly on the map: thin, dotted
    for lon in 111 105 99 93; do
        printf -- '-%s 14\n-%s 33\n' $lon $lon | gmt plot -W0.5p,black,1_2
    done
    # zone names across the top, centred on the part of each zone shown
    for z in -116.25/11 -111/12 -105/13 -99/14 -93/15 -87.75/16; do
        lon=${z%/*} num=${z#*/}
        echo "$lon 33 Zona" | gmt text -N -F+f8p,Helvetica-Bold+jBC -D0/20p
        echo "$lon 33 $num" | gmt text -N -F+f11p,Helvetica-Bold+jBC -D0/8p
    done
    # dimension sketch in the Pacific part of zone 12: half a zone, a zone
    echo "-114 17.6 -111 17.6" | gmt plot -Sv5p+b+e+s+a40 -W0.6p,black -Gblack
    echo "-112.5 17.6 3@."     | gmt text -F+f8p,Helvetica+jBC -D0/2p
    echo "-114 15.4 -108 15.4" | gmt plot -Sv5p+b+e+s+a40 -W0.6p,black -Gblack
    echo "-111 15.4 6@."       | gmt text -F+f8p,Helvetica+jBC -D0/2p -Gwhite -C0.5p
gmt end
# Rasterise the whole page (no cropping), antialiased, then frame it with
# one grey pixel.
gmt psconvert utm-zones.ps -Tg -E96 -Qt4 -Qg4
convert utm-zones.png -colorspace Gray -shave 1x1 -bordercolor '#808080' -border 1 -strip \
        "$out/utm-zones.png"

# ---------------------------------------------------------------------------
cd "$out"
identify -format '%f %wx%h %k colours\n' globe-32.png globe-16.png arrow.png \
         rulers-32.png rulers-16.png emblem.png globe-drawing.png utm-zones.png
cd "$icons"
identify -format '%f %wx%h %k colours\n' tirasol-22.png tirasol-24.png tirasol-48.png tirasol-64.png \
         tirasol-128.png tirasol-256.png tirasol-512.png
