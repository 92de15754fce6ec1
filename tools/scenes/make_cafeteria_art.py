#!/usr/bin/env python3
"""Writes the cafeteria's pictures under assets/sprites/Cafeteria/ (SVG).

The room seen from behind the counter: the back wall with its lamps, two pillars the customers
come and go behind, the counter with its display shelf and serving tray, eight dishes, the order
bubble, the price tags and the panels of the clock and the coins. Edit here and run again
(python3 tools/scenes/make_cafeteria_art.py); the SVGs are committed. The customers are the
lobby's people (make_lobby_art.py).

Pictures are drawn in world units with y up (1 unit = 100 picture pixels), flipped into SVG space
by one transform per picture, as in the lobby's generator.
"""
import pathlib

from make_lobby_art import NAVY, circle, ellipse, path, rrect, stroke

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites" / "Cafeteria"

WHITE = "#FFFFFF"
SHINE = 'opacity="0.45"'


def grad(gid, x1, y1, x2, y2, stops):
    """A linear gradient in the picture's own units (the rasteriser wants userSpaceOnUse)."""
    s = "".join(f'      <stop offset="{o:g}" stop-color="{c}"/>\n' for o, c in stops)
    return (f'    <linearGradient id="{gid}" x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" '
            f'gradientUnits="userSpaceOnUse">\n{s}    </linearGradient>\n')


def picture(name, x0, y0, x1, y1, body, defs=""):
    """The units from (x0, y0) bottom left to (x1, y1) top right, 100 pixels a unit."""
    w, h = round((x1 - x0) * 100), round((y1 - y0) * 100)
    d = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{d}'
            f'  <g transform="matrix(100 0 0 -100 {-x0 * 100:g} {y1 * 100:g})" stroke-linejoin="round" '
            f'stroke-linecap="round">\n{body}  </g>\n</svg>\n')
    file = OUT / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def poly(points, fill, extra=""):
    d = "M " + " L ".join(f"{x:g} {y:g}" for x, y in points) + " Z"
    return path(d, fill, extra)


# ---------------------------------------------------------------------------------------------
# The room

def wall():
    """The whole view behind the counter, 15 x 10 units centred on the camera."""
    defs = grad("wall", 0, 5, 0, -1, [(0, "#FFF1C9"), (1, "#FFD98E")])
    defs += grad("band", 0, -0.2, 0, -1.6, [(0, "#FF9E7A"), (1, "#F0795A")])
    body = rrect(-7.6, -5.1, 15.2, 10.2, 0, "url(#wall)")
    for i in range(-8, 8):  # soft wallpaper stripes
        body += rrect(i + 0.35, -0.2, 0.3, 5.2, 0, WHITE, 'opacity="0.22"')
    body += rrect(-7.6, -1.6, 15.2, 1.4, 0, "url(#band)")
    for i in range(-8, 8):  # tiles along the band
        body += rrect(i + 0.08, -1.5, 0.84, 1.2, 0.12, WHITE, 'opacity="0.18"')
    body += path("M -7.6 -0.2 L 7.6 -0.2", "none", stroke(0.09))
    body += window(-2.9, 2.0) + window(3.3, 2.0)
    body += lamp(-4.2) + lamp(0.2) + lamp(4.6)
    body += cups_shelf(-2.9, 0.35)
    picture("Wall", -7.5, -5, 7.5, 5, body, defs)


def window(cx, cy):
    out = rrect(cx - 1.05, cy - 1.0, 2.1, 2.0, 0.3, "#8EDBFF", stroke(0.08))
    out += ellipse(cx - 0.3, cy - 0.55, 0.7, 0.32, "#7DD87A")  # a hill and a cloud outside
    out += ellipse(cx + 0.45, cy - 0.6, 0.6, 0.28, "#6BCB77")
    out += ellipse(cx + 0.3, cy + 0.45, 0.32, 0.16, WHITE)
    out += ellipse(cx + 0.05, cy + 0.5, 0.22, 0.14, WHITE)
    out += path(f"M {cx:g} {cy - 1:g} L {cx:g} {cy + 1:g} M {cx - 1.05:g} {cy:g} L {cx + 1.05:g} {cy:g}", "none",
                stroke(0.08))
    out += rrect(cx - 1.2, cy - 1.12, 2.4, 0.2, 0.08, "#E9AE73", stroke(0.06))
    return out


def lamp(cx):
    out = path(f"M {cx:g} 5.1 L {cx:g} 4.25", "none", stroke(0.05))
    out += path(f"M {cx - 0.5:g} 3.7 Q {cx:g} 4.55 {cx + 0.5:g} 3.7 Z", "#4CC9F0", stroke(0.07))
    out += ellipse(cx, 3.66, 0.18, 0.1, "#FFF3B0", stroke(0.05))
    out += path(f"M {cx - 0.25:g} 3.98 Q {cx - 0.1:g} 4.2 {cx + 0.05:g} 4.22", "none",
                f'stroke="{WHITE}" stroke-width="0.06" {SHINE}')
    return out


def cups_shelf(cx, y):
    out = rrect(cx - 1.2, y - 0.08, 2.4, 0.16, 0.06, "#C98450", stroke(0.06))
    for i, colour in enumerate(["#FF6B6B", "#FFD23F", "#6BCB77", "#9B5DE5"]):
        x = cx - 0.85 + i * 0.57
        out += rrect(x - 0.18, y + 0.08, 0.36, 0.36, 0.08, colour, stroke(0.05))
        out += path(f"M {x + 0.18:g} {y + 0.34:g} Q {x + 0.36:g} {y + 0.3:g} {x + 0.18:g} {y + 0.16:g}", "none",
                    stroke(0.05))
    return out


def pillar():
    """Customers come in behind the right one and leave behind the left one."""
    defs = grad("p", -1.1, 0, 1.1, 0, [(0, "#5FC9B5"), (0.5, "#8FE3D2"), (1, "#5FC9B5")])
    body = rrect(-1.0, -5.2, 2.0, 10.4, 0.1, "url(#p)", stroke(0.08))
    for x in (-0.5, 0, 0.5):
        body += rrect(x - 0.09, -4.6, 0.18, 8.4, 0.09, "#4FB3A0", 'opacity="0.8"')
    body += rrect(-1.1, 3.9, 2.2, 0.35, 0.1, "#E9AE73", stroke(0.07))
    body += rrect(-1.1, -0.6, 2.2, 0.35, 0.1, "#E9AE73", stroke(0.07))
    # a hanging plant
    body += path("M 0 3.9 L 0 3.1", "none", stroke(0.04))
    for dx, dy in [(-0.35, -0.1), (0.35, -0.15), (-0.15, -0.55), (0.2, -0.5), (0, -0.85)]:
        body += ellipse(dx, 2.9 + dy, 0.2, 0.12, "#6BCB77", stroke(0.04))
    body += path("M -0.35 3.2 L 0.35 3.2 L 0.25 2.8 L -0.25 2.8 Z", "#EF476F", stroke(0.06))
    picture("Pillar", -1.1, -5.1, 1.1, 5.1, body, defs)


def counter():
    """The counter top (y -0.9 to 0.75) and its front with the display shelf, 15 units wide."""
    defs = grad("top", 0, 0.75, 0, -0.9, [(0, "#F7C995"), (1, "#E3A066")])
    defs += grad("front", 0, -0.9, 0, -5, [(0, "#4CC9F0"), (1, "#2F9FD0")])
    defs += grad("shelf", 0, -1.3, 0, -3.4, [(0, "#E8F8FF"), (1, "#C9ECFA")])
    body = rrect(-7.6, -5.1, 15.2, 4.3, 0, "url(#front)", stroke(0.09))
    body += rrect(-7.4, -3.45, 14.8, 2.15, 0.25, "url(#shelf)", stroke(0.08))
    body += rrect(-7.4, -3.5, 14.8, 0.18, 0.08, "#E3A066", stroke(0.06))
    for i in range(8):  # a small plate where each dish stands
        x = -6.125 + 1.75 * i
        body += ellipse(x, -3.05, 0.72, 0.16, "#FFFFFF", stroke(0.05))
    body += rrect(-7.3, -1.5, 14.6, 0.1, 0.05, WHITE, 'opacity="0.6"')  # glass shine
    for i in range(-7, 8):  # dots along the foot
        body += circle(i, -4.75, 0.08, WHITE, 'opacity="0.35"')
    body += rrect(-7.6, -0.95, 15.2, 1.7, 0.0, "url(#top)", stroke(0.09))
    for y in (-0.35, 0.25):  # wood grain
        body += path(f"M -7.6 {y:g} Q -3 {y + 0.08:g} 0 {y:g} T 7.6 {y:g}", "none",
                     'stroke="#C98450" stroke-width="0.04" opacity="0.6"')
    body += rrect(-7.6, -1.05, 15.2, 0.22, 0.08, "#C98450", stroke(0.07))
    picture("Counter", -7.5, -5, 7.5, 0.8, body, defs)


def serving_tray():
    """Where the dishes go: a checked placemat with a plate, as big as the serving area."""
    body = ellipse(0, -0.04, 1.05, 0.74, "#2B2D42", 'opacity="0.15"')
    body += ellipse(0, 0, 1.0, 0.7, "#FF6B6B", stroke(0.07))
    body += ellipse(0, 0, 0.82, 0.56, "none", f'stroke="{WHITE}" stroke-width="0.09" stroke-dasharray="0.14 0.1"')
    body += ellipse(0, 0, 0.62, 0.42, WHITE, stroke(0.06))
    body += ellipse(0, 0, 0.44, 0.28, "none", 'stroke="#C9ECFA" stroke-width="0.05"')
    picture("ServingTray", -1.1, -0.8, 1.1, 0.8, body)


# ---------------------------------------------------------------------------------------------
# The dishes, each 1.6 units square and standing on its own shadow

DISH = (-0.8, -0.8, 0.8, 0.8)


def shadow():
    return ellipse(0, -0.64, 0.6, 0.1, NAVY, 'opacity="0.18"')


def burger():
    defs = grad("bun", 0, 0.7, 0, 0.05, [(0, "#FFC061"), (1, "#E58A2E")])
    b = shadow()
    b += rrect(-0.62, -0.62, 1.24, 0.3, 0.14, "#E58A2E", stroke())  # bottom bun
    b += rrect(-0.66, -0.38, 1.32, 0.26, 0.12, "#7A4A2A", stroke())  # patty
    b += poly([(-0.62, -0.12), (0.62, -0.12), (0.36, -0.34), (0.14, -0.16), (-0.2, -0.36), (-0.4, -0.16)],
              "#FFD23F", stroke(0.05))  # cheese
    b += path("M -0.7 -0.06 Q -0.55 -0.2 -0.4 -0.06 Q -0.25 -0.2 -0.1 -0.06 Q 0.05 -0.2 0.2 -0.06 "
              "Q 0.35 -0.2 0.5 -0.06 Q 0.62 -0.18 0.72 -0.04 L 0.7 0.06 L -0.7 0.06 Z", "#6BCB77", stroke(0.05))
    b += path("M -0.66 0.04 Q -0.66 0.68 0 0.7 Q 0.66 0.68 0.66 0.04 Z", "url(#bun)", stroke())
    for x, y in [(-0.3, 0.42), (0.0, 0.55), (0.28, 0.4), (-0.05, 0.3), (0.42, 0.22), (-0.45, 0.22)]:
        b += ellipse(x, y, 0.05, 0.03, "#FFF6DA")
    b += path("M -0.42 0.32 Q -0.3 0.55 -0.05 0.6", "none", f'stroke="{WHITE}" stroke-width="0.06" {SHINE}')
    return b, defs


def pizza():
    b = shadow()
    b += circle(0, 0, 0.68, "#E9A03B", stroke())
    b += circle(0, 0, 0.56, "#E4572E")
    b += path("M -0.5 -0.1 Q -0.45 0.45 0.05 0.52 Q 0.5 0.5 0.52 0.05 Q 0.5 -0.45 0.05 -0.5 "
              "Q -0.45 -0.5 -0.5 -0.1 Z", "#FFD23F")
    for x, y in [(-0.22, 0.22), (0.24, 0.26), (0.02, -0.05), (-0.28, -0.26), (0.28, -0.22), (0.0, 0.38)]:
        b += circle(x, y, 0.1, "#D62839", stroke(0.04))
        b += circle(x - 0.03, y + 0.03, 0.025, "#FF8FA3")
    for x, y in [(0.1, 0.15), (-0.1, -0.3), (0.35, 0.02)]:
        b += ellipse(x, y, 0.07, 0.035, "#2DC653")
    for dx, dy in [(0.56, 0), (0.28, 0.485), (-0.28, 0.485)]:  # the slices
        b += path(f"M {-dx:g} {-dy:g} L {dx:g} {dy:g}", "none", 'stroke="#C57B2A" stroke-width="0.03"')
    return b, ""


def hot_dog():
    b = shadow()
    b += path("M -0.66 -0.05 Q -0.66 -0.5 -0.36 -0.5 L 0.36 -0.5 Q 0.66 -0.5 0.66 -0.05 Z", "#F4A640", stroke())
    b += rrect(-0.8, -0.2, 1.6, 0.36, 0.18, "#C8553D", stroke())
    b += path("M -0.62 0.08 Q -0.5 0.2 -0.38 0.08 Q -0.26 0.2 -0.14 0.08 Q -0.02 0.2 0.1 0.08 "
              "Q 0.22 0.2 0.34 0.08 Q 0.46 0.2 0.58 0.08", "none", 'stroke="#FFD23F" stroke-width="0.08"')
    b += path("M -0.66 -0.12 Q 0 0.02 0.66 -0.12 L 0.62 -0.3 Q 0 -0.22 -0.62 -0.3 Z", "#F7B95C", stroke(0.05))
    b += path("M -0.5 -0.08 Q -0.2 -0.02 0.1 -0.04", "none", f'stroke="{WHITE}" stroke-width="0.04" {SHINE}')
    b += path("M -0.62 0.0 Q -0.5 0.12 -0.3 0.1", "none", f'stroke="{WHITE}" stroke-width="0.04" {SHINE}')
    return b, ""


def fries():
    defs = grad("box", -0.5, 0, 0.5, 0, [(0, "#E63946"), (0.5, "#FF5A5F"), (1, "#E63946")])
    b = shadow()
    for i, x in enumerate([-0.36, -0.22, -0.08, 0.06, 0.2, 0.34]):
        top = 0.62 - 0.1 * (i % 3)
        b += rrect(x - 0.06, -0.1, 0.12, top + 0.1, 0.03, "#FFD23F", stroke(0.04))
    for i, x in enumerate([-0.29, -0.15, 0.0, 0.13, 0.27]):
        top = 0.5 - 0.08 * ((i + 1) % 3)
        b += rrect(x - 0.06, -0.1, 0.12, top + 0.1, 0.03, "#FFC300", stroke(0.04))
    b += path("M -0.52 0.12 L 0.52 0.12 L 0.4 -0.62 L -0.4 -0.62 Z", "url(#box)", stroke())
    b += path("M -0.52 0.12 Q 0 -0.1 0.52 0.12", "none", stroke(0.05))
    b += circle(0, -0.28, 0.14, "#FFD23F", stroke(0.04))
    return b, defs


def donut():
    b = shadow()
    b += circle(0, 0, 0.62, "#D9944F", stroke())
    b += path("M -0.55 0.05 Q -0.6 0.5 -0.2 0.55 Q 0.1 0.62 0.35 0.5 Q 0.62 0.35 0.55 0.0 "
              "Q 0.6 -0.3 0.4 -0.42 Q 0.2 -0.5 -0.05 -0.45 Q -0.3 -0.5 -0.45 -0.3 Q -0.6 -0.2 -0.55 0.05 Z",
              "#FF8FB8", stroke(0.05))
    b += circle(0, 0, 0.2, "#FFE9C7", stroke())
    colours = ["#FFD23F", "#3A86FF", "#2DC653", WHITE, "#9B5DE5"]
    for i, (x, y, a) in enumerate([(-0.35, 0.25, 30), (0.05, 0.42, -20), (0.35, 0.22, 60), (0.38, -0.15, 10),
                                   (0.1, -0.35, -40), (-0.28, -0.25, 80), (-0.42, 0.0, -10), (0.2, 0.05, 45)]):
        b += (f'    <rect x="{x - 0.06:g}" y="{y - 0.02:g}" width="0.12" height="0.04" rx="0.02" '
              f'fill="{colours[i % 5]}" transform="rotate({a} {x:g} {y:g})"/>\n')
    b += path("M -0.4 0.38 Q -0.2 0.52 0.05 0.52", "none", f'stroke="{WHITE}" stroke-width="0.06" {SHINE}')
    return b, ""


def ice_cream():
    b = shadow()
    b += poly([(-0.32, 0.0), (0.32, 0.0), (0.0, -0.68)], "#E9A03B", stroke())
    for x in (-0.16, 0.0, 0.16):
        b += path(f"M {x - 0.16:g} 0 L {x + 0.08:g} -0.5", "none", 'stroke="#C57B2A" stroke-width="0.04"')
        b += path(f"M {x + 0.16:g} 0 L {x - 0.08:g} -0.5", "none", 'stroke="#C57B2A" stroke-width="0.04"')
    b += circle(-0.16, 0.14, 0.26, "#7FE0C0", stroke())
    b += circle(0.17, 0.16, 0.26, "#FF8FB8", stroke())
    b += circle(0.0, 0.42, 0.26, "#FFF1C9", stroke())
    b += circle(0.04, 0.7, 0.09, "#D62839", stroke(0.05))
    b += path("M 0.04 0.78 Q 0.1 0.86 0.18 0.86", "none", stroke(0.04))
    b += path("M -0.12 0.5 Q -0.05 0.6 0.06 0.6", "none", f'stroke="{WHITE}" stroke-width="0.05" {SHINE}')
    return b, ""


def juice():
    defs = grad("j", 0, 0.3, 0, -0.6, [(0, "#FFC94D"), (1, "#FF8C1A")])
    b = shadow()
    b += path("M 0.1 0.45 L 0.3 0.82", "none", 'stroke="#FF595E" stroke-width="0.09"')
    b += path("M -0.42 0.5 L 0.42 0.5 L 0.33 -0.6 L -0.33 -0.6 Z", "#DFF6FF", stroke())
    b += path("M -0.39 0.3 L 0.39 0.3 L 0.32 -0.54 L -0.32 -0.54 Z", "url(#j)")
    b += path("M -0.42 0.5 L 0.42 0.5 L 0.33 -0.6 L -0.33 -0.6 Z", "none", stroke())
    b += circle(0.42, 0.5, 0.22, "#FFB347", stroke(0.05))
    b += circle(0.42, 0.5, 0.15, "#FFE08A")
    b += path("M 0.42 0.35 L 0.42 0.65 M 0.27 0.5 L 0.57 0.5", "none", 'stroke="#FFB347" stroke-width="0.03"')
    b += rrect(-0.3, -0.4, 0.08, 0.6, 0.04, WHITE, SHINE)
    return b, defs


def cupcake():
    b = shadow()
    b += path("M -0.45 -0.05 L 0.45 -0.05 L 0.32 -0.62 L -0.32 -0.62 Z", "#3A86FF", stroke())
    for x in (-0.2, 0.0, 0.2):
        b += path(f"M {x * 1.3:g} -0.05 L {x:g} -0.62", "none", 'stroke="#2B5FC0" stroke-width="0.04"')
    b += path("M -0.52 -0.02 Q -0.62 0.22 -0.36 0.26 Q -0.42 0.5 -0.14 0.5 Q -0.1 0.7 0.12 0.62 "
              "Q 0.36 0.6 0.3 0.4 Q 0.58 0.36 0.48 0.12 Q 0.6 -0.02 0.45 -0.08 L -0.45 -0.08 Z",
              "#FFD6E7", stroke())
    b += path("M -0.36 0.26 Q 0 0.16 0.3 0.4", "none", 'stroke="#FF8FB8" stroke-width="0.05"')
    b += circle(0.04, 0.72, 0.1, "#D62839", stroke(0.05))
    for x, y, c in [(-0.25, 0.1, "#FFD23F"), (0.15, 0.2, "#2DC653"), (-0.05, 0.38, "#9B5DE5"),
                    (0.3, 0.05, "#3A86FF")]:
        b += circle(x, y, 0.03, c)
    return b, ""


# The dishes by number; their prices stand on the scene's price tags.
DISHES = [burger, pizza, hot_dog, fries, donut, ice_cream, juice, cupcake]


def dishes():
    for k, draw in enumerate(DISHES):
        body, defs = draw()
        picture(f"Dish{k}", *DISH, body, defs)


# ---------------------------------------------------------------------------------------------
# The order bubble, price tags and the panels of the clock and the coins

# The bubble's own units: its pictures sit around (0.25, 0.63); it grows out of its tail.
BUBBLE = (-0.75, -0.45, 1.25, 1.5)


def bubble():
    body = path("M -0.45 0.02 L -0.7 -0.4 L -0.08 -0.06 Z", WHITE, stroke(0.05))
    body += ellipse(0.25, 0.63, 0.95, 0.82, WHITE, stroke(0.05))
    body += path("M -0.44 0.04 L -0.09 -0.03", "none", 'stroke="#FFFFFF" stroke-width="0.07"')
    body += path("M -0.45 0.95 Q -0.3 1.3 0.1 1.38", "none", 'stroke="#C9ECFA" stroke-width="0.06"')
    picture("Bubble", *BUBBLE, body)


def price_tag():
    body = path("M -0.5 -0.3 L 0.4 -0.3 Q 0.5 -0.3 0.5 -0.2 L 0.5 0.2 Q 0.5 0.3 0.4 0.3 L -0.5 0.3 "
                "L -0.62 0 Z", "#FFD23F", stroke(0.05))
    body += circle(-0.42, 0, 0.06, "#FFF6DA", stroke(0.03))
    body += rrect(-0.3, 0.16, 0.7, 0.06, 0.03, WHITE, SHINE)
    picture("PriceTag", -0.66, -0.34, 0.54, 0.34, body)


def hud_panel():
    body = rrect(-1.0, -0.42, 2.0, 0.84, 0.4, NAVY, 'opacity="0.75"')
    body += rrect(-1.0, -0.42, 2.0, 0.84, 0.4, "none", f'stroke="{WHITE}" stroke-width="0.05" opacity="0.6"')
    picture("HudPanel", -1.04, -0.46, 1.04, 0.46, body)


def clock_icon():
    body = circle(0, 0, 0.3, WHITE, stroke(0.06))
    body += circle(0, 0, 0.22, "#FFF3B0")
    body += path("M 0 0 L 0 0.16 M 0 0 L 0.11 -0.06", "none", stroke(0.05))
    body += rrect(-0.08, 0.3, 0.16, 0.08, 0.03, "#EF476F", stroke(0.03))
    picture("ClockIcon", -0.36, -0.36, 0.36, 0.42, body)


def main():
    wall()
    pillar()
    counter()
    serving_tray()
    dishes()
    bubble()
    price_tag()
    hud_panel()
    clock_icon()


if __name__ == "__main__":
    main()
