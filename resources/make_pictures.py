#!/usr/bin/python3
"""Makes the program's pictures: button faces and border strips (24-bit bmp), the tab strips,
the system page, the about picture and the pictures of the two windows without code (JPEG), the tree icons (one bmp strip) and the icon.

Run from anywhere with /usr/bin/python3; writes next to this script. The output is committed
with it, and ZorLumvo.rc lists every file written here."""
import math
import os
import re
import struct

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
LATIN_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

PAGE = (245, 250, 254)       # window and page background
FRAME = (245, 254, 250)      # top and bottom border panels
LINE = (126, 168, 196)       # outline of faces, tabs and the border
LABEL = (24, 48, 84)         # label text
MASK = (255, 0, 255)         # transparent colour of the tree icon strip
HOST = "www.zorlumvo.com"    # default of the build's web host setting

SS = 4                       # supersampling factor for drawn shapes


def font(size):
    return ImageFont.truetype(FONT, size)


def out(name):
    return os.path.join(HERE, name)


def save_bmp(img, name):
    img.convert("RGB").save(out(name), "BMP")


def save_jpg(img, name):
    # 4:4:4 keeps the small labels sharp.
    img.convert("RGB").save(out(name), "JPEG", quality=90, subsampling=0)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def text_width(text, f):
    return f.getlength(text)


def draw_label(d, box, text, f, fill=LABEL):
    """Centres text in box (x0, y0, x1, y1), snapped to whole pixels."""
    x0, y0, x1, y1 = box
    w = text_width(text, f)
    asc, desc = f.getmetrics()
    x = round(x0 + (x1 - x0 - w) / 2)
    y = round(y0 + (y1 - y0 - (asc + desc)) / 2)
    d.text((x, y), text, font=f, fill=fill)


# ---------------------------------------------------------------------------------------------
# Small icons, drawn on a 16-unit grid at SS times the target size, then reduced.

class Pen:
    def __init__(self, size):
        self.k = size * SS / 16.0
        self.img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def p(self, pts):
        return [(x * self.k, y * self.k) for x, y in pts]

    def w(self, width):
        return max(1, int(round(width * self.k)))

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=1, r=0):
        box = (x0 * self.k, y0 * self.k, x1 * self.k, y1 * self.k)
        if r:
            self.d.rounded_rectangle(box, radius=r * self.k, fill=fill, outline=outline, width=self.w(width))
        else:
            self.d.rectangle(box, fill=fill, outline=outline, width=self.w(width))

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=1):
        self.d.ellipse((x0 * self.k, y0 * self.k, x1 * self.k, y1 * self.k),
                       fill=fill, outline=outline, width=self.w(width))

    def arc(self, x0, y0, x1, y1, a0, a1, fill, width=1):
        self.d.arc((x0 * self.k, y0 * self.k, x1 * self.k, y1 * self.k), a0, a1, fill=fill,
                   width=self.w(width))

    def poly(self, pts, fill=None, outline=None, width=1):
        self.d.polygon(self.p(pts), fill=fill)
        if outline:
            pp = self.p(pts)
            self.d.line(pp + [pp[0]], fill=outline, width=self.w(width), joint="curve")

    def line(self, pts, fill, width=1):
        self.d.line(self.p(pts), fill=fill, width=self.w(width), joint="curve")

    def done(self, size):
        return self.img.resize((size, size), Image.LANCZOS)


def _folder(p, body=(250, 204, 72), edge=(186, 134, 28)):
    p.poly([(1, 3.5), (6, 3.5), (7.5, 5), (15, 5), (15, 13.5), (1, 13.5)], fill=mix(body, edge, 0.25),
           outline=edge)
    p.poly([(1, 6.5), (15, 6.5), (15, 13.5), (1, 13.5)], fill=body, outline=edge)


def _page(p, x0=3, y0=1, x1=13, y1=15, fill=(255, 255, 255), edge=(110, 120, 135)):
    f = 3
    p.poly([(x0, y0), (x1 - f, y0), (x1, y0 + f), (x1, y1), (x0, y1)], fill=fill, outline=edge)
    p.poly([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)], fill=(220, 226, 235), outline=edge)


def _globe(p, x0, y0, x1, y1, sea=(60, 140, 220), edge=(28, 84, 160), grid=(200, 230, 255)):
    p.ellipse(x0, y0, x1, y1, fill=sea, outline=edge)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rw = (x1 - x0) / 2
    p.ellipse(cx - rw * 0.45, y0 + 0.3, cx + rw * 0.45, y1 - 0.3, outline=grid, width=0.7)
    p.line([(x0 + 0.5, cy), (x1 - 0.5, cy)], fill=grid, width=0.7)
    p.line([(cx, y0 + 0.5), (cx, y1 - 0.5)], fill=grid, width=0.7)


def _monitor(p, x0=1, y0=2, x1=15, y1=11.5, screen=(90, 160, 230)):
    p.rect(x0, y0, x1, y1, fill=(70, 78, 92), r=1)
    p.rect(x0 + 1.2, y0 + 1.2, x1 - 1.2, y1 - 1.2, fill=screen)
    cx = (x0 + x1) / 2
    p.poly([(cx - 1.5, y1), (cx + 1.5, y1), (cx + 2, y1 + 2), (cx - 2, y1 + 2)], fill=(110, 118, 130))
    p.rect(cx - 4, y1 + 2, cx + 4, y1 + 3, fill=(90, 98, 110), r=0.5)


def _pen(p, tip, length=9, angle=-45, body=(240, 170, 40)):
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    tx, ty = tip
    bx, by = tx + dx * 3, ty + dy * 3
    ex, ey = tx + dx * length, ty + dy * length
    w = 1.3
    p.poly([(bx + nx * w, by + ny * w), (ex + nx * w, ey + ny * w), (ex - nx * w, ey - ny * w),
            (bx - nx * w, by - ny * w)], fill=body, outline=(140, 90, 20), width=0.6)
    p.poly([(tx, ty), (bx + nx * w, by + ny * w), (bx - nx * w, by - ny * w)], fill=(250, 225, 180),
           outline=(140, 90, 20), width=0.6)
    p.line([(tx, ty), (tx + dx * 1.2, ty + dy * 1.2)], fill=(40, 40, 40), width=0.9)


def _star(p, cx, cy, r, fill=(250, 196, 40), edge=(190, 120, 10)):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + i * 36)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.poly(pts, fill=fill, outline=edge, width=0.7)


def _clock(p, x0, y0, x1, y1):
    p.ellipse(x0, y0, x1, y1, fill=(255, 255, 255), outline=(40, 110, 190), width=1.4)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = (x1 - x0) / 2
    p.line([(cx, cy), (cx, cy - r * 0.6)], fill=(30, 40, 60), width=1.1)
    p.line([(cx, cy), (cx + r * 0.45, cy + r * 0.2)], fill=(30, 40, 60), width=1.1)


def _gear(p, cx, cy, r, fill=(120, 132, 150), edge=(70, 80, 96)):
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.75
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.poly(pts, fill=fill, outline=edge, width=0.6)
    p.ellipse(cx - r * 0.32, cy - r * 0.32, cx + r * 0.32, cy + r * 0.32, fill=(240, 244, 250))


def icon_folder(p):
    _folder(p)


def icon_notepad(p):
    p.rect(2.5, 2, 13.5, 15, fill=(255, 253, 226), outline=(150, 140, 90))
    p.rect(2.5, 1, 13.5, 3.5, fill=(200, 70, 60))
    for y in (6, 8.5, 11, 13.3):
        p.line([(4.3, y), (11.8, y)], fill=(90, 130, 200), width=0.8)


def icon_browser(p):
    _globe(p, 1.5, 1.5, 14.5, 14.5)
    p.arc(-0.5, 4, 16.5, 12, 200, 340, fill=(250, 170, 30), width=1.4)
    p.arc(-0.5, 4, 16.5, 12, 20, 160, fill=(250, 170, 30), width=1.4)


def icon_tickbox(p):
    p.rect(2, 2, 14, 14, fill=(255, 255, 255), outline=(70, 90, 120), width=1.2, r=1.5)
    p.line([(4.5, 8.5), (7, 11.2), (12, 4.8)], fill=(30, 150, 60), width=2)


def icon_computer_globe(p):
    _monitor(p, 0.5, 1.5, 12.5, 10, screen=(120, 180, 235))
    _globe(p, 8, 7.5, 15.5, 15)


def icon_page_pen_arrow(p):
    _page(p, 2, 1, 12, 15)
    for y in (6, 8.5, 11):
        p.line([(4, y), (9.5, y)], fill=(150, 160, 175), width=0.8)
    _pen(p, (8, 13), length=8, angle=-55)
    p.poly([(11, 10), (15.5, 12.5), (11, 15)], fill=(40, 160, 70), outline=(20, 110, 40), width=0.5)


def icon_monitor(p):
    _monitor(p)


def icon_pen_page(p):
    _page(p, 1.5, 1, 11.5, 15)
    p.line([(3.5, 11), (5, 9), (6.5, 11.5), (8, 9.5)], fill=(40, 90, 200), width=0.9)
    _pen(p, (8, 9.5), length=9, angle=-50)


def icon_open_tray(p):
    p.poly([(1, 9), (4, 4), (12, 4), (15, 9)], fill=(215, 225, 238), outline=(90, 110, 140))
    p.poly([(1, 9), (5.5, 9), (6.5, 10.5), (9.5, 10.5), (10.5, 9), (15, 9), (15, 14), (1, 14)],
           fill=(150, 176, 210), outline=(70, 90, 130))
    p.rect(5, 2, 11, 7, fill=(255, 255, 255), outline=(140, 150, 165), width=0.7)


def icon_page_tool(p):
    _page(p, 1.5, 1, 11.5, 15)
    for y in (5.5, 8):
        p.line([(3.5, y), (8.5, y)], fill=(150, 160, 175), width=0.8)
    p.line([(7.5, 14.5), (12.5, 9.5)], fill=(40, 100, 200), width=2.2)
    p.ellipse(10.5, 6, 15.5, 11, fill=(40, 100, 200))
    p.rect(12.4, 5.5, 13.6, 8.4, fill=(0, 0, 0, 0))  # the spanner's jaw


def icon_books(p):
    p.rect(1.5, 11, 14.5, 14.5, fill=(200, 60, 50), outline=(120, 30, 25), width=0.7)
    p.rect(2.5, 7.5, 13.5, 11, fill=(50, 120, 200), outline=(25, 70, 130), width=0.7)
    p.rect(1, 4, 13, 7.5, fill=(60, 160, 80), outline=(30, 100, 45), width=0.7)
    for y0, y1, x in ((11, 14.5, 12.5), (7.5, 11, 11.5), (4, 7.5, 11)):
        p.line([(x, y0 + 0.8), (x, y1 - 0.8)], fill=(245, 240, 220), width=0.8)


def icon_star(p):
    _star(p, 8, 8.5, 7)


def icon_compass(p):
    p.ellipse(1.5, 1.5, 14.5, 14.5, fill=(255, 255, 255), outline=(40, 110, 190), width=1.4)
    p.poly([(8, 3), (10, 8), (8, 13), (6, 8)], fill=(200, 200, 210))
    p.poly([(8, 3), (10, 8), (6, 8)], fill=(220, 50, 40))
    p.ellipse(7.2, 7.2, 8.8, 8.8, fill=(40, 60, 90))


def icon_gear(p):
    _gear(p, 8, 8, 7)


def icon_system(p):
    _monitor(p, 0.5, 1.5, 12.5, 10)
    _gear(p, 12, 11.5, 4)


def icon_all(p):
    p.rect(5, 1.5, 15, 9.5, fill=(200, 220, 245), outline=(70, 100, 150), width=0.8, r=1)
    p.rect(3, 4, 13, 12, fill=(150, 190, 240), outline=(60, 90, 140), width=0.8, r=1)
    p.rect(1, 6.5, 11, 14.5, fill=(80, 150, 230), outline=(40, 80, 140), width=0.8, r=1)


def icon_window(p):
    p.rect(1, 2, 15, 14, fill=(255, 255, 255), outline=(50, 90, 150), width=0.9, r=1)
    p.rect(1, 2, 15, 5, fill=(60, 120, 210), r=1)
    p.rect(3, 7, 7, 12, fill=(250, 190, 60))
    for y in (7.5, 9.5, 11.5):
        p.line([(8.5, y), (13, y)], fill=(150, 160, 175), width=0.8)


def icon_fav_web(p):
    _globe(p, 1, 2, 13, 14)
    _star(p, 11.5, 11, 4.5)


def icon_history(p):
    _clock(p, 1.5, 1.5, 14.5, 14.5)


def icon_mydocs(p):
    _folder(p)
    _page(p, 6, 4.5, 13, 12.5)


def icon_desktop(p):
    _monitor(p, screen=(70, 170, 120))
    p.ellipse(3.5, 4, 7, 7.5, fill=(255, 230, 120))


def icon_recycle(p):
    p.poly([(3, 4.5), (13, 4.5), (12, 15), (4, 15)], fill=(170, 200, 225), outline=(70, 100, 140))
    p.rect(2, 3, 14, 4.8, fill=(120, 150, 185), r=0.6)
    p.rect(6, 1.5, 10, 3, fill=(120, 150, 185), r=0.5)
    for x in (6, 8, 10):
        p.line([(x, 6.5), (x, 13.5)], fill=(90, 120, 160), width=0.8)


def icon_control(p):
    p.rect(1.5, 1.5, 14.5, 14.5, fill=(235, 240, 248), outline=(80, 100, 130), width=0.9, r=1.5)
    for x, y in ((4.5, 10), (8, 5.5), (11.5, 8.5)):
        p.line([(x, 3.5), (x, 12.5)], fill=(120, 130, 150), width=0.8)
        p.rect(x - 1.6, y - 1, x + 1.6, y + 1, fill=(60, 130, 210), outline=(30, 70, 140), width=0.5)


def icon_network(p):
    for x0, y0 in ((0.5, 1), (8.5, 1)):
        p.rect(x0, y0, x0 + 7, y0 + 5.5, fill=(70, 78, 92), r=0.6)
        p.rect(x0 + 1, y0 + 1, x0 + 6, y0 + 4.5, fill=(120, 180, 235))
    p.line([(4, 7), (4, 10), (12, 10), (12, 7)], fill=(60, 70, 90), width=1)
    p.line([(8, 10), (8, 12)], fill=(60, 70, 90), width=1)
    _globe(p, 5, 11, 11, 16)


def icon_taskmgr(p):
    _monitor(p, screen=(20, 40, 30))
    p.line([(2.5, 8.5), (5, 6), (7, 7.5), (10, 4), (13.5, 6)], fill=(80, 230, 110), width=1)


def icon_startmenu(p):
    p.rect(1.5, 1.5, 14.5, 14.5, fill=(255, 255, 255), outline=(60, 90, 140), width=0.9, r=1)
    p.rect(1.5, 1.5, 5, 14.5, fill=(60, 120, 210), r=1)
    for y in (4.5, 7.5, 10.5, 13):
        p.line([(6.5, y), (12.5, y)], fill=(120, 130, 150), width=0.9)


def icon_programs(p):
    cols = [(220, 80, 60), (60, 150, 220), (70, 170, 90), (240, 180, 40)]
    i = 0
    for y in (1.5, 8.5):
        for x in (1.5, 8.5):
            p.rect(x, y, x + 6, y + 6, fill=cols[i], outline=mix(cols[i], (0, 0, 0), 0.4), width=0.6, r=1)
            i += 1


def icon_deskpath(p):
    _folder(p)
    _monitor(p, 6.5, 6.5, 14.5, 11.5)


def icon_startup(p):
    p.ellipse(1.5, 1.5, 14.5, 14.5, fill=(60, 170, 80), outline=(30, 110, 45), width=0.9)
    p.poly([(6, 4.5), (12, 8), (6, 11.5)], fill=(255, 255, 255))


def icon_winpath(p):
    _folder(p)
    for (x, y), c in (((8, 7.5), (230, 80, 50)), ((11, 7.5), (80, 170, 60)),
                      ((8, 10.5), (50, 120, 220)), ((11, 10.5), (250, 190, 40))):
        p.rect(x, y, x + 2.6, y + 2.6, fill=c)


def icon_more(p):
    p.rect(1, 4, 15, 12, fill=(255, 255, 255), outline=(90, 110, 140), width=0.9, r=2)
    for x in (4.5, 8, 11.5):
        p.ellipse(x - 1.2, 6.8, x + 1.2, 9.2, fill=(60, 80, 110))


def icon(draw, size=16):
    p = Pen(size)
    draw(p)
    return p.done(size)


def paste_icon(img, draw, x, y, size=16):
    ic = icon(draw, size)
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    layer.paste(ic, (int(x), int(y)))
    return Image.alpha_composite(img, layer)


# ---------------------------------------------------------------------------------------------
# Button faces. The face is the button's glyph, its label drawn in; outside the rounded corners
# it is the page colour, the bottom-left pixel, which glyph drawing takes as the transparent
# colour, so no pixel inside may be exactly that colour.

FACES = [
    # resource name, width, height, label
    ("BtnQXStart", 80, 25, "我的启动"),
    ("BtnQXPCStart", 80, 25, "开机启动"),
    ("BtnQXSearch", 65, 25, "搜 索"),
    ("BtnQXAddToFav", 56, 25, "新 增"),
    ("BtnQXUpdateFav", 56, 25, "修改"),
    ("BtnQXDeleteAllDocs", 142, 25, "删除所有历史文档"),
    ("BtnHelp", 122, 25, "帮 助 文 档"),
    ("BtnAbout", 122, 25, "关 于 ..."),
    ("BtnQXAutoRunSet", 110, 25, "启动文档设置"),
    # settings page, never shown: one pixel narrower than its button
    ("BtnFilter", 74, 25, "过 滤"),
    # re-open choice and run-key editor; "confirm" and "cancel" also serve as the 确定 and 取消
    # faces the other dialogs keep in their layouts
    ("confirm", 56, 25, "确定"),
    ("BtnClose", 56, 25, "关闭"),
    ("cancel", 56, 25, "取消"),
    ("BtnNext", 72, 25, "下一步"),
    # run-key editor: one pixel narrower than its button
    ("BtnQXPCRun", 84, 25, "运行程序"),
    ("BtnQXAddPCStart", 88, 25, "添加/修改"),
    ("BtnQXDeletePCStart", 73, 25, "删除"),
    ("BtnQXClearPCStart", 74, 25, "清空"),
]


def make_face(name, w, h, label):
    big = Image.new("RGB", (w * SS, h * SS), PAGE)
    d = ImageDraw.Draw(big)
    top, bottom = (255, 255, 255), (218, 234, 250)
    # Gradient body, clipped to the rounded shape by a mask.
    body = Image.new("RGB", big.size)
    bd = ImageDraw.Draw(body)
    for y in range(big.size[1]):
        bd.line([(0, y), (big.size[0], y)], fill=mix(top, bottom, y / (big.size[1] - 1)))
    m = Image.new("L", big.size, 0)
    ImageDraw.Draw(m).rounded_rectangle((SS * 0.5, SS * 0.5, w * SS - SS * 0.5, h * SS - SS * 0.5),
                                        radius=4 * SS, fill=255)
    big.paste(body, (0, 0), m)
    d.rounded_rectangle((SS * 0.5, SS * 0.5, w * SS - SS * 0.5, h * SS - SS * 0.5), radius=4 * SS,
                        outline=LINE, width=SS)
    img = big.resize((w, h), Image.LANCZOS)
    f = font(13 if w >= 60 else 12)
    draw_label(ImageDraw.Draw(img), (0, 0, w, h - 1), label, f)
    # Keep the transparent colour to the corners only.
    px = img.load()
    for y in range(h):
        for x in range(w):
            if px[x, y] == PAGE and 2 < x < w - 3 and 2 < y < h - 3:
                px[x, y] = (246, 250, 254)
    img.putpixel((0, h - 1), PAGE)
    save_bmp(img, name + ".bmp")
    return img


# ---------------------------------------------------------------------------------------------
# Border strips. One frame is drawn for a virtual window: a 1-pixel line with rounded corners,
# the page colour inside, the frame colour (shading outwards) outside; the pieces are cut from
# it. Each long piece is uniform along its length, so it can be drawn unscaled (it is longer
# than any window), stretched or tiled alike.

STRIP_LEN = 2048


def frame_pixel(x, y, W, H, ins, r=5.0):
    """Colour of pixel (x, y) of a W x H window whose frame line lies ins = (left, top, right,
    bottom) pixels inside each edge."""
    l, t, rr, b = ins
    x0, y0, x1, y1 = l, t, W - 1 - rr, H - 1 - b
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    sd = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    if sd < 0:
        base = PAGE
    else:
        base = mix(FRAME, (214, 236, 230), sd / 9.0)
    return mix(base, LINE, 1.0 - abs(sd))


def cut(W, H, ins, box):
    x0, y0, x1, y1 = box
    img = Image.new("RGB", (x1 - x0, y1 - y0))
    px = img.load()
    for y in range(y0, y1):
        for x in range(x0, x1):
            px[x - x0, y - y0] = frame_pixel(x + 0.0, y + 0.0, W, H, ins)
    return img


def make_borders():
    W = H = 3 * STRIP_LEN
    mid = STRIP_LEN  # start of the straight middle part
    # Main window (and the two dialogs that share its strips): left 10, right 3, top 13,
    # bottom 10; corners 14 (left) and 11 (right) wide.
    ins = (8, 8, 1, 5)
    pieces = {
        "ImgLeft": (0, mid, 10, mid + STRIP_LEN),              # left side, 10 x 2048
        "ImgRight": (W - 3, mid, W, mid + STRIP_LEN),          # right side, 3 x 2048
        "Image3": (0, 0, 14, 13),                              # top-left corner
        "ImgCenter": (mid, 0, mid + STRIP_LEN, 13),            # top edge, 2048 x 13
        "ImgTopRight": (W - 11, 0, W, 13),                     # top-right corner
        "Image6": (0, H - 10, 14, H),                          # bottom-left corner
        "Image4": (mid, H - 10, mid + STRIP_LEN, H),           # bottom edge, 2048 x 10
        "Image5": (W - 11, H - 10, W, H),                      # bottom-right corner
    }
    for name, box in pieces.items():
        save_bmp(cut(W, H, ins, box), name + ".bmp")
    # About box and help window: left 10, right 14, top 15, bottom 11; corners 14 wide.
    # Their pieces carry the prefix "Ver" since the controls' names repeat the main window's.
    ins = (8, 10, 8, 5)
    pieces = {
        "VerImgLeft": (0, mid, 10, mid + STRIP_LEN),
        "VerImgRight": (W - 14, mid, W, mid + STRIP_LEN),
        "VerImage4": (0, 0, 14, 15),                           # top-left corner
        "VerImgCenter": (mid, 0, mid + STRIP_LEN, 15),
        "VerImgTopRight": (W - 14, 0, W, 15),
        "VerImgBottomLeft2": (0, H - 11, 14, H),               # bottom-left corner
        "VerImgBottomLeft": (mid, H - 11, mid + STRIP_LEN, H),
        "VerBot": (W - 14, H - 11, W, H),                      # bottom-right corner
    }
    for name, box in pieces.items():
        save_bmp(cut(W, H, ins, box), name + ".bmp")


# ---------------------------------------------------------------------------------------------
# Tab strips. The page controls take their tabs from mainwindow/TabStrips.h, the first tab
# at x = 0 where the picture starts; the labels are centred in those rectangles. Read from
# there, so the picture and the tabs a click finds can't drift apart.

TAB_STRIPS_H = os.path.join(HERE, "..", "mainwindow", "TabStrips.h")


def tab_widths(name):
    with open(TAB_STRIPS_H, encoding="utf-8") as fh:
        text = fh.read()
    m = re.search(r"\b" + name + r"\[\]\s*=\s*\{([^}]*)\}", text)
    if not m:
        raise SystemExit("no %s in %s" % (name, TAB_STRIPS_H))
    return [int(v) for v in m.group(1).split(",")]


def tab_strip(size, widths, labels, icons, tab_h, name):
    w, h = size
    img = Image.new("RGBA", size, PAGE + (255,))
    d = ImageDraw.Draw(img)
    f = font(12)
    x = 0
    rects = []
    for tw in widths:
        rects.append((x, x + tw))
        x += tw
    # Baseline under the whole row, then each tab as a rounded-top card standing on it.
    for (x0, x1), label, draw in zip(rects, labels, icons):
        card = Image.new("RGBA", ((x1 - x0) * SS, tab_h * SS), (0, 0, 0, 0))
        cd = ImageDraw.Draw(card)
        m = Image.new("L", card.size, 0)
        ImageDraw.Draw(m).rounded_rectangle((SS, SS * 2, card.size[0] - SS, card.size[1] + 6 * SS),
                                            radius=5 * SS, fill=255)
        grad = Image.new("RGBA", card.size)
        gd = ImageDraw.Draw(grad)
        for yy in range(card.size[1]):
            gd.line([(0, yy), (card.size[0], yy)], fill=mix((255, 255, 255), (214, 231, 249),
                                                            yy / card.size[1]) + (255,))
        card.paste(grad, (0, 0), m)
        cd.rounded_rectangle((SS, SS * 2, card.size[0] - SS, card.size[1] + 6 * SS), radius=5 * SS,
                             outline=LINE + (255,), width=SS)
        card = card.resize((x1 - x0, tab_h), Image.LANCZOS)
        img.alpha_composite(card, (x0, 0))
        # The narrowest tabs (44 pixels) take a smaller icon, so the label keeps clear of the edge.
        isz, gap = (16, 2) if x1 - x0 >= 50 else (13, 1)
        content = isz + gap + text_width(label, f)
        ix = round(x0 + (x1 - x0 - content) / 2)
        img = paste_icon(img, draw, ix, round((tab_h + 2 - isz) / 2), isz)
        d = ImageDraw.Draw(img)
        asc, desc = f.getmetrics()
        d.text((ix + isz + gap, round((tab_h + 2 - asc - desc) / 2)), label, font=f, fill=LABEL)
    d.line([(0, tab_h - 1), (w, tab_h - 1)], fill=LINE)
    save_jpg(img, name + ".jpg")
    return rects


def make_tab_strips():
    tool = tab_strip((445, 30), tab_widths("kToolButtonsTabs"),
                     ["导航", "收藏", "系统", "配置", "常用", "笔记"],
                     [icon_compass, icon_star, icon_system, icon_gear, icon_browser, icon_notepad],
                     26, "toolbuttons")
    mon = tab_strip((440, 26), tab_widths("kMonitorBtnTabs"),
                    ["全部", "软件", "文件夹", "网页", "网页收藏", "网页历史"],
                    [icon_all, icon_window, icon_folder, icon_browser, icon_fav_web, icon_history],
                    24, "monitorbtn")
    return tool, mon


# ---------------------------------------------------------------------------------------------
# System page: flat buttons without faces lie over this picture, so each label and icon sits
# inside its button's rectangle (x, y, width, height on the page).

SYSTEM_BUTTONS = [
    ((8, 14, 98, 25), "我的电脑", icon_computer_globe),
    ((107, 15, 101, 23), "我的文档", icon_mydocs),
    ((210, 14, 87, 23), "我的桌面", icon_desktop),
    ((299, 14, 105, 24), "垃圾回收站", icon_recycle),
    ((7, 44, 98, 24), "控制面板", icon_control),
    ((106, 44, 94, 24), "历史记录", icon_history),
    ((207, 45, 97, 24), "收藏夹", icon_star),
    ((305, 45, 104, 24), "网上邻居", icon_network),
    ((7, 74, 96, 25), "任务管理器", icon_taskmgr),
    ((107, 75, 91, 24), "开始菜单", icon_startmenu),
    ((204, 75, 96, 23), "所有程序", icon_programs),
    ((302, 75, 108, 24), "桌面路径", icon_deskpath),
    ((9, 106, 90, 22), "启动", icon_startup),
    ((96, 107, 112, 22), "Windows路径", icon_winpath),
    ((216, 106, 77, 23), "更多...", icon_more),
]


def make_system_page():
    img = Image.new("RGBA", (425, 133), PAGE + (255,))
    f = font(12)
    asc, desc = f.getmetrics()
    for (x, y, w, h), label, draw in SYSTEM_BUTTONS:
        content = 16 + 4 + text_width(label, f)
        ix = round(x + (w - content) / 2)
        img = paste_icon(img, draw, ix, y + (h - 16) // 2)
        d = ImageDraw.Draw(img)
        d.text((ix + 20, round(y + (h - asc - desc) / 2)), label, font=f, fill=LABEL)
    save_jpg(img, "ImgQXPCControl.jpg")


# ---------------------------------------------------------------------------------------------
# About picture, 306 x 167. The about box draws it from the top-left corner inside its borders
# (10 left, 15 top), and lays over it the version number (label at 160, 63 of the window, so
# 150, 48 here) and an underline (129, 130, 155 x 21, so 119, 115 here). The version line ends
# just left of the number; the home-page address starts at the underline's left end.

def make_about():
    w, h = 306, 167
    img = Image.new("RGB", (w, h), PAGE)
    d = ImageDraw.Draw(img)
    for y in range(40):
        d.line([(0, y), (w, y)], fill=mix((52, 112, 186), (112, 170, 226), y / 39))
    d.line([(0, 40), (w, 40)], fill=(40, 90, 160))
    d.text((56, 4), "ZorLumvo", font=ImageFont.truetype(LATIN_BOLD, 26), fill=(255, 255, 255))
    rgba = img.convert("RGBA")
    rgba = paste_icon(rgba, icon_mainmark, 14, 5, 30)
    img = rgba.convert("RGB")
    d = ImageDraw.Draw(img)
    f16, f13 = font(16), font(13)
    asc, desc = f16.getmetrics()
    ver = "版本 Version"
    d.text((146 - text_width(ver, f16), 63 - (asc + desc) // 2), ver, font=f16, fill=LABEL)
    d.text((20, 88), "ZorLumvo 工作室  出品", font=f13, fill=LABEL)
    asc, desc = f13.getmetrics()
    home_y = 131 - asc
    d.text((117 - text_width("主页：", f13), home_y), "主页：", font=f13, fill=LABEL)
    d.text((119, home_y), HOST, font=f13, fill=(20, 70, 170))
    d.text((117 - text_width("联系：", f13), 141), "联系：", font=f13, fill=LABEL)
    d.text((119, 141), "support@zorlumvo.com", font=f13, fill=LABEL)
    save_jpg(img, "helpdoc.jpg")


# ---------------------------------------------------------------------------------------------
# The pictures of the two windows without code: a small copy of the maker's search page
# (572 x 508) and a pop-up card of recent documents (256 x 183). Both are kept as JPEG.

def header_band(img, w, h, title, size):
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix((52, 112, 186), (112, 170, 226), y / max(1, h - 1)))
    d.line([(0, h), (w, h)], fill=(40, 90, 160))
    rgba = paste_icon(img.convert("RGBA"), icon_mainmark, 8, (h - size) // 2, size)
    d = ImageDraw.Draw(rgba)
    f = ImageFont.truetype(LATIN_BOLD, round(size * 0.8))
    asc, desc = f.getmetrics()
    d.text((16 + size, (h - asc - desc) // 2), title, font=f, fill=(255, 255, 255))
    return rgba.convert("RGB")


def make_min_web_page():
    w, h = 572, 508
    img = header_band(Image.new("RGB", (w, h), (255, 255, 255)), w, 56, "ZorLumvo", 30)
    d = ImageDraw.Draw(img)
    f12, f13, f15 = font(12), font(13), font(15)
    # The search box and its button, as the main window's search bar has them.
    d.rounded_rectangle((20, 74, 430, 102), radius=3, fill=(255, 255, 255), outline=(51, 102, 153))
    d.text((30, 80), "请输入你要查找的关键字", font=f13, fill=(150, 160, 175))
    d.rounded_rectangle((440, 74, 552, 102), radius=4, fill=(214, 231, 249), outline=LINE)
    draw_label(d, (440, 74, 552, 102), "搜 索", f13)
    results = [
        ("我的文档与常用文件夹", "C:\\Documents and Settings\\我的文档"),
        ("最近打开的网页", "http://" + HOST + "/search/"),
        ("收藏夹里的网址", "网页收藏：按网站分组，一键打开"),
        ("开机自动启动的程序", "系统启动项：添加、删除、清空"),
        ("上一次打开的所有文档", "启动后自动打开：上一次所有文档"),
    ]
    y = 124
    for title, line in results:
        d.text((24, y), title, font=f15, fill=(20, 70, 170))
        d.text((24, y + 22), line, font=f12, fill=(90, 100, 115))
        d.line([(24, y + 46), (w - 24, y + 46)], fill=(228, 234, 242))
        y += 60
    d.line([(0, h - 34), (w, h - 34)], fill=LINE)
    draw_label(d, (0, h - 34, w, h), HOST, f12, fill=(90, 100, 115))
    save_jpg(img, "MinWebImage1.jpg")


def make_pop_win():
    w, h = 256, 183
    img = header_band(Image.new("RGB", (w, h), PAGE), w, 28, "ZorLumvo", 18)
    d = ImageDraw.Draw(img)
    f12, f13 = font(12), font(13)
    d.text((10, 36), "最近使用的文档", font=f13, fill=LABEL)
    rows = [(icon_folder, "D:\\资料\\报告"), (icon_browser, "http://" + HOST + "/"),
            (icon_notepad, "C:\\笔记\\待办.txt"), (icon_mydocs, "我的文档")]
    y = 60
    rgba = img.convert("RGBA")
    for draw, text in rows:
        rgba = paste_icon(rgba, draw, 12, y)
        ImageDraw.Draw(rgba).text((34, y + 1), text, font=f12, fill=LABEL)
        y += 26
    img = rgba.convert("RGB")
    ImageDraw.Draw(img).rectangle((0, 0, w - 1, h - 1), outline=LINE)
    save_jpg(img, "PopWinImage1.jpg")


# ---------------------------------------------------------------------------------------------
# Tree icons: one strip of 16 x 16 images in the image list's order, magenta where transparent.
# Edges are blended with the page colour, the trees' background.

TREE_ICONS = [icon_folder, icon_notepad, icon_browser, icon_tickbox, icon_computer_globe,
              icon_page_pen_arrow, icon_monitor, icon_pen_page, icon_open_tray, icon_page_tool,
              icon_books]


def make_image_list():
    strip = Image.new("RGB", (16 * len(TREE_ICONS), 16), MASK)
    for i, draw in enumerate(TREE_ICONS):
        ic = icon(draw)
        px = ic.load()
        for y in range(16):
            for x in range(16):
                r, g, b, a = px[x, y]
                if a >= 96:
                    t = a / 255.0
                    strip.putpixel((i * 16 + x, y), mix(PAGE, (r, g, b), t))
    save_bmp(strip, "IMAGELIST1.bmp")


# ---------------------------------------------------------------------------------------------
# Program icon: 16, 32 and 48 pixels, each drawn at its own size, stored as 32-bit DIBs with
# an AND mask (the form every Windows version reads).

def icon_mainmark(p):
    p.rect(0.5, 0.5, 15.5, 15.5, fill=(40, 110, 200), outline=(20, 60, 130), width=0.7, r=3.5)
    p.rect(1.3, 1.3, 14.7, 7.5, fill=(70, 140, 225), r=3)
    p.line([(4.2, 4.3), (11.8, 4.3), (4.2, 11.7), (11.8, 11.7)], fill=(255, 255, 255), width=2.1)


def ico_entry(img):
    w, h = img.size
    rows = []
    for y in range(h - 1, -1, -1):
        rows.append(b"".join(struct.pack("BBBB", b, g, r, a)
                             for r, g, b, a in (img.getpixel((x, y)) for x in range(w))))
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(mask_stride)
        for x in range(w):
            if img.getpixel((x, y))[3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b"".join(rows) + bytes(mask)


def make_icon():
    images = [icon(icon_mainmark, s) for s in (16, 32, 48)]
    data = [ico_entry(im) for im in images]
    out_bytes = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for im, blob in zip(images, data):
        out_bytes += struct.pack("<BBBBHHII", im.size[0], im.size[1], 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(out("MAINICON.ico"), "wb") as fh:
        fh.write(out_bytes + b"".join(data))


if __name__ == "__main__":
    for face in FACES:
        make_face(*face)
    make_borders()
    make_tab_strips()
    make_system_page()
    make_about()
    make_min_web_page()
    make_pop_win()
    make_image_list()
    make_icon()
