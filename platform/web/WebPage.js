// The page side of the browser backend (WebBackend.cpp): the canvas and its place, the title and
// icon, full screen, the line that asks to turn a phone, errors and the ended page. The twin over
// the canvas is WebTwin.js, the sound WebAudio.js. Linked with --js-library.
mergeInto(LibraryManager.library, {
  $zakonPage: {
    main: null,     // the page's main landmark: the title, the canvas and its twin
    canvas: null,
    context: null,
    image: null,    // the ImageData over the program's frame, see zakon_page_present
    overlays: [],   // what lies over the canvas, placed with it (the twin)
    // What the ended page says, in the program's words (zakon_page_set_ended_texts).
    ended: {message: '', restart: ''},
    // The line that says turning the screen gives a larger picture, and its text in the program's
    // words (zakon_page_set_turn_text).
    turn: {line: null, text: ''},
    // The full-screen control and its names, in the program's words (zakon_page_set_full_screen_texts).
    fullScreen: {control: null, enter: '', leave: ''},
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
      [canvas].concat(zakonPage.overlays).forEach(function (element) {
        var s = element.style;
        s.left = Math.trunc((screen[0] - canvas.width) / 2) / ratio + 'px';
        s.top = Math.trunc((screen[1] - canvas.height) / 2) / ratio + 'px';
        s.width = canvas.width / ratio + 'px';
        s.height = canvas.height / ratio + 'px';
      });
      zakonPage.placeFullScreen();
      zakonPage.placeTurn();
    },
    // A 4:3 picture on a screen taller than wide is larger with the screen turned: on a touch
    // screen, which can be turned, a line in the margin under the picture says so, where that
    // margin has room for it.
    placeTurn: function () {
      var line = zakonPage.turn.line, root = document.documentElement;
      if (!line) return;
      var bottom = zakonPage.canvas.getBoundingClientRect().bottom, room = root.clientHeight - bottom;
      var upright = root.clientHeight > root.clientWidth && navigator.maxTouchPoints > 0;
      var shown = upright && room >= 2 * line.offsetHeight;
      line.style.visibility = shown ? 'visible' : 'hidden';
      line.style.top = bottom + (room - line.offsetHeight) / 2 + 'px';
    },
    // The full-screen control sits in the page's bottom left corner, in the black margin beside
    // or below the picture. Where the picture leaves no room for it there, it lies over the
    // window's bottom left corner, which the window leaves empty, and shows only while pointed
    // at or focused.
    placeFullScreen: function () {
      var control = zakonPage.fullScreen.control, canvas = zakonPage.canvas;
      if (!control) return;
      var rect = canvas.getBoundingClientRect(), room = control.offsetHeight + 2 * control.offsetLeft;
      var over = rect.left < room && document.documentElement.clientHeight - rect.bottom < room;
      control.classList.toggle('zakon-over', over);
    },
    // Into full screen or out of it. A browser that refuses (no user's gesture) leaves the page
    // as it was.
    toggleFullScreen: function () {
      var request = document.fullscreenElement ? document.exitFullscreen()
                                               : document.documentElement.requestFullscreen();
      request.catch(function () {});
    },
    // Whether the page can go full screen and the program has named the control for it.
    canFullScreen: function () {
      return !!document.fullscreenEnabled && !!zakonPage.fullScreen.enter;
    },
    // Whether the focus is where a letter is typed: there F is the text's.
    typing: function () {
      var e = document.activeElement;
      if (!e) return false;
      if (e.isContentEditable || e.tagName === 'TEXTAREA' || e.tagName === 'SELECT') return true;
      return e.tagName === 'INPUT' && !/^(button|checkbox|radio|range|submit|reset|image|color|file)$/.test(e.type);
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
      return box;
    },
  },

  // The main landmark with the program's title as its heading, and the canvas. The twin over
  // it (WebTwin.js) stands for the picture with screen readers, in the program's words.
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
    canvas.setAttribute('aria-hidden', 'true');
    main.appendChild(canvas);
    if (zakonPage.turn.text) {
      var turn = zakonPage.turn.line = document.createElement('p');
      turn.className = 'zakon-turn';
      turn.textContent = zakonPage.turn.text;
      main.appendChild(turn);
    }
    document.body.appendChild(main);
    zakonPage.main = main;
    zakonPage.canvas = canvas;
    zakonPage.context = canvas.getContext('2d', {alpha: false});
  },

  zakon_page_set_turn_text__deps: ['$zakonPage'],
  zakon_page_set_turn_text: function (text) {
    zakonPage.turn.text = UTF8ToString(text);
  },

  zakon_page_set_full_screen_texts__deps: ['$zakonPage'],
  zakon_page_set_full_screen_texts: function (enter, leave) {
    zakonPage.fullScreen.enter = UTF8ToString(enter);
    zakonPage.fullScreen.leave = UTF8ToString(leave);
  },

  // The control that puts the page in full screen and back, named by what it does next, and the
  // F key for the same. The program has no use for F, so the page takes it before the program
  // sees it, unless the focus is where a letter is typed. Where the page cannot go full screen
  // (a phone's browser, a frame that does not allow it), there is neither. The picture fits the
  // new size as on any resize.
  zakon_page_create_full_screen_control__deps: ['$zakonPage'],
  zakon_page_create_full_screen_control: function () {
    var full = zakonPage.fullScreen;
    if (!zakonPage.canFullScreen()) return;
    var control = full.control = document.createElement('button');
    control.type = 'button';
    control.className = 'zakon-full-screen';
    var label = function () {
      var inside = !!document.fullscreenElement, text = inside ? full.leave : full.enter;
      control.setAttribute('aria-label', text);
      control.title = text;
      // Four corners pointing out of the picture, or into it.
      control.innerHTML = '<svg viewBox="0 0 40 40" aria-hidden="true"><path d="' + (inside
        ? 'M14 4v10H4M26 4v10h10M36 26H26v10M4 26h10v10'
        : 'M4 14V4h10M26 4h10v10M36 26v10H26M14 36H4V26') + '"/></svg>';
    };
    label();
    control.addEventListener('click', zakonPage.toggleFullScreen);
    // The control's pointer and touch are its own: the window under it gets none of them, and
    // the program takes no lifted finger from it that would keep the tap from being a click.
    ['mousedown', 'mouseup', 'mousemove', 'touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
      control.addEventListener(type, function (e) { e.stopPropagation(); });
    });
    document.addEventListener('fullscreenchange', label);
    window.addEventListener('keydown', function (e) {
      if ((e.key !== 'f' && e.key !== 'F') || e.ctrlKey || e.altKey || e.metaKey || zakonPage.typing()
          || !zakonPage.canvas) return;
      e.preventDefault();
      e.stopPropagation();
      if (!e.repeat) zakonPage.toggleFullScreen();
    }, true);
    zakonPage.main.appendChild(control);
  },

  zakon_page_can_full_screen__deps: ['$zakonPage'],
  zakon_page_can_full_screen: function () {
    return zakonPage.canFullScreen() ? 1 : 0;
  },

  // Whether the focus is on the full-screen control and the key is one it answers itself: Tab
  // leaves it, Space and Enter press it.
  zakon_page_takes_key__deps: ['$zakonPage'],
  zakon_page_takes_key: function (key) {
    key = UTF8ToString(key);
    var control = zakonPage.fullScreen.control;
    return control && document.activeElement === control && (key === 'Tab' || key === ' ' || key === 'Enter') ? 1 : 0;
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
    zakonPage.main = zakonPage.canvas = zakonPage.context = zakonPage.image = zakonPage.turn.line = null;
  },

  // Puts `count` rectangles of the canvas's opaque RGBA pixels, width × height at `pixels` in
  // the program's memory, through an ImageData over that memory (no copy in script); the
  // rectangles are x, y, w, h each at `rects`. Growing memory replaces the buffer, and with it
  // the ImageData.
  zakon_page_present__deps: ['$zakonPage'],
  zakon_page_present: function (pixels, width, height, rects, count) {
    var image = zakonPage.image, context = zakonPage.context;
    if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels
        || image.width !== width || image.height !== height) {
      image = zakonPage.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                                              width, height);
    }
    for (var at = rects >> 2, end = at + 4 * count; at < end; at += 4)
      context.putImageData(image, 0, 0, HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]);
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

  // The languages the browser asks pages for, in their order, one a line: "sk\nen-GB".
  zakon_page_languages: function () {
    var languages = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language])
      .filter(Boolean).join('\n');
    var size = lengthBytesUTF8(languages) + 1;
    var out = _malloc(size);
    stringToUTF8(languages, out, size);
    return out;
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

  zakon_page_show_error__deps: ['$zakonPage'],
  zakon_page_show_error: function (title, message) {
    zakonPage.message([UTF8ToString(title), UTF8ToString(message)]);
  },

  zakon_page_set_ended_texts__deps: ['$zakonPage'],
  zakon_page_set_ended_texts: function (message, restart) {
    zakonPage.ended = {message: UTF8ToString(message), restart: UTF8ToString(restart)};
  },

  // The program has ended: the page says so and offers to start it again, with the keyboard's
  // focus on that button, as the control that had it is gone.
  zakon_page_ended__deps: ['$zakonPage'],
  zakon_page_ended: function () {
    var box = zakonPage.message([zakonPage.ended.message], {
      text: zakonPage.ended.restart,
      click: function () { location.reload(); },
    });
    box.querySelector('button').focus();
  },
});
