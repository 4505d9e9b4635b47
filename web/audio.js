// Sound in the browser (a --js-library of the web build).
//
// Browsers keep an AudioContext suspended until the player interacts with the page. Emscripten's
// OpenAL tries to resume on the first touchstart, which phones do not count as such a gesture, and
// SDL keeps back the mouse events a tap would make, so on a phone that one try fails for good.
// This tries again on every gesture a browser counts, until the context plays.
mergeInto(LibraryManager.library, {
  tollybrook_audio_resume_on_gesture__deps: ['$AL'],
  tollybrook_audio_resume_on_gesture: function (contextId) {
    if (typeof document === 'undefined') return;
    var gestures = ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown', 'click'];
    function stop() {
      gestures.forEach(function (name) { document.removeEventListener(name, resume, true); });
    }
    function resume() {
      var context = AL.contexts[contextId];
      var audio = context && context.audioCtx;
      if (!audio || audio.state !== 'suspended') return stop();  // playing, or closed with its context
      audio.resume().then(function () {
        if (audio.state === 'running') stop();
      }, function () { /* not a gesture this browser counts: the next one may be */ });
    }
    gestures.forEach(function (name) { document.addEventListener(name, resume, true); });
  },
});
