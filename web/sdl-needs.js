// The JavaScript helpers SDL's audio and timers call from their own JavaScript halves; emscripten
// keeps only what something names, and SDL's static library names them nowhere it can see.
mergeInto(LibraryManager.library, {
  busy_sdl_needs__deps: ["$autoResumeAudioContext", "$dynCall"],
  busy_sdl_needs: function () {},
});
