#!/usr/bin/env python3
"""Paints the play scenes' backgrounds and cloud layers: for each biome one template (its
land, drawn once) and for each time of day one palette, so the 40 pictures share their
shapes and differ only in light.

A template draws the 1800 x 1000 field. The picture reaches past it on every side (more sky,
more ground, wider sides), so that every landscape screen from 4:3 to 21:9 is covered while
the field keeps its place: the sides carry the land mirrored at the field's edges, the ground
below repeats the field's lowest band, the sky runs on above (the mirrors need
rsvg-convert's clipping; read by the game itself the margins show the copies' seams). content/scenery.cpp
places the picture by the same margins.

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
FIELD_WIDTH, FIELD_HEIGHT = 1800, 1000
MARGIN_X, MARGIN_Y = 350, 200
WIDTH, HEIGHT = FIELD_WIDTH + 2 * MARGIN_X, FIELD_HEIGHT + 2 * MARGIN_Y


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
    for _ in range(95):
        x, y = rng.uniform(20, WIDTH - 20), rng.uniform(15, 520 + MARGIN_Y)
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
<rect width="{WIDTH}" height="{MARGIN_Y + 1}" fill="{sky[0]}"/>
<rect y="{MARGIN_Y}" width="{WIDTH}" height="{FIELD_HEIGHT}" fill="url(#sky)"/>
{star_field(light['stars'])}
<g transform="translate({MARGIN_X} {MARGIN_Y})">
<circle cx="{body['x']}" cy="{body['y']}" r="{body['r'] * 2.6:.0f}" fill="url(#glow)"/>
<circle cx="{body['x']}" cy="{body['y']}" r="{body['r']}" fill="{body['colour']}" stroke="{body['line']}" stroke-width="5"/>
{moon_craters}
</g>"""


def land_of(template):
    """The template's drawing without its <svg> element and its backdrop."""
    lines = template.strip().splitlines()
    assert lines[0].startswith("<svg") and lines[1].strip() == "$backdrop" and lines[-1] == "</svg>"
    return Template("\n".join(lines[2:-1]))


# The templates close their shapes along the field's edges with an outline; the copies meet
# this far inside those edges, where every outline has ended, each clipped to its own part.
SEAM = 5
# The ground below the field repeats the field's lowest band, mirrored to and fro, so that only
# ground shows there (mirroring the whole field would bring its sky and trees upside down).
GROUND_BAND = 100


def parts(low, high, band):
    """The copies along one axis: (clip from, clip to, scale, shift) with coordinate
    c -> scale * c + shift. Before `low` and after `high` the field is mirrored at that seam;
    with a band, past `high` it is the last `band` before it, mirrored to and fro."""
    far = 10 * FIELD_WIDTH
    copies = [(low, high, 1, 0), (-far, low, -1, 2 * low)]
    if not band:
        return copies + [(high, far, -1, 2 * high)]
    count = -(-MARGIN_Y // band)
    for k in range(count):
        end = far if k == count - 1 else high + (k + 1) * band
        copies.append((high + k * band, end, 1, (k + 1) * band) if k % 2
                      else (high + k * band, end, -1, 2 * high + k * band))
    return copies


def scenery(land, light):
    """The whole picture: the backdrop, then the land in the field and repeated around it."""
    far = 10 * FIELD_WIDTH
    columns = parts(SEAM, FIELD_WIDTH - SEAM, 0)
    rows = [(-far, FIELD_HEIGHT - SEAM, 1, 0)] + parts(0, FIELD_HEIGHT - SEAM, GROUND_BAND)[2:]
    clips, groups = [], []
    for x0, x1, sx, dx in columns:
        for y0, y1, sy, dy in rows:
            i = len(clips)
            clips.append(f'<clipPath id="cell{i}"><rect x="{x0}" y="{y0}" width="{x1 - x0}" '
                         f'height="{y1 - y0}"/></clipPath>')
            groups.append(f'<g clip-path="url(#cell{i})"><g transform="translate({dx} {dy}) '
                          f'scale({sx} {sy})">\n{land}\n</g></g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">\n{backdrop(light)}\n'
            f'<defs>{"".join(clips)}</defs>\n'
            f'<g transform="translate({MARGIN_X} {MARGIN_Y})">\n' + "\n".join(groups) +
            '\n</g>\n</svg>\n')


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
        land = land_of((scenery_dir / f"biome_{biome}.svg").read_text())
        for time in TIMES:
            light = palettes["light"][time]
            values = palette(colours, light)
            (out_dir / f"{biome} {time}.svg").write_text(scenery(land.substitute(values), light))
            (out_dir / f"{biome} cloud {time}.svg").write_text(clouds.substitute(values))
    (out_dir / "scenery.stamp").write_text("complete\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
