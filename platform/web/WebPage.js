// The page side of the browser backend and of the Web Audio output: the canvas and its place,
// the title and icon, audio, errors and the ended page. Linked with --js-library.
mergeInto(LibraryManager.library, {
  $zakonPage: {
    main: null,     // the page's main landmark: the title, the canvas and its twin
    canvas: null,
    context: null,
    image: null,    // the ImageData over the program's frame, see zakon_page_present
    audio: null,    // the AudioContext, made on the first gesture
    source: null,   // the sound playing
    // Where playback is: the sound's length and rate, and the context's time at its start.
    played: {frames: 0, rate: 1, start: 0, ended: false},
    // The viewport in device pixels: the screen the program fits its window to. The layout
    // viewport's, as a phone's inner size grows with content wider than the screen.
    screen: function () {
      var ratio = window.devicePixelRatio || 1, root = document.documentElement;
      return [Math.round(root.clientWidth * ratio), Math.round(root.clientHeight * ratio)];
    },
    // The canvas and its twin centred on the page, one canvas pixel on one device pixel: its
    // CSS size is its size over devicePixelRatio, and its corner is put on a whole device
    // pixel, where a transform or a centring in CSS could put it between two and blur it.
    place: function () {
      var canvas = zakonPage.canvas;
      if (!canvas) return;
      var ratio = window.devicePixelRatio || 1, screen = zakonPage.screen();
      [canvas.style, zakonPage.twin.root.style].forEach(function (s) {
        s.left = Math.trunc((screen[0] - canvas.width) / 2) / ratio + 'px';
        s.top = Math.trunc((screen[1] - canvas.height) / 2) / ratio + 'px';
        s.width = canvas.width / ratio + 'px';
        s.height = canvas.height / ratio + 'px';
      });
    },
    // The twin: an element for each control the program describes, over the control's place in
    // the picture, invisible, kept in step with it. Screen readers and the keyboard work the
    // program through it; its elements send their requests as TAccessAction's numbers.
    twin: {
      root: null,
      grip: null,            // takes over touch above the slider, for its drag
      announcer: null,       // the live region for the program's announcements
      elements: {},          // by the control's id
      order: [],             // the ids as last described
      syncing: false,        // the page is moving the focus itself
      focused: null,         // the element of the control with the program's focus, while described
      position: 0,           // where the next element described goes
      roles: ['button', 'checkbox', 'slider', 'image', 'text'],
      // The slider is an ARIA one, as the browser reads no words for a native range's positions;
      // its keys go to the program's track bar, which has the focus with it.
      tags: {button: 'button', checkbox: 'input', slider: 'div', image: 'button', text: 'p'},
      request: function (element, action, value) {
        var index = zakonPage.twin.order.indexOf(element.dataset.id);
        if (index >= 0) _zakon_twin_request(index, action, value | 0);
      },
      // Puts the element next in the order being described; one already there stays put, as
      // moving it would take the focus off it.
      next: function (element) {
        var twin = zakonPage.twin;
        var there = twin.root.children[twin.position++];
        if (there !== element) twin.root.insertBefore(element, there || null);
      },
      make: function (id, role) {
        var twin = zakonPage.twin;
        var element = document.createElement(twin.tags[role]);
        element.dataset.id = id;
        element.dataset.role = role;
        if (role === 'button' || role === 'image') {
          element.type = 'button';
          element.addEventListener('click', function () {
            _zakon_page_unlock_audio();
            twin.request(element, 0);
          });
        } else if (role === 'checkbox') {
          element.type = 'checkbox';
          // The program decides the state: the box follows its description.
          element.addEventListener('click', function (e) { e.preventDefault(); twin.request(element, 0); });
        } else if (role === 'slider') {
          element.setAttribute('role', 'slider');
          element.tabIndex = 0;
        }
        element.addEventListener('focus', function () { if (!twin.syncing) twin.request(element, 2); });
        return element;
      },
      // Where a control sits, given in the canvas's pixels, in percent of the canvas: the twin
      // is the canvas's size on the page at any devicePixelRatio.
      place: function (element, x, y, w, h) {
        var canvas = zakonPage.canvas, s = element.style;
        s.left = 100 * x / canvas.width + '%';
        s.top = 100 * y / canvas.height + '%';
        s.width = 100 * w / canvas.width + '%';
        s.height = 100 * h / canvas.height + '%';
      },
      // Writes an attribute (null: removes it) only when it changes: the readouts change the
      // description many times a second, and each write is work for the page and screen readers.
      set: function (element, name, value) {
        if (value === null) element.removeAttribute(name);
        else if (element.getAttribute(name) !== String(value)) element.setAttribute(name, value);
      },
      // Whether the focused element answers the key itself.
      takesKey: function (key) {
        var element = document.activeElement;
        if (!element || element.parentNode !== zakonPage.twin.root || !element.dataset.role) return false;
        var role = element.dataset.role;
        if (key === 'Tab') return true;
        if (role === 'button' || role === 'image') return key === ' ' || key === 'Enter';
        if (role === 'checkbox') return key === ' ';
        return false;
      },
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

  // The main landmark with the program's title as its heading, the canvas, described in a
  // sentence, and the twin over it.
  zakon_page_create_canvas__deps: ['$zakonPage'],
  zakon_page_create_canvas: function (width, height) {
    var main = document.createElement('main');
    main.id = 'zakon-main';
    var heading = document.createElement('h1');
    heading.className = 'zakon-hidden';
    heading.textContent = document.title;
    main.appendChild(heading);
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.id = 'zakon-window';
    canvas.style.visibility = 'hidden';
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', 'Planeta obíhá kolem Slunce po elipse. Úsečka od Slunce k planetě ' +
                        'opíše za stejnou dobu stejně velkou plochu; tři takové plochy jsou vybarveny.');
    main.appendChild(canvas);
    var twin = zakonPage.twin;
    twin.root = document.createElement('div');
    twin.root.id = 'zakon-twin';
    main.appendChild(twin.root);
    twin.grip = document.createElement('div');
    twin.grip.className = 'zakon-grip';
    twin.grip.setAttribute('aria-hidden', 'true');
    twin.announcer = document.createElement('p');
    twin.announcer.className = 'zakon-hidden';
    twin.announcer.setAttribute('aria-live', 'polite');
    main.appendChild(twin.announcer);
    document.body.appendChild(main);
    zakonPage.main = main;
    zakonPage.canvas = canvas;
    zakonPage.context = canvas.getContext('2d', {alpha: false});
  },

  zakon_page_place_canvas__deps: ['$zakonPage'],
  zakon_page_place_canvas: function () {
    zakonPage.place();
  },

  // A new size empties the canvas; the same size keeps what it shows.
  zakon_page_resize_canvas__deps: ['$zakonPage'],
  zakon_page_resize_canvas: function (width, height) {
    var canvas = zakonPage.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    zakonPage.place();
  },

  // Tells the program when the viewport changes size (a resize, a turned tablet) or density
  // (the browser's zoom, a move to another monitor); the canvas keeps its place on the page
  // meanwhile. A media query on the present density fires once that density has gone, so it
  // is asked anew for each.
  zakon_page_watch_screen__deps: ['$zakonPage'],
  zakon_page_watch_screen: function () {
    var changed = function () {
      zakonPage.place();
      _zakon_screen_changed();
    };
    var watchDensity = function () {
      matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)').addEventListener('change', function () {
        watchDensity();
        changed();
      }, {once: true});
    };
    window.addEventListener('resize', changed);
    window.addEventListener('orientationchange', changed);
    watchDensity();
  },

  zakon_page_show_canvas__deps: ['$zakonPage'],
  zakon_page_show_canvas: function (shown) {
    zakonPage.canvas.style.visibility = shown ? 'visible' : 'hidden';
  },

  zakon_page_remove_canvas__deps: ['$zakonPage'],
  zakon_page_remove_canvas: function () {
    zakonPage.main.remove();
    zakonPage.main = zakonPage.canvas = zakonPage.context = zakonPage.image = null;
    zakonPage.twin.elements = {};
    zakonPage.twin.order = [];
  },

  zakon_page_twin_begin__deps: ['$zakonPage'],
  zakon_page_twin_begin: function () {
    zakonPage.twin.order = [];
    zakonPage.twin.position = 0;
  },

  // One control, as TAccessible describes it; roles in TAccessRole's order.
  zakon_page_twin_node__deps: ['$zakonPage'],
  zakon_page_twin_node: function (id, role, name, enabled, checked, value, min, max, valueText, live, focused,
                                  x, y, w, h) {
    var twin = zakonPage.twin;
    id = UTF8ToString(id);
    role = twin.roles[role];
    name = UTF8ToString(name);
    var element = twin.elements[id];
    if (!element || element.dataset.role !== role) element = twin.elements[id] = twin.make(id, role);
    twin.order.push(id);
    twin.next(element);   // in the order described: the reading and the Tab order
    twin.place(element, x, y, w, h);
    // Only what changed is written, so that a live region speaks only of changes.
    if (role === 'button' || role === 'text') {
      if (element.textContent !== name) element.textContent = name;
    } else {
      twin.set(element, 'aria-label', name);
    }
    if (role === 'button' || role === 'image' || role === 'checkbox') element.disabled = !enabled;
    if (role === 'checkbox') element.checked = !!checked;
    if (role === 'slider') {
      twin.set(element, 'aria-valuemin', min);
      twin.set(element, 'aria-valuemax', max);
      twin.set(element, 'aria-valuenow', value);
      twin.set(element, 'aria-valuetext', UTF8ToString(valueText) || value);
      twin.set(element, 'aria-disabled', enabled ? null : 'true');
      twin.place(twin.grip, x, y, w, h);
      twin.next(twin.grip);
    }
    if (live) twin.set(element, 'aria-live', 'polite');
    if (focused) twin.focused = element;
  },

  // Drops the controls no longer described, and moves the page's focus where the program's is,
  // unless it is elsewhere on the page.
  zakon_page_twin_end__deps: ['$zakonPage'],
  zakon_page_twin_end: function () {
    var twin = zakonPage.twin;
    Object.keys(twin.elements).forEach(function (id) {
      if (twin.order.indexOf(id) >= 0) return;
      twin.elements[id].remove();
      delete twin.elements[id];
    });
    var focused = twin.focused;
    twin.focused = null;
    var active = document.activeElement;
    if (focused && active !== focused && !focused.disabled &&
        (!active || active === document.body || active.parentNode === twin.root)) {
      twin.syncing = true;
      focused.focus({preventScroll: true});
      twin.syncing = false;
    }
  },

  zakon_page_twin_takes_key__deps: ['$zakonPage'],
  zakon_page_twin_takes_key: function (key) {
    return zakonPage.twin.takesKey(UTF8ToString(key)) ? 1 : 0;
  },

  // Said once by screen readers: the same text again is said again.
  zakon_page_announce__deps: ['$zakonPage'],
  zakon_page_announce: function (text) {
    var announcer = zakonPage.twin.announcer;
    if (!announcer) return;
    announcer.textContent = '';
    announcer.textContent = UTF8ToString(text);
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

  // The canvas's pixel under a page position (CSS pixels) and 1; outside the canvas, the
  // page's device pixel there and 0.
  zakon_page_locate__deps: ['$zakonPage'],
  zakon_page_locate: function (clientX, clientY, x, y) {
    var canvas = zakonPage.canvas, ratio = window.devicePixelRatio || 1;
    var px = Math.floor(clientX * ratio), py = Math.floor(clientY * ratio), over = 0;
    if (canvas && canvas.style.visibility === 'visible') {
      var r = canvas.getBoundingClientRect();
      var cx = Math.floor((clientX - r.left) * canvas.width / r.width);
      var cy = Math.floor((clientY - r.top) * canvas.height / r.height);
      if (cx >= 0 && cy >= 0 && cx < canvas.width && cy < canvas.height) {
        px = cx;
        py = cy;
        over = 1;
      }
    }
    HEAP32[x >> 2] = px;
    HEAP32[y >> 2] = py;
    return over;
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

  zakon_page_viewport__deps: ['$zakonPage'],
  zakon_page_viewport: function (width, height) {
    var screen = zakonPage.screen();
    HEAP32[width >> 2] = screen[0];
    HEAP32[height >> 2] = screen[1];
  },

  zakon_page_set_title__deps: ['$zakonPage'],
  zakon_page_set_title: function (title) {
    document.title = UTF8ToString(title);
    if (zakonPage.main) zakonPage.main.querySelector('h1').textContent = document.title;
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
