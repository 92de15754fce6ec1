#!/usr/bin/env python3
"""Writes the game's icon, assets/sprites/Icon/AppIcon.svg.

A cheerful clerk behind the office's yellow counter, holding up a stamped form, on a sky-blue
tile. The shapes are big on purpose: the desktop shows it from 16 pixels up, where only the tile,
the face and the counter are left to read. Edit here and run again
(python3 tools/scenes/make_icon_art.py); the SVG is committed, the PNG sizes are drawn at build time.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites" / "Icon" / "AppIcon.svg"

NAVY = "#2B2D42"
SKIN = "#FFD0A8"
HAIR = "#5B3A29"
CHEEK = "#FF8FA3"


def gradient(name, y0, y1, top, bottom):
    return (f'    <linearGradient id="{name}" x1="0" y1="{y0}" x2="0" y2="{y1}" gradientUnits="userSpaceOnUse">\n'
            f'      <stop offset="0" stop-color="{top}"/>\n      <stop offset="1" stop-color="{bottom}"/>\n'
            f'    </linearGradient>\n')


def tile():
    return ('  <rect x="16" y="16" width="480" height="480" rx="104" fill="url(#sky)" stroke="{0}" stroke-width="16"/>\n'
            '  <circle cx="110" cy="112" r="30" fill="#FFFFFF" opacity="0.35"/>\n'
            '  <circle cx="404" cy="150" r="18" fill="#FFFFFF" opacity="0.35"/>\n').format(NAVY)


def clerk():
    return f'''  <g stroke="{NAVY}" stroke-width="12" stroke-linejoin="round" stroke-linecap="round">
    <path d="M 140 420 L 140 352 Q 140 300 200 294 L 312 294 Q 372 300 372 352 L 372 420 Z" fill="url(#shirt)"/>
    <path d="M 226 294 L 256 338 L 286 294 Z" fill="#FFFFFF"/>
    <path d="M 256 332 L 244 350 L 256 400 L 268 350 Z" fill="#FF5A5A" stroke-width="8"/>
    <path d="M 150 196 Q 150 92 256 90 Q 362 92 362 196 L 362 236 L 150 236 Z" fill="{HAIR}"/>
    <circle cx="256" cy="200" r="92" fill="{SKIN}"/>
    <path d="M 168 176 Q 196 112 256 116 Q 318 112 344 176 Q 300 150 256 152 Q 208 150 168 176 Z" fill="{HAIR}"/>
    <circle cx="222" cy="200" r="13" fill="{NAVY}" stroke="none"/>
    <circle cx="290" cy="200" r="13" fill="{NAVY}" stroke="none"/>
    <circle cx="226" cy="195" r="4.5" fill="#FFFFFF" stroke="none"/>
    <circle cx="294" cy="195" r="4.5" fill="#FFFFFF" stroke="none"/>
    <circle cx="196" cy="236" r="15" fill="{CHEEK}" stroke="none" opacity="0.8"/>
    <circle cx="316" cy="236" r="15" fill="{CHEEK}" stroke="none" opacity="0.8"/>
    <path d="M 226 240 Q 256 270 286 240" fill="none" stroke-width="10"/>
  </g>
'''


def counter():
    return f'''  <g stroke="{NAVY}" stroke-width="12" stroke-linejoin="round" stroke-linecap="round">
    <path d="M 16 380 L 496 380 L 496 392 Q 496 496 392 496 L 120 496 Q 16 496 16 392 Z" fill="url(#desk)"/>
    <rect x="40" y="362" width="432" height="36" rx="16" fill="#FFE08A"/>
  </g>
'''


def form():
    """The stamped form, held up at the right over the counter."""
    return f'''  <g stroke="{NAVY}" stroke-width="10" stroke-linejoin="round" stroke-linecap="round">
    <g transform="rotate(10 388 320)">
      <rect x="330" y="236" width="118" height="150" rx="14" fill="#FFFFFF"/>
      <path d="M 352 268 L 426 268 M 352 294 L 426 294 M 352 320 L 398 320" stroke="#9BB4D9" stroke-width="9"/>
      <circle cx="410" cy="350" r="22" fill="none" stroke="#EF476F" stroke-width="9"/>
      <path d="M 400 350 L 408 358 L 422 342" fill="none" stroke="#EF476F" stroke-width="8"/>
    </g>
    <path d="M 322 350 Q 316 318 346 316 Q 372 318 368 346 Q 362 372 338 370 Q 324 368 322 350 Z" fill="{SKIN}"/>
  </g>
'''


def coin():
    return f'''  <g stroke="{NAVY}" stroke-width="10">
    <circle cx="118" cy="350" r="42" fill="#FFD23F"/>
    <circle cx="118" cy="350" r="26" fill="none" stroke="#E0A800" stroke-width="8"/>
  </g>
'''


def main():
    defs = (gradient("sky", 16, 496, "#7FD4FF", "#3A86FF") + gradient("shirt", 294, 420, "#8CE0B0", "#2EC4B6")
            + gradient("desk", 380, 496, "#FFC93C", "#F29E1F"))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">\n'
           f'  <defs>\n{defs}  </defs>\n' + tile() + clerk() + counter() + coin() + form() + '</svg>\n')
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(svg)


if __name__ == "__main__":
    main()
