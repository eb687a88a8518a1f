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
    // Whether WebGL 2 also starts on this device, the game finds out as it
    // makes its context (and says so); making a second one here would cost
    // every start as much again.
    if (typeof WebGL2RenderingContext === 'undefined')
      return 'This browser offers no WebGL 2, which the game draws with. ' +
             'Update the browser, or switch on hardware acceleration (WebGL) in its settings.';
    if (typeof indexedDB === 'undefined')
      return 'This browser keeps no IndexedDB storage, where the game keeps your saves. ' +
             'Leave private browsing, or allow sites to store data.';
    return null;
  }

  // The response to `name`, its body counted through `onBytes` as it
  // arrives. The service worker answers with a kept copy when there is no
  // network; the page keeps that copy from the same download, so a phone
  // downloads each file once.
  async function counted(name, onBytes) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': the server answered ' + response.status);
    if (window.caches && window.isSecureContext) {
      const copy = response.clone();
      caches.open('school').then((cache) => cache.put(name, copy)).catch(() => {});
    }
    if (!response.body || !response.body.getReader) return response;
    const reader = response.body.getReader();
    const body = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) return controller.close();
        onBytes(value.length);
        controller.enqueue(value);
      },
    });
    return new Response(body, { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } });
  }

  // A file of `size` bytes in full, straight into one buffer.
  async function download(name, size, onBytes) {
    const reader = (await counted(name, onBytes)).body.getReader();
    let bytes = new Uint8Array(size);
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (length + value.length > bytes.length) {
        const larger = new Uint8Array(Math.max(bytes.length * 2, length + value.length));
        larger.set(bytes.subarray(0, length));
        bytes = larger;
      }
      bytes.set(value, length);
      length += value.length;
    }
    return length === bytes.length ? bytes.buffer : bytes.slice(0, length).buffer;
  }

  // The game's code, compiled while it downloads where the browser can.
  async function compile(onBytes) {
    const response = await counted('school.wasm', onBytes);
    if (!WebAssembly.compileStreaming) return WebAssembly.compile(await response.arrayBuffer());
    try {
      return await WebAssembly.compileStreaming(response);
    } catch (e) {
      // A server that sends another type for .wasm: compiled from the bytes instead.
      return WebAssembly.compile(await (await fetch('school.wasm')).arrayBuffer());
    }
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

  // The service worker starts the game again offline. A browser without one,
  // or a page that is not secure, plays all the same.
  function offerOffline() {
    if ('serviceWorker' in navigator && window.isSecureContext)
      navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  async function start() {
    const missing = missingFeature();
    if (missing) return fail(missing);
    offerOffline();

    const sizes = await (await fetch('files.json')).json();
    const total = sizes['school.wasm'] + sizes['school.data'];
    let received = 0;
    const progress = (bytes) => {
      received += bytes;
      const share = Math.min(1, received / total);
      $('progress').style.width = (share * 100).toFixed(1) + '%';
      $('status').textContent = 'Loading... ' + Math.round(share * 100) + '%';
    };
    const code = compile(progress);
    let data = await download('school.data', sizes['school.data'], progress);
    $('status').textContent = 'Starting...';

    window.Module = {
      canvas: $('canvas'),
      // ?seed=11&coins=25 becomes --seed 11 --coins 25.
      arguments: [...new URLSearchParams(location.search)].flatMap(([key, value]) => ['--' + key, value]),
      instantiateWasm(imports, receive) {
        code.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch((e) => fail('The game could not be started in this browser (' + e.message + ').'));
        return {};
      },
      // Handed over once; the game's files are in its memory from then on.
      getPreloadedPackage: () => {
        const bytes = data;
        data = null;
        return bytes;
      },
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
