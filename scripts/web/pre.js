// Runs before the app starts: the data folder lives in IndexedDB (IDBFS),
// read back before the first scene; every completed atomic write (a rename
// into /data) and every page hide writes it back.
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
  Module.pfSynced = 0;
  Module.pfSync = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.log('data: cannot save the data: ' + err);
      else Module.pfSynced++;
      if (again) { again = false; Module.pfSync(); }
    });
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var r = rename(from, to);
    if (String(to).indexOf('/data/') === 0 && !queued) {
      queued = true;  // one sync for the writes of one frame
      setTimeout(function () { queued = false; Module.pfSync(); }, 0);
    }
    return r;
  };
  window.addEventListener('pagehide', function () {
    if (Module._pf_web_page_hide) Module._pf_web_page_hide();
  });
  window.addEventListener('pageshow', function (e) {
    if (e.persisted) location.reload();  // the run ended when the page was left
  });
});
