#!/usr/bin/env python3
"""Writes the lobby's pictures under assets/sprites/HighSchool/ (SVG).

The four customers share one way of being drawn (a walking figure in parts, a front pose and a
seated pose) and differ in skin, hair, clothes and what they wear; the room is a few pieces that
repeat. Edit here and run again (python3 tools/scenes/make_lobby_art.py); the SVGs are committed.

Figures are drawn in world units with y up (1 unit = 100 picture pixels), flipped into SVG space
by one transform per picture, so the numbers below match the scene's.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites" / "HighSchool"

NAVY = "#2B2D42"
LINE = 0.07  # outline width, units
CHEEK = "#FF8FA3"

# Each customer: skin, hair, clothes and one thing of their own.
CUSTOMERS = {
    1: dict(skin="#8D5A3B", hair="#2B1B17", hairStyle="puff", top="#FFC93C", bottom="#2EC4B6",
            skirt=True, legs="#8D5A3B", shoes="#EF476F", extra="headband", extraColor="#EF476F"),
    2: dict(skin="#F6CBA7", hair="#E07A2F", hairStyle="short", top="#3A86FF", bottom="#7A5238",
            skirt=False, legs="#7A5238", shoes=NAVY, extra="glasses", extraColor=NAVY, tie="#FF595E",
            beard=True),
    3: dict(skin="#F0B98D", hair="#D4D7E0", hairStyle="bun", top="#9B5DE5", bottom="#80B918",
            skirt=True, legs="#F0B98D", shoes="#7B2CBF", extra="pearls", extraColor="#FFFFFF"),
    4: dict(skin="#5C3A21", hair="#1B1B1B", hairStyle="cap", top="#06D6A0", bottom="#277DA1",
            skirt=False, legs="#277DA1", shoes="#FFFFFF", extra="cap", extraColor="#EF233C"),
}


def svg(width, height, body, x0, y1, defs=""):
    """A picture `width` x `height` pixels showing units from x0 (left) and y1 (top) downwards."""
    d = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{d}'
            f'  <g transform="matrix(100 0 0 -100 {-x0 * 100:g} {y1 * 100:g})" stroke-linejoin="round" '
            f'stroke-linecap="round">\n{body}  </g>\n</svg>\n')


def pixels(svg_text, width, height, body):
    """A picture drawn straight in pixels."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{svg_text}{body}</svg>\n')


def write(path, text):
    file = OUT / f"{path}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def stroke(w=LINE):
    return f'stroke="{NAVY}" stroke-width="{w:g}"'


def rrect(x, y, w, h, r, fill, extra=""):
    """A rounded box from (x, y) bottom left, w wide, h high."""
    return f'    <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}" {extra}/>\n'


def circle(cx, cy, r, fill, extra=""):
    return f'    <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}" {extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'    <ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" {extra}/>\n'


def path(d, fill="none", extra=""):
    return f'    <path d="{d}" fill="{fill}" {extra}/>\n'


# ---------------------------------------------------------------------------------------------
# Heads

BACK_OF_HEAD = ("M -0.76 1.5 Q -0.62 2.08 0.0 2.07 Q 0.74 2.02 0.76 1.2 Q 0.74 0.86 0.46 0.7 L 0.3 0.92 "
                "Q 0.12 1.42 -0.2 1.66 Q -0.5 1.72 -0.76 1.5 Z")


def profile_hair(c):
    """Hair over the back half of the head, as seen from the side (facing left)."""
    s = c["hairStyle"]
    hair = c["hair"]
    if s == "puff":
        return (circle(0.42, 1.62, 0.58, hair, stroke()) + circle(0.05, 2.0, 0.5, hair, stroke()) +
                circle(0.52, 1.05, 0.42, hair, stroke()) + path(BACK_OF_HEAD, hair, stroke()))
    if s == "bun":
        return circle(0.62, 1.92, 0.3, hair, stroke()) + path(BACK_OF_HEAD, hair, stroke())
    if s == "short":
        return path(BACK_OF_HEAD, hair, stroke())
    return path("M 0.1 1.6 Q 0.74 1.7 0.76 1.2 Q 0.74 0.86 0.46 0.7 L 0.3 0.92 Q 0.2 1.3 0.1 1.6 Z", hair, stroke())


def profile_extra(c):
    e = c["extra"]
    if e == "headband":
        return path("M -0.7 1.7 Q -0.1 2.08 0.66 1.72", "none", f'stroke="{c["extraColor"]}" stroke-width="0.15"')
    if e == "glasses":
        return (circle(-0.47, 1.33, 0.17, "#FFFFFF", f'fill-opacity="0.35" {stroke(0.06)}') +
                path("M -0.3 1.36 L 0.05 1.4", "none", stroke(0.05)))
    if e == "cap":
        return (path("M -0.74 1.58 Q -0.6 2.2 0.05 2.18 Q 0.7 2.14 0.78 1.5 Z", c["extraColor"], stroke()) +
                path("M -0.64 1.6 L -1.12 1.52 Q -1.16 1.66 -0.96 1.71 L -0.62 1.74 Z", c["extraColor"], stroke()) +
                circle(0.02, 2.17, 0.07, "#FFFFFF", stroke(0.04)))
    return ""


def profile_head(c):
    skin = c["skin"]
    out = circle(-0.05, 1.28, 0.76, skin, stroke())
    out += circle(-0.8, 1.18, 0.11, skin, stroke())  # nose
    out += circle(-0.05, 1.28, 0.7, skin)  # hides the nose's back half
    if c.get("beard"):
        out += path("M -0.6 0.86 Q -0.35 0.45 0.15 0.68 Q 0.4 0.82 0.46 1.05 Q 0.2 0.9 0.0 0.95 Q -0.3 0.8 -0.6 0.86 Z",
                    c["hair"], stroke(0.05))
    out += profile_hair(c)
    out += ellipse(0.12, 1.14, 0.12, 0.17, skin, stroke(0.055))  # ear
    out += path("M 0.1 1.22 Q 0.17 1.14 0.1 1.07", "none", stroke(0.04))
    out += ellipse(-0.47, 1.34, 0.075, 0.1, NAVY)
    out += circle(-0.49, 1.37, 0.025, "#FFFFFF")
    out += path("M -0.56 1.5 Q -0.47 1.57 -0.37 1.53", "none", stroke(0.05))  # brow
    out += circle(-0.38, 1.06, 0.11, CHEEK, 'opacity="0.55"')
    out += path("M -0.7 0.98 Q -0.58 0.86 -0.42 0.94", "none", stroke(0.055))
    out += profile_extra(c)
    return out


def front_hair_back(c, cy, r):
    s = c["hairStyle"]
    if s == "puff":
        return (circle(0, cy + 0.35 * r / 0.76, r * 1.05, c["hair"], stroke()) +
                circle(-0.62 * r / 0.76, cy + 0.1, r * 0.55, c["hair"], stroke()) +
                circle(0.62 * r / 0.76, cy + 0.1, r * 0.55, c["hair"], stroke()))
    if s == "bun":
        return circle(0, cy + r * 1.08, r * 0.38, c["hair"], stroke()) + circle(0, cy + 0.08, r * 0.98, c["hair"], stroke())
    if s == "short":
        return circle(0, cy + 0.06, r * 1.02, c["hair"], stroke())
    return ""


def front_hair_front(c, cy, r):
    s = c["hairStyle"]
    k = r / 0.76
    if s == "puff":
        return path(f"M {-0.7 * k:g} {cy + 0.3 * k:g} Q {-0.5 * k:g} {cy + 0.85 * k:g} 0 {cy + 0.8 * k:g} "
                    f"Q {0.5 * k:g} {cy + 0.85 * k:g} {0.7 * k:g} {cy + 0.3 * k:g} Q 0 {cy + 0.55 * k:g} "
                    f"{-0.7 * k:g} {cy + 0.3 * k:g} Z", c["hair"], stroke())
    if s == "bun":
        return path(f"M {-0.74 * k:g} {cy + 0.2 * k:g} Q {-0.6 * k:g} {cy + 0.8 * k:g} 0 {cy + 0.78 * k:g} "
                    f"Q {0.6 * k:g} {cy + 0.8 * k:g} {0.74 * k:g} {cy + 0.2 * k:g} Q {0.3 * k:g} {cy + 0.5 * k:g} "
                    f"0 {cy + 0.45 * k:g} Q {-0.3 * k:g} {cy + 0.5 * k:g} {-0.74 * k:g} {cy + 0.2 * k:g} Z",
                    c["hair"], stroke())
    if s == "short":
        return path(f"M {-0.76 * k:g} {cy + 0.15 * k:g} Q {-0.7 * k:g} {cy + 0.8 * k:g} 0 {cy + 0.8 * k:g} "
                    f"Q {0.7 * k:g} {cy + 0.8 * k:g} {0.76 * k:g} {cy + 0.15 * k:g} Q {0.35 * k:g} {cy + 0.5 * k:g} "
                    f"{-0.2 * k:g} {cy + 0.42 * k:g} Q {-0.55 * k:g} {cy + 0.4 * k:g} {-0.76 * k:g} {cy + 0.15 * k:g} Z",
                    c["hair"], stroke())
    return ""


def front_extra(c, cy, r):
    e = c["extra"]
    k = r / 0.76
    if e == "headband":
        return path(f"M {-0.72 * k:g} {cy + 0.38 * k:g} Q 0 {cy + 0.78 * k:g} {0.72 * k:g} {cy + 0.38 * k:g}", "none",
                    f'stroke="{c["extraColor"]}" stroke-width="{0.14 * k:g}"')
    if e == "glasses":
        out = ""
        for sx in (-1, 1):
            out += circle(sx * 0.27 * k, cy + 0.06 * k, 0.19 * k, "#FFFFFF", f'fill-opacity="0.35" {stroke(0.06)}')
        return out + path(f"M {-0.08 * k:g} {cy + 0.08 * k:g} L {0.08 * k:g} {cy + 0.08 * k:g}", "none", stroke(0.05))
    if e == "cap":
        return (path(f"M {-0.76 * k:g} {cy + 0.3 * k:g} Q {-0.7 * k:g} {cy + 0.95 * k:g} 0 {cy + 0.95 * k:g} "
                     f"Q {0.7 * k:g} {cy + 0.95 * k:g} {0.76 * k:g} {cy + 0.3 * k:g} Z", c["extraColor"], stroke()) +
                path(f"M {-0.8 * k:g} {cy + 0.32 * k:g} Q 0 {cy + 0.12 * k:g} {0.8 * k:g} {cy + 0.32 * k:g} "
                     f"Q 0 {cy + 0.45 * k:g} {-0.8 * k:g} {cy + 0.32 * k:g} Z", c["extraColor"], stroke()) +
                circle(0, cy + 0.93 * k, 0.07 * k, "#FFFFFF", stroke(0.04)))
    return ""


def front_head(c, cy, r=0.76):
    skin = c["skin"]
    k = r / 0.76
    out = front_hair_back(c, cy, r)
    for sx in (-1, 1):
        out += circle(sx * 0.74 * k, cy - 0.02, 0.15 * k, skin, stroke(0.06))
    out += circle(0, cy, r, skin, stroke())
    if c.get("beard"):
        out += path(f"M {-0.66 * k:g} {cy - 0.22 * k:g} Q {-0.45 * k:g} {cy - 0.98 * k:g} 0 {cy - 0.95 * k:g} "
                    f"Q {0.45 * k:g} {cy - 0.98 * k:g} {0.66 * k:g} {cy - 0.22 * k:g} Q {0.3 * k:g} {cy - 0.5 * k:g} "
                    f"0 {cy - 0.52 * k:g} Q {-0.3 * k:g} {cy - 0.5 * k:g} {-0.66 * k:g} {cy - 0.22 * k:g} Z",
                    c["hair"], stroke(0.05))
    for sx in (-1, 1):
        out += ellipse(sx * 0.27 * k, cy + 0.06 * k, 0.075 * k, 0.1 * k, NAVY)
        out += circle(sx * 0.27 * k - 0.02, cy + 0.09 * k, 0.025 * k, "#FFFFFF")
        out += path(f"M {sx * 0.36 * k:g} {cy + 0.24 * k:g} Q {sx * 0.27 * k:g} {cy + 0.3 * k:g} {sx * 0.18 * k:g} "
                    f"{cy + 0.25 * k:g}", "none", stroke(0.05))
        out += circle(sx * 0.45 * k, cy - 0.18 * k, 0.11 * k, CHEEK, 'opacity="0.55"')
    out += path(f"M {-0.04 * k:g} {cy - 0.02 * k:g} Q 0 {cy - 0.1 * k:g} {0.05 * k:g} {cy - 0.05 * k:g}", "none",
                stroke(0.045))
    out += path(f"M {-0.24 * k:g} {cy - 0.24 * k:g} Q 0 {cy - 0.46 * k:g} {0.24 * k:g} {cy - 0.24 * k:g}", "none",
                stroke(0.06))
    out += front_hair_front(c, cy, r)
    out += front_extra(c, cy, r)
    return out


# ---------------------------------------------------------------------------------------------
# Bodies

def torso(c, x=-0.62, w=1.24, bottom=-1.05, top=0.58, front=False):
    out = rrect(x, bottom, w, top - bottom, 0.32, c["top"], stroke())
    if c["skirt"]:
        flare = 0.18
        out += path(f"M {x + 0.05:g} {bottom + 0.4:g} L {x + w - 0.05:g} {bottom + 0.4:g} "
                    f"L {x + w + flare:g} {bottom - 0.12:g} Q {x + w / 2:g} {bottom - 0.22:g} {x - flare:g} {bottom - 0.12:g} Z",
                    c["bottom"], stroke())
    else:
        out += rrect(x, bottom - 0.05, w, 0.4, 0.16, c["bottom"], stroke())
        out += rrect(x + 0.02, bottom + 0.3, w - 0.04, 0.1, 0.04, NAVY)
    if c.get("tie"):
        cx = 0 if front else -0.3
        out += path(f"M {cx - 0.1:g} {top - 0.08:g} L {cx + 0.1:g} {top - 0.08:g} L {cx + 0.07:g} {top - 0.2:g} "
                    f"L {cx + 0.13:g} {bottom + 0.55:g} L {cx:g} {bottom + 0.42:g} L {cx - 0.13:g} {bottom + 0.55:g} "
                    f"L {cx - 0.07:g} {top - 0.2:g} Z", c["tie"], stroke(0.05))
    if c["extra"] == "pearls":
        for i in range(7):
            px = (-0.3 + i * 0.1) if front else (-0.55 + i * 0.07)
            py = top - 0.12 - 0.1 * (1 - ((i - 3) / 3) ** 2)
            out += circle(px, py, 0.05, "#FFFFFF", stroke(0.025))
    if c["hairStyle"] == "cap":  # a hoodie: pocket and strings
        out += rrect(x + 0.2, bottom + 0.45, w - 0.4, 0.4, 0.12, "#05B88A", stroke(0.05))
        if front:
            out += path("M -0.15 0.45 L -0.18 0.1 M 0.15 0.45 L 0.18 0.1", "none", 'stroke="#FFFFFF" stroke-width="0.05"')
    return out


def neck(c):
    return rrect(-0.17, 0.4, 0.3, 0.28, 0.08, c["skin"], stroke(0.05))


def body_part(n, c):
    """Torso and head, facing left; the root (0, 0) is the middle of the body."""
    body = neck(c) + torso(c) + profile_head(c)
    write(f"Characters/Walk/{n}/Body", svg(230, 390, body, -1.2, 2.6))


def arm_part(n, c, back):
    sleeve = c["top"] if not back else shade(c["top"])
    skin = c["skin"] if not back else shade(c["skin"])
    body = rrect(-0.15, -1.0, 0.3, 1.05, 0.15, sleeve, stroke())
    body += circle(0, -1.08, 0.17, skin, stroke())
    write(f"Characters/Walk/{n}/{'ArmBack' if back else 'ArmFront'}", svg(46, 135, body, -0.23, 0.07))


def leg_part(n, c, back):
    legs = c["legs"] if not back else shade(c["legs"])
    shoes = c["shoes"] if not back else shade(c["shoes"])
    body = rrect(-0.16, -1.7, 0.32, 1.75, 0.14, legs, stroke())
    body += path("M 0.18 -1.62 L -0.3 -1.62 Q -0.48 -1.64 -0.46 -1.8 L -0.44 -1.88 L 0.2 -1.88 Z", shoes, stroke())
    write(f"Characters/Walk/{n}/{'LegBack' if back else 'LegFront'}", svg(80, 200, body, -0.58, 0.07))


def stand_pose(n, c):
    """The customer facing the player, standing; the picture is centred 0.35 below the root."""
    write(f"Characters/Front Pose/Stand{n}", stand_picture(c))
    write(f"Characters/Happy Pose/Stand{n}", stand_picture(c, happy=True))
    write(f"Characters/Portrait/Face{n}", portrait_picture(c))


def portrait_picture(c):
    """Head and shoulders of the customer facing the player: the photo on the card a customer brings."""
    body = neck(c) + torso(c, front=True) + front_head(c, 1.28)
    return svg(200, 225, body, -1.0, 2.5)


def stand_picture(c, happy=False):
    """A customer standing, facing the player, as SVG text (the ATM draws its customers with it too).

    The happy pose is the same customer just served: the right hand up in a wave, a wide open smile."""
    body = ""
    for sx in (-1, 1):  # legs and shoes
        body += rrect(sx * 0.33 - 0.16, -2.55, 0.32, 1.6, 0.14, c["legs"], stroke())
        body += ellipse(sx * 0.36, -2.62, 0.27, 0.15, c["shoes"], stroke())
    for sx in (-1, 1) if not happy else (-1,):  # arms
        body += rrect(sx * 0.76 - 0.15, -0.95, 0.3, 1.35, 0.15, c["top"], stroke())
        body += circle(sx * 0.76, -1.0, 0.17, c["skin"], stroke())
    if happy:
        body += waving_arm(c, shoulder=(0.7, 0.3), hand=(1.12, 1.2))
    body += neck(c) + torso(c, front=True) + front_head(c, 1.28)
    if happy:
        body += open_smile(1.28, 0.76)
        return svg(270, 560, body, -1.35, 2.45)
    return svg(220, 560, body, -1.1, 2.45)


def sit_pose(n, c, happy=False):
    """The customer facing the player, seated; the picture is centred on the seat's point.

    The happy pose is the same customer just served: one hand up in a wave and a wide open smile."""
    body = ""
    for sx in (-1, 1):  # shins and shoes below the lap
        body += rrect(sx * 0.32 - 0.15, -1.55, 0.3, 0.75, 0.13, c["legs"], stroke())
        body += ellipse(sx * 0.35, -1.58, 0.25, 0.13, c["shoes"], stroke())
    lap = c["bottom"]
    body += rrect(-0.66, -1.0, 1.32, 0.42, 0.2, lap, stroke())
    body += neck_at(c, 0.18) + torso(c, bottom=-0.72, top=0.3, front=True)
    for sx in (-1, 1) if not happy else (-1,):  # arms resting on the lap
        body += path(f"M {sx * 0.62:g} 0.2 Q {sx * 0.8:g} -0.35 {sx * 0.42:g} -0.72", "none",
                     f'stroke="{NAVY}" stroke-width="0.38"')
        body += path(f"M {sx * 0.62:g} 0.2 Q {sx * 0.8:g} -0.35 {sx * 0.42:g} -0.72", "none",
                     f'stroke="{c["top"]}" stroke-width="0.24"')
        body += circle(sx * 0.38, -0.76, 0.16, c["skin"], stroke())
    if happy:
        body += waving_arm(c)
    body += front_head(c, 0.98, 0.7)
    if happy:
        body += open_smile(0.98, 0.7)
    folder, width, x0 = ("Happy Pose", 260, -1.3) if happy else ("Sitting Pose", 200, -1.0)
    write(f"Characters/{folder}/Sit{n}", svg(width, 440, body, x0, 2.2))


def waving_arm(c, shoulder=(0.6, 0.2), hand=(1.0, 1.16)):
    """The right arm raised beside the head, the open hand with its fingers spread."""
    (sx, sy), (hx, hy) = shoulder, hand
    arm = f"M {sx:g} {sy:g} Q {hx:g} {sy + 0.25:g} {hx:g} {hy - 0.11:g}"
    out = path(arm, "none", f'stroke="{NAVY}" stroke-width="0.38"')
    out += path(arm, "none", f'stroke="{c["top"]}" stroke-width="0.24"')
    for dx, dy in ((-0.14, 0.2), (-0.05, 0.26), (0.05, 0.26), (0.14, 0.2)):  # fingers
        out += rrect(hx + dx - 0.05, hy - 0.04, 0.1, dy + 0.12, 0.05, c["skin"], stroke(0.04))
    out += circle(hx, hy, 0.17, c["skin"], stroke())
    return out


def open_smile(cy, r):
    """A wide open smile over the quiet one, with a tongue."""
    k = r / 0.76
    mouth = (f"M {-0.3 * k:g} {cy - 0.2 * k:g} Q 0 {cy - 0.62 * k:g} {0.3 * k:g} {cy - 0.2 * k:g} "
             f"Q 0 {cy - 0.28 * k:g} {-0.3 * k:g} {cy - 0.2 * k:g} Z")
    out = path(mouth, "#7A1F2B", stroke(0.05))
    out += ellipse(0, cy - 0.4 * k, 0.12 * k, 0.06 * k, "#FF7A8A")
    return out


def neck_at(c, y):
    return rrect(-0.15, y, 0.3, 0.24, 0.08, c["skin"], stroke(0.05))


def shade(hex_colour, k=0.82):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#{:02X}{:02X}{:02X}".format(int(r * k), int(g * k), int(b * k))


def customers():
    for n, c in CUSTOMERS.items():
        body_part(n, c)
        for back in (False, True):
            arm_part(n, c, back)
            leg_part(n, c, back)
        stand_pose(n, c)
        sit_pose(n, c)
        sit_pose(n, c, happy=True)


# ---------------------------------------------------------------------------------------------
# The room, drawn in pixels (y down)

ROOM_W, ROOM_H = 1200, 1360  # 12 x 13.6 units, centred on y 0
WALL_FLOOR = 800  # y = -1.2


def room_picture(w, phase=0):
    """Wall, panelling and floor boards, w pixels wide, starting `phase` pixels into the pattern, so
    that pieces of it meet without a seam."""
    defs = (f'    <linearGradient id="wall" x1="0" y1="0" x2="0" y2="{WALL_FLOOR}" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#FFF4D6"/>\n      <stop offset="1" stop-color="#FFE2A6"/>\n'
            '    </linearGradient>\n'
            f'    <linearGradient id="panel" x1="0" y1="640" x2="0" y2="{WALL_FLOOR}" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#9FDCCF"/>\n      <stop offset="1" stop-color="#7CCBBB"/>\n'
            '    </linearGradient>\n'
            f'    <linearGradient id="floor" x1="0" y1="{WALL_FLOOR}" x2="0" y2="{ROOM_H}" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#E9AE73"/>\n      <stop offset="1" stop-color="#C98450"/>\n'
            '    </linearGradient>\n')
    body = f'  <rect x="0" y="0" width="{w}" height="{WALL_FLOOR}" fill="url(#wall)"/>\n'
    for x in range(-(phase % 100), w, 100):  # soft wallpaper stripes
        body += f'  <rect x="{x + 40}" y="0" width="20" height="640" fill="#FFFFFF" opacity="0.25"/>\n'
    body += f'  <rect x="0" y="640" width="{w}" height="{WALL_FLOOR - 640}" fill="url(#panel)"/>\n'
    for x in range(-(phase % 150), w, 150):
        body += f'  <rect x="{x + 20}" y="664" width="110" height="112" rx="14" fill="#FFFFFF" opacity="0.22"/>\n'
    body += f'  <path d="M 0 640 L {w} 640" stroke="{NAVY}" stroke-width="10"/>\n'
    body += f'  <path d="M 0 662 L {w} 662" stroke="#FFFFFF" stroke-width="6" opacity="0.5"/>\n'
    body += f'  <rect x="0" y="{WALL_FLOOR}" width="{w}" height="{ROOM_H - WALL_FLOOR}" fill="url(#floor)"/>\n'
    body += f'  <rect x="0" y="{WALL_FLOOR - 4}" width="{w}" height="34" fill="#B86B3A"/>\n'
    body += f'  <path d="M 0 {WALL_FLOOR - 4} L {w} {WALL_FLOOR - 4}" stroke="{NAVY}" stroke-width="8"/>\n'
    body += f'  <path d="M 0 {WALL_FLOOR + 30} L {w} {WALL_FLOOR + 30}" stroke="{NAVY}" stroke-width="6"/>\n'
    rows = [WALL_FLOOR + 30, 930, 1050, 1190, ROOM_H]
    for i in range(len(rows) - 1):  # floor boards, staggered
        y = rows[i]
        body += f'  <path d="M 0 {y} L {w} {y}" stroke="#A8683B" stroke-width="5" opacity="0.6"/>\n'
        offset = (0 if i % 2 == 0 else 150) - phase % 300
        for x in range(offset, w + 1, 300):
            body += f'  <path d="M {x} {y} L {x} {rows[i + 1]}" stroke="#A8683B" stroke-width="5" opacity="0.6"/>\n'
        body += f'  <rect x="0" y="{y + 8}" width="{w}" height="14" fill="#FFFFFF" opacity="0.12"/>\n'
    return f"  <defs>\n{defs}  </defs>\n", body


def room():
    # 4 pixels wider than the 12 units between pieces, so that neighbours overlap and no gap shows
    defs, body = room_picture(ROOM_W + 4)
    write("Room", pixels(defs, ROOM_W + 4, ROOM_H, body))


def entrance_front():
    """The wall right of the door, x 22 onwards, drawn in front of the customers who wait outside.
    It starts 702 pixels into a room piece, so its stripes and boards go on where the room's stop."""
    w = 560
    defs, body = room_picture(w, phase=702)
    # the door's right post, matching DoorFrame
    body += f'  <rect x="6" y="325" width="46" height="{WALL_FLOOR + 105 - 325}" rx="10" fill="#FF9F1C" stroke="{NAVY}" stroke-width="8"/>\n'
    body += f'  <rect x="16" y="340" width="10" height="{WALL_FLOOR + 80 - 340}" rx="5" fill="#FFFFFF" opacity="0.4"/>\n'
    write("EntranceFront", pixels(defs, w, ROOM_H, body))


def door_frame():
    """Left post, lintel and threshold of the front door; x 19.3 to 22.3, y -2.35 to 3.55."""
    w, h = 300, 590
    body = f'  <rect x="6" y="20" width="288" height="70" rx="14" fill="#FF9F1C" stroke="{NAVY}" stroke-width="8"/>\n'
    body += f'  <rect x="20" y="32" width="260" height="12" rx="6" fill="#FFFFFF" opacity="0.45"/>\n'
    body += f'  <rect x="6" y="80" width="46" height="500" rx="10" fill="#FF9F1C" stroke="{NAVY}" stroke-width="8"/>\n'
    body += f'  <rect x="16" y="96" width="10" height="470" rx="5" fill="#FFFFFF" opacity="0.4"/>\n'
    body += f'  <rect x="30" y="562" width="264" height="24" rx="8" fill="#C98450" stroke="{NAVY}" stroke-width="6"/>\n'
    write("DoorFrame", pixels("", w, h, body))


def doorway_outside():
    """What shows through the open door: a sunny street."""
    w, h = 225, 475
    defs = ('    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="330" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#6CC8FF"/>\n      <stop offset="1" stop-color="#CDEEFF"/>\n'
            '    </linearGradient>\n')
    body = f'  <rect x="0" y="0" width="{w}" height="{h}" fill="url(#sky)"/>\n'
    body += '  <circle cx="160" cy="80" r="34" fill="#FFD23F"/>\n'
    body += '  <ellipse cx="70" cy="140" rx="50" ry="20" fill="#FFFFFF" opacity="0.9"/>\n'
    body += '  <ellipse cx="100" cy="128" rx="34" ry="20" fill="#FFFFFF" opacity="0.9"/>\n'
    body += f'  <path d="M 0 330 Q 60 290 120 320 Q 180 296 {w} 322 L {w} {h} L 0 {h} Z" fill="#6BCB77"/>\n'
    body += f'  <path d="M 80 {h} L 110 340 L 130 340 L 170 {h} Z" fill="#F2D7A6"/>\n'
    body += '  <circle cx="40" cy="330" r="30" fill="#3FA34D"/>\n  <circle cx="200" cy="340" r="26" fill="#3FA34D"/>\n'
    write("DoorwayOutside", pixels(f"  <defs>\n{defs}  </defs>\n", w, h, body))


def door():
    """The door leaf; it folds to its hinge on the right (x scale 0 is open)."""
    w, h = 225, 475
    defs = ('    <linearGradient id="leaf" x1="0" y1="0" x2="0" y2="475" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#4CC9F0"/>\n      <stop offset="1" stop-color="#3A9BD9"/>\n'
            '    </linearGradient>\n')
    body = f'  <rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="16" fill="url(#leaf)" stroke="{NAVY}" stroke-width="9"/>\n'
    body += f'  <rect x="40" y="50" width="{w - 80}" height="170" rx="70" fill="#CDEEFF" stroke="{NAVY}" stroke-width="8"/>\n'
    body += '  <path d="M 70 90 L 120 70 M 64 140 L 150 100" stroke="#FFFFFF" stroke-width="12" opacity="0.8"/>\n'
    body += f'  <rect x="40" y="260" width="{w - 80}" height="170" rx="20" fill="#FFFFFF" opacity="0.2" stroke="{NAVY}" stroke-width="6"/>\n'
    body += f'  <circle cx="34" cy="250" r="16" fill="#FFD23F" stroke="{NAVY}" stroke-width="6"/>\n'
    write("Door", pixels(f"  <defs>\n{defs}  </defs>\n", w, h, body))


def sign_board(name, w, h, colour):
    body = f'  <rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="24" fill="{shade(colour, 0.7)}"/>\n'
    body += f'  <rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="24" fill="{colour}" stroke="{NAVY}" stroke-width="8"/>\n'
    body += f'  <rect x="30" y="18" width="{w - 60}" height="12" rx="6" fill="#FFFFFF" opacity="0.45"/>\n'
    write(name, pixels("", w, h, body))


def window():
    w, h = 300, 240
    defs = ('    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="240" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#6CC8FF"/>\n      <stop offset="1" stop-color="#CDEEFF"/>\n'
            '    </linearGradient>\n')
    body = f'  <rect x="8" y="8" width="{w - 16}" height="{h - 30}" rx="18" fill="url(#sky)" stroke="{NAVY}" stroke-width="10"/>\n'
    body += '  <ellipse cx="90" cy="80" rx="46" ry="20" fill="#FFFFFF"/>\n  <ellipse cx="120" cy="68" rx="32" ry="20" fill="#FFFFFF"/>\n'
    body += '  <path d="M 8 170 Q 80 130 150 160 Q 220 130 292 165 L 292 200 Q 292 210 282 210 L 18 210 Q 8 210 8 200 Z" fill="#6BCB77"/>\n'
    body += f'  <path d="M 150 12 L 150 214 M 12 110 L 288 110" stroke="{NAVY}" stroke-width="8"/>\n'
    body += f'  <rect x="0" y="{h - 30}" width="{w}" height="26" rx="10" fill="#FF9F1C" stroke="{NAVY}" stroke-width="7"/>\n'
    write("Window", pixels(f"  <defs>\n{defs}  </defs>\n", w, h, body))


def plant():
    w, h = 170, 300
    defs = ('    <linearGradient id="pot" x1="0" y1="200" x2="0" y2="296" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#FF8A5C"/>\n      <stop offset="1" stop-color="#E0603A"/>\n'
            '    </linearGradient>\n')
    body = ""
    for d, colour in (("M 85 210 Q 10 170 20 60 Q 70 110 85 210 Z", "#3FA34D"),
                      ("M 85 210 Q 160 170 150 50 Q 100 110 85 210 Z", "#3FA34D"),
                      ("M 85 210 Q 50 110 85 10 Q 120 110 85 210 Z", "#6BCB77"),
                      ("M 85 210 Q 30 190 8 120 Q 60 140 85 210 Z", "#6BCB77"),
                      ("M 85 210 Q 140 190 162 120 Q 110 140 85 210 Z", "#6BCB77")):
        body += f'  <path d="{d}" fill="{colour}" stroke="{NAVY}" stroke-width="7"/>\n'
    body += f'  <path d="M 30 200 L 140 200 L 125 294 L 45 294 Z" fill="url(#pot)" stroke="{NAVY}" stroke-width="8"/>\n'
    body += f'  <rect x="22" y="192" width="126" height="26" rx="10" fill="#FF8A5C" stroke="{NAVY}" stroke-width="8"/>\n'
    write("Plant", pixels(f"  <defs>\n{defs}  </defs>\n", w, h, body))


def clock():
    w = h = 180
    body = f'  <circle cx="90" cy="90" r="80" fill="#FFFFFF" stroke="{NAVY}" stroke-width="12"/>\n'
    body += '  <circle cx="90" cy="90" r="66" fill="none" stroke="#FF6B6B" stroke-width="8"/>\n'
    for i in range(12):
        body += (f'  <rect x="86" y="30" width="8" height="16" rx="4" fill="{NAVY}" '
                 f'transform="rotate({i * 30} 90 90)"/>\n')
    body += f'  <path d="M 90 90 L 90 50 M 90 90 L 120 104" stroke="{NAVY}" stroke-width="10"/>\n'
    body += f'  <circle cx="90" cy="90" r="9" fill="#FF6B6B" stroke="{NAVY}" stroke-width="4"/>\n'
    write("Clock", pixels("", w, h, body))


def poster():
    w, h = 240, 300
    body = f'  <rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="14" fill="#FFFFFF" stroke="{NAVY}" stroke-width="10"/>\n'
    body += f'  <rect x="28" y="28" width="{w - 56}" height="{h - 56}" rx="8" fill="#CDEEFF"/>\n'
    body += '  <circle cx="150" cy="100" r="34" fill="#FFD23F" stroke="#2B2D42" stroke-width="6"/>\n'
    body += '  <path d="M 28 230 Q 80 150 130 210 Q 170 170 212 200 L 212 272 L 28 272 Z" fill="#6BCB77" stroke="#2B2D42" stroke-width="6"/>\n'
    body += '  <path d="M 60 272 L 90 200 L 120 272 Z" fill="#FF6B6B" stroke="#2B2D42" stroke-width="6"/>\n'
    write("Poster", pixels("", w, h, body))


def water_cooler():
    w, h = 150, 330
    body = f'  <rect x="35" y="6" width="80" height="110" rx="30" fill="#9BDBFF" stroke="{NAVY}" stroke-width="8" opacity="0.95"/>\n'
    body += '  <rect x="50" y="24" width="14" height="70" rx="7" fill="#FFFFFF" opacity="0.6"/>\n'
    body += f'  <rect x="20" y="110" width="110" height="214" rx="18" fill="#FFFFFF" stroke="{NAVY}" stroke-width="8"/>\n'
    body += f'  <rect x="45" y="150" width="26" height="20" rx="6" fill="#4CC9F0" stroke="{NAVY}" stroke-width="5"/>\n'
    body += f'  <rect x="80" y="150" width="26" height="20" rx="6" fill="#FF6B6B" stroke="{NAVY}" stroke-width="5"/>\n'
    body += f'  <rect x="40" y="200" width="70" height="16" rx="6" fill="{NAVY}" opacity="0.3"/>\n'
    write("WaterCooler", pixels("", w, h, body))


def rug():
    w, h = 1000, 220
    body = f'  <ellipse cx="500" cy="110" rx="490" ry="100" fill="#FF8FA3" stroke="{NAVY}" stroke-width="10"/>\n'
    body += '  <ellipse cx="500" cy="110" rx="420" ry="72" fill="none" stroke="#FFFFFF" stroke-width="12" opacity="0.7"/>\n'
    body += '  <ellipse cx="500" cy="110" rx="330" ry="48" fill="#FFB3C1"/>\n'
    write("Rug", pixels("", w, h, body))


SEAT_COLOURS = ["#FF6B6B", "#FFD23F", "#6BCB77", "#4CC9F0"]


def seats():
    """One chair per seat, each its own colour; x -1 to 1, y -2.15 to 0.75 around the seat's point."""
    for i, colour in enumerate(SEAT_COLOURS, start=1):
        body = rrect(-0.78, -0.95, 1.56, 1.65, 0.3, colour, stroke(0.08))  # back
        body += rrect(-0.6, -0.5, 1.2, 1.0, 0.2, "#FFFFFF", 'opacity="0.3"')
        body += path("M -0.62 -1.25 L -0.72 -2.1 M 0.62 -1.25 L 0.72 -2.1", "none", stroke(0.14))
        body += path("M -0.62 -1.25 L -0.72 -2.1 M 0.62 -1.25 L 0.72 -2.1", "none",
                     f'stroke="{shade(colour, 0.7)}" stroke-width="0.07"')
        body += rrect(-0.9, -1.3, 1.8, 0.4, 0.18, shade(colour, 0.85), stroke(0.08))  # seat
        write(f"Seat{i}", svg(200, 290, body, -1.0, 0.75))


def machine_body():
    """The token machine, x 3.75 to 8.25 and y -3.3 to 4.7 (pixels: 100 a unit, from the top left).

    Its keys are big enough for a small finger once the camera has zoomed in: three rows (four,
    three, three) of keys almost a unit wide fill the cream panel."""
    w, h = 450, 800
    defs = ('    <linearGradient id="case" x1="0" y1="120" x2="0" y2="800" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#FF8C61"/>\n      <stop offset="1" stop-color="#E4572E"/>\n'
            '    </linearGradient>\n'
            '    <linearGradient id="screen" x1="0" y1="146" x2="0" y2="214" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#2EC4B6"/>\n      <stop offset="1" stop-color="#1A9E92"/>\n'
            '    </linearGradient>\n')
    body = f'  <rect x="45" y="6" width="360" height="110" rx="28" fill="#FFD23F" stroke="{NAVY}" stroke-width="10"/>\n'
    body += f'  <rect x="205" y="112" width="40" height="24" fill="{NAVY}"/>\n'
    body += f'  <rect x="8" y="130" width="434" height="664" rx="40" fill="url(#case)" stroke="{NAVY}" stroke-width="10"/>\n'
    body += '  <rect x="24" y="146" width="20" height="620" rx="10" fill="#FFFFFF" opacity="0.3"/>\n'
    body += f'  <rect x="115" y="144" width="220" height="70" rx="18" fill="url(#screen)" stroke="{NAVY}" stroke-width="7"/>\n'
    body += '  <circle cx="200" cy="170" r="8" fill="#FFFFFF"/>\n  <circle cx="250" cy="170" r="8" fill="#FFFFFF"/>\n'
    body += '  <path d="M 196 188 Q 225 208 254 188" stroke="#FFFFFF" stroke-width="8" fill="none" stroke-linecap="round"/>\n'
    body += f'  <rect x="20" y="224" width="410" height="312" rx="26" fill="#FFF4D6" stroke="{NAVY}" stroke-width="8"/>\n'
    # the slot the slip comes out of, at (6.02, -1.25)
    body += f'  <rect x="75" y="560" width="300" height="190" rx="24" fill="#C7431F" stroke="{NAVY}" stroke-width="8"/>\n'
    body += f'  <rect x="151" y="582" width="152" height="26" rx="13" fill="{NAVY}"/>\n'
    write("MachineBody", pixels(f"  <defs>\n{defs}  </defs>\n", w, h, body))


def token_buttons():
    """Backgrounds of the numbered buttons, filling their picture so all of it is worth pressing:
    dark and flat when off, bright and raised when lit."""
    s = 174
    off = f'  <rect x="5" y="9" width="{s - 10}" height="{s - 14}" rx="34" fill="#8D99AE" stroke="{NAVY}" stroke-width="10"/>\n'
    off += f'  <rect x="21" y="23" width="{s - 42}" height="{s - 54}" rx="24" fill="#ADB5C4" opacity="0.6"/>\n'
    write("ButtonOff", pixels("", s, s, off))
    defs = ('    <linearGradient id="face" x1="0" y1="5" x2="0" y2="150" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#FFE066"/>\n      <stop offset="1" stop-color="#FF9F1C"/>\n'
            '    </linearGradient>\n')
    lit = f'  <rect x="5" y="15" width="{s - 10}" height="{s - 20}" rx="34" fill="#C4620A" stroke="{NAVY}" stroke-width="10"/>\n'
    lit += f'  <rect x="5" y="5" width="{s - 10}" height="{s - 22}" rx="34" fill="url(#face)" stroke="{NAVY}" stroke-width="10"/>\n'
    lit += f'  <rect x="30" y="18" width="{s - 60}" height="16" rx="8" fill="#FFFFFF" opacity="0.65"/>\n'
    lit += f'  <circle cx="{s - 30}" cy="{s - 42}" r="8" fill="#FFFFFF" opacity="0.55"/>\n'
    write("ButtonLit", pixels(f"  <defs>\n{defs}  </defs>\n", s, s, lit))


def token_slip():
    """Wide enough that the printed slip is a big thing to take (over 125 reference pixels)."""
    w, h = 340, 440
    body = f'  <rect x="8" y="0" width="{w - 16}" height="{h - 8}" rx="18" fill="#FFFFFF" stroke="{NAVY}" stroke-width="10"/>\n'
    body += f'  <rect x="8" y="0" width="{w - 16}" height="100" rx="18" fill="#4CC9F0" stroke="{NAVY}" stroke-width="10"/>\n'
    for x in range(36, w - 20, 40):
        body += f'  <circle cx="{x}" cy="{h - 8}" r="12" fill="{NAVY}"/>\n'
    body += f'  <path d="M 40 360 L {w - 40} 360" stroke="#ADB5C4" stroke-width="8" stroke-dasharray="18 14"/>\n'
    write("TokenSlip", pixels("", w, h, body))


def next_button():
    w, h = 300, 170
    defs = ('    <linearGradient id="face" x1="0" y1="10" x2="0" y2="150" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#8BE38F"/>\n      <stop offset="1" stop-color="#3FA34D"/>\n'
            '    </linearGradient>\n')
    body = f'  <rect x="8" y="22" width="{w - 16}" height="{h - 30}" rx="46" fill="#2D7A38" stroke="{NAVY}" stroke-width="10"/>\n'
    body += f'  <rect x="8" y="8" width="{w - 16}" height="{h - 30}" rx="46" fill="url(#face)" stroke="{NAVY}" stroke-width="10"/>\n'
    body += f'  <rect x="40" y="20" width="{w - 80}" height="16" rx="8" fill="#FFFFFF" opacity="0.5"/>\n'
    body += (f'  <path d="M 214 52 L 262 78 L 214 104 Z" fill="#FFFFFF" stroke="{NAVY}" stroke-width="8" '
             'stroke-linejoin="round"/>\n')
    write("NextButton", pixels(f"  <defs>\n{defs}  </defs>\n", w, h, body))


def arrow():
    """The guide arrow; its point is the bottom middle."""
    w, h = 80, 100
    defs = ('    <linearGradient id="g" x1="0" y1="4" x2="0" y2="96" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#FFB347"/>\n      <stop offset="1" stop-color="#FF6F3C"/>\n'
            '    </linearGradient>\n')
    body = (f'  <path d="M 28 6 H 52 V 50 H 74 L 40 94 L 6 50 H 28 Z" fill="url(#g)" stroke="{NAVY}" '
            'stroke-width="7" stroke-linejoin="round"/>\n')
    body += '  <rect x="34" y="12" width="7" height="34" rx="3" fill="#FFFFFF" opacity="0.5"/>\n'
    write("Arrow", pixels(f"  <defs>\n{defs}  </defs>\n", w, h, body))


def drop_mark():
    """The glowing ring round the customer's hand that says where the slip goes."""
    w = h = 150
    body = '  <circle cx="75" cy="75" r="66" fill="#FFE066" opacity="0.35"/>\n'
    body += f'  <circle cx="75" cy="75" r="60" fill="none" stroke="{NAVY}" stroke-width="16"/>\n'
    body += '  <circle cx="75" cy="75" r="60" fill="none" stroke="#FFD23F" stroke-width="9"/>\n'
    for x, y in [(75, 9), (141, 75), (75, 141), (9, 75)]:
        body += f'  <circle cx="{x}" cy="{y}" r="9" fill="#FFFFFF" stroke="{NAVY}" stroke-width="5"/>\n'
    write("DropMark", pixels("", w, h, body))


def main():
    customers()
    room()
    entrance_front()
    door_frame()
    doorway_outside()
    door()
    sign_board("SignBoard", 420, 130, "#FF6B6B")
    sign_board("WaitingBoard", 560, 130, "#4CC9F0")
    window()
    plant()
    clock()
    poster()
    water_cooler()
    rug()
    seats()
    machine_body()
    token_buttons()
    token_slip()
    next_button()
    arrow()
    drop_mark()


if __name__ == "__main__":
    main()
