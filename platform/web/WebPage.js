// The page side of the browser backend and of the Web Audio output: the canvas and its place,
// the title and icon, audio, errors and the ended page. Linked with --js-library.
mergeInto(LibraryManager.library, {
  $zakonPage: {
    canvas: null,
    context: null,
    image: null,    // the ImageData over the program's frame, see zakon_page_present
    audio: null,    // the AudioContext, made on the first gesture
    source: null,   // the sound playing
    // Where playback is: the sound's length and rate, and the context's time at its start.
    played: {frames: 0, rate: 1, start: 0, ended: false},
    // The canvas's place: centred, `scale` × its size when the viewport holds that, else shrunk
    // to the largest size that fits, keeping its proportions.
    place: function (width, height, scale) {
      var canvas = zakonPage.canvas;
      var fit = Math.min(1, window.innerWidth / width, window.innerHeight / height);
      var factor = fit < 1 ? fit : scale;
      canvas.style.width = width * factor + 'px';
      canvas.style.height = height * factor + 'px';
      // Whole-number enlargement stays crisp; shrinking averages.
      canvas.style.imageRendering = fit < 1 ? 'auto' : 'pixelated';
    },
    message: function (lines, button) {
      var box = document.createElement('div');
      box.className = 'zakon-message';
      lines.forEach(function (line) {
        var p = document.createElement('p');
        p.textContent = line;
        box.appendChild(p);
      });
      if (button) {
        var b = document.createElement('button');
        b.textContent = button.text;
        b.addEventListener('click', button.click);
        box.appendChild(b);
      }
      document.body.appendChild(box);
    },
  },

  zakon_page_create_canvas__deps: ['$zakonPage'],
  zakon_page_create_canvas: function (width, height) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.id = 'zakon-window';
    canvas.style.visibility = 'hidden';
    document.body.appendChild(canvas);
    zakonPage.canvas = canvas;
    zakonPage.context = canvas.getContext('2d', {alpha: false});
  },

  zakon_page_place_canvas__deps: ['$zakonPage'],
  zakon_page_place_canvas: function (width, height, scale) {
    zakonPage.place(width, height, scale);
  },

  zakon_page_show_canvas__deps: ['$zakonPage'],
  zakon_page_show_canvas: function (shown) {
    zakonPage.canvas.style.visibility = shown ? 'visible' : 'hidden';
  },

  zakon_page_remove_canvas__deps: ['$zakonPage'],
  zakon_page_remove_canvas: function () {
    zakonPage.canvas.remove();
    zakonPage.canvas = zakonPage.context = zakonPage.image = null;
  },

  // Puts the rectangle x, y, w × h of the canvas's opaque RGBA pixels, width × height at
  // `pixels` in the program's memory, through an ImageData over that memory (no copy in script).
  // Growing memory replaces the buffer, and with it the ImageData.
  zakon_page_present__deps: ['$zakonPage'],
  zakon_page_present: function (pixels, width, height, x, y, w, h) {
    var image = zakonPage.image;
    if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels
        || image.width !== width || image.height !== height) {
      image = zakonPage.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                                              width, height);
    }
    zakonPage.context.putImageData(image, 0, 0, x, y, w, h);
  },

  // Client pixels of the canvas under a page position; 0 when outside it.
  zakon_page_locate__deps: ['$zakonPage'],
  zakon_page_locate: function (clientX, clientY, x, y) {
    var canvas = zakonPage.canvas;
    if (!canvas || canvas.style.visibility !== 'visible') return 0;
    var r = canvas.getBoundingClientRect();
    var px = Math.floor((clientX - r.left) * canvas.width / r.width);
    var py = Math.floor((clientY - r.top) * canvas.height / r.height);
    if (px < 0 || py < 0 || px >= canvas.width || py >= canvas.height) return 0;
    HEAP32[x >> 2] = px;
    HEAP32[y >> 2] = py;
    return 1;
  },

  // Has the page unpack the files the program looks up late (zakonLate in WebPage.html) and calls
  // back once it has; at once where there are none to wait for.
  zakon_page_when_loaded: function (callback, arg) {
    var loaded = Promise.resolve();
    if (typeof zakonLate !== 'undefined') {
      zakonLate.start();
      loaded = zakonLate.loaded;
    }
    loaded.then(function () { {{{ makeDynCall('vi', 'callback') }}}(arg); });
  },

  zakon_page_viewport: function (width, height) {
    HEAP32[width >> 2] = window.innerWidth;
    HEAP32[height >> 2] = window.innerHeight;
  },

  zakon_page_set_title: function (title) {
    document.title = UTF8ToString(title);
  },

  // The icon is encoded as PNG once the first frame is out (its animation frame callback comes
  // after this one), as the encoding takes a while.
  zakon_page_set_icon: function (pixels, width, height) {
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + width * height * 4)), width, height);
    requestAnimationFrame(function () { setTimeout(function () {
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      canvas.getContext('2d').putImageData(image, 0, 0);
      var link = document.querySelector('link[rel=icon]') || document.createElement('link');
      link.rel = 'icon';
      link.href = canvas.toDataURL('image/png');
      document.head.appendChild(link);
    }); });
  },

  zakon_page_set_cursor: function (hand) {
    document.body.style.cursor = hand ? 'pointer' : 'default';
  },

  // From the browser's language: "0,100" in Czech, "0.100" in English.
  zakon_page_decimal_separator: function () {
    var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    var decimal = parts.find(function (p) { return p.type === 'decimal'; });
    var text = decimal ? decimal.value : '.';
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  },

  // Called from a click or touch: browsers let sound start only from a gesture.
  zakon_page_unlock_audio__deps: ['$zakonPage'],
  zakon_page_unlock_audio: function () {
    if (!window.AudioContext) return;
    if (!zakonPage.audio) zakonPage.audio = new AudioContext();
    if (zakonPage.audio.state === 'suspended') zakonPage.audio.resume();
  },

  zakon_page_show_error__deps: ['$zakonPage'],
  zakon_page_show_error: function (title, message) {
    zakonPage.message([UTF8ToString(title), UTF8ToString(message)]);
  },

  zakon_page_ended__deps: ['$zakonPage'],
  zakon_page_ended: function () {
    zakonPage.message(['Program byl ukončen.'], {
      text: 'Spustit znovu',
      click: function () { location.reload(); },
    });
  },

  zakon_audio_available: function () {
    return window.AudioContext ? 1 : 0;
  },

  // PCM samples (8-bit unsigned or 16-bit signed, channels interleaved) into one AudioBuffer.
  zakon_audio_start__deps: ['$zakonPage', 'zakon_audio_stop', 'zakon_page_unlock_audio'],
  zakon_audio_start: function (samples, bytes, rate, channels, bits) {
    _zakon_audio_stop();
    _zakon_page_unlock_audio();
    var audio = zakonPage.audio;
    var frames = Math.floor(bytes / (channels * bits / 8));
    var buffer = audio.createBuffer(channels, frames, rate);
    for (var c = 0; c < channels; ++c) {
      var out = buffer.getChannelData(c);
      if (bits === 16) {
        var in16 = HEAP16.subarray(samples >> 1, (samples >> 1) + frames * channels);
        for (var i = 0; i < frames; ++i) out[i] = in16[i * channels + c] / 32768;
      } else {
        var in8 = HEAPU8.subarray(samples, samples + frames * channels);
        for (var j = 0; j < frames; ++j) out[j] = (in8[j * channels + c] - 128) / 128;
      }
    }
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.onended = function () {
      if (zakonPage.source !== source) return;
      zakonPage.source = null;
      zakonPage.played.ended = true;
    };
    source.start();
    zakonPage.source = source;
    zakonPage.played = {frames: frames, rate: rate, start: audio.currentTime, ended: false};
  },

  // Frames consumed: from the context's clock since the start, the whole sound once it ended.
  zakon_audio_played_frames__deps: ['$zakonPage'],
  zakon_audio_played_frames: function () {
    var played = zakonPage.played;
    if (played.ended) return played.frames;
    if (!zakonPage.source) return 0;
    var elapsed = Math.max(0, zakonPage.audio.currentTime - played.start);
    return Math.min(played.frames, Math.floor(elapsed * played.rate));
  },

  zakon_audio_stop__deps: ['$zakonPage'],
  zakon_audio_stop: function () {
    if (!zakonPage.source) return;
    zakonPage.source.onended = null;
    zakonPage.source.stop();
    zakonPage.source = null;
    zakonPage.played = {frames: 0, rate: 1, start: 0, ended: false};
  },
});
