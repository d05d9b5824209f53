// Writes the one self-contained page: the template with the program's JavaScript, its
// WebAssembly (in base64), the files it looks up late (gzip-compressed, in base64) and its version
// inlined.
// Usage: node MakePage.js <template> <program.js> <program.wasm> <page> <version> [<name> <type> <file>]…
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const [template, glue, wasm, page, version, ...late] = process.argv.slice(2);
if (late.length % 3) throw new Error('late files come as <name> <type> <file>');
const packed = bytes => zlib.gzipSync(bytes, {level: 9}).toString('base64');

const script = fs.readFileSync(glue, 'utf8');
if (script.includes('</script')) throw new Error(`${glue} would end the page's script early`);
let lateFiles = '';
for (let i = 0; i < late.length; i += 3) {
  const [name, type, file] = late.slice(i, i + 3);
  lateFiles += `<script class="zakon-late" type="application/octet-stream" data-name="${name}" data-type="${type}">`
             + `${packed(fs.readFileSync(file))}</script>\n`;
}
const html = fs.readFileSync(template, 'utf8')
  .replace('@VERSION@', () => version)
  .replace('@WASM_BASE64@', () => fs.readFileSync(wasm).toString('base64'))
  .replace('@GLUE_JS@', () => script)
  .replace('@LATE_FILES@\n', () => lateFiles);
fs.writeFileSync(page, html);
