// Loads the game like a game: checks the browser has what it needs, shows a
// progress bar while the files arrive, then starts the WebAssembly. Anything
// that stops the start shows a page that says what is missing.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);

  function fail(message) {
    $('loading').hidden = true;
    $('canvas').style.display = 'none';
    $('reason').textContent = message;
    $('failed').hidden = false;
    window.schoolFailure = message;
  }

  // What the game cannot run without, named, as the player would look it up.
  function missingFeature() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      return 'This browser cannot run WebAssembly, which the game is made of. ' +
             'Open it in a current Chrome, Firefox, Safari or Edge, with WebAssembly allowed.';
    const probe = document.createElement('canvas');
    if (!probe.getContext('webgl2'))
      return 'This browser offers no WebGL 2, which the game draws with. ' +
             'Update the browser, or switch on hardware acceleration (WebGL) in its settings.';
    if (typeof indexedDB === 'undefined')
      return 'This browser keeps no IndexedDB storage, where the game keeps your saves. ' +
             'Leave private browsing, or allow sites to store data.';
    return null;
  }

  // A file in full, reporting each piece as it arrives.
  async function download(name, onBytes) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': the server answered ' + response.status);
    if (!response.body || !response.body.getReader) {
      const whole = await response.arrayBuffer();
      onBytes(whole.byteLength);
      return whole;
    }
    const reader = response.body.getReader();
    const pieces = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      pieces.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const piece of pieces) {
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes.buffer;
  }

  function showNotice(text) {
    $('notice').textContent = text;
    $('notice').hidden = false;
  }

  function offerFullscreen() {
    const root = document.documentElement;
    if (!document.fullscreenEnabled || !root.requestFullscreen) return;
    const button = $('fullscreen');
    button.hidden = false;
    button.addEventListener('click', async () => {
      try {
        if (document.fullscreenElement) await document.exitFullscreen();
        else {
          await root.requestFullscreen({ navigationUI: 'hide' });
          if (screen.orientation && screen.orientation.lock) await screen.orientation.lock('landscape');
        }
      } catch (e) {
        // A browser may refuse either; the game plays on as it is.
      }
      $('canvas').focus();
    });
  }

  async function start() {
    const missing = missingFeature();
    if (missing) return fail(missing);
    if ('serviceWorker' in navigator && window.isSecureContext)
      navigator.serviceWorker.register('sw.js').catch(() => {});

    const sizes = await (await fetch('files.json')).json();
    const total = sizes['school.wasm'] + sizes['school.data'];
    let received = 0;
    const progress = (bytes) => {
      received += bytes;
      const share = Math.min(1, received / total);
      $('progress').style.width = (share * 100).toFixed(1) + '%';
      $('status').textContent = 'Loading... ' + Math.round(share * 100) + '%';
    };
    const [wasm, data] = await Promise.all([download('school.wasm', progress), download('school.data', progress)]);
    $('status').textContent = 'Starting...';

    window.Module = {
      canvas: $('canvas'),
      // ?seed=11&coins=25 becomes --seed 11 --coins 25.
      arguments: [...new URLSearchParams(location.search)].flatMap(([key, value]) => ['--' + key, value]),
      wasmBinary: wasm,
      getPreloadedPackage: () => data,
      gameShown() {
        $('loading').hidden = true;
        window.schoolShownMs = performance.now();  // since the page was asked for
        offerFullscreen();
        $('canvas').focus();
      },
      gameFailed: (message) => fail(message),
      storageFailed(what, error) {
        const reason = (error && (error.message || error.name)) || String(error);
        console.warn('IndexedDB ' + what + ' failed: ' + reason);
        showNotice(what === 'saving'
          ? 'Your progress could not be saved in this browser (' + reason + '). Free some space; the game keeps trying.'
          : 'Your saved progress could not be read in this browser (' + reason + ').');
      },
      onAbort: (what) => fail('The game stopped: ' + what + '. Reload the page to play again.'),
    };
    const script = document.createElement('script');
    script.src = 'school.js';
    script.onerror = () => fail('school.js could not be loaded. Check the connection and reload.');
    document.body.appendChild(script);
  }

  start().catch((e) => fail('The game\'s files could not be loaded (' + e.message + '). Check the connection and reload.'));
})();
