#!/usr/bin/env python3
"""Writes assets/scenes/5-cafeteria.json: the cafeteria.

Eight dishes, each with its twin and its price tag, the customer template with its bubble and the
layers of the room are easier to keep in step here than by hand; edit this script and run it again
(python3 tools/scenes/make_cafeteria.py). The pictures come from make_cafeteria_art.py, the
customers' from make_lobby_art.py.

Where things stand (world units, the camera at the origin seeing 15 x 10): customers wait behind
the right pillar at (6.74, -2.73), order at (0.17, -2.73) with their heads over the counter and
leave behind the left pillar at (-6.72, -2.73). The serving tray covers the serving area, x -0.58
to 1.07 and y -0.69 to 0.57. The dishes stand on the display shelf below the counter top, their
price tags under them. The cash box slides in to the left of the customer and the notes fan out
above it.
"""
import pathlib

from scene_parts import BELOW_THE_CLOCK, outcome_parts, pause_panel, sound, sprite, write_scene

SCENE = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes" / "5-cafeteria.json"

# The dishes by number with their prices: small whole numbers a child can add up.
PRICES = [5, 4, 3, 2, 2, 3, 1, 4]
DISH_X = [round(-6.125 + 1.75 * k, 3) for k in range(8)]
DISH_Y = -2.45
TAG_Y = -4.15
UNITS_TO_CANVAS = 90  # the canvas is 1350 x 900 over the camera's 15 x 10 units

# The customer template is scaled so that its bubble is big enough to read; the figure inside it
# is scaled back to the lobby's size. Its head rises over the counter from a root at y -2.73.
CUSTOMER_SCALE = 1.7
FIGURE_RISE = 3.4  # world units from the root to the middle of the standing picture
BUBBLE_AT = [1.238, 2.453]  # in the template's units: the bubble stands right of the head
# The bubble picture spans its own units x -0.75..1.25 and y -0.45..1.5, its origin at the tail.
BUBBLE_PIVOT = [0.375, 0.2308]

# Both the notes and the cash box are a little larger than drawn, so every note is big enough to tap.
NOTE_SCALE = 1.16
NOTE_PARENT = [-2.07, 4.656]
CASH_DESK = [-0.3, -0.78]  # the box slides within it, from out of sight to the customer's left

NAVY = "#2B2D42"


def text(name, words, at, size, font, colour, outline=0):
    label = {"type": "Text", "text": words, "fontSize": font, "color": colour, "raycastTarget": False}
    if outline:
        label.update({"outline": outline, "outlineColor": NAVY})
    return {"name": name, "position": [round(at[0] * UNITS_TO_CANVAS), round(at[1] * UNITS_TO_CANVAS), 0],
            "components": [{"type": "UiRect", "size": size}, label]}


def room():
    return [
        sprite("Wall", "Cafeteria/Wall", (0, 0), 0),
        sprite("PillarLeft", "Cafeteria/Pillar", (-6.45, 0), 20),
        sprite("PillarRight", "Cafeteria/Pillar", (6.45, 0), 20),
        sprite("Counter", "Cafeteria/Counter", (0, -2.1), 30),
        sprite("ServingTray", "Cafeteria/ServingTray", (0.245, -0.06), 31),
    ]


def display():
    """Each dish with its invisible twin over it, the one the player drags, and its price tag."""
    objects = []
    for k, x in enumerate(DISH_X):
        objects.append(sprite(f"Deal{k}", f"Cafeteria/Dish{k}", (x, DISH_Y), 32))
        objects.append(sprite(f"DealD{k}", f"Cafeteria/Dish{k}", (x, DISH_Y), 33, renderer={"tint": [1, 1, 1, 0]}))
    # The prices are words on a canvas, which draws over the world; they go away with their tags
    # when the popup covers the counter.
    tags = [sprite(f"Tag{k}", "Cafeteria/PriceTag", (x, TAG_Y), 32) for k, x in enumerate(DISH_X)]
    labels = [text(f"P{k}", str(price), (DISH_X[k] + 0.06, TAG_Y), [90, 60], 46, NAVY)
              for k, price in enumerate(PRICES)]
    tags.append({"name": "PriceLabels", "components": [{"type": "Canvas", "referenceResolution": [1350, 900]}],
                 "children": labels})
    return objects + [{"name": "PriceTags", "children": tags}]


def customer_template():
    s = CUSTOMER_SCALE
    pictures = [sprite(f"Picture{i + 1}", "Cafeteria/Dish0", (0.259, 0.596), 41 + i,
                       renderer={"tint": [1, 1, 1, 0]}) for i in range(2)]
    bubble = sprite("Bubble", "Cafeteria/Bubble", BUBBLE_AT, 40, renderer={"pivot": BUBBLE_PIVOT})
    bubble["scale"] = [0, 0, 1]
    bubble["children"] = pictures
    figure = sprite("Figure", "HighSchool/Characters/Front Pose/Stand1", (0, round(FIGURE_RISE / s, 4)), 10)
    figure["scale"] = [round(1 / s, 4), round(1 / s, 4), 1]
    # Child 0 must stay the bubble: the order finds it there.
    customer = {"name": "Customer", "scale": [s, s, 1], "children": [bubble, figure]}
    return {"name": "Templates", "active": False, "position": [20, -2.73, 0], "children": [customer]}


def cash_desk():
    box = {"include": "prefabs/CashBox", "scale": [NOTE_SCALE, NOTE_SCALE, 1]}
    return [
        {"name": "CashDesk", "position": [CASH_DESK[0], CASH_DESK[1], 0], "children": [box]},
        {"name": "NoteParent", "position": [NOTE_PARENT[0], NOTE_PARENT[1], 0],
         "scale": [NOTE_SCALE, NOTE_SCALE, 1]},
    ]


def hud():
    """The clock top right and the coins top left, clear of the banner in the middle; drawn over the
    popup like the words in them."""
    panels = [
        sprite("TimerPanel", "Cafeteria/HudPanel", (6.35, 4.4), 105),
        sprite("ClockIcon", "Cafeteria/ClockIcon", (5.7, 4.38), 106),
        sprite("CoinsPanel", "Cafeteria/HudPanel", (-6.35, 4.4), 105),
        sprite("CoinIcon", "Cafeteria/CoinIcon", (-6.98, 4.4), 106),
    ]
    canvas = {"name": "Hud", "components": [{"type": "Canvas", "referenceResolution": [1350, 900], "sortingOrder": 1}],
              "children": [text("Timer", "01:00", (6.6, 4.4), [130, 70], 42, "#FFFFFF", 4),
                           text("LevelCoins", "0", (-6.1, 4.4), [130, 70], 46, "#FFD23F", 4)]}
    return panels + [canvas]


def controller():
    return {"name": "Cafeteria",
            "components": [{"type": "Cafeteria",
                            "Customer": {"ref": "Customer"},
                            "Images": [f"Cafeteria/Dish{k}" for k in range(8)],
                            "arrayOfNotesTextures": ["Notes/1", "Notes/2", "Notes/5", "Notes/10", "Notes/20",
                                                     "Notes/50", "Notes/100"],
                            "FinalBoxShow": {"ref": "FinalPopup"},
                            "TargetShow": {"ref": "TargetCard"}}]}


def scene():
    camera = {"name": "Main Camera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 5, "aspect": 1.5, "background": "#FFE2A6"}]}
    # Over the popup too, where it shows the button that goes on.
    arrow = sprite("Arrow", "HighSchool/Arrow", (0, 0), 108, renderer={"pivot": [0.5, 0], "tint": [1, 1, 1, 0]})
    objects = [camera, {"include": "prefabs/AdsManager"}, controller()]
    objects += room() + display() + cash_desk() + hud() + [arrow]
    objects += outcome_parts() + [sound("Currency", "Coin"), customer_template()]
    objects.append(pause_panel(BELOW_THE_CLOCK))
    return {"objects": objects}


def main():
    write_scene(SCENE, scene())


if __name__ == "__main__":
    main()
