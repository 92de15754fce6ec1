#!/usr/bin/env python3
"""Writes the pictures of the pause panel (assets/sprites/Pause/) and of the grown-ups' check
before a link out (assets/sprites/ParentGate/), as SVG.

They are round buttons and cards in the menu's style: a navy outline, a warm gradient face over a
darker rim, a soft highlight. Edit here and run again (python3 tools/scenes/make_hands_art.py);
the SVGs are committed.
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites"
NAVY = "#2B2D42"
WHITE = "#FFFFFF"

# face top, face bottom, rim: one colour family per kind of button
BLUE = ("#7CC6FF", "#3A86FF", "#2458B8")
GREEN = ("#8EE07A", "#38B000", "#23780A")
ORANGE = ("#FFD36E", "#FF9F1C", "#C46D00")
RED = ("#FF8C8C", "#EF233C", "#A8101F")
CREAM = ("#FFFDF5", "#FFF1D0", "#E0C48E")


def picture(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def gradient(name, top, bottom, y0, y1):
    return (f'    <linearGradient id="{name}" x1="0" y1="{y0}" x2="0" y2="{y1}" gradientUnits="userSpaceOnUse">\n'
            f'      <stop offset="0" stop-color="{top}"/>\n      <stop offset="1" stop-color="{bottom}"/>\n'
            f'    </linearGradient>\n')


def round_button(colours, symbol):
    """A 200 x 200 round button with `symbol` (SVG drawn on the face, centre 100, 94)."""
    top, bottom, rim = colours
    body = (f'  <circle cx="100" cy="110" r="84" fill="{rim}" stroke="{NAVY}" stroke-width="10"/>\n'
            f'  <circle cx="100" cy="94" r="84" fill="url(#face)" stroke="{NAVY}" stroke-width="10"/>\n'
            f'  <path d="M 48 40 A 66 66 0 0 1 150 38" fill="none" stroke="{WHITE}" stroke-width="14" '
            f'stroke-linecap="round" opacity="0.45"/>\n{symbol}')
    return picture(200, 200, body, gradient("face", top, bottom, 10, 176))


def card(width, height, colours, radius=44):
    """A rounded card with a darker lip at its foot."""
    top, bottom, rim = colours
    w, h = width - 16, height - 28
    body = (f'  <rect x="8" y="20" width="{w}" height="{h}" rx="{radius}" fill="{rim}" stroke="{NAVY}" '
            f'stroke-width="10"/>\n'
            f'  <rect x="8" y="8" width="{w}" height="{h}" rx="{radius}" fill="url(#face)" stroke="{NAVY}" '
            f'stroke-width="10"/>\n'
            f'  <rect x="{radius}" y="24" width="{w - 2 * radius + 16}" height="16" rx="8" fill="{WHITE}" '
            f'opacity="0.6"/>\n')
    return picture(width, height, body, gradient("face", top, bottom, 8, 8 + h))


def outlined(d, fill=WHITE, width=10):
    return f'  <path d="{d}" fill="{fill}" stroke="{NAVY}" stroke-width="{width}" stroke-linejoin="round"/>\n'


PAUSE_BARS = outlined("M 66 56 L 90 56 L 90 132 L 66 132 Z") + outlined("M 110 56 L 134 56 L 134 132 L 110 132 Z")
PLAY = outlined("M 76 50 L 146 94 L 76 138 Z")
# The level grid: three by three little tiles.
GRID = "".join(outlined(f"M {x} {y} h 26 v 26 h -26 Z", width=8)
               for x in (55, 87, 119) for y in (49, 81, 113))
CROSS = (f'  <path d="M 66 60 L 134 128 M 134 60 L 66 128" stroke="{NAVY}" stroke-width="30" '
         f'stroke-linecap="round"/>\n'
         f'  <path d="M 66 60 L 134 128 M 134 60 L 66 128" stroke="{WHITE}" stroke-width="14" '
         f'stroke-linecap="round"/>\n')
# An open hand: four fingers and a thumb drawn first, the palm over their roots.
SKIN = "#FFD9B0"
HAND = ("".join(f'  <rect x="{x}" y="{y}" width="20" height="62" rx="10" fill="{SKIN}" stroke="{NAVY}" '
                f'stroke-width="8"/>\n' for x, y in ((64, 52), (86, 42), (108, 44), (130, 56)))
        + f'  <rect x="44" y="96" width="20" height="52" rx="10" fill="{SKIN}" stroke="{NAVY}" stroke-width="8" '
          f'transform="rotate(-38 54 122)"/>\n'
        + f'  <rect x="60" y="92" width="94" height="64" rx="28" fill="{SKIN}" stroke="{NAVY}" stroke-width="8"/>\n'
        + f'  <rect x="68" y="88" width="78" height="20" fill="{SKIN}"/>\n')


def ring_dot(lit):
    colour = ORANGE[1] if lit else "#D9DDE8"
    return picture(60, 60, f'  <circle cx="30" cy="30" r="22" fill="{colour}" stroke="{NAVY}" stroke-width="8"/>\n')


def main():
    pictures = {
        "Pause/PauseBtn": round_button(BLUE, PAUSE_BARS),
        "Pause/ContinueBtn": round_button(GREEN, PLAY),
        "Pause/GridBtn": round_button(BLUE, GRID),
        "Pause/Box": card(820, 420, CREAM, 56),
        "ParentGate/Card": card(900, 560, CREAM, 56),
        "ParentGate/HoldBtn": round_button(ORANGE, HAND),
        "ParentGate/CancelBtn": round_button(RED, CROSS),
        "ParentGate/DotOn": ring_dot(True),
        "ParentGate/DotOff": ring_dot(False),
    }
    for path, text in pictures.items():
        file = ROOT / f"{path}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        print(f"wrote {file}")


if __name__ == "__main__":
    main()
