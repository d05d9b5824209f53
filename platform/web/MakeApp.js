// Writes the installable page: a folder for a web site with the one-file page as index.html,
// which registers a service worker, a web app manifest, the icons and the service worker
// (ServiceWorker.js), whose cache is named after the version and the files' contents.
// Usage: node MakeApp.js <page> <service worker template> <folder> <version> <name> <short name> <icon>…
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [page, worker, folder, version, name, shortName, ...icons] = process.argv.slice(2);
fs.rmSync(folder, {recursive: true, force: true});
fs.mkdirSync(folder, {recursive: true});
const files = {};   // name in the folder: its bytes

// The page installs the worker once it runs; a browser that refuses (a page not from https)
// goes on without it.
const head = `<link rel="manifest" href="manifest.webmanifest">
<script>
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('no service worker: ' + e.message); });
}
</script>
</head>`;
const html = fs.readFileSync(page, 'utf8');
if (html.indexOf('</head>') < 0 || html.indexOf('</head>') > html.indexOf('<body>')) throw new Error(`${page} has no head`);
files['index.html'] = Buffer.from(html.replace('</head>', () => head));

// The icons by their sizes, read from their PNG headers.
const manifestIcons = icons.map(file => {
  const png = fs.readFileSync(file), width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  const base = `icon-${width}.png`;
  files[base] = png;
  return {src: base, sizes: `${width}x${height}`, type: 'image/png', purpose: 'any'};
});
const manifest = {
  name, short_name: shortName, lang: 'cs', dir: 'ltr',
  start_url: './', scope: './', id: './', display: 'fullscreen',
  background_color: '#000000', theme_color: '#000000', icons: manifestIcons,
};
files['manifest.webmanifest'] = Buffer.from(JSON.stringify(manifest, null, 2) + '\n');

// The worker checks the files it keeps against this hash (ServiceWorker.js).
const hash = crypto.createHash('sha256');
for (const file of Object.keys(files).sort()) hash.update(file).update(files[file]);
files['sw.js'] = Buffer.from(fs.readFileSync(worker, 'utf8')
  .replace('@VERSION@', () => `${version}-${hash.digest('hex').slice(0, 12)}`)
  .replace('@FILES@', () => JSON.stringify(Object.keys(files).sort())));
for (const [file, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, file), bytes);
