#!/usr/bin/env python3
"""Writes assets/scenes/4-atm.json: the ATM hall and its zoomed machine view.

Thirteen keypad keys, six screen buttons and the texts of the view are too many to keep in step
by hand, so the whole scene is made here; edit this script and run it again
(python3 tools/scenes/make_atm.py). The pictures come from make_atm_art.py and
assets/text-sprites.json.

Where things stand (world units, camera of size 5 at the origin, never moving): customers wait
off screen at (9.6, -1.9), stop at the machines' stands x 2.56, -0.5, -3.59 and leave to x 8.48.
The zoomed view covers the whole screen: its screen top left, the reader in the middle with its
slot at y 0.5, the cash and receipt slots below them, the card at (2.3, 1.05) and the keypad
bottom right. Its texts are on canvases, whose units are world units times 90.
"""
import pathlib

from scene_parts import BESIDE_TOP_BANNER, outcome_parts, pause_panel, sound, sprite, write_scene

SCENE = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes" / "4-atm.json"

UI = 90  # canvas reference units in a world unit (900 reference pixels for 10 units)
INK = [0.19, 0.19, 0.19]
CUSTOMER_SCALE = 0.72
MACHINES = [2.5, -0.5, -3.7]
STANDS = [2.56, -0.5, -3.59]
SCREEN = (-4.75, 2.7)  # the middle of the machine's screen in the view

KEY_COLUMNS = [2.4, 3.66, 4.92, 6.18]
KEY_ROWS = [-0.4, -1.64, -2.88, -4.12]
AMOUNTS = [20, 50, 100, 200]


def text(name, world, size, words, font, colour, **extra):
    """A text of the view at a world point."""
    component = {"type": "Text", "text": words, "fontSize": font, "color": colour, "raycastTarget": False}
    component.update(extra)
    return {"name": name, "position": [round(world[0] * UI, 1), round(world[1] * UI, 1), 0],
            "components": [{"type": "UiRect", "size": size}, component]}


def canvas(name, order, children):
    return {"name": name, "components": [{"type": "Canvas", "referenceResolution": [1350, 900], "sortingOrder": order}],
            "children": children}


def machine_button(name, picture, position, method, order=40, arg=None, sound="ButtonClick", enabled=True):
    call = {"target": {"ref": "ATMScene"}, "method": method}
    if arg is not None:
        call.update(arg)
    button = {"type": "Button", "onClick": [call]}
    if not enabled:
        button["enabled"] = False
    entry = sprite(name, picture, position, order)
    entry["components"] += [button, {"type": "AtmKey", "clickSound": sound}]
    return entry


def keypad():
    """The first 13 children are the keys: 1 to 9, 0, Clear, Enter and Cancel (which clears too)."""
    def at(col, row):
        return KEY_COLUMNS[col], KEY_ROWS[row]

    keys = [machine_button(f"Key{n}", f"ATM/Key{n}", at((n - 1) % 3, (n - 1) // 3), "Pressed",
                           arg={"string": str(n)}, sound="KeyBeep", enabled=False) for n in range(1, 10)]
    keys.append(machine_button("Key0", "ATM/Key0", at(1, 3), "Pressed", arg={"string": "0"}, sound="KeyBeep",
                               enabled=False))
    keys.append(machine_button("KeyClear", "ATM/KeyClear", at(3, 1), "ClearBtn", sound="KeyBeep", enabled=False))
    enter_y = round((KEY_ROWS[2] + KEY_ROWS[3]) / 2, 3)
    keys.append(machine_button("KeyEnter", "ATM/KeyEnter", (KEY_COLUMNS[3], enter_y), "EnterBtn", sound="KeyBeep",
                               enabled=False))
    keys.append(machine_button("KeyCancel", "ATM/KeyCancel", at(3, 0), "ClearBtn", sound="KeyBeep", enabled=False))
    # The real keyboard's digits, Backspace and Enter press the same keys.
    return {"name": "OtherUi", "components": [{"type": "PhysicalKeyboard", "backspaceCall": "ClearBtn"}],
            "children": keys}


def services():
    x, y = SCREEN
    choice = {"name": "AtmSelectionBtns", "active": False, "children": [
        machine_button("BalanceBtn", "ATM/Balance", (x, y + 0.85), "ChekBalance"),
        machine_button("WithdrawalBtn", "ATM/Withdrawal", (x, y - 0.85), "Withdrawal"),
    ]}
    places = [(x - 1.1, y + 0.85), (x + 1.1, y + 0.85), (x - 1.1, y - 0.85), (x + 1.1, y - 0.85)]
    amounts = {"name": "WithdrawalBtns", "active": False, "children": [
        machine_button(f"Amount{a}", f"ATM/Amount{a}", p, "AmountShow", arg={"int": a}) for a, p in zip(AMOUNTS, places)
    ]}
    # Finishing a customer without a service is not offered: nothing makes this button pressable.
    done = {"name": "DoneBtn", "active": False,
            "components": [{"type": "Button", "interactable": False,
                            "onClick": [{"target": {"ref": "ATMScene"}, "method": "DoneBtn"}]}]}
    return [choice, amounts, done]


def code_slip():
    slip = sprite("CodeSlip", "ATM/CodeSlip", (5.0, 2.5), 36, active=False)
    slip["children"] = [canvas("CodeCanvas", 3, [
        text("CodeText", (5.0, 2.3), [280, 110], "0000", 88, "#2B2D42"),
    ])]
    return slip


def screen_texts():
    x, y = SCREEN
    return canvas("ScreenTexts", 3, [
        text("EnterText", (x, y + 1.2), [430, 70], "Type your PIN", 46, INK + [0]),
        text("PinText", (x, y - 0.15), [320, 100], "", 96, "#000000"),
        text("WaitText", (x, y), [430, 90], "Please wait...", 52, INK + [0]),
        # On the receipt, which hangs from its slot at y -0.70 down to -3.70, with a margin inside it.
        text("BalanceText", (-1.0, -2.2), [190, 200], "", 25, [0, 0, 0, 0]),
    ])


def zoom_view():
    holder = {"name": "AtmZoom", "children": [
        sprite("ATMSlip", "ATM/Receipt", (-1.0078, -0.7045), 34, scale=[1, 0, 1], renderer={"pivot": [0.5, 1]}),
        sprite("Price", "ATM/Cash 20", (-3.271, -0.644), 34, scale=[1, 0, 1],
               renderer={"pivot": [0.5, 1], "tint": [1, 1, 1, 0]}),
    ]}
    return {"name": "ATMZoom", "active": False, "children": [
        sprite("ZoomFace", "ATM/ZoomFace", (0, 0), 30),
        holder,
        sprite("DebitCardEnter", "ATM/DebitCardEnter", (-1.11, 0.5), 33,
               renderer={"pivot": [0.5, 0], "tint": [1, 1, 1, 0]}),
        sprite("DebitCard", "ATM/DebitCard", (2.3, 1.05), 40),
        reader_glow(),
    ]}


def reader_glow():
    """Round the reader, lit while the card can be dragged into it; it swells like a button."""
    glow = sprite("DropMark", "ATM/ReaderGlow", (-1.11, 0.575), 32, active=False)
    glow["components"].append({"type": "ScaleBtnEffect"})
    return glow


def controls():
    x, y = SCREEN
    return {"name": "CanevUi", "active": False, "children": [
        keypad(),
        *services(),
        sprite("CodBox", "ATM/CodBox", (x, y - 0.15), 36),
        code_slip(),
        screen_texts(),
    ]}


def hall():
    objects = [sprite("Hall", "ATM/Hall", (0, 0), 0)]
    objects += [sprite(f"Stand{k}", "ATM/Stand", (x, -3.85), 2) for k, x in enumerate(STANDS, 1)]
    objects += [sprite(f"Machine{k}", "ATM/Machine", (x, 0.2), 4) for k, x in enumerate(MACHINES, 1)]
    objects.append({"name": "CustomersM"})
    template = sprite("Customers", "MainMenu/C1", (9.6, -1.9), 10, scale=[CUSTOMER_SCALE, CUSTOMER_SCALE, 1])
    # A gentle sway from side to side, so nobody stands stiff.
    sway = {"name": "Sway", "length": 1.6, "loop": True,
            "tracks": [{"path": "", "property": "RotationZ", "keys": [[0, 0], [0.4, 2.5], [1.2, -2.5], [1.6, 0]]}]}
    template["components"].append({"type": "Animation", "clips": [sway], "defaultClip": "Sway", "playOnAwake": True})
    objects.append({"name": "CustomerTemplate", "active": False, "children": [template]})
    return objects


def hud():
    def board(name, anchor, position, icon, words, colour, shown=True):
        alpha = [1, 1, 1, 1 if shown else 0]
        return {"name": f"{name}Board", "position": position,
                "components": [{"type": "UiRect", "anchor": anchor, "size": [250, 80]},
                               {"type": "Image", "sprite": "ATM/HudBoard", "color": alpha, "raycastTarget": False}],
                "children": [
                    {"name": f"{name}Icon", "position": [-82, 0, 0],
                     "components": [{"type": "UiRect", "size": [62, 62]},
                                    {"type": "Image", "sprite": icon, "color": alpha, "raycastTarget": False}]},
                    {"name": name, "position": [30, 0, 0],
                     "components": [{"type": "UiRect", "size": [170, 80]},
                                    {"type": "Text", "text": words, "fontSize": 54, "color": colour, "outline": 5,
                                     "outlineColor": "#2B2D42", "raycastTarget": False}]},
                ]}

    return canvas("Hud", 1, [
        # The clock comes up when the countdown starts.
        board("Timer", [0.5, 1], [0, -112, 0], "ATM/ClockIcon", "", "#FFFFFF", shown=False),
        board("LevelCoins", [1, 1], [-150, -52, 0], "ATM/CoinIcon", "0", "#FFD23F"),
    ])


def controller():
    refs = {"Customers": "Customers", "ATMZoom": "ATMZoom", "CodeSlip": "CodeSlip",
            "AtmSelectionBtns": "AtmSelectionBtns", "WithdrawalBtns": "WithdrawalBtns", "CanevUi": "CanevUi",
            "FinalBoxShow": "FinalPopup", "TargetShow": "TargetShow"}
    component = {"type": "AtmScene"}
    component.update({field: {"ref": name} for field, name in refs.items()})
    return {"name": "ATMScene", "components": [component]}


def sounds():
    return [sound("Currency", "CashCount"), sound("KeyBeep", "KeyBeep", 0.8),
            sound("CardSound", "Whoosh", 0.7), sound("PrintSound", "Print"), sound("CashOutSound", "Whoosh", 0.6)]


def scene():
    camera = {"name": "Main Camera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 5, "aspect": 1.5, "background": "#FFE2A6"}]}
    arrow = sprite("Arrow", "HighSchool/Arrow", (2.47, 0.3), 90, renderer={"pivot": [0.5, 0], "tint": [1, 1, 1, 0]})
    objects = [camera, {"include": "prefabs/AdsManager"}, controller()]
    objects += hall() + [zoom_view(), controls(), arrow, hud()]
    objects += outcome_parts("TargetShow")
    objects += sounds()
    objects.append(pause_panel(BESIDE_TOP_BANNER))
    return {"objects": objects}


def main():
    write_scene(SCENE, scene())


if __name__ == "__main__":
    main()
