// The page's side of engine/platform/web/Page.cpp, linked into the program as a library of its functions.
mergeInto(LibraryManager.library, {
  // OpenAL keeps its audio contexts in AL.contexts. Browsers let them sound only from a touch or a key.
  kb_unlock_sound__deps: ["$AL"],
  kb_unlock_sound: function () {
    const events = ["touchend", "pointerup", "keydown"];
    const unlock = () => {
      let running = true;
      for (const id in AL.contexts) {
        const context = AL.contexts[id].audioCtx;
        if (context.state !== "running") {
          context.resume();
          running = false;
        }
      }
      if (running) events.forEach(name => window.removeEventListener(name, unlock, true));
    };
    events.forEach(name => window.addEventListener(name, unlock, true));
  },

  kb_pause_sound__deps: ["$AL"],
  kb_pause_sound: function (paused) {
    for (const id in AL.contexts) {
      const context = AL.contexts[id].audioCtx;
      if (paused) {
        context.suspend();
      } else {
        context.resume();
      }
    }
  },

  // The game is away from the player while the page is hidden, and while the cover that asks for the device on its
  // side shows. The callback hears each change, with 1 for away.
  kb_watch_away: function (callback) {
    const turn = document.getElementById("turn");
    let away = false;
    const report = () => {
      const now = document.hidden || (turn !== null && getComputedStyle(turn).display !== "none");
      if (now === away) return;
      away = now;
      {{{ makeDynCall("vi", "callback") }}}(away ? 1 : 0);
    };
    document.addEventListener("visibilitychange", report);
    window.addEventListener("resize", report);
    report();
  },

  // The back key takes the mark that the page keeps in its history, and the mark is put back. Browsers let a page
  // add to its history only after a touch, so the first mark is made then. While the app does not hear the key, it
  // leaves the page, as on any other.
  kb_catch_back: function () {
    Module.backPresses = 0;
    Module.backHeard = false;
    const mark = () => history.pushState({kestrelbay: true}, "");
    window.addEventListener("pointerup", mark, {once: true, capture: true});
    window.addEventListener("keyup", mark, {once: true, capture: true});
    window.addEventListener("popstate", event => {
      // The forward key, back onto the mark.
      if (event.state && event.state.kestrelbay) return;
      if (!Module.backHeard) {
        history.back();
        return;
      }
      Module.backPresses++;
      mark();
    });
  },

  kb_hear_back: function (heard) {
    Module.backHeard = heard !== 0;
  },

  kb_take_back_presses: function () {
    const presses = Module.backPresses;
    Module.backPresses = 0;
    return presses;
  },

  kb_read_storage__deps: ["malloc"],
  kb_read_storage: function (key) {
    let text = null;
    try {
      text = localStorage.getItem(UTF8ToString(key));
    } catch (error) {
      // A browser that keeps nothing for this page has nothing kept.
    }
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  kb_write_storage: function (key, text) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch (error) {
      return 0;
    }
  },

  // The keys that the page keeps, one a line.
  kb_kept_keys__deps: ["malloc"],
  kb_kept_keys: function () {
    const keys = [];
    try {
      for (let index = 0; index < localStorage.length; ++index) keys.push(localStorage.key(index));
    } catch (error) {
      // A browser that keeps nothing for this page has no keys.
    }
    const text = keys.join("\n");
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  kb_forget_kept: function (key) {
    try {
      localStorage.removeItem(UTF8ToString(key));
    } catch (error) {
      // Nothing is kept to forget.
    }
  },

  // A file that does not come is reported once; whatever waits for it goes on waiting, silent or blank.
  kb_fetch__deps: ["$FS"],
  kb_fetch: function (path) {
    const name = UTF8ToString(path);
    fetch("assets/" + name)
      .then(response => (response.ok ? response.arrayBuffer() : Promise.reject(response.status)))
      .then(bytes => {
        const file = "/assets/" + name;
        FS.mkdirTree(file.substring(0, file.lastIndexOf("/")));
        FS.writeFile(file, new Uint8Array(bytes));
      })
      .catch(reason => console.warn("warning: assets/" + name + " did not come (" + reason + ")"));
  },

  kb_open_address: function (address) {
    window.open(UTF8ToString(address), "_blank", "noopener");
  },

  kb_show_failure: function (sentence) {
    Module.showFailure(UTF8ToString(sentence));
  },

  kb_show_game: function () {
    Module.showGame();
  },
});
