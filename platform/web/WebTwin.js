// The page side of the accessibility twin (WebBackend.cpp's Describe): an element for each
// control the program describes, over the control's place in the picture, invisible, kept in
// step with it. Screen readers and the keyboard work the program through it; its elements send
// their requests as TAccessAction's numbers. Linked with --js-library.
mergeInto(LibraryManager.library, {
  $zakonTwin__deps: ['$zakonPage'],
  $zakonTwin: {
    root: null,
    grips: {},             // by a slider's id: takes over touch above it, for its drag
    announcer: null,       // the live region for the program's announcements
    elements: {},          // by the control's id
    order: [],             // the ids as last described: the window's Tab order
    bounds: {},            // by the control's id: its top and left, for the reading order
    reordered: false,      // the order, a group or a place changed since the reading order was told
    groups: {},            // by the control's id: its reading group, read in turn
    syncing: false,        // the page is moving the focus itself
    focused: null,         // the id of the control with the program's focus
    position: 0,           // where the next element described goes
    roles: ['button', 'checkbox', 'slider', 'image', 'text', 'picture', 'listbox', 'dialog'],
    // The slider and the list are ARIA ones, as the browser reads no words for a native range's
    // positions; their keys go to the program's control, which has the focus with them.
    tags: {button: 'button', checkbox: 'input', slider: 'div', image: 'button', text: 'p', picture: 'div',
           listbox: 'div', dialog: 'div'},
    // The grip above the slider of that id, made when first asked for.
    gripOf: function (id) {
      var grip = zakonTwin.grips[id];
      if (!grip) {
        grip = zakonTwin.grips[id] = document.createElement('div');
        grip.className = 'zakon-grip';
        grip.setAttribute('aria-hidden', 'true');
      }
      return grip;
    },
    request: function (element, action, value) {
      var index = zakonTwin.order.indexOf(element.dataset.id);
      if (index >= 0) _zakon_twin_request(index, action, value | 0);
    },
    // Puts the element next in the order being described; one already there stays put, as
    // moving it would take the focus off it.
    next: function (element) {
      var there = zakonTwin.root.children[zakonTwin.position++];
      if (there !== element) zakonTwin.root.insertBefore(element, there || null);
    },
    make: function (id, role) {
      var element = document.createElement(zakonTwin.tags[role]);
      element.id = 'zakon-twin-' + id;
      element.dataset.id = id;
      element.dataset.role = role;
      if (role === 'button' || role === 'image') {
        element.type = 'button';
        element.addEventListener('click', function () { zakonTwin.request(element, 0); });
      } else if (role === 'checkbox') {
        element.type = 'checkbox';
        // The program decides the state: the box follows its description.
        element.addEventListener('click', function (e) { e.preventDefault(); zakonTwin.request(element, 0); });
      } else if (role === 'slider') {
        element.setAttribute('role', 'slider');
        element.tabIndex = 0;
      } else if (role === 'listbox') {
        element.setAttribute('role', 'listbox');
        element.tabIndex = 0;
        // A row chosen by a click or a screen reader is chosen in the program, as its click would.
        element.addEventListener('click', function (e) {
          var row = e.target.dataset ? e.target.dataset.row : undefined;
          if (row !== undefined) zakonTwin.request(element, 1, +row);
        });
      } else if (role === 'picture') {
        element.setAttribute('role', 'img');
      } else if (role === 'dialog') {
        // A card over the window: a reader goes into it, and its text is read as it stands.
        element.setAttribute('role', 'dialog');
        element.tabIndex = -1;
      }
      element.addEventListener('focus', function () { if (!zakonTwin.syncing) zakonTwin.request(element, 2); });
      return element;
    },
    // Where a control sits, given in the canvas's pixels, in percent of the canvas: the twin
    // is the canvas's size on the page at any devicePixelRatio.
    place: function (element, x, y, w, h) {
      var canvas = zakonPage.canvas, s = element.style, at = [x, y, w, h, canvas.width, canvas.height].join();
      if (element.placedAt === at) return;   // a style written again is laid out again
      element.placedAt = at;
      s.left = 100 * x / canvas.width + '%';
      s.top = 100 * y / canvas.height + '%';
      s.width = 100 * w / canvas.width + '%';
      s.height = 100 * h / canvas.height + '%';
    },
    // The list's rows as options, the chosen one marked; rebuilt only when the rows change.
    options: function (element, rows, chosen) {
      if (element.dataset.rows !== rows) {
        element.dataset.rows = rows;
        element.textContent = '';
        (rows ? rows.split('\n') : []).forEach(function (text, i) {
          var option = document.createElement('div');
          option.setAttribute('role', 'option');
          option.id = element.id + '-' + i;
          option.dataset.row = i;
          option.textContent = text;
          element.appendChild(option);
        });
      }
      Array.prototype.forEach.call(element.children, function (option, i) {
        zakonTwin.set(option, 'aria-selected', i === chosen ? 'true' : 'false');
      });
      zakonTwin.set(element, 'aria-activedescendant', chosen >= 0 ? element.id + '-' + chosen : null);
    },
    // A text that counts every tick (a readout) is written at most every quarter of a second, the
    // last one always: a screen reader cannot read faster, and each write is laid out anew.
    text: function (element, text) {
      element.pendingText = text;
      if (element.textTimer) return;
      var write = function () {
        element.textTimer = 0;
        if (element.pendingText === null || element.textContent === element.pendingText) return;
        element.textContent = element.pendingText;
        element.pendingText = null;
        element.textTimer = setTimeout(write, 250);
      };
      write();
    },
    // One control's description, written where it changed.
    update: function (element, role, name, enabled, checked, value, min, max, valueText, options, live, x, y, w, h,
                      keys) {
      var twin = zakonTwin;
      twin.place(element, x, y, w, h);
      // The keys that do the same as the control, wherever the focus is.
      twin.set(element, 'aria-keyshortcuts', keys || null);
      // Only what changed is written, so that a live region speaks only of changes.
      if (role === 'text' && !live) {
        twin.text(element, name);
      } else if (role === 'button' || role === 'text') {
        if (element.textContent !== name) element.textContent = name;
      } else {
        twin.set(element, 'aria-label', name);
      }
      if ((role === 'button' || role === 'image' || role === 'checkbox') && element.disabled !== !enabled)
        element.disabled = !enabled;
      if (role === 'checkbox' && element.checked !== !!checked) element.checked = !!checked;
      if (role === 'slider') {
        twin.set(element, 'aria-valuemin', min);
        twin.set(element, 'aria-valuemax', max);
        twin.set(element, 'aria-valuenow', value);
        twin.set(element, 'aria-valuetext', valueText || value);
        twin.set(element, 'aria-disabled', enabled ? null : 'true');
        twin.place(twin.gripOf(element.dataset.id), x, y, w, h);
      }
      if (role === 'listbox') {
        twin.options(element, options, value);
        twin.set(element, 'aria-disabled', enabled ? null : 'true');
      }
      if (role === 'dialog' && element.textContent !== valueText) element.textContent = valueText;
      if (live) twin.set(element, 'aria-live', 'polite');
    },
    // Puts the rest in reading order, where that may have changed, and moves the page's focus
    // where the program's is, unless it is elsewhere on the page.
    settle: function () {
      var twin = zakonTwin;
      if (twin.reordered) twin.set(twin.root, 'aria-owns', twin.readingOrder());
      twin.reordered = false;
      var focused = twin.focused !== null ? twin.elements[twin.focused] : null;
      var active = document.activeElement;
      if (focused && active !== focused && !focused.disabled &&
          (!active || active === document.body || active.parentNode === twin.root)) {
        twin.syncing = true;
        focused.focus({preventScroll: true});
        twin.syncing = false;
      }
    },
    // Writes an attribute (null: removes it) only when it changes: the readouts change the
    // description many times a second, and each write is work for the page and screen readers.
    set: function (element, name, value) {
      if (value === null) element.removeAttribute(name);
      else if (element.getAttribute(name) !== String(value)) element.setAttribute(name, value);
    },
    // The elements in the order a reader goes through the picture: group by group (the window,
    // then a panel beside it), in each top to bottom and on each line left to right, where the
    // page's order (and so Tab's) is the window's own.
    readingOrder: function () {
      var bounds = zakonTwin.bounds, groups = zakonTwin.groups;
      return zakonTwin.order.slice().sort(function (a, b) {
        return groups[a] - groups[b] || bounds[a][1] - bounds[b][1] || bounds[a][0] - bounds[b][0];
      }).map(function (id) { return zakonTwin.elements[id].id; }).join(' ');
    },
    // Whether the focused element answers the key itself.
    takesKey: function (key) {
      var element = document.activeElement;
      if (!element || element.parentNode !== zakonTwin.root || !element.dataset.role) return false;
      var role = element.dataset.role;
      if (key === 'Tab') return true;
      if (role === 'button' || role === 'image') return key === ' ' || key === 'Enter';
      if (role === 'checkbox') return key === ' ';
      return false;
    },
  },

  // The twin over the canvas, and the live region for announcements after it.
  zakon_twin_create__deps: ['$zakonTwin', '$zakonPage'],
  zakon_twin_create: function () {
    var twin = zakonTwin;
    twin.root = document.createElement('div');
    twin.root.id = 'zakon-twin';
    zakonPage.main.appendChild(twin.root);
    zakonPage.overlays.push(twin.root);
    twin.announcer = document.createElement('p');
    twin.announcer.className = 'zakon-hidden';
    twin.announcer.setAttribute('aria-live', 'polite');
    zakonPage.main.appendChild(twin.announcer);
    zakonPage.place();
  },

  // Forgets the twin; it goes from the page with the canvas's landmark.
  zakon_twin_remove__deps: ['$zakonTwin', '$zakonPage'],
  zakon_twin_remove: function () {
    zakonPage.overlays = zakonPage.overlays.filter(function (e) { return e !== zakonTwin.root; });
    zakonTwin.root = zakonTwin.announcer = null;
    zakonTwin.grips = {};
    zakonTwin.elements = {};
    zakonTwin.bounds = {};
    zakonTwin.groups = {};
    zakonTwin.order = [];
    zakonTwin.focused = null;
  },

  zakon_twin_begin__deps: ['$zakonTwin'],
  zakon_twin_begin: function () {
    zakonTwin.order = [];
    zakonTwin.position = 0;
    zakonTwin.focused = null;
  },

  // One control, as TAccessible describes it, next in the order; roles in TAccessRole's order.
  zakon_twin_node__deps: ['$zakonTwin'],
  zakon_twin_node: function (id, role, name, enabled, checked, value, min, max, valueText, options, live,
                             focused, x, y, w, h, group, keys) {
    var twin = zakonTwin;
    id = UTF8ToString(id);
    role = twin.roles[role];
    var element = twin.elements[id];
    if (!element || element.dataset.role !== role) element = twin.elements[id] = twin.make(id, role);
    twin.order.push(id);
    twin.bounds[id] = [x, y];
    twin.reordered = true;
    twin.groups[id] = group;
    twin.next(element);   // in the order described: the Tab order
    if (role === 'slider') twin.next(twin.gripOf(id));
    twin.update(element, role, UTF8ToString(name), enabled, checked, value, min, max, UTF8ToString(valueText),
                UTF8ToString(options), live, x, y, w, h, UTF8ToString(keys));
    if (focused) twin.focused = id;
  },

  // Drops the controls no longer described and settles the rest.
  zakon_twin_end__deps: ['$zakonTwin'],
  zakon_twin_end: function () {
    var twin = zakonTwin;
    Object.keys(twin.elements).forEach(function (id) {
      if (twin.order.indexOf(id) >= 0) return;
      twin.elements[id].remove();
      delete twin.elements[id];
      if (twin.grips[id]) twin.grips[id].remove();
      delete twin.grips[id];
      delete twin.bounds[id];
      delete twin.groups[id];
    });
    twin.settle();
  },

  // A control of the same description as before, in the same place in the order, changed: the
  // others are left as they are.
  zakon_twin_change__deps: ['$zakonTwin'],
  zakon_twin_change: function (id, role, name, enabled, checked, value, min, max, valueText, options, live,
                               focused, x, y, w, h, keys) {
    var twin = zakonTwin;
    id = UTF8ToString(id);
    var element = twin.elements[id], at = twin.bounds[id];
    if (at[0] !== x || at[1] !== y) {
      twin.bounds[id] = [x, y];
      twin.reordered = true;
    }
    twin.update(element, twin.roles[role], UTF8ToString(name), enabled, checked, value, min, max,
                UTF8ToString(valueText), UTF8ToString(options), live, x, y, w, h, UTF8ToString(keys));
    if (focused) twin.focused = id;
    else if (twin.focused === id) twin.focused = null;
  },

  zakon_twin_settle__deps: ['$zakonTwin'],
  zakon_twin_settle: function () { zakonTwin.settle(); },

  zakon_twin_takes_key__deps: ['$zakonTwin'],
  zakon_twin_takes_key: function (key) {
    return zakonTwin.takesKey(UTF8ToString(key)) ? 1 : 0;
  },

  // Said once by screen readers: the same text again is said again.
  zakon_twin_announce__deps: ['$zakonTwin'],
  zakon_twin_announce: function (text) {
    var announcer = zakonTwin.announcer;
    if (!announcer) return;
    announcer.textContent = '';
    announcer.textContent = UTF8ToString(text);
  },
});
