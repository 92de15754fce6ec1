// The page's side of the game, run before the game starts: where the saves live, the command line
// from the page's address, sound on the first touch, and what the page's script may call.
/* global Module, FS, IDBFS, addRunDependency, removeRunDependency, ccall */

// The game's threads load this file too, in web workers, where there is no page: all of it is the
// page's alone.
if (!Module["ENVIRONMENT_IS_PTHREAD"]) {

  // The save folder lives in IndexedDB, copied into memory before the game starts and back after
  // every write the game makes (engine/storage/web), one copy at a time; a write during a copy gets
  // one more copy after it, so the last write always lands.
  const kSaveFolder = "/save";
  Module.saves = {
    copying: false,
    again: false,
    copied: 0,    // copies finished, for the page's tests: a write is kept once a copy after it is
    failure: "",
    queueCopy() {
      if (this.copying) {
        this.again = true;
        return;
      }
      this.copying = true;
      FS.syncfs(false, (error) => {
        this.copying = false;
        if (error) this.failure = String(error);
        else this.copied++;
        if (this.again) {
          this.again = false;
          this.queueCopy();
        }
      });
    },
    settled() { return !this.copying && !this.again; },
  };

  // ?seed=6&net=on on the page's address become the game's --seed 6 --net on (tests, bug reports).
  Module.arguments = ["--data-dir", kSaveFolder];
  for (const [key, value] of new URLSearchParams(location.search)) {
    if (key === "seed" || key === "net") Module.arguments.push("--" + key, value);
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(kSaveFolder);
    FS.mount(IDBFS, {}, kSaveFolder);
    addRunDependency("saves");
    FS.syncfs(true, (error) => {
      if (error) Module.saves.failure = String(error);
      removeRunDependency("saves");
    });
  });

  Module.canvas = document.getElementById("canvas");

  // Browsers start a page's sound only from a touch, a click or a key: the first one starts it.
  function startSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
    if (!context || context.state !== "running") return;
    for (const type of ["pointerdown", "touchend", "keydown"]) window.removeEventListener(type, startSound, true);
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, startSound, true);

  // The page's script (its tests) drives the game with the automation commands of a headless run.
  Module.automation = (line) => JSON.parse(ccall("busy_automation_command", "string", ["string"], [line]));
  Module.releaseAutomation = () => ccall("busy_automation_release", null, [], []);
  // A point of the game's world on the page (CSS pixels from the canvas's corner), for real touches.
  Module.worldToPage = (x, y) => [0, 1].map((axis) =>
    ccall("busy_world_to_page", "number", ["number", "number", "number"], [x, y, axis]));
  // A file the game wrote (a screenshot), as base64.
  Module.fileBase64 = (path) => {
    const bytes = FS.readFile(path);
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };

  // The time of the first frame on screen after the page's navigation, and the work of each frame.
  Module.frameWork = [];
  let frameStart = 0;
  Module.preMainLoop = () => {
    frameStart = performance.now();
  };
  Module.postMainLoop = () => {
    Module.frameWork.push(performance.now() - frameStart);
    if (Module.frameWork.length > 600) Module.frameWork.shift();
  };
  const gamePrint = (text) => {
    console.log(text);
    if (Module.firstFrameAt === undefined && text.includes("First frame on screen")) {
      Module.firstFrameAt = performance.now();
      document.body.classList.add("started");
      // The window took its first size before the page's layout was final: one more look at it.
      window.dispatchEvent(new Event("resize"));
    }
  };
  Module.print = gamePrint;
  Module.printErr = gamePrint;
}
