// The page shell of both games: one module (gravmoor.js), the game named by
// the page. Query parameters:
//   args=    the desktop build's command-line arguments, URL-encoded and
//            separated by spaces (e.g. "--scene GamePlay --frames 600");
//            "--platform phone" comes first unless they name a platform
//   loop=timer  frames from a 16 ms timer instead of the animation frame
//            (for headless runs under --virtual-time-budget)
// Game log lines reach the console as the desktop writes them to standard
// error ("[debug] ..." / "[error] ..."); the line
// "[debug] Page: first frame drawn" comes once the first frame is up.
'use strict';

(function () {
  var game = document.documentElement.dataset.game;
  var query = new URLSearchParams(window.location.search);
  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');

  function splitArguments(text) {
    return text.split(/\s+/).filter(function (word) { return word.length > 0; });
  }

  function show(text) {
    status.textContent = text;
    status.classList.remove('hidden');
  }

  // A bug report: the session so far as a recording, the script the desktop
  // build's --script replays. The browser has no file the player can reach,
  // so the page hands it over as a download, offered once the game logged an
  // error, the player marked a moment (F4, or three fingers held still) or
  // the game stopped.
  var saveRecording = document.createElement('button');
  saveRecording.id = 'save-recording';
  saveRecording.className = 'hidden';
  saveRecording.textContent = 'Save the recording';
  document.body.appendChild(saveRecording);
  function recordingText() {
    var module = window.Module;
    if (!module || !module._gravmoor_recording || !module.UTF8ToString) return '';
    return module.UTF8ToString(module._gravmoor_recording());
  }
  function twoDigits(n) { return (n < 10 ? '0' : '') + n; }
  function downloadRecording() {
    var now = new Date();
    var name = 'gravmoor-recording-' + now.getFullYear() + twoDigits(now.getMonth() + 1) + twoDigits(now.getDate()) +
               '-' + twoDigits(now.getHours()) + twoDigits(now.getMinutes()) + twoDigits(now.getSeconds()) + '.json';
    var url = URL.createObjectURL(new Blob([recordingText()], { type: 'application/json' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
    console.log('Page: the recording is saved as ' + name);
    return name;
  }
  saveRecording.addEventListener('click', downloadRecording);
  // Offered for a while over the game; for good once the game stopped.
  var offerTimer = null;
  function offerRecording(forGood) {
    saveRecording.classList.remove('hidden');
    clearTimeout(offerTimer);
    if (!forGood) offerTimer = setTimeout(function () { saveRecording.classList.add('hidden'); }, 15000);
  }

  function logLine(text) {
    if (text.indexOf('[error]') === 0) {
      console.error(text);
      offerRecording();
    } else {
      console.log(text);
    }
    if (text.indexOf('Recording: Marker') >= 0) offerRecording();
    if (text.indexOf('Page: first frame drawn') >= 0) status.classList.add('hidden');
  }

  // The game is played in landscape: a phone held upright, with the screen's
  // orientation not locked to landscape (refused, or not asked yet), shows a
  // sign over the game until it is turned.
  var turnSign = document.createElement('div');
  turnSign.id = 'turn';
  turnSign.className = 'hidden';
  turnSign.setAttribute('role', 'alert');
  turnSign.innerHTML = '<div class="turn-phone"></div><p>Turn your phone</p>' +
                       '<p class="turn-note">The game is played in landscape.</p>';
  document.body.appendChild(turnSign);
  var orientationLocked = false;
  var turnSignShown = false;
  function updateTurnSign() {
    var shown = window.innerHeight > window.innerWidth && !orientationLocked;
    if (shown === turnSignShown) return;
    turnSignShown = shown;
    turnSign.classList.toggle('hidden', !shown);
    console.log(shown ? 'Page: turn your phone (shown)' : 'Page: turned (the sign is gone)');
  }
  window.addEventListener('resize', updateTurnSign);
  if (screen.orientation && screen.orientation.addEventListener) {
    screen.orientation.addEventListener('change', updateTurnSign);
  }
  updateTurnSign();

  // Browsers start sound, fullscreen and the orientation lock only from a
  // user's gesture: the first tap (or click, or key) asks for all three.
  var firstGestureDone = false;
  function onFirstGesture() {
    if (firstGestureDone) return;
    firstGestureDone = true;
    var sdl = window.Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
    var root = document.documentElement;
    var fullscreen = root.requestFullscreen ? root.requestFullscreen({ navigationUI: 'hide' }) : null;
    var lockLandscape = function () {
      if (screen.orientation && screen.orientation.lock) {
        screen.orientation.lock('landscape').then(function () {
          orientationLocked = true;
          updateTurnSign();
        }, function () {
          console.log('Page: this browser keeps the screen orientation as it is');
        });
      }
    };
    if (fullscreen && fullscreen.then) {
      fullscreen.then(lockLandscape, function () {
        console.log('Page: this browser stays out of fullscreen');
      });
    } else {
      lockLandscape();
    }
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, onFirstGesture, { capture: true, passive: true });
  });

  // A long press would open the context menu over the game.
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  canvas.addEventListener('webglcontextlost', function (event) {
    event.preventDefault();
    show('The graphics were reset by the browser. Reload the page to play on.');
  });

  // A browser game is a phone game (touch HUD) unless args= names another platform.
  var args = splitArguments(query.get('args') || '');
  if (args.indexOf('--platform') < 0) args = ['--platform', 'phone'].concat(args);

  window.Module = {
    arguments: ['--game', game].concat(args),
    canvas: canvas,
    gravmoorLoop: query.get('loop') === 'timer' ? 'timer' : 'frame',
    print: logLine,
    printErr: logLine,
    // Download progress until the module runs; the panel then stays up until the first frame.
    setStatus: function (text) {
      if (text && text.indexOf('Running') !== 0) show(text);
    },
    gravmoorEnded: function (code) {
      show(code === 0 ? 'The game has ended. Reload the page to play again.'
                      : 'The game stopped (exit code ' + code + '). The console says why.');
      if (code !== 0) offerRecording(true);
    },
    gravmoorRecording: recordingText,
    gravmoorSaveRecording: downloadRecording,
    onAbort: function (what) {
      show('The game stopped: ' + what);
    }
  };
  show('Loading\u2026');

  var script = document.createElement('script');
  script.src = 'gravmoor.js';
  script.onerror = function () { show('gravmoor.js could not be loaded.'); };
  document.body.appendChild(script);
})();
