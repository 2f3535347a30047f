// The page's side of platform/web/page_visibility.cpp, linked into the game's JavaScript as a
// library (the game calls these two by name).
mergeInto(LibraryManager.library, {
  // Tells the game once each time the page goes out of sight or comes back. A page that is put
  // away (pagehide) is out of sight even when it never said it was hidden. Once the game has
  // acted on going away, what it wrote goes to IndexedDB.
  doors_watch_page_visibility: function () {
    var away = false;
    function tell(hidden) {
      if (hidden === away) return;
      away = hidden;
      Module['_doors_page_away'](hidden ? 1 : 0);
      var storage = Module['doorsStorage'];
      if (hidden && storage && storage.flush) storage.flush();
    }
    function look() {
      tell(document.visibilityState === 'hidden');
    }
    document.addEventListener('visibilitychange', look);
    addEventListener('pagehide', function () { tell(true); });
    addEventListener('pageshow', look);
    look();
  },

  // SDL's audio context plays what the mixer gives it; suspended, it asks for nothing. It runs
  // again after the hold only when it has run before (the browser then lets it run without a
  // new gesture): sound the browser has not allowed yet waits for the page's first touch. Once
  // seen running it counts as allowed for good, so a page hidden again before its context has
  // finished resuming still gets its sound back.
  doors_suspend_audio_context: function (held) {
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (!context) return;
    if (held) {
      if (context.state === 'running') sdl.doorsSoundAllowed = true;
      context.suspend();
    } else if (sdl.doorsSoundAllowed) {
      context.resume();
    }
  },
});
