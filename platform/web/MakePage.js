// Writes the one self-contained page: the template with the program's JavaScript, its
// WebAssembly and the files it looks up late inlined (each gzip-compressed, in base64).
// Usage: node MakePage.js <template> <program.js> <program.wasm> <page> [<name> <type> <file>]…
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const [template, glue, wasm, page, ...late] = process.argv.slice(2);
if (late.length % 3) throw new Error('late files come as <name> <type> <file>');
const packed = file => zlib.gzipSync(fs.readFileSync(file), {level: 9}).toString('base64');
const script = fs.readFileSync(glue, 'utf8');
if (script.includes('</script')) throw new Error(`${glue} would end the page's script early`);
let lateFiles = '';
for (let i = 0; i < late.length; i += 3) {
  const [name, type, file] = late.slice(i, i + 3);
  lateFiles += `<script class="zakon-late" type="application/octet-stream" data-name="${name}" data-type="${type}">`
             + `${packed(file)}</script>\n`;
}
const html = fs.readFileSync(template, 'utf8')
  .replace('@WASM_GZIP_BASE64@', () => packed(wasm))
  .replace('@GLUE_JS@', () => script)
  .replace('@LATE_FILES@\n', () => lateFiles);
fs.writeFileSync(page, html);
