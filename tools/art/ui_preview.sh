#!/bin/sh
# Renders every menu/interface SVG through SDL_image's nanosvg into PNGs and
# composes mock screens of the title menu and the loading screen.
# Usage: tools/art/ui_preview.sh [outdir]   (default /tmp/ui_art)
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-/tmp/ui_art}
mkdir -p "$out"
gcc "$here/ui_svgcheck.c" -o "$out/ui_svgcheck" $(sdl2-config --cflags --libs) -lSDL2_image
files=$(ls "$root"/assets/images/Main/*.svg "$root"/assets/images/UI/*.svg 2>/dev/null || true)
"$out/ui_svgcheck" 1 "$out" $files >"$out/render.log"
echo "$(wc -l <"$out/render.log") images rendered"

# place IMAGE at world position X Y (camera 15 x 10 units, 100 px per unit)
place() {
  img=$1; x=$2; y=$3
  w=$(identify -format %w "$img"); h=$(identify -format %h "$img")
  px=$(python3 -c "print(int(round(($x + 7.5) * 100 - $w / 2)))")
  py=$(python3 -c "print(int(round((5 - $y) * 100 - $h / 2)))")
  echo "$img -geometry +$px+$py -composite"
}

convert "$out/Main_background.png" \
  $(place "$out/Main_title.png" 0 3.25) \
  $(place "$out/Main_truck.png" -4.3 -2.3) \
  $(place "$out/Main_play.png" 0 -0.35) \
  $(place "$out/Main_hand.png" 1.45 0.85) \
  $(place "$out/Main_rate.png" -5.6 4.15) \
  $(place "$out/Main_privacy.png" -6.85 4.25) \
  +repage "$out/mock_title.png"

if [ -f "$out/UI_loading_bg.png" ]; then
  convert "$out/UI_loading_bg.png" \
    $(place "$out/UI_bar_frame.png" 0 -4.15) \
    \( "$out/UI_bar.png" -resize 500x31! \) -geometry +368+899 -composite \
    +repage "$out/mock_loading.png"
fi
echo "mocks in $out"

# dialogs over the title menu: exit (small panel), privacy notice, star rating popup
shade_bg() { convert "$out/mock_title.png" -fill '#24325f' -colorize 45% +repage "$1"; }
if [ -f "$out/UI_panel.png" ]; then
  shade_bg "$out/_dim.png"
  convert "$out/_dim.png" \
    $(place "$out/UI_panel_small.png" 0 0) \
    $(place "$out/UI_exit_icon.png" 0 0.6) \
    $(place "$out/UI_btn_yes.png" -1.3 -1.0) \
    $(place "$out/UI_btn_no.png" 1.3 -1.0) \
    +repage "$out/mock_exit.png"
  convert "$out/_dim.png" \
    $(place "$out/UI_panel.png" 0 0) \
    $(place "$out/UI_privacy_icon.png" 0 1.2) \
    $(place "$out/UI_btn_ok.png" 0 -1.6) \
    $(place "$out/UI_btn_close.png" 3.6 2.6) \
    +repage "$out/mock_privacy.png"
  convert "$out/_dim.png" \
    $(place "$out/UI_panel.png" 0 0) \
    $(place "$out/UI_star_full.png" -2.6 0.8) $(place "$out/UI_star_full.png" -1.3 0.8) \
    $(place "$out/UI_star_full.png" 0 0.8) $(place "$out/UI_star_empty.png" 1.3 0.8) \
    $(place "$out/UI_star_empty.png" 2.6 0.8) \
    $(place "$out/UI_btn_send.png" -2.4 -1.4) $(place "$out/UI_btn_notnow.png" 0 -1.4) \
    $(place "$out/UI_btn_never.png" 2.4 -1.4) \
    +repage "$out/mock_rating.png"
  convert "$out/_dim.png" \
    $(place "$out/UI_intro_panel.png" 0 0.3) \
    $(place "$out/UI_btn_ok.png" 0 -1.8) \
    $(place "$out/UI_next.png" 6.2 -3.9) \
    $(place "$out/UI_ad_banner.png" 0 4.4) \
    +repage "$out/mock_intro.png"
  rm -f "$out/_dim.png"
fi
