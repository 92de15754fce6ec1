#!/usr/bin/env python3
"""Writes assets/scenes/2-lobby.json: the office lobby.

The four customer templates (a walking figure in six parts with its walk) and the ten token
buttons are too repetitive to keep in step by hand, so the whole scene is made here; edit this
script and run it again (python3 tools/scenes/make_lobby.py). The pictures come from
make_lobby_art.py and assets/text-sprites.json.

Where things stand (world units): the door view is the camera at (13.19, 0), the token machine
view (6.75, 0) zoomed in to about (6.75, 1.18), the seats view (-10.2, 0); customers wait at
(25.1, 0.75) behind the wall right of the door, stop at (9.23, 0.75) beside the machine and sit
at "Sitting" x + 2, + 4, ... on the row of chairs.
"""
import pathlib

from scene_parts import BOTTOM_LEFT_CORNER, pause_panel, sound, sprite, write_scene

SCENE = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes" / "2-lobby.json"

CUSTOMERS = 4  # as many as the largest lobby level of the grid asks for
SITTING_X = -15.2  # the first customer sits at -13.2, the fourth at -7.2
SEATED_Y = -0.33
CAMERA_SIZE = 6.34
# The shared target card is drawn for a camera of size 5; the lobby's camera sees more.
TARGET_CARD_SCALE = round(CAMERA_SIZE / 5, 4)

LINEAR_WALK = 0.8  # seconds a stride pair takes

# Token buttons: rows of four, three and three on the machine's panel, each key 0.92 units wide so
# that it is more than 97 reference pixels once the camera has zoomed in to a size of 4.
BUTTON_ROWS = [(1.90, [1, 2, 3, 4]), (0.90, [5, 6, 7]), (-0.10, [8, 9, 10])]
BUTTON_STEP = 1.0
MACHINE_X = 6.0
BUTTON_PICTURE_SCALE = round(0.92 / 1.74, 4)  # the pictures are 174 pixels, 1.74 units


def walk_clip():
    """Legs and arms swing from the hips and shoulders, the body bobs; the first pose stands still."""
    q, h, t = LINEAR_WALK / 4, LINEAR_WALK / 2, LINEAR_WALK

    def swing(path, amount, rest=None, prop="RotationZ"):
        base = 0 if rest is None else rest
        keys = [[0, base], [q, base + amount], [h, base], [h + q, base - amount], [t, base]]
        return {"path": path, "property": prop, "keys": [[round(k, 3), round(v, 3)] for k, v in keys]}

    def bob(path, rest):
        keys = [[0, rest], [q, rest - 0.07], [h, rest], [h + q, rest - 0.07], [t, rest]]
        return {"path": path, "property": "PositionY", "keys": [[round(k, 3), round(v, 3)] for k, v in keys]}

    return {"name": "Walk", "length": t, "loop": True,
            "tracks": [swing("LegFront", -24), swing("LegBack", 24), swing("ArmFront", 22), swing("ArmBack", -22),
                       bob("Body", 0), bob("ArmFront", 0.35), bob("ArmBack", 0.38)]}


def customer_template(n):
    """Template n plays character n: the fifth character of its name is the number."""
    walk = f"HighSchool/Characters/Walk/{n}/"
    arm = {"pivot": [0.5, 0.948]}
    leg = {"pivot": [0.725, 0.965]}
    return {
        "name": f"Cust{n}",
        "components": [{"type": "Animation", "clips": [walk_clip()], "defaultClip": "Walk", "playOnAwake": True}],
        "children": [
            sprite("ArmBack", walk + "ArmBack", (0.12, 0.38), 10, renderer=arm),
            sprite("LegBack", walk + "LegBack", (0.14, -0.88), 11, renderer=leg),
            sprite("LegFront", walk + "LegFront", (-0.14, -0.88), 12, renderer=leg),
            # Child 3: the customer's own picture, hidden while walking, later the seated figure.
            sprite("Picture", f"HighSchool/Characters/Front Pose/Stand{n}", (0, -0.35), 15,
                   renderer={"tint": [1, 1, 1, 0]}),
            sprite("Body", walk + "Body", (0, 0), 13, renderer={"pivot": [0.5217, 0.3333]}),
            sprite("ArmFront", walk + "ArmFront", (-0.06, 0.35), 14, renderer=arm),
        ],
    }


def button_place(n):
    for y, keys in BUTTON_ROWS:
        if n in keys:
            return round(MACHINE_X + (keys.index(n) - (len(keys) - 1) / 2) * BUTTON_STEP, 3), y
    raise ValueError(n)


def token_button(n):
    entry = sprite(f"Btn{n}", f"HighSchool/BtnOff{n}", button_place(n), 6)
    entry["scale"] = [BUTTON_PICTURE_SCALE, BUTTON_PICTURE_SCALE, 1]
    entry["components"] += [
        {"type": "Button", "interactable": False,
         "onClick": [{"target": {"ref": "HighSchool"}, "method": "TokenMachine", "int": n}]},
        {"type": "TokenButton", "lit": f"HighSchool/BtnLit{n}", "unlit": f"HighSchool/BtnOff{n}"},
    ]
    return entry


def camera():
    return {
        "name": "Main Camera",
        "position": [13.19, 0, -10],
        "components": [{"type": "Camera", "orthographicSize": CAMERA_SIZE, "aspect": 1.5, "background": "#FFE2A6"}],
        "children": [
            # Out of sight below the view until the last customer sits; it rests in the bottom right.
            # Scaled so that its height is more than 125 reference pixels through this wider camera.
            dict(sprite("NextBtn", "HighSchool/Next", (7.27, -9.6), 70), position=[7.27, -9.6, 10],
                 scale=[1.1, 1.1, 1]),
            {"include": "prefabs/TargetCard", "name": "TargetShow", "position": [0, 0.3, 10],
             "scale": [TARGET_CARD_SCALE, TARGET_CARD_SCALE, 1]},
            # The cheer bursts in the middle of whatever the camera shows.
            {"include": "prefabs/TaskCheer", "position": [0, 0.6, 10]},
        ],
    }


def room():
    pieces = [sprite(f"Room{i + 1}", "HighSchool/Room", (x, 0), 0) for i, x in enumerate([-15, -3, 9, 21])]
    return pieces + [
        sprite("WaitingSign", "HighSchool/WaitingSign", (-10.2, 4.4), 2),
        sprite("Window1", "HighSchool/Window", (-17.4, 3.2), 2),
        sprite("Poster", "HighSchool/Poster", (-3.2, 3.0), 2),
        sprite("Window2", "HighSchool/Window", (1.2, 3.2), 2),
        sprite("Clock", "HighSchool/Clock", (11.0, 4.3), 2),
        sprite("Window3", "HighSchool/Window", (15.2, 3.2), 2),
        sprite("Welcome", "HighSchool/Welcome", (19.8, 4.35), 3),
        sprite("WaterCooler", "HighSchool/WaterCooler", (-0.6, -0.55), 4),
        sprite("Plant1", "HighSchool/Plant", (-19.0, -0.75), 4),
        sprite("Plant2", "HighSchool/Plant", (-4.7, -0.75), 4),
        sprite("Plant3", "HighSchool/Plant", (11.9, -0.75), 4),
        sprite("Plant4", "HighSchool/Plant", (17.6, -0.75), 4),
        sprite("Rug", "HighSchool/Rug", (-10.2, -3.5), 3),
    ]


def entrance():
    return [
        sprite("DoorwayOutside", "HighSchool/DoorwayOutside", (20.94, 0.29), 1),
        sprite("DoorFrame", "HighSchool/DoorFrame", (20.8, 0.6), 2),
        # x scale 1 is closed, 0 open: the leaf folds to its hinge on the right.
        sprite("Door", "HighSchool/Door", (22.06, 0.29), 31, renderer={"pivot": [1, 0.5]}),
        sprite("EntranceFront", "HighSchool/EntranceFront", (24.8, 0), 30),
    ]


def token_machine():
    machine = sprite("TokenMachine", "HighSchool/TokenMachine", (MACHINE_X, 0.7), 5)
    buttons = [token_button(n) for n in range(1, 11)]
    for b in buttons:  # the buttons ride on the machine; their places above are the world's
        b["position"] = [round(b["position"][0] - MACHINE_X, 3), round(b["position"][1] - 0.7, 3), 0]
    machine["children"] = buttons
    slip = sprite("Token Slip", "HighSchool/Slip", (6.019, -1.328), 20, renderer={"pivot": [0.5, 1]})
    slip["scale"] = [0.3501541, 0, 1]
    # The slip is squashed to its printed size; the number's own scale gives it back its shape.
    number = sprite("TokenNumber", "HighSchool/Num1", (0.14, -1.85), 21)
    number["scale"] = [1, 1.3736, 1]
    slip["children"] = [number]
    hand = {"name": "F_Hand", "position": [9.2, 0.3, 0],
            "components": [{"type": "BoxArea", "size": [1.5, 2.0], "isTrigger": True}, {"type": "CollisionScript"}]}
    arrow = sprite("Arrow", "HighSchool/Arrow", (6.03, -1.05), 60, renderer={"pivot": [0.5, 0], "tint": [1, 1, 1, 0]})
    # Over the customer's hand, lit while the slip can be dragged there; it swells like a button.
    mark = dict(sprite("DropMark", "HighSchool/DropMark", (9.1, 0.2), 45), active=False)
    mark["components"].append({"type": "ScaleBtnEffect"})
    return [machine, slip, hand, mark, arrow]


def seats():
    chairs = [sprite(f"Seat{k}", f"HighSchool/Seat{k}", (SITTING_X + 2 * k, SEATED_Y - 0.7), 8)
              for k in range(1, CUSTOMERS + 1)]
    return chairs + [{"name": "Sitting", "position": [SITTING_X, SEATED_Y, 0]}, {"name": "MyCustomers"}]


def controller():
    return {"name": "HighSchool",
            "components": [{"type": "HighSchool",
                            "Customers": [None] + [{"ref": f"Cust{n}"} for n in range(1, CUSTOMERS + 1)],
                            "TargetShow": {"ref": "TargetShow"}}]}


def sounds():
    return [{"include": "prefabs/PopupSounds"}, sound("TokenSound", "Pop"), sound("SlipSound", "Whoosh", 0.7),
            sound("DoorSound", "DoorOpen", 0.8)]


def scene():
    templates = {"name": "CustomerTemplates", "active": False, "position": [40, 0.75, 0],
                 "children": [customer_template(n) for n in range(1, CUSTOMERS + 1)]}
    objects = [camera(), {"include": "prefabs/AdsManager"}, controller()]
    objects += room() + entrance() + token_machine() + seats() + sounds() + [templates]
    objects.append(pause_panel(BOTTOM_LEFT_CORNER))
    return {"objects": objects}


def main():
    write_scene(SCENE, scene())


if __name__ == "__main__":
    main()
