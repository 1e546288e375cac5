#!/usr/bin/python3
"""Makes the program's pictures: button faces (bmp), the larger JPEG pictures and the icon.

Run from anywhere; writes next to this script. The output is committed with it."""
import os
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def font(size):
    return ImageFont.truetype(FONT, size)


def make_icon():
    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, 30, 30), radius=6, fill=(40, 110, 200, 255), outline=(20, 60, 120, 255))
    d.text((16, 16), "Z", font=font(22), fill=(255, 255, 255, 255), anchor="mm")
    img.save(os.path.join(HERE, "MAINICON.ico"), sizes=[(16, 16), (32, 32)])


if __name__ == "__main__":
    make_icon()
