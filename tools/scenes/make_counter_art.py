#!/usr/bin/env python3
"""Writes the counter desk's pictures under assets/sprites/CounterScene/ (SVG) and the desk's block
of pictures with words in assets/text-sprites.json.

The desk is seen from the clerk's chair: the office wall behind, the customer across the counter,
the desk top filling the lower part of the view. Everything uses the lobby's palette and thick
navy outlines. Edit here and run again (python3 tools/scenes/make_counter_art.py); the SVGs and
the manifest block are committed.

Pictures are drawn in pixels (100 to a world unit, y down) unless a docstring says otherwise.
"""
import json
import pathlib

from make_lobby_art import NAVY, pixels, shade

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "sprites" / "CounterScene"
TEXT_SPRITES = ROOT / "assets" / "text-sprites.json"
PREFIX = "CounterScene/"

# The slip lies on the desk squashed to (0.1380346, 0.2); its pictures are drawn stretched by the
# inverse so that the slip looks right, 1.5 x 1.6 world units, big enough for a small finger.
SLIP_SCALE = (0.1380346, 0.2)
SLIP_W, SLIP_H = 1.5, 1.6
SLIP_PX = (round(SLIP_W / SLIP_SCALE[0] * 100), round(SLIP_H / SLIP_SCALE[1] * 100))

WOOD = "#E9AE73"
WOOD_DARK = "#C98450"
CREAM = "#FFF4D6"
RED = "#FF6B6B"
YELLOW = "#FFD23F"
GREEN = "#6BCB77"
BLUE = "#4CC9F0"
ORANGE = "#FF9F1C"
PURPLE = "#9B5DE5"


def write(path, text):
    file = OUT / f"{path}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def gradient(name, top, bottom, y0, y1, x0=0, x1=0):
    return (f'    <linearGradient id="{name}" x1="{x0}" y1="{y0}" x2="{x1}" y2="{y1}" gradientUnits="userSpaceOnUse">\n'
            f'      <stop offset="0" stop-color="{top}"/>\n      <stop offset="1" stop-color="{bottom}"/>\n'
            '    </linearGradient>\n')


def defs(*gradients):
    return "  <defs>\n" + "".join(gradients) + "  </defs>\n"


def rect(x, y, w, h, r, fill, line=0, extra=""):
    edge = f' stroke="{NAVY}" stroke-width="{line:g}"' if line else ""
    return f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"{edge} {extra}/>\n'


def disc(cx, cy, r, fill, line=0, extra=""):
    edge = f' stroke="{NAVY}" stroke-width="{line:g}"' if line else ""
    return f'  <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"{edge} {extra}/>\n'


def oval(cx, cy, rx, ry, fill, line=0, extra=""):
    edge = f' stroke="{NAVY}" stroke-width="{line:g}"' if line else ""
    return f'  <ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{edge} {extra}/>\n'


def shape(d, fill="none", line=0, extra=""):
    edge = f' stroke="{NAVY}" stroke-width="{line:g}"' if line else ""
    return f'  <path d="{d}" fill="{fill}"{edge} stroke-linejoin="round" stroke-linecap="round" {extra}/>\n'


def stripe(d, colour, width, extra=""):
    return f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-linecap="round" {extra}/>\n'


def group(transform, body):
    return f'  <g transform="{transform}">\n{body}  </g>\n'


# ---------------------------------------------------------------------------------------------
# The room behind the counter: x -7.5 to 7.5, y -5 to 5

def room():
    w, h = 1500, 1000
    d = defs(gradient("wall", "#FFF4D6", "#FFE2A6", 0, 640), gradient("panel", "#9FDCCF", "#7CCBBB", 640, 820),
             gradient("sky", "#6CC8FF", "#CDEEFF", 130, 420))
    body = rect(0, 0, w, 660, 0, "url(#wall)")
    for x in range(0, w, 100):  # the lobby's wallpaper stripes
        body += rect(x + 40, 0, 20, 640, 0, "#FFFFFF", extra='opacity="0.25"')
    body += rect(0, 640, w, 360, 0, "url(#panel)")
    for x in range(10, w, 150):
        body += rect(x + 20, 664, 110, 150, 14, "#FFFFFF", extra='opacity="0.22"')
    body += stripe(f"M 0 640 L {w} 640", NAVY, 10)
    body += stripe(f"M 0 662 L {w} 662", "#FFFFFF", 6, 'opacity="0.5"')
    # a wide window behind the customers, with the sunny street the lobby's door opens on
    body += rect(230, 120, 560, 330, 22, "url(#sky)", 10)
    body += oval(360, 210, 60, 24, "#FFFFFF") + oval(400, 196, 40, 24, "#FFFFFF")
    body += oval(640, 250, 50, 20, "#FFFFFF", extra='opacity="0.9"')
    body += shape("M 238 380 Q 330 330 420 370 Q 520 320 640 360 Q 720 330 782 352 L 782 442 L 238 442 Z", GREEN)
    body += disc(300, 390, 34, "#3FA34D") + disc(710, 388, 30, "#3FA34D")
    body += stripe("M 510 126 L 510 444 M 236 286 L 784 286", NAVY, 8)
    body += rect(214, 440, 592, 30, 12, ORANGE, 8)
    # a notice board with pinned papers, right of the window
    body += rect(900, 150, 330, 250, 20, "#D9A066", 10)
    body += rect(918, 168, 294, 214, 12, "#F2C68C")
    for x, y, colour, turn in ((940, 190, "#FFFFFF", -4), (1050, 185, "#CDEEFF", 3), (1130, 250, "#FFE066", -2),
                               (960, 290, "#FFC2D1", 2), (1060, 290, "#FFFFFF", -3)):
        body += group(f"rotate({turn} {x + 40} {y + 45})",
                      rect(x, y, 80, 90, 6, colour, 5) + stripe(f"M {x + 14} {y + 40} L {x + 66} {y + 40} "
                                                                f"M {x + 14} {y + 58} L {x + 56} {y + 58}", "#ADB5C4", 6)
                      + disc(x + 40, y + 10, 8, RED, 4))
    # a round clock between the window and the board
    cx, cy = 845, 230
    body += disc(cx, cy, 48, "#FFFFFF", 9) + disc(cx, cy, 38, "none", extra=f'stroke="{RED}" stroke-width="6"')
    for i in range(12):
        body += rect(cx - 3, cy - 34, 6, 10, 3, NAVY, extra=f'transform="rotate({i * 30} {cx} {cy})"')
    body += stripe(f"M {cx} {cy} L {cx} {cy - 26} M {cx} {cy} L {cx + 20} {cy + 9}", NAVY, 7) + disc(cx, cy, 6, RED, 3)
    write("Room", pixels(d, w, h, body))


def shelf():
    """The bookcase at the left edge, x -7.55 to -5.65 and y -0.4 to 2.5; the customers who have
    been served wait behind it."""
    w, h = 190, 290
    d = defs(gradient("wood", "#C98450", "#A8683B", 0, 290))
    body = rect(6, 6, w - 12, h - 6, 14, "url(#wood)", 8)
    colours = [RED, BLUE, YELLOW, GREEN, PURPLE, ORANGE, "#FF8FA3", "#2EC4B6"]
    for row, top in enumerate((30, 120, 210)):
        x = 22
        for i in range(6):
            bw = 18 + (i * 7 + row * 5) % 11
            bh = 62 + (i * 13 + row * 7) % 16
            colour = colours[(i + row * 3) % len(colours)]
            body += rect(x, top + 76 - bh, bw, bh, 4, colour, 4)
            body += rect(x + 4, top + 84 - bh, bw - 8, 6, 3, "#FFFFFF", extra='opacity="0.6"')
            x += bw + 3
            if x > w - 44:
                break
        body += rect(12, top + 76, w - 24, 12, 4, "#8A5530", 4)
    body += rect(16, 12, 10, h - 30, 5, "#FFFFFF", extra='opacity="0.3"')
    write("Shelf", pixels(d, w, h, body))


def cabinet():
    """The filing cabinet with a big plant at the right edge, x 5.1 to 7.6 and y -0.4 to 2.6; the
    waiting customers stand behind it."""
    w, h = 250, 300
    d = defs(gradient("metal", "#8ECAE6", "#5FA8D3", 120, 300), gradient("pot", "#FF8A5C", "#E0603A", 70, 130))
    body = ""
    for leaf, colour in (("M 125 100 Q 20 70 30 -0 Q 90 40 125 100 Z", "#3FA34D"),
                         ("M 125 100 Q 230 70 220 0 Q 160 40 125 100 Z", "#3FA34D"),
                         ("M 125 100 Q 80 40 125 -10 Q 170 40 125 100 Z", GREEN),
                         ("M 125 100 Q 40 100 6 40 Q 80 60 125 100 Z", GREEN),
                         ("M 125 100 Q 210 100 244 40 Q 170 60 125 100 Z", GREEN)):
        body += shape(leaf, colour, 7)
    body += shape("M 80 90 L 170 90 L 160 136 L 90 136 Z", "url(#pot)", 7) + rect(72, 84, 106, 18, 8, "#FF8A5C", 7)
    body += rect(14, 134, w - 28, h - 136, 16, "url(#metal)", 9)
    for top in (150, 222):
        body += rect(30, top, w - 60, 62, 10, "#A9D6EE", 6)
        body += rect(95, top + 22, 60, 16, 8, NAVY, extra='opacity="0.8"')
        body += rect(104, top + 25, 42, 6, 3, "#FFFFFF", extra='opacity="0.5"')
    body += rect(24, 142, 10, h - 160, 5, "#FFFFFF", extra='opacity="0.35"')
    write("Cabinet", pixels(d, w, h, body))


# ---------------------------------------------------------------------------------------------
# The counter: x -7.5 to 7.5, y -5 to 0.05 (1500 x 505 pixels)

COUNTER_W, COUNTER_H = 1500, 505


def counter_base(top, body_fill, rim, lip):
    d = defs(gradient("top", *top, 40, COUNTER_H - 80), gradient("lip", *lip, 0, 46),
             gradient("rim", *rim, COUNTER_H - 80, COUNTER_H))
    body = rect(-20, 30, COUNTER_W + 40, COUNTER_H - 100, 0, "url(#top)")
    body += body_fill
    body += rect(-20, COUNTER_H - 84, COUNTER_W + 40, 100, 0, "url(#rim)", 8)
    body += rect(-20, 4, COUNTER_W + 40, 42, 16, "url(#lip)", 9)
    body += rect(30, 12, COUNTER_W - 60, 9, 4, "#FFFFFF", extra='opacity="0.55"')
    return d, body


def wood_grain(colour, opacity):
    body = ""
    for i, y in enumerate(range(80, COUNTER_H - 100, 46)):
        shift = (i * 137) % 300
        body += stripe(f"M -10 {y} Q {200 + shift} {y - 10} {500 + shift} {y} T {1100 + shift} {y} T 1520 {y}",
                       colour, 5, f'opacity="{opacity}"')
    return body


def counter_plain():
    d, body = counter_base(("#F0C48E", "#E2A66A"), wood_grain("#C98450", 0.35), ("#C98450", "#A8683B"),
                           ("#F6D2A2", "#D9955A"))
    write("Counter", pixels(d, COUNTER_W, COUNTER_H, body))


def counter_fine():
    """The better desk: polished red-brown wood, brass edges and a green leather writing mat."""
    mat = rect(190, 96, 1120, 300, 30, "#2F8F5B", 8) + rect(214, 118, 1072, 256, 20, "none",
                                                             extra='stroke="#F4D35E" stroke-width="5" stroke-dasharray="16 10"')
    mat += rect(220, 124, 240, 14, 7, "#FFFFFF", extra='opacity="0.25"')
    grain = wood_grain("#7A3B22", 0.3) + mat
    d, body = counter_base(("#C2693F", "#9C4A2A"), grain, ("#9C4A2A", "#6E2F1A"), ("#F4D35E", "#D9A531"))
    for x in range(60, COUNTER_W, 180):  # brass studs along the near edge
        body += disc(x, COUNTER_H - 40, 10, "#F4D35E", 4)
    write("Counter 1", pixels(d, COUNTER_W, COUNTER_H, body))


def ink_pad():
    w, h = 170, 70
    body = rect(6, 10, w - 12, h - 16, 14, "#5C677D", 7)
    body += rect(18, 18, w - 36, h - 34, 8, "#D7263D") + rect(24, 21, 40, 6, 3, "#FFFFFF", extra='opacity="0.45"')
    write("InkPad", pixels("", w, h, body))


def cash_tray():
    """The tray at the desk's left edge that the customer's money is kept in, 2.0 x 1.65 units."""
    w, h = 200, 165
    d = defs(gradient("box", "#FFB347", "#FF8C42", 50, 160))
    body = ""
    for x, colour in ((46, "#8BE38F"), (84, "#FFE066"), (122, "#8BE38F"), (158, "#FF8FA3")):  # notes peeping out
        body += rect(x - 18, 6, 36, 50, 5, colour, 5)
    body += shape("M 14 56 L 186 56 L 174 158 L 26 158 Z", "url(#box)", 8)
    body += rect(6, 44, w - 12, 28, 12, "#FFC971", 8)
    body += rect(70, 100, 60, 24, 12, NAVY, extra='opacity="0.25"')
    write("CashTray", pixels(d, w, h, body))


# ---------------------------------------------------------------------------------------------
# Things on the desk

def paper_stack():
    """A pile of blank forms waiting at the desk's front left, with a clip on top."""
    w, h = 190, 130
    body = ""
    for i, (dx, colour) in enumerate(((6, "#E9ECEF"), (0, "#FFFFFF"), (8, "#FFF3C4"), (2, "#FFFFFF"))):
        y = 78 - i * 16
        body += shape(f"M {18 + dx} {y} L {168 + dx} {y - 6} L {176 + dx} {y + 40} L {24 + dx} {y + 46} Z", colour, 6)
    body += stripe("M 50 40 L 140 36 M 52 54 L 118 51", "#ADB5C4", 6)
    body += rect(120, 14, 30, 44, 10, "none", extra=f'stroke="{BLUE}" stroke-width="7"')
    write("PaperStack", pixels("", w, h, body))


def mug():
    """The clerk's cocoa mug, with a heart on it."""
    w, h = 120, 120
    d = defs(gradient("cup", "#FF8FA3", "#EF476F", 30, 112))
    body = stripe("M 48 10 Q 38 22 48 32 M 68 8 Q 58 20 68 30", "#FFFFFF", 6, 'opacity="0.9"')
    body += shape("M 84 54 Q 112 54 110 76 Q 108 96 82 94", "none", 9)
    body += shape("M 84 54 Q 112 54 110 76 Q 108 96 82 94", "none", 0, f'stroke="#EF476F" stroke-width="4"')
    body += shape("M 16 38 L 90 38 L 84 106 Q 82 114 72 114 L 34 114 Q 24 114 22 106 Z", "url(#cup)", 7)
    body += oval(53, 38, 37, 8, "#8A5530", 6)
    body += shape("M 53 92 C 32 80 34 62 45 62 C 50 62 53 66 53 69 C 53 66 56 62 61 62 C 72 62 74 80 53 92 Z",
                  "#FFFFFF", 0)
    write("Mug", pixels(d, w, h, body))


def stamp():
    """The rubber stamp standing on its face; 1.4 x 1.5 units, centred, so it is easy to grab."""
    w, h = 140, 150
    d = defs(gradient("knob", "#FF8C61", "#E4572E", 6, 70), gradient("base", "#8D99AE", "#5C677D", 88, 128))
    body = oval(70, 40, 44, 34, "url(#knob)", 7)
    body += oval(56, 26, 14, 8, "#FFFFFF", extra='opacity="0.6"')
    body += rect(54, 68, 32, 28, 8, "#C7431F", 7)
    body += rect(14, 90, 112, 38, 14, "url(#base)", 7)
    body += rect(24, 124, 92, 20, 5, "#D7263D", 7)
    body += rect(26, 98, 44, 8, 4, "#FFFFFF", extra='opacity="0.45"')
    write("Stamp", pixels(d, w, h, body))


def stamp_mark():
    """The red mark the stamp leaves: a ring of stars round a big tick, in fresh ink. Drawn at its
    shown shape (the scene gives it the scale that undoes the slip's squash)."""
    w, h = 300, 220
    ink = "#E5383B"
    body = rect(12, 12, w - 24, h - 24, 40, ink, extra=f'fill-opacity="0.14" stroke="{ink}" stroke-width="18"')
    body += rect(36, 36, w - 72, h - 72, 24, "none", extra=f'stroke="{ink}" stroke-width="7"')
    body += stripe("M 92 112 L 136 156 L 214 72", ink, 34, 'stroke-linejoin="round"')
    for x, y in ((62, 62), (238, 62), (62, 158), (238, 158)):
        body += star(x, y, 15, ink)
    write("StampMark", pixels("", w, h, body))


def star(cx, cy, r, fill, extra=""):
    import math
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        points.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'  <path d="M {" L ".join(points)} Z" fill="{fill}" {extra}/>\n'


def cash_bundle():
    """The customer's money: a fat stack of notes with a paper band, 1.6 x 1.4 units."""
    w, h = 160, 140
    body = ""
    for i, colour in enumerate(("#3FA34D", "#57B86B", "#6BCB77", "#8BE38F")):
        dx = (i % 2) * 8 - 4
        body += rect(10 + dx, 60 - i * 14, 136, 70, 12, colour, 6)
    body += disc(78, 53, 20, "#FFFFFF", 5, 'opacity="0.85"') + star(78, 53, 11, "#3FA34D")
    body += rect(60, 10, 36, 122, 8, YELLOW, 6)
    body += rect(66, 16, 10, 110, 5, "#FFFFFF", extra='opacity="0.5"')
    write("Cash", pixels("", w, h, body))


def pen_holder():
    """The pencil pot (shop item 1)."""
    w, h = 100, 150
    d = defs(gradient("cup", "#4CC9F0", "#3A9BD9", 60, 146))
    body = ""
    for x, top, colour, tip in ((30, 14, YELLOW, "#F6CBA7"), (50, 4, RED, "#F6CBA7"), (70, 20, GREEN, "#F6CBA7")):
        body += rect(x - 8, top + 18, 16, 80, 4, colour, 5)
        body += shape(f"M {x - 8} {top + 20} L {x} {top} L {x + 8} {top + 20} Z", tip, 5)
        body += disc(x, top + 3, 3, NAVY)
    body += shape("M 70 30 Q 84 10 92 26", "none", 6)  # a ruler's end
    body += shape("M 14 62 L 86 62 L 80 144 L 20 144 Z", "url(#cup)", 7)
    body += rect(8, 56, 84, 16, 7, "#7FDBFF", 7)
    body += star(50, 104, 14, YELLOW, f'stroke="{NAVY}" stroke-width="4"')
    write("Pen holder", pixels(d, w, h, body))


def lamp():
    """The desk lamp (shop item 2); its base stands on the desk."""
    w, h = 180, 250
    d = defs(gradient("shade", "#FFE066", "#FF9F1C", 10, 110))
    body = oval(112, 130, 60, 40, "#FFF3B0", extra='opacity="0.55"')  # the glow
    body += oval(90, 232, 62, 16, "#5C677D", 7)
    body += stripe("M 90 226 L 62 140 L 104 70", NAVY, 20) + stripe("M 90 226 L 62 140 L 104 70", "#8D99AE", 10)
    body += disc(62, 140, 12, ORANGE, 6) + disc(104, 70, 11, ORANGE, 6)
    body += shape("M 84 38 L 150 12 L 176 96 Q 130 118 96 108 Z", "url(#shade)", 8)
    body += oval(136, 104, 22, 10, "#FFFFFF", 5)
    body += stripe("M 104 40 L 146 24", "#FFFFFF", 7, 'opacity="0.6"')
    write("Lamp", pixels(d, w, h, body))


def card_machine_back():
    """The back of the card reader, turned towards the customer (shop item 3)."""
    w, h = 110, 130
    d = defs(gradient("case", "#5C677D", "#3D4656", 10, 110))
    body = rect(28, 96, 54, 30, 8, "#3D4656", 6)
    body += rect(10, 8, 90, 100, 20, "url(#case)", 7)
    body += rect(22, 20, 66, 30, 10, "#8D99AE", 5)
    body += disc(55, 72, 14, "#2EC4B6", 5) + shape("M 49 72 Q 55 62 61 72 M 45 76 Q 55 56 65 76", "none", 4)
    body += rect(18, 14, 8, 80, 4, "#FFFFFF", extra='opacity="0.25"')
    write("Card Machine Back", pixels(d, w, h, body))


def bar_frame():
    """The patience bar's frame: a heart on top of a tube; the bar fills the tube from y 52 to 266."""
    w, h = 64, 300
    body = rect(12, 44, 40, 236, 20, "#FFFFFF", 8)
    body += rect(19, 50, 26, 222, 13, "#E9ECEF")
    body += shape("M 32 40 C 4 22 8 2 22 2 C 28 2 32 8 32 12 C 32 8 36 2 42 2 C 56 2 60 22 32 40 Z", RED, 6)
    body += oval(22, 12, 5, 3.5, "#FFFFFF", extra='opacity="0.7"')
    write("BarFrame", pixels("", w, h, body))


def bar_fill():
    w, h = 20, 100
    d = defs(gradient("fill", "#8BE38F", "#3FA34D", 0, 0, 0, 20))
    body = rect(0, 0, w, h, 6, "url(#fill)") + rect(4, 2, 5, h - 4, 2.5, "#FFFFFF", extra='opacity="0.5"')
    write("BarFill", pixels(d, w, h, body))


# ---------------------------------------------------------------------------------------------
# Icons, each drawn in a 100 x 100 box; the forms and their slips use them

def icon_report():  # a red apple on a gold star
    return (star(50, 52, 48, YELLOW, f'stroke="{NAVY}" stroke-width="5"') +
            shape("M 50 36 C 30 22 14 40 22 60 C 28 76 40 82 50 76 C 60 82 72 76 78 60 C 86 40 70 22 50 36 Z", RED, 5) +
            shape("M 50 36 Q 50 22 58 14", "none", 5) + shape("M 54 24 Q 68 14 74 24 Q 62 32 54 24 Z", GREEN, 4) +
            oval(36, 48, 6, 9, "#FFFFFF", extra='opacity="0.6"'))


def icon_library():  # an open book
    return (shape("M 50 28 Q 30 16 8 22 L 8 80 Q 30 74 50 86 Z", "#FFFFFF", 5) +
            shape("M 50 28 Q 70 16 92 22 L 92 80 Q 70 74 50 86 Z", "#FFFFFF", 5) +
            stripe("M 18 38 Q 30 34 42 40 M 18 52 Q 30 48 42 54 M 58 40 Q 70 34 82 38 M 58 54 Q 70 48 82 52",
                   BLUE, 5) + shape("M 50 28 L 50 86", "none", 5) + rect(40, 6, 20, 26, 4, RED, 4))


def icon_birth():  # a baby's rattle
    return (stripe("M 58 58 L 86 88", NAVY, 16) + stripe("M 58 58 L 86 88", YELLOW, 8) + disc(38, 38, 30, "#FF8FA3", 5) +
            disc(38, 38, 16, "#FFFFFF", 4) + disc(30, 30, 5, "#FFFFFF", extra='opacity="0.7"') +
            disc(88, 90, 8, "#FF8FA3", 4))


def icon_exam():  # a pencil writing a tick
    return (stripe("M 8 70 L 24 84 L 50 50", GREEN, 9) +
            group("rotate(40 60 46)", rect(50, 4, 22, 72, 4, YELLOW, 5) + shape("M 50 76 L 61 96 L 72 76 Z", "#F6CBA7", 5) +
                  rect(50, 0, 22, 12, 4, "#FF8FA3", 5) + disc(61, 92, 3, NAVY)))


def icon_fine():  # an alarm clock
    return (disc(20, 22, 12, RED, 5) + disc(80, 22, 12, RED, 5) + disc(50, 54, 38, "#FFFFFF", 6) +
            disc(50, 54, 30, "none", extra=f'stroke="{RED}" stroke-width="5"') +
            stripe("M 50 54 L 50 34 M 50 54 L 64 62", NAVY, 6) + stripe("M 26 90 L 20 98 M 74 90 L 80 98", NAVY, 6))


def icon_character():  # a rosette with ribbons
    return (shape("M 36 56 L 22 96 L 38 88 L 46 100 L 52 60 Z", BLUE, 5) +
            shape("M 64 56 L 78 96 L 62 88 L 54 100 L 48 60 Z", BLUE, 5) +
            star(50, 40, 38, YELLOW, f'stroke="{NAVY}" stroke-width="5"') + disc(50, 40, 16, ORANGE, 4))


def icon_bank():  # a bank building
    body = shape("M 6 38 L 50 8 L 94 38 Z", "#FFE066", 5) + rect(10, 84, 80, 12, 3, "#8ECAE6", 5)
    for x in (18, 42, 66):
        body += rect(x, 42, 16, 42, 3, "#FFFFFF", 5)
    return body + rect(10, 36, 80, 8, 3, "#8ECAE6", 5) + disc(50, 26, 5, ORANGE)


def icon_loan():  # a piggy bank with a coin
    return (oval(48, 60, 38, 28, "#FF8FA3", 5) + shape("M 30 40 L 34 24 L 46 36 Z", "#FF8FA3", 5) +
            rect(22, 80, 12, 14, 4, "#FF8FA3", 5) + rect(60, 80, 12, 14, 4, "#FF8FA3", 5) +
            oval(86, 60, 9, 10, "#FFB3C1", 5) + disc(34, 54, 4, NAVY) + rect(44, 36, 22, 5, 2, NAVY) +
            disc(56, 14, 12, YELLOW, 5))


def icon_leaving():  # a graduation cap
    return (shape("M 50 14 L 96 36 L 50 58 L 4 36 Z", NAVY, 5) + shape("M 24 46 L 24 72 Q 50 88 76 72 L 76 46 L 50 58 Z", "#3D4656", 5) +
            stripe("M 88 40 L 88 74", YELLOW, 6) + disc(88, 78, 7, YELLOW, 4) + shape("M 50 24 L 66 32", "none"))


def icon_scholarship():  # a gold trophy
    return (shape("M 26 12 L 74 12 L 70 46 Q 50 66 30 46 Z", YELLOW, 5) +
            shape("M 26 18 Q 6 18 10 34 Q 14 46 30 46", "none", 6) + shape("M 74 18 Q 94 18 90 34 Q 86 46 70 46", "none", 6) +
            rect(42, 58, 16, 16, 3, ORANGE, 5) + rect(26, 74, 48, 18, 5, "#C98450", 5) +
            star(50, 32, 10, "#FFFFFF", 'opacity="0.8"'))


def icon(draw, cx, cy, size):
    k = size / 100
    return group(f"translate({cx - size / 2:g} {cy - size / 2:g}) scale({k:g})", draw())


# ---------------------------------------------------------------------------------------------
# The ten forms. Rows of fields: (widget, label picture, typed). The controller fills the widgets.

def row(*fields):
    return list(fields)


FORMS = {
    1: dict(title="Report Card", style="report", paper="#FFFDF5", head="#3A86FF", edge="#3A86FF", icon=icon_report,
            rows=[row(("StudentName", "Student Name", True)),
                  row(("RollNumber", "Roll Number", True), ("Result", "Result", True))]),
    2: dict(title="Library Card", style="card", paper="#FFF3C4", head="#FF9F1C", edge="#E07A2F", icon=icon_library,
            area=(-120, 345), rows=[row(("StudentName", "Student Name", True)), row(("RollNumber", "Roll Number", True))]),
    3: dict(title="Birth Certificate", style="certificate", paper="#F1FFF3", head="#2EC4B6", edge="#2EC4B6",
            icon=icon_birth, rows=[row(("StudentName", "Student Name", True), ("FatherName", "Father's Name", True)),
                                   row(("DateOfBirth", "Date of Birth", True), ("Gender", "Gender", False))]),
    4: dict(title="Exam Form", style="notebook", paper="#FFFFFF", head="#FF6B6B", edge="#FF6B6B", icon=icon_exam,
            area=(-300, 345), rows=[row(("Date", "Date", True), ("RollNumber", "Roll Number", True)),
                                    row(("StudentName", "Student Name", True))]),
    5: dict(title="School Fine Slip", style="ticket", paper="#FFF0F3", head="#EF476F", edge="#EF476F", icon=icon_fine,
            rows=[row(("StudentName", "Student Name", True), ("RollNumber", "Roll Number", True)),
                  row(("CurrentFine", "Current Fine", True), ("PreviousFine", "Previous Fine", True)),
                  row(("TotalFine", "Total Fine", True))]),
    6: dict(title="Character Certificate", style="scroll", paper="#FFF3D6", head="#B5651D", edge="#D4A017",
            icon=icon_character, area=(-310, 310), rows=[row(("Date", "Date", True), ("RollNumber", "Roll Number", True)),
                                                        row(("StudentName", "Student Name", True))]),
    7: dict(title="Bank Transfer", style="cheque", paper="#EEF7FF", head="#277DA1", edge="#277DA1", icon=icon_bank,
            rows=[row(("BeneficiaryName", "Beneficiary Name", True), ("AccountNumber", "Account Number", True)),
                  row(("StudentName", "Student Name", True), ("RollNumber", "Roll Number", True))]),
    8: dict(title="Loan Form", style="coins", paper="#EFFFF6", head="#3FA34D", edge="#3FA34D", icon=icon_loan,
            rows=[row(("StudentName", "Student Name", True), ("RollNumber", "Roll Number", True)),
                  row(("LoanAmount", "Loan Amount", True))]),
    9: dict(title="Leaving Certificate", style="laurel", paper="#F6F0FF", head="#7B2CBF", edge="#9B5DE5",
            icon=icon_leaving, area=(-320, 320), rows=[row(("StartDate", "Start Date", True), ("EndDate", "End Date", True)),
                                     row(("StudentName", "Student Name", True), ("RollNumber", "Roll Number", True))]),
    10: dict(title="Scholarship Award", style="award", paper="#FFFBEA", head="#F3722C", edge="#F4A300",
             icon=icon_scholarship, rows=[row(("Date", "Date", True), ("RollNumber", "Roll Number", True)),
                                          row(("StudentName", "Student Name", True), ("Amount", "Amount", True))]),
}

# The open form, in reference pixels of the 1350 x 900 canvas.
PAPER_W, PAPER_H = 730, 406
HEADER_H = 70
BOX_H = 58
LABEL_H = 40
# The keyboard's tray fills the canvas up to here; above it the form and the typing lines, kept
# below the banner advertisement that runs along the top edge.
TRAY_TOP = 430


def label_sprite(text):
    return PREFIX + "Labels/" + text.replace("'", "")


def title_sprite(k):
    return f"{PREFIX}Titles/Form{k}"


def field_layout(k):
    """Where each field of form k sits on its paper, from the paper's centre (y up): the box centre
    and width, and the label centre above it."""
    f = FORMS[k]
    rows = f["rows"]
    left, right = f.get("area", (-345, 345))
    top, bottom = PAPER_H / 2 - HEADER_H - 10, -PAPER_H / 2 + 18
    step = (top - bottom) / len(rows)
    placed = []
    for i, fields in enumerate(rows):
        block_top = top - i * step
        box_y = block_top - step / 2 - LABEL_H / 2 + 6
        label_y = box_y + BOX_H / 2 + LABEL_H / 2 + 2
        middle, span = (left + right) / 2, right - left
        if len(fields) == 2:
            width = min(310, span / 2 - 30)
            xs = [middle - span / 4, middle + span / 4]
        else:
            width = min(420, span - 60)
            xs = [middle]
        for (widget, label, typed), x in zip(fields, xs):
            placed.append(dict(widget=widget, label=label, typed=typed, x=round(x), box_y=round(box_y),
                               width=round(width), label_y=round(label_y)))
    return placed


# Each kind of paper draws its own sheet and heading; the boxes go on top.

def band_heading(f, w):
    return (shape(f"M 5 {HEADER_H} L 5 31 Q 5 5 31 5 L {w - 33} 5 Q {w - 7} 5 {w - 7} 31 L {w - 7} {HEADER_H} Z",
                  f["head"], 8) + rect(30, 14, w - 120, 10, 5, "#FFFFFF", extra='opacity="0.35"'))


def ribbon_heading(f, w, y=12):
    dark = shade(f["head"], 0.7)
    mid = w / 2
    body = shape(f"M {mid - 330} {y + 12} L {mid - 290} {y + 12} L {mid - 290} {y + 66} L {mid - 330} {y + 66} "
                 f"L {mid - 312} {y + 39} Z", dark, 6)
    body += shape(f"M {mid + 330} {y + 12} L {mid + 290} {y + 12} L {mid + 290} {y + 66} L {mid + 330} {y + 66} "
                  f"L {mid + 312} {y + 39} Z", dark, 6)
    body += rect(mid - 300, y, 600, 64, 14, f["head"], 7)
    return body + rect(mid - 280, y + 8, 400, 8, 4, "#FFFFFF", extra='opacity="0.35"')


def sheet(f, w, h, r=26):
    return (rect(8, 14, w - 12, h - 18, r, shade(f["edge"], 0.6), extra='opacity="0.35"') +
            rect(5, 5, w - 12, h - 14, r, f["paper"], 8))


def row_gap_y(k, h):
    """The picture's y halfway between form k's first row of boxes and the labels of its second."""
    first, second = field_layout(k)[0], field_layout(k)[-1]
    return h / 2 - (first["box_y"] - BOX_H / 2 + second["label_y"] + LABEL_H / 2) / 2


def paper_report(f, w, h):
    body = sheet(f, w, h)
    for y in range(HEADER_H + 30, h - 20, 34):  # the grade table's ruling
        body += stripe(f"M 24 {y} L {w - 30} {y}", "#DCE8FF", 3)
    body += band_heading(f, w)
    for i, x in enumerate((w - 150, w - 104, w - 58)):  # gold stars earned, between the rows
        y = row_gap_y(1, h)
        body += star(x, y, 20, YELLOW, f'stroke="{NAVY}" stroke-width="4" transform="rotate({i * 8 - 8} {x} {y})"')
    return body


def paper_card(f, w, h):
    body = sheet(f, w, h, 40)
    body += band_heading(f, w)
    body += rect(w / 2 - 40, HEADER_H + 10, 80, 16, 8, "#FFFFFF", 5)  # the punched slot for a clip
    # the frame for the photo of the card's holder (the customer's own, put in by the game), and a
    # bar code
    body += rect(36, 106, 190, 210, 18, "#CDEEFF", 6)
    for i, bw in enumerate((6, 3, 8, 3, 5, 9, 3, 6, 4, 8, 3, 6)):
        body += rect(36 + sum((6, 3, 8, 3, 5, 9, 3, 6, 4, 8, 3, 6)[:i]) + i * 5, h - 72, bw, 36, 0, NAVY)
    return body


def paper_certificate(f, w, h):
    body = sheet(f, w, h)
    body += rect(20, 20, w - 42, h - 44, 16, "none", extra=f'stroke="{f["edge"]}" stroke-width="8"')
    body += rect(34, 34, w - 70, h - 72, 10, "none", extra=f'stroke="{f["edge"]}" stroke-width="3"')
    for x, y in ((28, 28), (w - 34, 28), (28, h - 38), (w - 34, h - 38)):
        body += disc(x, y, 16, "#FFD23F", 5)
    return body + ribbon_heading(f, w)


def paper_notebook(f, w, h):
    body = sheet(f, w, h, 14)
    for y in range(HEADER_H + 36, h - 16, 34):
        body += stripe(f"M 18 {y} L {w - 24} {y}", "#BDE0FE", 3)
    body += stripe(f"M 86 {HEADER_H} L 86 {h - 12}", "#FFADAD", 4)
    body += band_heading(f, w)
    for y in range(HEADER_H + 40, h - 30, 64):  # holes punched for a ring binder
        body += disc(44, y, 14, "#FBD9A0", 5)
    return body


def paper_ticket(f, w, h):
    teeth = " ".join(f"L {x + 15} {h - 6} L {x + 30} {h - 22}" for x in range(5, w - 30, 30))
    body = shape(f"M 5 31 Q 5 5 31 5 L {w - 33} 5 Q {w - 7} 5 {w - 7} 31 L {w - 7} {h - 22} L 5 {h - 22} Z",
                 f["paper"], 8)
    body += shape(f"M 5 {h - 22} {teeth} L {w - 7} {h - 22} Z", f["paper"], 6)
    body += band_heading(f, w)
    for i in range(0, w, 44):  # warning stripes under the heading
        body += shape(f"M {i + 10} {HEADER_H + 14} L {i + 32} {HEADER_H + 14} L {i + 20} {HEADER_H + 4} "
                      f"L {i - 2} {HEADER_H + 4} Z", "#FFD23F")
    body += disc(5, h / 2, 18, "#FBD9A0", 6) + disc(w - 7, h / 2, 18, "#FBD9A0", 6)  # the ticket's notches
    return body


def paper_scroll(f, w, h):
    body = rect(40, 10, w - 80, h - 20, 6, f["paper"], 8)
    for x in (26, w - 26):  # the rolled ends
        body += rect(x - 22, 4, 44, h - 8, 22, "#F2C68C", 8) + rect(x - 8, 14, 8, h - 28, 4, "#FFFFFF", extra='opacity="0.4"')
    body += rect(60, 24, w - 120, h - 48, 8, "none", extra=f'stroke="{f["edge"]}" stroke-width="5" stroke-dasharray="4 10"')
    body += ribbon_heading(f, w, 14)
    body += shape(f"M {w - 96} {h - 92} L {w - 114} {h - 30} L {w - 96} {h - 44} L {w - 84} {h - 24} L {w - 86} {h - 90} Z",
                  RED, 5) + disc(w - 96, h - 96, 30, "#FFD23F", 5) + star(w - 96, h - 96, 18, ORANGE)
    return body


def paper_cheque(f, w, h):
    body = sheet(f, w, h, 18)
    for y in range(HEADER_H + 30, h - 30, 50):  # the wavy pattern of a bank's paper
        body += stripe(f"M 14 {y} Q 60 {y - 16} 110 {y} T 210 {y} T 310 {y} T 410 {y} T 510 {y} T 610 {y} T {w - 14} {y}",
                       "#CFE8FF", 5)
    body += band_heading(f, w)
    y = h / 2 - field_layout(7)[0]["box_y"]  # money goes from one box to the other
    body += shape(f"M {w / 2 - 18} {y - 14} L {w / 2 + 6} {y - 14} L {w / 2 + 6} {y - 28} L {w / 2 + 28} {y} "
                  f"L {w / 2 + 6} {y + 28} L {w / 2 + 6} {y + 14} L {w / 2 - 18} {y + 14} Z", GREEN, 5)
    return body


def paper_coins(f, w, h):
    body = sheet(f, w, h)
    body += band_heading(f, w)
    for x in (90, w - 96):  # piles of coins either side of the loan's box
        for i in range(4):
            body += oval(x + (i % 2) * 6, h - 40 - i * 16, 34, 13, "#FFD23F", 5)
        body += star(x + 6, h - 88, 8, "#FFF3B0")
    return body


def paper_laurel(f, w, h):
    body = sheet(f, w, h)
    body += rect(18, 18, w - 40, h - 40, 18, "none", extra=f'stroke="{f["edge"]}" stroke-width="5"')
    for side in (-1, 1):  # laurel sprigs in the lower corners
        cx = w / 2 + side * (w / 2 - 44)
        for i in range(5):
            y = h - 40 - i * 26
            body += oval(cx + side * (i % 2) * 14, y, 16, 9, GREEN, 4, f'transform="rotate({side * -35} {cx} {y})"')
    return body + ribbon_heading(f, w)


def paper_award(f, w, h):
    body = sheet(f, w, h)
    body += rect(16, 16, w - 38, h - 38, 20, "none", extra=f'stroke="{f["edge"]}" stroke-width="10"')
    body += rect(30, 30, w - 66, h - 66, 12, "none", extra=f'stroke="{f["edge"]}" stroke-width="3"')
    for i, (x, y) in enumerate(((60, 120), (w / 2 - 8, h - 44), (w - 60, 130), (w / 2 + 10, h - 62), (w / 2, 250),
                                (50, 260), (w - 48, 262))):  # confetti, clear of the boxes
        colour = (RED, BLUE, GREEN, PURPLE, ORANGE, "#FF8FA3", BLUE)[i]
        body += rect(x - 6, y - 6, 12, 12, 3, colour, extra=f'transform="rotate({i * 25} {x} {y})"')
    return body + ribbon_heading(f, w)


PAPERS = {"report": paper_report, "card": paper_card, "certificate": paper_certificate, "notebook": paper_notebook,
          "ticket": paper_ticket, "scroll": paper_scroll, "cheque": paper_cheque, "coins": paper_coins,
          "laurel": paper_laurel, "award": paper_award}


def paper(k):
    f = FORMS[k]
    w, h = PAPER_W, PAPER_H
    body = PAPERS[f["style"]](f, w, h)
    if f["style"] not in ("scroll",):
        body += icon(f["icon"], 54, 42, 62) + icon(f["icon"], w - 58, 42, 62)
    for place in field_layout(k):  # the boxes: typed fields glow yellow, the rest are plain
        x = w / 2 + place["x"] - place["width"] / 2
        y = h / 2 - place["box_y"] - BOX_H / 2
        if place["typed"]:
            body += rect(x, y, place["width"], BOX_H, 16, "#FFF3B0", 6)
            body += rect(x + 6, y + 6, place["width"] - 12, BOX_H - 12, 11, "none",
                         extra=f'stroke="{ORANGE}" stroke-width="4" stroke-dasharray="12 8"')
        else:
            body += rect(x, y, place["width"], BOX_H, 16, "#FFFFFF", 5)
    write(f"Forms/Paper{k}", pixels("", w, h, body))


def slip_touch(f):
    """The one thing that tells the slips apart at a glance, in the slip's 96 x 106 drawing."""
    style = f["style"]
    if style == "card":
        return rect(10, 40, 26, 32, 4, "#CDEEFF", 3) + disc(23, 52, 6, "#F6CBA7", 2)
    if style == "notebook":
        return "".join(disc(10, y, 3.5, "#FBD9A0", 2) for y in (44, 64, 84))
    if style == "ticket":
        return shape("M 4 92 " + " ".join(f"L {x + 4} 102 L {x + 8} 92" for x in range(4, 88, 8)) + " L 92 92 Z",
                     f["paper"], 3)
    if style == "scroll":
        return rect(1, 4, 10, 98, 5, "#F2C68C", 3) + rect(85, 4, 10, 98, 5, "#F2C68C", 3)
    if style in ("certificate", "laurel", "award"):
        return (rect(9, 33, 78, 64, 6, "none", extra=f'stroke="{f["edge"]}" stroke-width="3"') +
                star(78, 88, 8, YELLOW, f'stroke="{NAVY}" stroke-width="2"'))
    if style == "cheque":
        return stripe("M 8 96 Q 20 90 32 96 T 56 96 T 80 96 T 90 96", "#8ECAE6", 3)
    if style == "coins":
        return "".join(disc(x, 96, 4.5, YELLOW, 2) for x in (16, 32, 48, 64, 80))
    return "".join(star(x, 94, 5, YELLOW, f'stroke="{NAVY}" stroke-width="1.5"') for x in (62, 74, 86))


def form_slip(k):
    """Form k as a small slip on the desk: drawn in a 96 x 106 box that fills the picture, stretched
    by the inverse of the squash the scene gives it."""
    f = FORMS[k]
    sx, sy = SLIP_PX[0] / 96, SLIP_PX[1] / 106
    body = rect(7, 8, 88, 98, 10, "#2B2D42", extra='opacity="0.25"')
    body += rect(4, 4, 88, 98, 10, f["paper"], 4)
    body += shape("M 4 28 L 4 14 Q 4 4 14 4 L 82 4 Q 92 4 92 14 L 92 28 Z", f["head"], 4)
    body += icon(f["icon"], 48, 16, 22)
    body += slip_touch(f)
    left = 40 if f["style"] == "card" else 16
    y = 36
    for fields in f["rows"]:
        span = 78 - left
        width = span / 2 - 3 if len(fields) == 2 else span
        xs = [left, left + span / 2 + 3] if len(fields) == 2 else [left]
        for (_, _, typed), x in zip(fields, xs):
            body += rect(x, y, width, 4, 2, "#ADB5C4")
            body += rect(x, y + 7, width, 11, 4, "#FFF3B0" if typed else "#FFFFFF", 2.5)
        y += 26 if len(f["rows"]) < 3 else 19
    write(f"Enrty/FormPaper{k}", pixels("", SLIP_PX[0], SLIP_PX[1], group(f"scale({sx:.4f} {sy:.4f})", body)))


# ---------------------------------------------------------------------------------------------
# The form-entry overlay and its keyboard (reference pixels of the 1350 x 900 canvas)

def backdrop():
    """A cork-and-paper desk under the open form: a tray for the keyboard below, a card for the
    typing lines at the right."""
    w, h = 1350, 900
    d = defs(gradient("desk", "#FFF1D0", "#FBD9A0", 0, 900), gradient("tray", "#8ECAE6", "#6BB3D9", 448, 900))
    body = rect(0, 0, w, h, 0, "url(#desk)")
    for x in range(0, w, 90):
        body += rect(x + 30, 0, 30, 450, 0, "#FFFFFF", extra='opacity="0.18"')
    body += rect(6, h - TRAY_TOP + 4, w - 12, TRAY_TOP - 10, 30, "url(#tray)", 8)
    body += rect(26, h - TRAY_TOP + 14, w - 52, 12, 6, "#FFFFFF", extra='opacity="0.45"')
    write("Overlay/Backdrop", pixels(d, w, h, body))


def prompt_bubble():
    w, h = 575, 170
    body = rect(6, 6, w - 12, h - 34, 30, "#FFFFFF", 8)
    body += shape(f"M 60 {h - 30} L 46 {h - 4} L 96 {h - 30}", "#FFFFFF", 8)
    body += rect(40, h - 36, 70, 12, 0, "#FFFFFF")
    write("Overlay/PromptBubble", pixels("", w, h, body))


def entry_box():
    w, h = 575, 100
    body = rect(6, 6, w - 12, h - 12, 24, "#FFFFFF", 8)
    body += rect(18, 18, w - 36, h - 36, 16, "none", extra=f'stroke="{BLUE}" stroke-width="5"')
    write("Overlay/EntryBox", pixels("", w, h, body))


def key(name, w, h, top, bottom, side):
    d = defs(gradient("face", top, bottom, 6, h - 30))
    body = rect(6, 16, w - 12, h - 22, 30, side, 8)
    body += rect(6, 6, w - 12, h - 26, 30, "url(#face)", 8)
    body += rect(28, 16, w - 56, 12, 6, "#FFFFFF", extra='opacity="0.6"')
    return d, body


KEY_COLOURS = {  # face top, face bottom, side
    "Letter": ("#FFFFFF", "#FFE9B8", "#E0B86A"),
    "Digit": ("#9EE8FF", "#4CC9F0", "#2A8FB8"),
    "Enter": ("#A6F0A9", "#3FA34D", "#2D7A38"),
    "Back": ("#FFC9A0", "#FF8C42", "#C4620A"),
    "Space": ("#FFFFFF", "#E6E9F2", "#ADB5C4"),
}
KEY_PX = 160  # a one-slot key's picture; the keys are 98 reference pixels, crisp on big screens


def keys():
    for name, (top, bottom, side) in KEY_COLOURS.items():
        widths = {"Letter": 1, "Digit": 1, "Back": 1}.get(name)
        sizes = [(name, widths)] if widths else []
        if name == "Digit":
            sizes.append(("Zero", 2))
        if name == "Enter":
            sizes = [("Enter", 3)]
        if name == "Space":
            sizes = [("Space", 6)]
        for out, slots in sizes:
            w = round(KEY_PX * key_width(slots) / 100)
            d, body = key(out, w, KEY_PX, top, bottom, side)
            if out == "Back":  # an arrow pointing back, with a little cross in it
                body += shape("M 28 76 L 62 42 L 132 42 L 132 110 L 62 110 Z", "#FFFFFF", 8)
                body += stripe("M 80 58 L 110 94 M 110 58 L 80 94", "#E4572E", 10)
            if out == "Enter":  # a bent arrow beside the word
                body += stripe(f"M {w - 66} 40 L {w - 66} 88 L {w - 126} 88", NAVY, 22)
                body += shape(f"M {w - 122} 70 L {w - 146} 88 L {w - 122} 106 Z", NAVY, 10)
                body += stripe(f"M {w - 66} 40 L {w - 66} 88 L {w - 126} 88", "#FFFFFF", 12)
                body += shape(f"M {w - 122} 70 L {w - 146} 88 L {w - 122} 106 Z", "#FFFFFF", 0)
            write(f"Keys/{out}Key", pixels(d, w, KEY_PX, body))


KEY_SIZE, KEY_GAP = 98, 6


def key_width(slots):
    return slots * KEY_SIZE + (slots - 1) * KEY_GAP


# ---------------------------------------------------------------------------------------------
# The shop and the desk's top bar

def store_panel():
    w, h = 1060, 700
    d = defs(gradient("panel", "#FFF4D6", "#FFE2A6", 0, 700))
    body = rect(10, 22, w - 20, h - 30, 44, shade(ORANGE, 0.7))
    body += rect(10, 10, w - 20, h - 30, 44, "url(#panel)", 10)
    # a striped awning across the top, like a little market stall
    for i in range(10):
        colour = RED if i % 2 == 0 else "#FFFFFF"
        x = 10 + i * (w - 20) / 10
        body += shape(f"M {x:.1f} 10 L {x + (w - 20) / 10:.1f} 10 L {x + (w - 20) / 10:.1f} 120 "
                      f"Q {x + (w - 20) / 20:.1f} 160 {x:.1f} 120 Z", colour, 7)
    body += rect(40, 190, w - 80, 16, 8, "#FFFFFF", extra='opacity="0.5"')
    write("Shop/Panel", pixels(d, w, h, body))


def item_card():
    w, h = 220, 330
    d = defs(gradient("card", "#FFFFFF", "#E8F7FF", 0, 330))
    body = rect(8, 18, w - 16, h - 24, 30, "#8ECAE6")
    body += rect(8, 8, w - 16, h - 24, 30, "url(#card)", 8)
    body += rect(24, 222, w - 48, 70, 22, "#FFE066", 6)
    body += rect(28, 20, w - 56, 10, 5, BLUE, extra='opacity="0.35"')
    write("Shop/ItemCard", pixels(d, w, h, body))


def fine_desk():
    """The shop's picture of the better desk: the polished desk with its green mat, seen whole."""
    w, h = 200, 170
    d = defs(gradient("wood", "#C2693F", "#9C4A2A", 30, 160))
    body = rect(20, 70, 26, 92, 6, "#6E2F1A", 6) + rect(154, 70, 26, 92, 6, "#6E2F1A", 6)
    body += rect(30, 66, 140, 64, 10, "url(#wood)", 7)
    for x in (42, 104):
        body += rect(x, 80, 54, 36, 6, "#B85A34", 5) + disc(x + 27, 98, 5, "#F4D35E", 3)
    body += shape("M 6 44 L 194 44 L 184 72 L 16 72 Z", "url(#wood)", 7)
    body += shape("M 40 48 L 160 48 L 156 64 L 44 64 Z", "#2F8F5B", 4)
    body += rect(2, 34, 196, 14, 6, "#F4D35E", 6)
    body += star(170, 22, 14, YELLOW, f'stroke="{NAVY}" stroke-width="4"') + star(30, 18, 9, YELLOW, f'stroke="{NAVY}" stroke-width="3"')
    write("Shop/FineDesk", pixels(d, w, h, body))


def close_button():
    s = 140
    d = defs(gradient("face", "#FF9A9A", "#E5383B", 6, 120))
    body = disc(70, 76, 60, "#A4161A") + disc(70, 66, 60, "url(#face)", 9)
    body += stripe("M 46 42 L 94 90 M 94 42 L 46 90", "#FFFFFF", 18)
    write("Shop/CloseButton", pixels(d, s, s, body))


def shop_button():
    """The shop's door on the desk's top bar: a little stall with a striped awning."""
    s = 160
    d = defs(gradient("face", "#FFE066", "#FF9F1C", 6, 140))
    body = rect(6, 16, s - 12, s - 22, 36, "#C4620A") + rect(6, 6, s - 12, s - 22, 36, "url(#face)", 8)
    for i in range(4):
        colour = RED if i % 2 == 0 else "#FFFFFF"
        x = 30 + i * 25
        body += shape(f"M {x} 36 L {x + 25} 36 L {x + 25} 62 Q {x + 12.5} 76 {x} 62 Z", colour, 5)
    body += rect(36, 68, 88, 52, 6, "#FFFFFF", 6) + rect(68, 86, 24, 34, 4, "#8ECAE6", 5)
    body += rect(26, 30, 108, 8, 4, NAVY)
    write("Hud/ShopButton", pixels(d, s, s, body))


def coin(name, s):
    d = defs(gradient("gold", "#FFE066", "#F4A300", 0, s))
    k = s / 100
    body = group(f"scale({k:g})", disc(50, 52, 44, "#C98A00") + disc(50, 48, 44, "url(#gold)", 6) +
                 disc(50, 48, 30, "none", extra='stroke="#FFF3B0" stroke-width="5"') +
                 star(50, 48, 18, "#FFF3B0"))
    write(name, pixels(d, s, s, body))


def coin_badge():
    w, h = 320, 120
    body = rect(6, 14, w - 12, h - 20, 50, "#1F2033", extra='opacity="0.35"')
    body += rect(6, 6, w - 12, h - 20, 50, "#FFFFFF", 8)
    write("Hud/CoinBadge", pixels("", w, h, body))


# ---------------------------------------------------------------------------------------------
# Pictures with words: the desk's block at the end of assets/text-sprites.json

KEY_LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)]
KEY_DIGITS = [str(n) for n in range(10)]


def key_sprite(label):
    return f"{PREFIX}Keys/{'Slash' if label == '/' else label}"


def label_texts():
    seen = []
    for f in FORMS.values():
        for fields in f["rows"]:
            for _, label, _ in fields:
                if label not in seen:
                    seen.append(label)
    return seen


def text_sprite_block():
    letters = dict(fontSize=92, bold=True, color="#2B2D42", offset=[0, -6])
    digits = dict(fontSize=92, bold=True, color="#FFFFFF", outline=7, outlineColor="#2B2D42", offset=[0, -6])
    block = []
    for c in KEY_LETTERS:
        block.append(dict(out=key_sprite(c), width=KEY_PX, height=KEY_PX, background=PREFIX + "Keys/LetterKey",
                          text=c, **letters))
    for c in KEY_DIGITS[1:] + ["/"]:
        block.append(dict(out=key_sprite(c), width=KEY_PX, height=KEY_PX, background=PREFIX + "Keys/DigitKey",
                          text=c, **digits))
    block.append(dict(out=key_sprite("0"), width=round(KEY_PX * key_width(2) / 100), height=KEY_PX,
                      background=PREFIX + "Keys/ZeroKey", text="0", **digits))
    block.append(dict(out=PREFIX + "Keys/Space", width=round(KEY_PX * key_width(6) / 100), height=KEY_PX,
                      background=PREFIX + "Keys/SpaceKey", text="space", fontSize=70, bold=True, color="#5C677D",
                      offset=[0, -8]))
    block.append(dict(out=PREFIX + "Keys/Enter", width=round(KEY_PX * key_width(3) / 100), height=KEY_PX,
                      background=PREFIX + "Keys/EnterKey", text="Enter", fontSize=74, bold=True, color="#FFFFFF",
                      outline=7, outlineColor="#2B2D42", offset=[-60, -8]))
    for text in label_texts():
        block.append(dict(out=label_sprite(text), width=420, height=LABEL_H, text=text, fontSize=30, bold=True,
                          color="#4A5268"))
    for k, f in FORMS.items():
        block.append(dict(out=title_sprite(k), width=560, height=HEADER_H - 10, text=f["title"], fontSize=42,
                          bold=True, color="#FFFFFF", outline=5, outlineColor="#2B2D42"))
    block.append(dict(out=PREFIX + "Shop/Title", width=420, height=110, text="Shop", fontSize=84, bold=True,
                      color="#FFFFFF", outline=8, outlineColor="#2B2D42", shadow=[0, 6]))
    return block


def write_text_sprites():
    """Replaces the desk's entries in the manifest (one line each), keeping them together at its
    end; every other entry stays where it is, as it is written."""
    mine = '    {"out": "' + PREFIX
    kept = [line for line in TEXT_SPRITES.read_text().split("\n") if not line.startswith(mine)]
    text = "\n".join(kept)
    close = text.rindex("\n  ]")
    before = text[:close].rstrip().rstrip(",")
    ours = ",\n".join("    " + json.dumps(e) for e in text_sprite_block())
    TEXT_SPRITES.write_text(before + ",\n" + ours + "\n  ]\n}\n")


def main():
    room()
    shelf()
    cabinet()
    counter_plain()
    counter_fine()
    ink_pad()
    cash_tray()
    paper_stack()
    mug()
    stamp()
    stamp_mark()
    cash_bundle()
    pen_holder()
    lamp()
    card_machine_back()
    bar_frame()
    bar_fill()
    for k in FORMS:
        paper(k)
        form_slip(k)
    backdrop()
    prompt_bubble()
    entry_box()
    keys()
    store_panel()
    item_card()
    fine_desk()
    close_button()
    shop_button()
    coin("Hud/Coin", 100)
    coin_badge()
    write_text_sprites()


if __name__ == "__main__":
    main()
