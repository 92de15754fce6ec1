#!/usr/bin/env python3
"""Writes assets/scenes/1-level-selection.json: the level grid and its loading panel.

The 50 level buttons are too many to keep in step by hand, so the whole scene is made here;
edit this script and run it again (python3 tools/scenes/make_level_selection.py).
"""
import pathlib

from scene_parts import write_scene

SCENE = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes" / "1-level-selection.json"

ATM_LEVELS = {11: 1, 31: 2, 50: 3}  # level: customers
CAFETERIA_LEVELS = {21: 2, 41: 4}
COLUMNS, ROWS = 10, 5
BUTTON, GAP = 110, 10  # canvas units
BADGE, BADGE_AT = 46, [40, 40]  # the station badge's size and its centre from the button's centre
LOCK_HINT = 96

# Where the loading panel stands: the camera moves there when a level is chosen.
PANEL_X = 11.08
BAR_HEIGHT = 0.2562163
BAR_START_WIDTH = 0.2
# The bar, its track and frame are drawn at twice their size; the bar's width stays in its own units.
BAR_SCALE = 2
FRAME_SIZE = [3.93, 0.38]
FRAME_CENTER_X = 1.895

NAVY = "#2B2D42"


def customers(level):
    """Lobby levels bring 1 customer at first, up to 4 by the end."""
    if level in ATM_LEVELS:
        return ATM_LEVELS[level]
    if level in CAFETERIA_LEVELS:
        return CAFETERIA_LEVELS[level]
    if level <= 4:
        return 1
    if level <= 15:
        return 2
    if level <= 35:
        return 3
    return 4


def coins(level):
    """Two coins more each level; the ATM and the cafeteria pay a little extra as a treat."""
    bonus = 10 if level in ATM_LEVELS or level in CAFETERIA_LEVELS else 0
    return 10 + 2 * (level - 1) + bonus


def ui(name, anchor, position, size, *components, children=None, active=None):
    entry = {"name": name}
    if active is not None:
        entry["active"] = active
    entry["position"] = [position[0], position[1], 0]
    entry["components"] = [{"type": "UiRect", "anchor": anchor, "size": size}, *components]
    if children:
        entry["children"] = children
    return entry


def caption(text, size, outline):
    return {"type": "Text", "text": text, "fontSize": size, "color": "#FFFFFF", "outline": outline,
            "outlineColor": NAVY, "raycastTarget": False}


def station_picture(level):
    if level in ATM_LEVELS:
        return "LevelSelection/StationAtm"
    if level in CAFETERIA_LEVELS:
        return "LevelSelection/StationCafeteria"
    return "LevelSelection/StationDesk"


def station_badge(level):
    """The station the level is played at, in the button's top right corner, clear of its number."""
    return ui("Station", [0.5, 0.5], BADGE_AT, [BADGE, BADGE],
              {"type": "Image", "sprite": station_picture(level), "raycastTarget": False})


def level_button(level):
    column, row = (level - 1) % COLUMNS, (level - 1) // COLUMNS
    step = BUTTON + GAP
    x = int((column - (COLUMNS - 1) / 2) * step)
    y = int(((ROWS - 1) / 2 - row) * step) + 6
    return ui(f"Level{level}", [0.5, 0.5], [x, y], [BUTTON, BUTTON],
              {"type": "Image", "sprite": "LevelSelection/Locked"},
              {"type": "Button", "interactable": False, "disabledColor": "#FFFFFF",
               "onClick": [{"target": {"ref": "LevelSelection"}, "method": "Levels", "int": level}]},
              {"type": "BtnsLevel", "Customer": customers(level), "Total_Coins": coins(level), "unlockMeAt": level},
              children=[station_badge(level)])


def lock_hint():
    """Pops up over a locked level when it is pressed; after the buttons, so it is drawn over them.
    It waits shrunk to nothing rather than switched off, so that the buttons can find it."""
    hint = ui("LockHint", [0.5, 0.5], [0, 0], [LOCK_HINT, LOCK_HINT],
              {"type": "Image", "sprite": "LevelSelection/Padlock", "raycastTarget": False})
    hint["scale"] = [0, 0, 1]
    return hint


def sprite(name, position, picture, order, **fields):
    return {"name": name, "position": [position[0], position[1], 0],
            "components": [{"type": "SpriteRenderer", "sprite": picture, "sortingOrder": order, **fields}]}


def loading_panel():
    bar_left = -FRAME_CENTER_X * BAR_SCALE
    return {
        "name": "Fill", "active": False, "position": [PANEL_X, 0, 0],
        "children": [
            sprite("PanelBackground", [0, 0], "Loading/Background", 0),
            {"name": "BarHolder", "position": [bar_left, -3.8, 0], "scale": [BAR_SCALE, BAR_SCALE, 1],
             "children": [
                 sprite("BarTrack", [FRAME_CENTER_X, 0], "Loading/BarTrack", 1, customSize=True, size=FRAME_SIZE),
                 sprite("Bar", [0, 0], "Loading/BarFill", 2, customSize=True, size=[BAR_START_WIDTH, BAR_HEIGHT],
                        pivot=[0, 0.5]),
                 sprite("BarFrame", [FRAME_CENTER_X, 0], "Loading/BarFrame", 3, customSize=True, size=FRAME_SIZE),
             ]},
            {"name": "PanelCanvas", "components": [{"type": "Canvas", "referenceResolution": [1350, 900]}],
             "children": [ui("PanelCaption", [0.5, 0], [0, 207], [1000, 110], caption("Get ready!", 80, 6))]},
        ],
    }


def guide_arrow():
    """Stands on the next level to play once the buttons know their locks; its point is its bottom."""
    arrow = ui("Arrow", [0.5, 0.5], [0, 0], [88, 110],
               {"type": "Image", "sprite": "HighSchool/Arrow", "raycastTarget": False})
    arrow["components"][0]["pivot"] = [0.5, 0]
    return arrow


def level_grid():
    return {
        "name": "LevelCanvas",
        "components": [{"type": "Canvas", "referenceResolution": [1350, 900]}],
        "children": [
            {"name": "GridBackground", "components": [{"type": "Image", "sprite": "LevelSelection/Background"}]},
            ui("Title", [0.5, 0], [0, 780], [640, 124], {"type": "Image", "sprite": "LevelSelection/TitleRibbon"},
               children=[{"name": "TitleText", "position": [0, 8, 0],
                          "components": [caption("Choose a level", 62, 5)]}]),
            ui("BackBtn", [0, 0], [92, 790], [126, 126], {"type": "Image", "sprite": "LevelSelection/Back"},
               {"type": "Button", "onClick": [{"target": {"ref": "LevelSelection"}, "method": "BackToMenu"}]}),
            ui("Board", [0.5, 0], [0, 352], [1250, 650],
               {"type": "Image", "sprite": "LevelSelection/Board", "raycastTarget": False},
               children=[level_button(n) for n in range(1, COLUMNS * ROWS + 1)] + [lock_hint()]),
            guide_arrow(),
        ],
    }


def scene():
    return {"objects": [
        {"name": "Main Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5, "aspect": 1.5, "background": "#9BDBFF"}]},
        {"include": "prefabs/AdsManager"},
        {"include": "prefabs/PopupSounds"},
        {"name": "LevelSelection",
         "components": [{"type": "SelectionS", "Fill": {"ref": "Fill"}, "Grid": {"ref": "LevelCanvas"}}]},
        loading_panel(),
        level_grid(),
    ]}



if __name__ == "__main__":
    write_scene(SCENE, scene())
