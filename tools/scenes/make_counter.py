#!/usr/bin/env python3
"""Writes assets/scenes/3-counter.json: the counter desk.

The ten form panels with their fields and the forty keys of the on-screen keyboard are too
repetitive to keep in step by hand, so the whole scene is made here; edit this script and run it
again (python3 tools/scenes/make_counter.py). The pictures come from make_counter_art.py and
assets/text-sprites.json; the forms' fields are laid out by the same table (FORMS) that draws
their papers, so the boxes and the typed values always meet.

Where things stand (world units; the camera sees x -7.5 to 7.5, y -5 to 5): the counter's far
edge runs along y 0.05; the customer at the counter stands at (-1.13, -1.82) under "Obj", the
picture's feet on that point, so the head and shoulders show above the counter; the waiting
customers stand at (6.2, -2.14) behind the filing cabinet at the right, the served ones leave to
(-6.76, -1.82) behind the bookcase at the left. The stamp rests on its ink pad at (2.194, -1.932),
the cash drawer opens over the desk's front at (2.6, -3.55).
"""
import pathlib

from make_counter_art import (BOX_H, FORMS, HEADER_H, KEY_DIGITS, KEY_GAP, KEY_LETTERS, KEY_SIZE, LABEL_H, PAPER_H,
                              PAPER_W, SLIP_SCALE, TRAY_TOP, field_layout, key_sprite, key_width, label_sprite,
                              title_sprite)
from scene_parts import COINS_WON, PARENT_GATE, pause_panel, sound, sprite, write_scene

SCENE = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes" / "3-counter.json"

NAVY = "#2B2D42"
# The fields of each form in the order the customer's data is typed.
TYPING_ORDER = {
    1: ["StudentName", "RollNumber", "Result"],
    2: ["StudentName", "RollNumber"],
    3: ["StudentName", "FatherName", "DateOfBirth"],
    4: ["Date", "RollNumber", "StudentName"],
    5: ["RollNumber", "StudentName", "CurrentFine", "PreviousFine", "TotalFine"],
    6: ["Date", "RollNumber", "StudentName"],
    7: ["BeneficiaryName", "AccountNumber", "StudentName", "RollNumber"],
    8: ["StudentName", "RollNumber", "LoanAmount"],
    9: ["StartDate", "EndDate", "StudentName", "RollNumber"],
    10: ["Date", "RollNumber", "StudentName", "Amount"],
}
PRICES = [100, 150, 200, 300]
MARK_SCALE = 0.27  # the stamp mark's picture is drawn at almost four times its size on the slip
# The desk upgrade is shown whole, so that it reads as a desk on a small card.
SHOP_PICTURES = ["CounterScene/Pen holder", "CounterScene/Lamp", "CounterScene/Card Machine Back",
                 "CounterScene/Shop/FineDesk"]

# The open form fills the upper left of the overlay, the typing lines the upper right, and the
# keyboard the lower half (canvas units, origin at the centre, y up).
FORM_CENTRE = (15 + PAPER_W / 2 - 675, TRAY_TOP + 6 + PAPER_H / 2 - 450)
LINES_X = round((760 + 1335) / 2 - 675)
LETTER_LEFT, KEYS_BOTTOM = 42, 10
# The pause button between the entry box and the keyboard, right of the verdict line: clear of the
# prompt, the entry and the verdict on the form and of the shop's panel on the desk.
RIGHT_OF_THE_VERDICT = (602, 45)
NUMPAD_LEFT = LETTER_LEFT + key_width(9) + 30


def ui(name, position, size, *components, anchor=None, children=None, active=None):
    rect = {"type": "UiRect", "size": list(size)}
    if anchor:
        rect["anchor"] = list(anchor)
    entry = {"name": name, "position": [round(position[0], 1), round(position[1], 1), 0],
             "components": [rect, *components]}
    if active is not None:
        entry["active"] = active
    if children:
        entry["children"] = children
    return entry


def image(picture, **extra):
    return {"type": "Image", "sprite": picture, **extra}


def text(size, colour=NAVY, words="", **extra):
    return {"type": "Text", "text": words, "fontSize": size, "color": colour, "raycastTarget": False, **extra}


def press(method, **argument):
    return {"type": "Button", "onClick": [{"target": {"ref": "CounterScene"}, "method": method, **argument}]}


# ---------------------------------------------------------------------------------------------
# The desk

def camera():
    return {"name": "Main Camera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 5, "aspect": 1.5, "background": "#FFE2A6"}]}


def room():
    return [
        sprite("Room", "CounterScene/Room", (0, 0), -10),
        sprite("Bookcase", "CounterScene/Shelf", (-6.6, 1.05), 2),
        sprite("FilingCabinet", "CounterScene/Cabinet", (6.35, 1.1), 2),
    ]


def customers():
    # Drawn from the feet up, so that at the counter only the head and shoulders show.
    template = sprite("Customer1", "HighSchool/Characters/Sitting Pose/Sit1", (30, -1.82), 1,
                      renderer={"pivot": [0.5, 0]})
    return [template, {"name": "MyCustomers"}, {"name": "Obj"}]


def patience_bar():
    # The frame's tube runs 1.11 above and below its point; the bar grows up from the tube's foot.
    bar = sprite("Bar", "CounterScene/BarFill", (0, -1.05), 21,
                 renderer={"customSize": True, "size": [0.17, 2.1], "pivot": [0.5, 0]})
    return dict(sprite("BarBg", "CounterScene/BarFrame", (-0.3, 0.82), 20, renderer={"pivot": [0.5, 0.4633]}),
                children=[bar])


def desk():
    counter = sprite("Counter", "CounterScene/Counter", (0, -2.475), 3)
    return [
        counter,
        sprite("PaperStack", "CounterScene/PaperStack", (-4.9, -3.55), 4),
        sprite("Mug", "CounterScene/Mug", (6.45, -3.3), 4),
        sprite("InkPad", "CounterScene/InkPad", (2.194, -2.56), 4),
        sprite("Stamp", "CounterScene/Stamp", (2.194, -1.932), 5),
        sprite("Pen holder", "CounterScene/Pen holder", (-4.1, -1.25), 6),
        sprite("Lamp", "CounterScene/Lamp", (5.3, -0.95), 6),
        sprite("Card Machine Back", "CounterScene/Card Machine Back", (3.75, -0.05), 6),
        # The customer's money waits out of sight in the tray at the left until it is handed over.
        sprite("Cash", "CounterScene/Cash", (-7.06, -0.86), 7),
        sprite("CashTray", "CounterScene/CashTray", (-6.85, -0.82), 8),
        {"name": "NoteParent"},
    ]


def form_slip():
    # The mark sits where the stamp's face lands; its scale undoes the slip's squash.
    mark = sprite("Stmp", "CounterScene/StampMark", (-0.36, -1.76), 11, renderer={"tint": [1, 1, 1, 0]})
    mark["scale"] = [round(MARK_SCALE / SLIP_SCALE[0], 4), round(MARK_SCALE / SLIP_SCALE[1], 4), 1]
    slip = sprite("FormSlip", "CounterScene/Enrty/FormPaper1", (-1.575, -0.281), 10, children=[mark])
    slip["scale"] = [SLIP_SCALE[0], SLIP_SCALE[1], 1]
    return slip


def guide_arrow():
    return sprite("Arrow", "HighSchool/Arrow", (-1.56, 0.16), 60, renderer={"pivot": [0.5, 0], "tint": [1, 1, 1, 0]})


def drop_mark():
    """Lit where the stamp or the slip goes while it can be dragged; it swells like a button."""
    mark = sprite("DropMark", "HighSchool/DropMark", (-0.49, -1.63), 45, active=False)
    mark["components"].append({"type": "ScaleBtnEffect"})
    return mark


def desk_sounds():
    return [sound("TextTyping", "Typewriter", 0.6, loop=True), sound("StampS", "DeskStamp"),
            sound("Currency", "NoteSwish", 0.8)]


def hud():
    badge = ui("CoinBadge", (-185, -78), (300, 112), image("CounterScene/Hud/CoinBadge"), anchor=(1, 1), children=[
        ui("CoinIcon", (-96, 4), (86, 86), image("CounterScene/Hud/Coin", raycastTarget=False)),
        ui("LevelCoins", (44, 4), (180, 90), text(60)),
    ])
    shop = ui("ShopBtn", (100, -100), (150, 150), image("CounterScene/Hud/ShopButton"), press("StoreBtn"), anchor=(0, 1))
    return {"name": "DeskHud", "components": [{"type": "Canvas", "referenceResolution": [1350, 900]}],
            "children": [shop, badge]}


# ---------------------------------------------------------------------------------------------
# The form-entry overlay

def form_panel(k):
    children = [ui(f"Form{k}Title", (0, PAPER_H / 2 - HEADER_H / 2 - 2), (560, HEADER_H - 10),
                   image(title_sprite(k), raycastTarget=False))]
    for place in field_layout(k):
        children.append(ui(f"{place['widget']}Label", (place["x"], place["label_y"]), (420, LABEL_H),
                           image(label_sprite(place["label"]), raycastTarget=False)))
        children.append(ui(place["widget"], (place["x"], place["box_y"]), (place["width"] - 12, BOX_H), text(42)))
    if FORMS[k]["style"] == "card":  # the card's holder: the game puts the customer's photo in its frame
        children.append(ui("CardPhoto", (131 - PAPER_W / 2, PAPER_H / 2 - 211), (170, 188),
                           image("HighSchool/Characters/Portrait/Face1", raycastTarget=False)))
    return ui(f"Form{k}", FORM_CENTRE, (PAPER_W, PAPER_H), image(f"CounterScene/Forms/Paper{k}"),
              children=children, active=False)


def key_button(name, picture, column, row, slots, call, numpad=False):
    """A key `slots` wide whose left slot is `column` (0 left) in `row` (0 top) of its block."""
    left = (NUMPAD_LEFT if numpad else LETTER_LEFT) + column * (KEY_SIZE + KEY_GAP)
    width = key_width(slots)
    bottom = KEYS_BOTTOM + (3 - row) * (KEY_SIZE + KEY_GAP)
    centre = (left + width / 2 - 675, bottom + KEY_SIZE / 2 - 450)
    return ui(name, centre, (width, KEY_SIZE), image(picture), call)


def keyboard():
    """A to Z in three rows of nine in ABC order, with backspace after Z; the space bar and Enter
    below; the digits as a keypad at the right, 0 and "/" at its foot."""
    keys = []
    for i, letter in enumerate(KEY_LETTERS):
        keys.append(key_button(f"Key{letter}", key_sprite(letter), i % 9, i // 9, 1, press("Pressed", string=letter)))
    pad = {"7": (0, 0), "8": (1, 0), "9": (2, 0), "4": (0, 1), "5": (1, 1), "6": (2, 1), "1": (0, 2), "2": (1, 2),
           "3": (2, 2)}
    for digit in KEY_DIGITS:
        column, row = pad.get(digit, (0, 3))
        keys.append(key_button(f"Key{digit}", key_sprite(digit), column, row, 2 if digit == "0" else 1,
                               press("Pressed", string=digit), numpad=True))
    keys.append(key_button("KeySlash", key_sprite("/"), 2, 3, 1, press("Pressed", string="/"), numpad=True))
    keys.append(key_button("KeyBackspace", "CounterScene/Keys/BackKey", 8, 2, 1, press("BackSpaceBtn")))
    keys.append(key_button("KeyEnter", "CounterScene/Keys/Enter", 6, 3, 3, press("EnterBtn")))
    keys.append(key_button("KeySpace", "CounterScene/Keys/Space", 0, 3, 6, press("Pressed", string=" ")))
    return keys


def form_scene():
    backdrop = ui("FormBackdrop", (0, 0), (1350, 900), image("CounterScene/Overlay/Backdrop"), children=[
        ui("PromptBubble", (LINES_X, 307), (575, 170), image("CounterScene/Overlay/PromptBubble", raycastTarget=False)),
        ui("EntryBox", (LINES_X, 162), (575, 100), image("CounterScene/Overlay/EntryBox", raycastTarget=False)),
    ])
    forms = ui("Forms", (0, 0), (1350, 900), children=[form_panel(k) for k in FORMS])
    lines = [
        ui("AutoTypeText", (LINES_X, 321), (530, 124), text(40)),
        ui("KeyboardText", (LINES_X, 162), (500, 84), text(60, caret=True)),
        # The verdict leaves the right-hand end of its line to the pause button.
        ui("TextMassage", (LINES_X - 70, 47), (435, 110), text(30, "#000000")),
    ]
    canvas = {"name": "Canvas",
              "components": [{"type": "Canvas", "referenceResolution": [1350, 900], "sortingOrder": 1},
                             {"type": "PhysicalKeyboard"}],
              "children": [backdrop, forms, *keyboard(), *lines]}
    return {"name": "FormScene", "children": [canvas]}


# ---------------------------------------------------------------------------------------------
# The shop

def shop_item(n):
    x = -375 + (n - 1) * 250
    return ui(f"Item{n}Btn", (x, -110), (220, 330), image("CounterScene/Shop/ItemCard"), press("StorePurchase", int=n),
              children=[
                  ui(f"Item{n}Picture", (0, 45), (170, 180),
                     image(SHOP_PICTURES[n - 1], preserveAspect=True, raycastTarget=False)),
                  ui(f"Item{n}Coin", (-56, -92), (58, 58), image("CounterScene/Hud/Coin", raycastTarget=False)),
                  ui(f"Amount{n}", (22, -92), (110, 66), text(48, words=str(PRICES[n - 1]))),
              ])


def shop():
    badge = ui("StoreCoinBadge", (250, 140), (300, 112), image("CounterScene/Hud/CoinBadge", raycastTarget=False),
               children=[ui("StoreCoinIcon", (-96, 4), (86, 86), image("CounterScene/Hud/Coin", raycastTarget=False)),
                         ui("CoinsText", (44, 4), (180, 90), text(60))])
    panel = ui("StorePanel", (0, -10), (1060, 700), image("CounterScene/Shop/Panel"))
    close = ui("CloseStoreBtn", (470, 290), (140, 140), image("CounterScene/Shop/CloseButton"), press("CrossB"))
    title = ui("StoreTitle", (-190, 140), (420, 110), image("CounterScene/Shop/Title", raycastTarget=False))
    store = ui("Store", (0, 0), (1350, 900), {"type": "Image", "color": "#1F203399"},
               children=[panel, title, badge, *[shop_item(n) for n in range(1, 5)], close], active=False)
    return {"name": "StoreCanvas", "components": [{"type": "Canvas", "referenceResolution": [1350, 900],
                                                   "sortingOrder": 2}], "children": [store]}


# ---------------------------------------------------------------------------------------------

def field_ref(k, widget):
    return {"ref": f"FormScene/Canvas/Forms/Form{k}/{widget}"}


def controller():
    fields = {"type": "KeyBoard",
              "FormScene": {"ref": "FormScene"},
              "FormsSelect": [None] + [{"ref": f"Form{k}"} for k in FORMS]}
    for k, order in TYPING_ORDER.items():
        fields[f"Form{k}"] = [field_ref(k, widget) for widget in order]
    fields.update({"Store": {"ref": "Store"}, "CashRegister": {"ref": "CashRegister"},
                   "arrayOfNotesTextures": ["Notes/1", "Notes/2", "Notes/5", "Notes/10", "Notes/20", "Notes/50"],
                   "rateUsBox": {"ref": "RateUsBox"}, "nextButton": {"ref": "NextBtn"}, "replayBtn": {"ref": "ReplayBtn"}})
    return {"name": "CounterScene", "components": [fields]}


def check_forms():
    """Every widget to be typed is on its panel, and every panel shows what its table says."""
    for k, order in TYPING_ORDER.items():
        shown = {place["widget"] for place in field_layout(k)}
        missing = set(order) - shown
        if missing:
            raise SystemExit(f"form {k} types {sorted(missing)} but does not show them")


def scene():
    check_forms()
    objects = [camera(), {"include": "prefabs/AdsManager"}, {"include": "prefabs/RatePrompt"}, controller()]
    objects += room() + customers() + [patience_bar()] + desk() + [form_slip(), drop_mark(), guide_arrow()] + desk_sounds()
    objects += [{"include": "prefabs/CashRegister", "position": [2.6, -3.55, 0], "active": False},
                {"include": "prefabs/FinalPopup"}, {"include": "prefabs/PopupSounds"}, COINS_WON,
                {"include": "prefabs/TaskCheer"}, hud(), form_scene(), shop(), {"include": "prefabs/RateUsBox"}]
    # Between the form's answer box and the keyboard, over the filing cabinet at the desk.
    objects += [pause_panel(RIGHT_OF_THE_VERDICT), PARENT_GATE]
    return {"objects": objects}


def main():
    write_scene(SCENE, scene())


if __name__ == "__main__":
    main()
