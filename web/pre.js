// Runs before the game starts: mounts the saved data from IndexedDB at /data (the game waits
// for it), passes the page address's query as command-line options (?stats gives --stats,
// ?seed=4 gives --seed=4), and copies the saved data back to IndexedDB whenever the game commits
// and whenever the page is hidden or closed.
Module.arguments = Module.arguments || [];
for (const [name, value] of new URLSearchParams(window.location.search)) {
  if (/^[a-z][a-z-]*$/.test(name)) Module.arguments.push(value === '' ? '--' + name : '--' + name + '=' + value);
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('skyclimb-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Skyclimb: saved data could not be read from IndexedDB: ' + error);
    removeRunDependency('skyclimb-data');
  });
});

// One copy to IndexedDB at a time; a request made meanwhile runs once the copy ends.
(function () {
  let copying = false, again = false;
  function sync() {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('Skyclimb: saved data could not be written to IndexedDB: ' + error);
      copying = false;
      Module.skyclimbDataSynced = (Module.skyclimbDataSynced || 0) + 1;
      if (again) { again = false; sync(); }
    });
  }
  Module.skyclimbSyncData = sync;
  document.addEventListener('visibilitychange', function () { if (document.hidden) sync(); });
  window.addEventListener('pagehide', sync);
})();
