#!/usr/bin/env bash
# Runs every art generator in order: each station's images, layout and scene, the truck's
# looks and the interface art, then every preview (into ${1:-/tmp/trukko_art}/<name>/).
# Afterwards `git status` shows what the edited geometry changed in the committed art.
set -euo pipefail
cd "$(dirname "$0")"
out="${1:-/tmp/trukko_art}"
python3 truckside_build.py
python3 engine_build.py
python3 engine_scene.py
python3 interior_build.py
python3 interior_scene.py
python3 paint_build.py
python3 paint_scene.py
python3 decor_build.py
python3 decor_scene.py
python3 final_build.py
python3 final_scene.py
python3 garage_build.py
python3 garage_scene.py
python3 truck_looks.py
python3 ui_build.py
python3 web_build.py
for preview in truckside engine interior paint decor final garage truck; do
  python3 "compose_$preview.py" "$out/$preview"
done
