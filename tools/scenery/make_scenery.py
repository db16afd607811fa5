#!/usr/bin/env python3
"""Paints the play scenes' backgrounds and cloud layers: for each biome one template (its
land, drawn once) and for each time of day one palette, so the 40 pictures share their
shapes and differ only in light.

    make_scenery.py SCENERY_DIR OUT_DIR

SCENERY_DIR holds biome_<n>.svg, clouds.svg and palettes.json; OUT_DIR receives
"<n> <time>.svg" and "<n> cloud <time>.svg" for n = 1..5 and time = day, sunset, night, sunrise.
"""

import json
import random
import sys
from pathlib import Path
from string import Template

TIMES = ("day", "sunset", "night", "sunrise")
WIDTH, HEIGHT = 1800, 1000


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def hex_of(channels):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in channels)


def lit(hex_colour, light):
    """A colour of the land under a time of day's light: tinted toward its hue, then shaded."""
    tint, amount, shade = rgb(light["tint"]), light["tint_amount"], light["shade"]
    mixed = [c + (t - c) * amount for c, t in zip(rgb(hex_colour), tint)]
    return hex_of(c * shade for c in mixed)


def star_field(opacity):
    """The same sky of stars every night (a fixed seed); invisible by day."""
    if opacity <= 0:
        return ""
    rng = random.Random(7)
    stars = []
    for _ in range(70):
        x, y = rng.uniform(20, WIDTH - 20), rng.uniform(15, 520)
        r = rng.choice((1.6, 2.2, 2.2, 3.2))
        stars.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#fffbe8" '
                     f'fill-opacity="{opacity * rng.uniform(0.55, 1):.2f}"/>')
    return "\n".join(stars)


def backdrop(light):
    """Sky, stars and the sun or moon: the part every biome shares."""
    sky = light["sky"]
    body = light["body"]
    moon_craters = ""
    if body.get("moon"):
        x, y, r = body["x"], body["y"], body["r"]
        moon_craters = "".join(
            f'<circle cx="{x + dx * r:.0f}" cy="{y + dy * r:.0f}" r="{s * r:.0f}" '
            f'fill="{body["shade"]}"/>'
            for dx, dy, s in ((-0.3, -0.2, 0.22), (0.35, 0.15, 0.16), (-0.05, 0.45, 0.12)))
    return f"""<defs>
<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0%" stop-color="{sky[0]}"/><stop offset="70%" stop-color="{sky[1]}"/>
<stop offset="100%" stop-color="{sky[2]}"/></linearGradient>
<radialGradient id="glow" cx="50%" cy="50%" r="50%">
<stop offset="0%" stop-color="{body['glow']}" stop-opacity="0.75"/>
<stop offset="100%" stop-color="{body['glow']}" stop-opacity="0"/></radialGradient>
</defs>
<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>
{star_field(light['stars'])}
<circle cx="{body['x']}" cy="{body['y']}" r="{body['r'] * 2.6:.0f}" fill="url(#glow)"/>
<circle cx="{body['x']}" cy="{body['y']}" r="{body['r']}" fill="{body['colour']}" stroke="{body['line']}" stroke-width="5"/>
{moon_craters}"""


def palette(colours, light):
    values = {name: lit(value, light) for name, value in colours.items()}
    # Windows and lamps shine by their own light, not the sky's.
    values["lamp"] = light["lamp"]
    values["lamp_opacity"] = str(light["lamp_opacity"])
    values["shine"] = str(light["shine"])
    return values


def main(scenery_dir, out_dir):
    scenery_dir, out_dir = Path(scenery_dir), Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    palettes = json.loads((scenery_dir / "palettes.json").read_text())
    clouds = Template((scenery_dir / "clouds.svg").read_text())
    for biome, colours in palettes["biomes"].items():
        land = Template((scenery_dir / f"biome_{biome}.svg").read_text())
        for time in TIMES:
            light = palettes["light"][time]
            values = palette(colours, light)
            values["backdrop"] = backdrop(light)
            (out_dir / f"{biome} {time}.svg").write_text(land.substitute(values))
            (out_dir / f"{biome} cloud {time}.svg").write_text(clouds.substitute(values))
    (out_dir / "scenery.stamp").write_text("complete\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
