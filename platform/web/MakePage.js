// Writes the one self-contained page: the template with the program's JavaScript and its
// WebAssembly (gzip, base64) inlined. Usage: node MakePage.js <template> <program.js> <program.wasm> <page>
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const [template, glue, wasm, page] = process.argv.slice(2);
const packed = zlib.gzipSync(fs.readFileSync(wasm), {level: 9}).toString('base64');
const script = fs.readFileSync(glue, 'utf8');
if (script.includes('</script')) throw new Error(`${glue} would end the page's script early`);
const html = fs.readFileSync(template, 'utf8')
  .replace('@WASM_GZIP_BASE64@', () => packed)
  .replace('@GLUE_JS@', () => script);
fs.writeFileSync(page, html);
