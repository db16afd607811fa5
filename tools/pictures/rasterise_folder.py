#!/usr/bin/env python3
"""Rasterises every SVG of a folder into a PNG at the size the SVG declares, several at a time
(and, given pngcrush, passes each through it with the options that follow, the ones
tools/pictures/CMakeLists.txt uses), then writes a stamp file that tells the build they are
complete.

    rasterise_folder.py RSVG_CONVERT PNGCRUSH|- SVG_DIR OUT_DIR STAMP [PNGCRUSH_OPTION...]
"""

import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PARALLEL = 8


def main(rsvg, pngcrush, svg_dir, out_dir, stamp, *pngcrush_options):
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    svgs = sorted(Path(svg_dir).glob("*.svg"))

    def rasterise(svg, scratch):
        png = out / (svg.stem + ".png")
        if pngcrush == "-":
            return subprocess.run([rsvg, str(svg), "-o", str(png)], capture_output=True, text=True)
        raw = Path(scratch) / (svg.stem + ".png")
        done = subprocess.run([rsvg, str(svg), "-o", str(raw)], capture_output=True, text=True)
        if done.returncode:
            return done
        return subprocess.run([pngcrush, *pngcrush_options, str(raw), str(png)],
                               capture_output=True, text=True)

    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(PARALLEL) as pool:
        results = list(pool.map(lambda svg: (svg, rasterise(svg, scratch)), svgs))
    failed = [(svg, done.stderr) for svg, done in results if done.returncode]
    for svg, error in failed:
        print(f"rasterise_folder.py: {svg}: {error.strip()}", file=sys.stderr)
    if failed:
        sys.exit(1)
    Path(stamp).write_text("complete\n")


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
