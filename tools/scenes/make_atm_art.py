#!/usr/bin/env python3
"""Writes the ATM's pictures under assets/sprites/ATM/ (SVG) and its customers as MainMenu/C1..C3.

The hall with its three machines, the zoomed machine face with its reader, slots and keypad
panel, the card, the code slip, the receipt, the cash bundles and the key faces. Pictures with
letters or digits on them are finished by assets/text-sprites.json on these backgrounds. Edit
here and run again (python3 tools/scenes/make_atm_art.py); the SVGs are committed.

The machine face is drawn in pixels for a camera of size 5 (1 unit = 100 pixels, the picture's
top left is world (-7.5, 5)), so the places named in make_atm.py line up with it.
"""
import pathlib

import make_lobby_art as art

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites"
NAVY = art.NAVY
PAPER = "#FFFDF5"
SCREEN = "#E3F6FF"

# Three customers of the ATM, each unlike the others and the lobby's.
CUSTOMERS = {
    1: dict(skin="#C68642", hair="#3B2416", hairStyle="short", top="#FF6B6B", bottom="#3A5A98",
            skirt=False, legs="#3A5A98", shoes=NAVY, extra="glasses", extraColor=NAVY, tie="#FFD23F"),
    2: dict(skin="#FFDBAC", hair="#F4C430", hairStyle="puff", top="#6BCB77", bottom="#9B5DE5",
            skirt=True, legs="#FFDBAC", shoes="#9B5DE5", extra="headband", extraColor="#FF8FA3"),
    3: dict(skin="#7B4B2A", hair="#101010", hairStyle="cap", top="#4CC9F0", bottom="#555B6E",
            skirt=False, legs="#555B6E", shoes="#FF9F1C", extra="cap", extraColor="#FF9F1C"),
}


def write(path, text):
    file = ROOT / f"{path}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def picture(w, h, body, defs=""):
    d = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{d}{body}'
            '</svg>\n')


def gradient(name, top, bottom, y0, y1):
    return (f'    <linearGradient id="{name}" x1="0" y1="{y0}" x2="0" y2="{y1}" gradientUnits="userSpaceOnUse">\n'
            f'      <stop offset="0" stop-color="{top}"/>\n      <stop offset="1" stop-color="{bottom}"/>\n'
            '    </linearGradient>\n')


def box(x, y, w, h, r, fill, line=8, extra=""):
    stroke = f' stroke="{NAVY}" stroke-width="{line}"' if line else ""
    return f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"{stroke} {extra}/>\n'


def dot(cx, cy, r, fill, extra=""):
    return f'  <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}" {extra}/>\n'


def line(d, colour=NAVY, width=8, extra=""):
    return (f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" {extra}/>\n')


def px(x, y):
    """World point to a pixel of the 1500 x 1000 machine face."""
    return (x + 7.5) * 100, (5 - y) * 100


# ---------------------------------------------------------------------------------------------
# The hall

def hall():
    w, h = 1500, 1000
    defs = gradient("wall", "#FFF1C9", "#FFE2A6", 0, 700) + gradient("floor", "#C9E4CA", "#A8D5BA", 700, 1000)
    body = f'  <rect width="{w}" height="700" fill="url(#wall)"/>\n'
    for x in range(0, w, 120):  # soft stripes on the wall
        body += f'  <rect x="{x}" y="0" width="60" height="700" fill="#FFFFFF" opacity="0.18"/>\n'
    body += f'  <rect y="700" width="{w}" height="300" fill="url(#floor)"/>\n'
    for x in range(-200, w + 200, 150):  # floor tiles in perspective
        body += line(f"M {x} 700 L {x * 1.25 - 190} 1000", "#FFFFFF", 5, 'opacity="0.5"')
    body += line("M 0 800 L 1500 800 M 0 900 L 1500 900", "#FFFFFF", 5, 'opacity="0.5"')
    body += box(-10, 680, w + 20, 34, 0, "#E9B872", 6)
    # a plant on each side and a window with sky over the entrance on the right
    for x in (70, 1430):
        body += box(x - 45, 560, 90, 120, 18, "#FF8C42", 7)
        for dx, dy, r in ((-30, 500, 40), (30, 490, 42), (0, 440, 46)):
            body += dot(x + dx, dy, r, "#56C271", f'stroke="{NAVY}" stroke-width="7"')
    body += box(1230, 90, 220, 230, 26, "#9BDBFF", 9)
    body += dot(1290, 160, 30, "#FFFFFF", 'opacity="0.9"') + dot(1320, 150, 26, "#FFFFFF", 'opacity="0.9"')
    body += line("M 1340 95 L 1340 315 M 1235 205 L 1445 205", NAVY, 8)
    write("ATM/Hall", picture(w, h, body, defs))


def machine():
    """A machine seen from the hall, 2.7 x 5 units; its screen smiles."""
    w, h = 270, 500
    defs = gradient("case", "#6FB7FF", "#3A86FF", 0, 500) + gradient("glass", "#E3F6FF", "#B8E6FF", 90, 210)
    body = box(14, 10, w - 28, 70, 26, "#FFD23F", 8)
    body += box(98, 24, 74, 42, 8, "#FFFFFF", 6) + box(98, 32, 74, 10, 0, NAVY, 0)  # the card on the sign
    body += box(8, 70, w - 16, h - 78, 34, "url(#case)", 9)
    body += box(22, 84, 18, h - 110, 9, "#FFFFFF", 0, 'opacity="0.3"')
    body += box(40, 96, w - 80, 120, 18, "url(#glass)", 8)
    body += dot(110, 145, 9, NAVY) + dot(160, 145, 9, NAVY)
    body += line("M 104 172 Q 135 196 166 172", NAVY, 8)
    body += box(70, 236, 130, 16, 8, NAVY, 0)  # card slot
    for row in range(3):
        for col in range(3):
            body += box(70 + col * 46, 270 + row * 40, 38, 30, 8, "#FFFFFF", 5)
    body += box(60, 400, 150, 22, 11, NAVY, 0)  # cash slot
    write("ATM/Machine", picture(w, h, body, defs))


def stand():
    """The mat in front of a machine where a customer stops."""
    w, h = 240, 70
    body = f'  <ellipse cx="120" cy="35" rx="112" ry="28" fill="#FF8FA3" stroke="{NAVY}" stroke-width="7"/>\n'
    for x in (88, 152):
        body += f'  <ellipse cx="{x}" cy="36" rx="17" ry="11" fill="#FFFFFF" opacity="0.75"/>\n'
    write("ATM/Stand", picture(w, h, body))


# ---------------------------------------------------------------------------------------------
# The zoomed machine face

def zoom_face():
    w, h = 1500, 1000
    defs = (gradient("face", "#8EC5FF", "#5A9CF0", 0, 1000) + gradient("screen", SCREEN, "#C9ECFF", 40, 410) +
            gradient("keys", "#D7DEE8", "#AEB8C7", 472, 982))
    body = f'  <rect width="{w}" height="{h}" fill="#5A9CF0"/>\n'
    body += box(12, 12, w - 24, h - 24, 48, "url(#face)", 12)
    body += box(30, 30, 20, h - 60, 10, "#FFFFFF", 0, 'opacity="0.3"')
    # the screen, top left
    body += box(40, 30, 480, 400, 34, NAVY, 0)
    body += box(58, 48, 444, 364, 22, "url(#screen)", 6)
    body += box(80, 62, 140, 12, 6, "#FFFFFF", 0, 'opacity="0.8"')
    # the card reader, its slot at world y 0.5
    rx, ry = px(-1.11, 0.5)
    body += box(rx - 130, ry - 95, 260, 175, 30, "#2EC4B6", 9)
    body += box(rx - 100, ry - 11, 200, 22, 11, NAVY, 0)
    body += dot(rx + 95, ry - 62, 12, "#80FFDB", f'stroke="{NAVY}" stroke-width="5"')  # the reader's light
    # the tray with the cash slot (world x -3.27) and the receipt slot (world x -1.0)
    body += box(318, 532, 470, 70, 24, "#3D405B", 8)
    body += box(338, 556, 170, 20, 10, "#111827", 0)
    body += box(520, 556, 260, 20, 10, "#111827", 0)
    body += line("M 423 612 L 423 640 M 408 628 L 423 642 L 438 628", "#FFFFFF", 7, 'opacity="0.7"')
    body += line("M 650 612 L 650 640 M 635 628 L 650 642 L 665 628", "#FFFFFF", 7, 'opacity="0.7"')
    # where the card waits: a dashed outline under it
    cx, cy = px(2.3, 1.05)
    body += box(cx - 108, cy - 75, 216, 150, 20, "#FFFFFF", 0, 'opacity="0.35"')
    body += (f'  <rect x="{cx - 108:g}" y="{cy - 75:g}" width="216" height="150" rx="20" fill="none" stroke="#FFFFFF" '
             'stroke-width="6" stroke-dasharray="18 12"/>\n')
    # the keypad panel, bottom right
    body += box(906, 472, 548, 510, 34, "url(#keys)", 9)
    # a friendly sticker: a coin with a smile, bottom left
    body += dot(160, 860, 70, "#FFD23F", f'stroke="{NAVY}" stroke-width="8"')
    body += dot(160, 860, 48, "none", 'stroke="#F4A300" stroke-width="8"')
    body += dot(142, 850, 7, NAVY) + dot(178, 850, 7, NAVY) + line("M 138 874 Q 160 892 182 874", NAVY, 6)
    write("ATM/ZoomFace", picture(w, h, body, defs))


def debit_card():
    """The customer's card: chunky, so small fingers can take it."""
    w, h = 200, 140
    defs = gradient("card", "#9B5DE5", "#6A3FC1", 0, h)
    body = box(6, 6, w - 12, h - 12, 16, "url(#card)", 7)
    body += box(26, 34, 42, 32, 6, "#FFD23F", 4)
    body += line("M 26 50 L 68 50 M 47 34 L 47 66", "#E0A800", 3)
    body += box(26, h - 40, w - 52, 14, 7, "#FFFFFF", 0, 'opacity="0.7"')
    body += dot(w - 56, 46, 18, "#FF6B6B", 'opacity="0.9"') + dot(w - 36, 46, 18, "#FFD23F", 'opacity="0.9"')
    write("ATM/DebitCard", picture(w, h, body, defs))


def reader_glow():
    """The glowing frame round the card reader that says where the card goes."""
    w, h = 330, 245
    body = box(14, 14, w - 28, h - 28, 40, "#FFFFFF", 0, 'opacity="0.22"')
    body += (f'  <rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="40" fill="none" stroke="{NAVY}" '
             'stroke-width="18"/>\n')
    body += (f'  <rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="40" fill="none" stroke="#FFD23F" '
             'stroke-width="10"/>\n')
    for x, y in ((14, 14), (w - 14, 14), (14, h - 14), (w - 14, h - 14)):
        body += dot(x, y, 11, "#FFFFFF", f'stroke="{NAVY}" stroke-width="5"')
    write("ATM/ReaderGlow", picture(w, h, body))


def card_in_reader():
    """The end of the card sticking out of the reader; the slot is its bottom edge."""
    w, h = 190, 90
    defs = gradient("card", "#9B5DE5", "#6A3FC1", 0, h)
    body = (f'  <path d="M 10 {h} L 10 18 Q 10 6 22 6 L {w - 22} 6 Q {w - 10} 6 {w - 10} 18 L {w - 10} {h} Z" '
            f'fill="url(#card)" stroke="{NAVY}" stroke-width="7"/>\n')
    body += box(30, 22, w - 60, 10, 5, "#FFFFFF", 0, 'opacity="0.6"')
    write("ATM/DebitCardEnter", picture(w, h, body, defs))


def code_slip():
    w, h = 300, 250
    body = f'  <path d="M 14 20 L {w - 14} 12 L {w - 8} {h - 16} L 10 {h - 10} Z" fill="#FFE66D" stroke="{NAVY}" stroke-width="8" stroke-linejoin="round"/>\n'
    body += box(w / 2 - 50, 0, 100, 30, 6, "#FF8FA3", 0, 'opacity="0.85" transform="rotate(-4 150 15)"')
    # a little key: the code that opens the account
    body += dot(46, 62, 18, "none", f'stroke="{NAVY}" stroke-width="7"')
    body += line("M 64 62 L 110 62 M 96 62 L 96 78 M 108 62 L 108 74", NAVY, 7)
    write("ATM/CodeSlip", picture(w, h, body))


def cod_box():
    w, h = 340, 110
    body = box(8, 8, w - 16, h - 16, 26, "#FFFFFF", 7)
    for x in range(70, w - 40, 66):
        body += box(x - 22, h - 34, 44, 8, 4, "#ADB5C4", 0)
    write("ATM/CodBox", picture(w, h, body))


def receipt():
    w, h = 270, 300
    teeth = " ".join(f"L {x + 10} {h - 6} L {x + 20} {h - 18}" for x in range(10, w - 20, 20))
    body = (f'  <path d="M 10 0 L {w - 10} 0 L {w - 10} {h - 18} {teeth} L 10 {h - 18} Z" fill="{PAPER}" '
            f'stroke="{NAVY}" stroke-width="7" stroke-linejoin="round"/>\n')
    body += box(10, 0, w - 20, 46, 0, "#4CC9F0", 0)
    body += line(f"M 10 0 L 10 46 L {w - 10} 46 L {w - 10} 0", NAVY, 7)
    body += dot(w / 2, 23, 12, "#FFD23F", f'stroke="{NAVY}" stroke-width="4"')
    body += line(f"M 34 {h - 46} L {w - 34} {h - 46}", "#ADB5C4", 6, 'stroke-dasharray="14 10"')
    write("ATM/Receipt", picture(w, h, body))


def cash_bundle():
    """The background of a bundle of notes; the amount is printed over it."""
    w, h = 170, 140
    body = ""
    for i, colour in enumerate(("#5FBF77", "#6FD08A", "#8BE3A0")):
        o = 14 - 7 * i
        body += box(6 + o, 6 + 12 - o, w - 30, h - 30, 12, colour, 6)
    body += dot(w / 2 - 8, h / 2 + 2, 30, "#FFFFFF", 'opacity="0.55"')
    body += box(w / 2 - 22, 6, 28, h - 20, 4, "#FFD23F", 0, 'opacity="0.85"')
    write("ATM/CashBundle", picture(w, h, body))


def key_faces():
    s = 112
    defs = gradient("top", "#FFFFFF", "#E2E8F0", 0, s)
    face = box(6, 12, s - 12, s - 16, 22, "#8D99AE", 7) + box(6, 4, s - 12, s - 16, 22, "url(#top)", 7)
    write("ATM/KeyFace", picture(s, s, face, defs))

    def coloured(name, top, bottom, shadow, mark, h=s):
        d = gradient("top", top, bottom, 0, h)
        body = box(6, 12, s - 12, h - 16, 22, shadow, 7) + box(6, 4, s - 12, h - 16, 22, "url(#top)", 7)
        mid = (h - 12) / 2 + 4
        write(name, picture(s, h, body + mark(mid), d))

    coloured("ATM/KeyClear", "#FFE066", "#FFB627", "#C98A00",
             lambda m: line(f"M 78 {m} L 36 {m} M 52 {m - 16} L 34 {m} L 52 {m + 16}", NAVY, 10))
    coloured("ATM/KeyCancel", "#FF8A8A", "#EF476F", "#A8294A",
             lambda m: line(f"M 38 {m - 20} L 74 {m + 20} M 74 {m - 20} L 38 {m + 20}", "#FFFFFF", 11))
    coloured("ATM/KeyEnter", "#8BE38F", "#3FA34D", "#2D7A38",
             lambda m: line(f"M 30 {m + 2} L 50 {m + 24} L 84 {m - 22}", "#FFFFFF", 12), h=238)


def screen_button(name, top, bottom, shadow, icon, w=400, h=150):
    d = gradient("top", top, bottom, 0, h)
    body = box(6, 14, w - 12, h - 20, 34, shadow, 8) + box(6, 4, w - 12, h - 20, 34, "url(#top)", 8)
    body += box(30, 16, w - 60, 12, 6, "#FFFFFF", 0, 'opacity="0.5"')
    write(name, picture(w, h, body + icon, d))


def screen_buttons():
    receipt_icon = (box(34, 34, 64, 80, 8, PAPER, 6) + line("M 48 58 L 84 58 M 48 76 L 84 76 M 48 94 L 72 94", "#ADB5C4", 6))
    note_icon = (box(26, 44, 84, 56, 10, "#8BE3A0", 6) + dot(68, 72, 14, "#FFFFFF", 'opacity="0.8"'))
    screen_button("ATM/BalanceButton", "#7FD8FF", "#3A86FF", "#2A5DB0", receipt_icon)
    screen_button("ATM/WithdrawalButton", "#8BE38F", "#3FA34D", "#2D7A38", note_icon)
    small_note = box(18, 46, 50, 36, 8, "#8BE3A0", 5)
    screen_button("ATM/AmountButton", "#FFE066", "#FFB627", "#C98A00", small_note, w=205)


def hud():
    write("ATM/ClockIcon", picture(80, 80, dot(40, 42, 32, "#FFFFFF", f'stroke="{NAVY}" stroke-width="8"') +
                                 line("M 40 42 L 40 22 M 40 42 L 54 50", NAVY, 7)))


def hud_board():
    w, h = 300, 96
    write("ATM/HudBoard", picture(w, h, box(6, 6, w - 12, h - 12, 42, NAVY, 0, 'opacity="0.55"')))


def customers():
    for n, c in CUSTOMERS.items():
        write(f"MainMenu/C{n}", art.stand_picture(c))


def main():
    hall()
    machine()
    stand()
    zoom_face()
    debit_card()
    card_in_reader()
    reader_glow()
    code_slip()
    cod_box()
    receipt()
    cash_bundle()
    key_faces()
    screen_buttons()
    hud()
    hud_board()
    customers()


if __name__ == "__main__":
    main()
