"""The pieces every scene generator writes the same way: sprites, sound sources and the JSON
layout of the committed scene files."""
import json



# Where the pause button sits in a station whose top corners hold its HUD: right of the top banner.
BESIDE_TOP_BANNER = (245, 378)
# In the cafeteria: below the clock, clear of the customer's order bubble.
BELOW_THE_CLOCK = (602, 283)
# In the lobby, whose camera travels along the wall and its signs: the bottom-left corner of the
# floor, left of the rug, the seats and the token machine, with the next button in the other corner.
BOTTOM_LEFT_CORNER = (-602, -378)


def outcome_parts(target_card=None):
    """What every station shows around a level: its goal card (renamed where the station's code
    calls it otherwise), the final popup with its sounds and the coins it pays, and the cheer for a
    finished task."""
    card = {"include": "prefabs/TargetCard", **({"name": target_card} if target_card else {}), "active": False}
    return [card,
            {"include": "prefabs/FinalPopup", "active": False},
            {"include": "prefabs/PopupSounds"},
            COINS_WON,
            {"include": "prefabs/TaskCheer"}]


# The complete popup's "+N" and the coin that flies into the counter (over the HUD, under dialogs).
COINS_WON = {"include": "prefabs/CoinsWon"}


def pause_panel(button_at):
    """Every station's way out: the pause panel, with its button where this station's own HUD and
    panels leave room (reference units from the middle of the 1350 x 900 screen)."""
    button = {"include": "prefabs/PauseButton", "position": [button_at[0], button_at[1], 0]}
    return {"include": "prefabs/PausePanel", "children": [button]}

# Every scene with a link out (the store, a web page) includes the grown-ups' check that guards it.
PARENT_GATE = {"include": "prefabs/ParentGate"}


def sprite(name, picture, position, order, **extra):
    renderer = {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": order}
    renderer.update(extra.pop("renderer", {}))
    entry = {"name": name, "position": [position[0], position[1], 0], "components": [renderer]}
    entry.update(extra)
    return entry


def sound(name, clip, volume=1.0, loop=False):
    source = {"type": "AudioSource", "clip": clip, "playOnAwake": False}
    if loop:
        source["loop"] = True
    if volume != 1.0:
        source["volume"] = volume
    return {"name": name, "components": [source]}


def format_json(value, indent=0, width=120):
    """Short parts on one line, long ones opened up: readable and stable in diffs."""
    flat = json.dumps(value)
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, list):
        items = [inner + format_json(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [inner + json.dumps(k) + ": " + format_json(v, indent + 2, width).lstrip() for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def write_scene(path, scene):
    path.write_text(format_json(scene) + "\n")
    print(f"wrote {path}")
