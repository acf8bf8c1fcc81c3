// Runs before the app starts: the data folder lives in IndexedDB (IDBFS),
// read back before the first scene; every completed atomic write (a rename
// into /data) writes it back. A page being hidden or left may get no more
// turns of the event loop, so there the files written since the last sync
// go to the database in one transaction started at once (pfFlush). The
// browser's back is the app's back key and stays on the page.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('pf-data');
  FS.syncfs(true, function (err) {
    if (err) console.log('data: cannot read the saved data: ' + err);
    removeRunDependency('pf-data');
  });
  var syncing = false, again = false, queued = false;
  var dirty = {};  // files renamed into /data since the last sync began
  Module.pfSynced = 0;
  Module.pfSync = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    var written = dirty;
    dirty = {};
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) {
        console.log('data: cannot save the data: ' + err);
        for (var p in written) dirty[p] = true;
      } else {
        Module.pfSynced++;
      }
      if (again) { again = false; Module.pfSync(); }
    });
  };
  Module.pfFlush = function () {
    var db = IDBFS.dbs['/data'];
    if (!db) { Module.pfSync(); return; }
    try {
      var store = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite').objectStore(IDBFS.DB_STORE_NAME);
      for (var p in dirty) {
        IDBFS.loadLocalEntry(p, function (err, entry) { if (!err) store.put(entry, p); });
      }
      dirty = {};
    } catch (e) {
      console.log('data: cannot save the data: ' + e);
      Module.pfSync();
    }
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var r = rename(from, to);
    if (String(to).indexOf('/data/') !== 0) return r;
    dirty[to] = true;
    if (!queued) {
      queued = true;  // one sync for the writes of one frame
      setTimeout(function () { queued = false; Module.pfSync(); }, 0);
    }
    return r;
  };
  // The browser's back (a phone's back gesture) goes one screen back in the
  // app and never leaves the page: the page keeps an entry of its own on top
  // of the history, and a back that takes it puts it back and hands the app
  // its back key. Browsers skip entries made without a user's touch, so the
  // entry is made at the first touch, click or key.
  var ownEntry = false;
  function keepEntry() {
    if (ownEntry) return;
    ownEntry = true;
    history.pushState({ pfBack: true }, '');
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (kind) {
    window.addEventListener(kind, keepEntry, true);
  });
  window.addEventListener('popstate', function () {
    ownEntry = false;
    keepEntry();
    if (Module._pf_web_back) Module._pf_web_back();
  });
  window.addEventListener('beforeunload', function () {
    if (Module._pf_web_before_unload) Module._pf_web_before_unload();
  });
  window.addEventListener('pagehide', function () {
    if (Module._pf_web_page_hide) Module._pf_web_page_hide();
  });
  window.addEventListener('pageshow', function (e) {
    if (e.persisted) location.reload();  // the run ended when the page was left
  });
});
