#!/usr/bin/python3
"""The page's fonts: Liberation Sans (regular and bold, for MS Sans Serif and
Arial) and Liberation Mono (for the working's numbers), from Debian's
fonts-liberation, cut down to the characters the program writes, as WOFF2.

Usage: subset_fonts.py OUTPUT_FOLDER SOURCE_FILE...
The characters are those of the source files (the windows' tables, the
working's captions, the messages, the page), Latin-1 and the digits.
Runs with Debian's python3-fonttools and python3-brotli.
"""
import os
import sys

import logging

from fontTools import subset

# fontTools says so of each table it drops, such as FontForge's timestamps.
logging.getLogger("fontTools.subset").setLevel(logging.ERROR)

LIBERATION = "/usr/share/fonts/truetype/liberation"
FACES = {
    "tirasol-sans.woff2": "LiberationSans-Regular.ttf",
    "tirasol-sans-bold.woff2": "LiberationSans-Bold.ttf",
    "tirasol-mono.woff2": "LiberationMono-Regular.ttf",
}

output = sys.argv[1]
characters = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
for path in sys.argv[2:]:
    with open(path, encoding="utf-8") as f:
        characters |= {c for c in f.read() if ord(c) >= 0x20}
text = "".join(sorted(characters))

os.makedirs(output, exist_ok=True)
for name, source in FACES.items():
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(os.path.join(LIBERATION, source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    subset.save_font(font, os.path.join(output, name), options)
