#!/usr/bin/python3
"""The web build in headless Chromium, as a parent and a child use it: the privacy panel passed with
a real touch, the first level played through the page's automation interface (the same script as
the desktop's end-to-end test), the page reloaded with the progress kept, and a tab closed right
after a save keeping it. Prints the measured first frame, frame rates and download size.

Usage: browser_test.py SITE_FOLDER [SHOTS_FOLDER]. Needs Debian's chromium, chromium-driver and
python3-selenium (tools/install-deps --with-web)."""
import base64
import gzip
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "tests/e2e/scripts/first-level.txt"
LEVEL_SELECTION, LOBBY, COUNTER, ATM, LOADING = 1, 2, 3, 4, 6
# What the budgets allow: the compressed download and the first frame after navigation.
DOWNLOAD_BUDGET = 6 * 1024 * 1024
FIRST_FRAME_BUDGET_MS = 3000


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def chromium_path():
    for name in (os.environ.get("BUSY_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise Failure("no chromium on PATH (set BUSY_CHROMIUM)")


class Browser:
    """Headless Chromium on a profile folder of its own, which a second start may reuse."""

    def __init__(self, profile):
        options = webdriver.ChromeOptions()
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile, "--window-size=1350,900"):
            options.add_argument(flag)
        # Chromium refuses to start as root with its sandbox; users are not root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.binary_location = chromium_path()
        driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver), options=options)
        # A page that stops answering fails the test in a minute instead of holding it.
        self.driver.set_page_load_timeout(60)
        self.driver.set_script_timeout(60)
        # The page as large as the desktop window opens, 3:2, whatever the browser's own frame takes.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 1350, "height": 900, "deviceScaleFactor": 1, "mobile": False})

    def js(self, code, *args):
        return self.driver.execute_script(code, *args)

    def open(self, address):
        self.driver.get(address)
        self.until(lambda: self.js("return window.Module && Module.firstFrameAt"), "the first frame", 20)

    def until(self, condition, what, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.1)
        raise Failure("never happened: " + what)

    def command(self, line):
        answer = self.js("return Module.automation(arguments[0])", line)
        check("error" not in answer, f"{line}: {answer}")
        return answer

    def touch(self, name):
        """A real finger on the middle of the named object, as the page's touch events deliver it."""
        bounds = self.command("dump " + name)["bounds"]
        middle = [(bounds["min"][i] + bounds["max"][i]) / 2 for i in (0, 1)]
        x, y = self.js("return Module.worldToPage(arguments[0], arguments[1])", *middle)
        left, top = self.js("const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top]")
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to_location(int(left + x), int(top + y)).pointer_down().pause(0.15).pointer_up()
        actions.perform()

    def settings(self):
        return self.command("settings")["settings"]

    def saves_settled(self):
        return self.js("return Module.saves.settled() && Module.saves.failure === ''")

    def frame_rate(self, seconds=3):
        """Frames a second from requestAnimationFrame times, and the median work of a game frame."""
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1], times = [];
            Module.frameWork.length = 0;
            function tick(t) {
              times.push(t);
              if (t - times[0] < arguments[0] * 1000) return requestAnimationFrame(tick);
              const work = Module.frameWork.slice().sort((a, b) => a - b);
              done([(times.length - 1) * 1000 / (t - times[0]), work[Math.floor(work.length / 2)]]);
            }
            requestAnimationFrame(tick);""".replace("arguments[0]", str(seconds)))

    def screenshot(self, folder, name):
        if folder:
            self.command(f"screenshot /tmp/{name}.png")
            data = self.js("return Module.fileBase64(arguments[0])", f"/tmp/{name}.png")
            (pathlib.Path(folder) / f"{name}.png").write_bytes(base64.b64decode(data))

    def quit(self):
        self.driver.quit()


class Desk:
    """The counter desk played as a child plays it, through the automation commands: the same steps
    as the desktop's playthrough tests (tests/game/counter/DeskPlay.h), read from what `dump` shows."""

    PATIENCE = 60 * 60  # frames: far longer than any step of the desk takes
    LOOK_EVERY = 4  # frames between looks: each look is a page round trip

    def __init__(self, browser):
        self.browser = browser

    def dump(self, name):
        return self.browser.js("return Module.automation(arguments[0])", "dump " + name)

    def desk(self):
        return next(c for c in self.dump("CounterScene")["components"] if "FormCounter" in c)

    def component_types(self, name):
        return [c.get("type") for c in self.dump(name).get("components", [])]

    def until(self, condition, what):
        for _ in range(self.PATIENCE // self.LOOK_EVERY):
            if condition():
                return
            self.browser.command(f"frames {self.LOOK_EVERY}")
        raise Failure("never happened at the desk: " + what)

    def open_form(self):
        return next(name for name in self.dump("Forms")["children"] if self.dump("Forms/" + name)["active"])

    def type_form(self):
        self.until(lambda: self.desk()["Slip"], "the form slip waiting on the counter")
        self.browser.command("tap-object FormSlip")
        self.until(lambda: self.dump("FormScene")["active"], "the form open")
        form = self.open_form()
        fields = [ref["ref"] for ref in self.desk()[form]]
        for field in range(self.desk()["FormDetailCount"] + 1):
            self.until(lambda: self.dump("KeyA").get("interactable") and self.desk()["FormCounter"] == field,
                       "the prompt typed out")
            for c in self.dump(f"{form}/{fields[field]}")["text"]:
                self.browser.command("tap-object " + {"/": "KeySlash", " ": "KeySpace"}.get(c, "Key" + c.upper()))
            self.browser.command("tap-object KeyEnter")
        return form

    def serve_form(self):
        form = self.type_form()
        self.until(lambda: not self.dump("FormScene")["active"], "the form processed")
        self.browser.command("seconds 1")
        if self.desk()["CashRegistrShow"]:
            self.browser.command("tap-object Cash")
            self.browser.command("seconds 1.2")
            while notes := self.dump("NoteParent")["children"]:
                self.browser.command("tap-object " + json.dumps(notes[0]))
                self.browser.command("frames 1")
        if form != "Form2":
            self.until(lambda: "DragCounter" in self.component_types("Stamp"), "the stamp draggable")
            self.browser.command("drag Stamp -0.5 -1.6")
        self.until(lambda: "DragCounter" in self.component_types("FormSlip"), "the slip draggable")
        self.browser.command("drag FormSlip -1.5 -0.2")

    def play(self, forms):
        for _ in range(forms):
            self.serve_form()
        self.until(lambda: self.desk()["Final"], "the complete popup armed")


def until_scene(browser, scene):
    for _ in range(30):
        if browser.command("seconds 1")["scene"] == scene:
            browser.command("frames 1")
            return
    raise Failure(f"scene {scene} never opened")


def script_after_privacy():
    """The desktop's first-level script from the line after its press on Start (passed here by touch)."""
    lines = [line.strip() for line in SCRIPT.read_text().splitlines()]
    lines = [line for line in lines if line and not line.startswith("#")]
    start = next(i for i, line in enumerate(lines) if line.split()[1:] == ["StartPolicyBtn"])
    return lines[start + 1:]


def download_size(site):
    total = 0
    for name in ("busyoffice.wasm", "busyoffice.js", "busyoffice.worker.js", "busyoffice.data"):
        total += len(gzip.compress((site / name).read_bytes(), 9))
    return total


def play_first_level(address, shots):
    profile = tempfile.mkdtemp(prefix="busyoffice-chromium-")
    browser = Browser(profile)
    try:
        started = time.time()
        browser.open(address)
        first_frame = browser.js("return Module.firstFrameAt")
        print(f"first frame {first_frame:.0f} ms after navigation (budget {FIRST_FRAME_BUDGET_MS})")
        check(first_frame <= FIRST_FRAME_BUDGET_MS, "the first frame came too late")
        check(browser.js("return crossOriginIsolated"), "the page is not cross-origin isolated")

        # The privacy panel covers the menu; a finger on Start passes it, with no command stepping.
        browser.until(lambda: browser.command("dump StartPolicyBtn").get("activeInHierarchy"), "the Start button")
        time.sleep(1)
        menu_fps, menu_work = browser.frame_rate()
        print(f"privacy panel over the menu: {menu_fps:.1f} frames a second, median frame work {menu_work:.2f} ms")
        browser.screenshot(shots, "web-privacy")
        browser.touch("StartPolicyBtn")
        browser.until(lambda: browser.settings().get("PolicyOff") == 100, "the privacy panel passed by touch")
        browser.until(browser.saves_settled, "the consent copied to IndexedDB")
        browser.until(lambda: browser.js("return Module.SDL2.audioContext.state") == "running",
                      "the sound started by the touch", 5)

        # Turned to portrait and back: the canvas follows the page, the game its canvas.
        for width, height in ((900, 1350), (1350, 900)):
            browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
            browser.until(lambda: browser.js("return [Module.canvas.width, Module.canvas.height]") == [width, height],
                          f"the canvas at {width} by {height}", 5)
            if shots and width < height:
                time.sleep(0.5)
                browser.driver.save_screenshot(str(pathlib.Path(shots) / "web-page-portrait.png"))

        answers = []
        for line in script_after_privacy():
            answers.append(browser.command(line))
            if answers[-1].get("scene") == LOBBY and not any(a.get("shot") for a in answers):
                browser.screenshot(shots, "web-lobby")
                answers[-1]["shot"] = True
        frames = [a for a in answers if "frame" in a]
        check(frames[-1]["scene"] == LOADING, f"on the way to the counter desk: {frames[-1]}")
        globals_ = [a["globals"] for a in answers if "globals" in a][-1]
        check(globals_["HighSchool.CustomerRandNo"] == [1], f"the seed's customer: {globals_}")
        print(f"first-level script: {len(answers)} answers, no error ({time.time() - started:.0f} s)")

        for _ in range(60):
            if browser.command("seconds 1")["scene"] == COUNTER:
                break
            if browser.command("ads").get("showing"):
                browser.command("ads-close")
        browser.command("seconds 3")
        check(browser.command("scene")["scene"] == COUNTER, "at the counter desk")
        browser.screenshot(shots, "web-counter")
        if shots:
            browser.driver.save_screenshot(str(pathlib.Path(shots) / "web-page-counter.png"))
        browser.js("Module.releaseAutomation()")
        time.sleep(1)
        desk_fps, desk_work = browser.frame_rate()
        print(f"counter desk: {desk_fps:.1f} frames a second, median frame work {desk_work:.2f} ms")

        # Every form the customer asked for, to the complete popup and on to the grid.
        Desk(browser).play(len(globals_["HighSchool.AllCustomers"]["1"]))
        check(browser.settings().get("coins") == 10, "level 1 pays its coins")
        check(browser.command("dump \"Level Complete\"").get("sprite") == "FinalPopups/Level Complete",
              "the complete popup")
        browser.screenshot(shots, "web-complete")
        if browser.command("dump RateUsBox").get("activeInHierarchy"):
            browser.command("tap-object NoBtn")
        browser.command("tap-object NextBtn")
        until_scene(browser, LEVEL_SELECTION)
        check(browser.settings().get("level") == 2, "level 2 unlocked")
        print(f"level 1 complete: {browser.settings()}")

        # A reload keeps what was stored: the consent, the coins and the level reached.
        browser.until(browser.saves_settled, "the saves copied to IndexedDB")
        before = browser.settings()
        browser.open(address)
        after = browser.settings()
        check(after == before, f"the reload kept every setting: {before} then {after}")
        browser.command("frames 2")
        check(not browser.command("dump PolicyCard").get("activeInHierarchy"), "no privacy panel after the reload")
        browser.command("seconds 3")
        browser.screenshot(shots, "web-menu")
        browser.command("tap-object PlayBtn")
        until_scene(browser, LEVEL_SELECTION)
        check(browser.command("dump Level2").get("interactable"), "level 2 open on the grid after the reload")
        check(not browser.command("dump Level3").get("interactable"), "level 3 still closed")
        print("after the reload: level 2 open, coins kept")
        browser.command("load 4")
        browser.command("seconds 3")
        check(browser.command("scene")["scene"] == ATM, "at the ATM")
        browser.screenshot(shots, "web-atm")
        return first_frame, menu_fps, desk_fps
    finally:
        browser.quit()
        shutil.rmtree(profile, ignore_errors=True)


def closed_tab_keeps_a_save(address):
    """The browser closed as soon as a write is acknowledged: the next start has it."""
    profile = tempfile.mkdtemp(prefix="busyoffice-chromium-")
    try:
        browser = Browser(profile)
        browser.open(address)
        browser.until(lambda: browser.command("dump StartPolicyBtn").get("activeInHierarchy"), "the Start button")
        time.sleep(1)
        browser.touch("StartPolicyBtn")
        browser.until(lambda: browser.settings().get("PolicyOff") == 100, "the privacy panel passed by touch")
        browser.until(browser.saves_settled, "the consent copied to IndexedDB", 10)
        browser.quit()
        browser = Browser(profile)
        browser.open(address)
        kept = browser.settings()
        browser.quit()
        check(kept.get("PolicyOff") == 100 and kept.get("ConsentSet") == 1, f"the closed tab kept the consent: {kept}")
        print("a tab closed right after a save: kept")
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def starts_offline(address, server):
    """Once opened, the page starts again with the server gone: the service worker kept every file."""
    profile = tempfile.mkdtemp(prefix="busyoffice-chromium-")
    browser = Browser(profile)
    try:
        browser.open(address)
        browser.until(lambda: browser.js("return navigator.serviceWorker.controller !== null || "
                                         "(navigator.serviceWorker.ready.then(() => location.reload()), false)"),
                      "the service worker in charge of the page", 30)
        browser.until(lambda: browser.js("return window.Module && Module.firstFrameAt"), "the first frame", 20)
        server.terminate()
        server.wait()
        browser.open(address)
        check(browser.js("return crossOriginIsolated"), "isolated from the service worker's copies")
        print("with the server gone the page starts from the service worker's copies")
    finally:
        browser.quit()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    site = pathlib.Path(sys.argv[1]).resolve()
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    size = download_size(site)
    print(f"download {size / 1048576:.2f} MB compressed (wasm, js, worker, data; budget 6 MB)")
    server = subprocess.Popen([sys.executable, str(ROOT / "web/serve.py"), str(site), "0"],
                              stdout=subprocess.PIPE, text=True)
    try:
        address = server.stdout.readline().strip() + "index.html?seed=6&net=on"
        check(size <= DOWNLOAD_BUDGET, "the download is over its budget")
        play_first_level(address, shots)
        closed_tab_keeps_a_save(address)
        starts_offline(address, server)
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    finally:
        if server.poll() is None:
            server.terminate()
            server.wait()
    print("browser test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
