// The bytes of the files a browser page carries outside the program (zakon_add_resources …
// LATE): the page unpacks them (zakonLate in WebPage.html); the first lookup copies them into
// the program's memory, where they stay. Elsewhere, under node, there are none. Linked with
// --js-library.
mergeInto(LibraryManager.library, {
  $zakonPageResources: {},   // "NAME/TYPE": {at, size} in the program's memory

  zakon_page_resource__deps: ['$zakonPageResources', 'malloc'],
  zakon_page_resource: function (name, type, size) {
    var key = UTF8ToString(name) + '/' + UTF8ToString(type);
    var held = zakonPageResources[key];
    if (!held) {
      var late = typeof zakonLate !== 'undefined' ? zakonLate.files : {};
      var bytes = late[key];
      if (!bytes) return 0;
      var at = _malloc(bytes.length);
      if (!at) return 0;
      HEAPU8.set(bytes, at);
      delete late[key];   // one copy is enough
      held = zakonPageResources[key] = {at: at, size: bytes.length};
    }
    HEAPU32[size >> 2] = held.size;
    return held.at;
  },
});
