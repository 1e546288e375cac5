#!/usr/bin/python3
"""Makes the two small pictures that the resource-loading tests read: a bitmap file and a
JPEG file, each with known colours in known places.

Run from anywhere; writes next to this script. The output is committed with it."""
import os
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))


def make_face():
    # 21 x 13, 24 bits: an odd width, so every row carries padding. Quarters: red top left,
    # green top right, blue bottom left, white bottom right.
    img = Image.new("RGB", (21, 13))
    for y in range(13):
        for x in range(21):
            top, left = y < 6, x < 10
            img.putpixel((x, y), (255, 0, 0) if top and left else (0, 255, 0) if top
                         else (0, 0, 255) if left else (255, 255, 255))
    img.save(os.path.join(HERE, "test_face.bmp"))


def make_pic():
    # 48 x 32: red left half, blue right half.
    img = Image.new("RGB", (48, 32), (0, 0, 255))
    img.paste((255, 0, 0), (0, 0, 24, 32))
    img.save(os.path.join(HERE, "test_pic.jpg"), quality=95)


if __name__ == "__main__":
    make_face()
    make_pic()
