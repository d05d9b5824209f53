// End-to-end tests of the page in Debian's headless Chromium, opened from the disk.
// Usage: node e2e.js <page.html> <reference folder> <scenario>
'use strict';
const assert = require('assert/strict');
const fs = require('fs');
const {execFileSync} = require('child_process');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [pageFile, referenceDir, scenario] = process.argv.slice(2);
// The main window's controls by name, [left, top, width, height] in layout units, as its layout
// places them: generated from res/Main.form by the build, which names the files in
// ZAKON_MAIN_LAYOUT (CTest sets it).
assert.ok(process.env.ZAKON_MAIN_LAYOUT, 'ZAKON_MAIN_LAYOUT names the generated control places, without .json');
const layout = JSON.parse(fs.readFileSync(`${process.env.ZAKON_MAIN_LAYOUT}.json`, 'utf8'));
const controls = layout.controls;
const W = layout.ClientWidth, H = layout.ClientHeight;   // the window's layout units
// A viewport that fits the window at its designed size, one device pixel a unit, where the
// canvas equals the off-screen backend's pictures of that size.
const designed = {width: W, height: H};
const screenshots = path.join(path.dirname(path.resolve(pageFile)), 'screenshots');

// The layout unit in the middle of a control, or at fractions of its width and height from its
// top left.
function place(name, fx = 0.5, fy = 0.5) {
  const [x, y, w, h] = controls[name];
  return [x + Math.floor(w * fx), y + Math.floor(h * fy)];
}
const at = {
  start: place('btnStart'), pause: place('btnPauza'), close: place('Image1'), speaker: place('imgVyklad'),
  fast: place('trbRychlost', 0.9, 0.5), arrowBox: place('chbRychlost'),
};
const readouts = [controls.lblT1, controls.lblT2, controls.lblT3];
const orbit = controls.imgPaint;   // the orbit picture
const checkBox = controls.chbRychlost;

// Chromium without a network to talk to: no background traffic, a profile of its own. With a
// `screen` ([width, height]) its window is 1000 × 700 on a screen of that size and the page's
// viewport is the window's, so that full screen changes it, as it does on a desktop.
async function launch(screen) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zakon-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           `--user-data-dir=${profile}`,
           ...(screen ? ['--window-size=1000,700', `--screen-info={${screen[0]}x${screen[1]}}`] : [])],
    ...(screen ? {defaultViewport: null} : {}),
  });
  profiles.set(browser, profile);
  return browser;
}

const profiles = new Map();

// Ends Chromium, then removes its profile.
async function close(browser) {
  await browser.close();
  fs.rmSync(profiles.get(browser), {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
}

// A new tab of a browser whose language is `lang`: the program and its refusals speak it.
async function pageIn(browser, lang) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride', {userAgent: await browser.userAgent(), acceptLanguage: lang});
  return page;
}

// In a page: notes when the window's canvas (not the icon's) is first put, and while a figure
// records them (zakonPuts), each rectangle put with its animation frame's time. Chrome's floor
// has it too, so that the two pages do the same work for the figures.
function watchPuts() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (this.canvas.id === 'zakon-window') {
      if (window.zakonFirstFrameMs === undefined) window.zakonFirstFrameMs = performance.now();
      if (window.zakonPuts) {
        const [image, , , x = 0, y = 0, w = image.width, h = image.height] = args;
        window.zakonPuts.push([document.timeline.currentTime, x, y, w, h]);
      }
    }
    return put.apply(this, args);
  };
}

// Opens the page in the browser's language `lang`, in `viewport` (null: the window's); records console errors and the Web Audio
// buffers started and stopped. Returns once the first frame is shown and the page has unpacked
// what the program looks up late; with `holdLate`, before that, and the page unpacks it only
// when the test calls window.zakonUnpack().
async function open(browser, viewport, lang = 'cs', holdLate = false, fragment = '') {
  const page = await pageIn(browser, lang);
  const errors = [];
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', e => errors.push(e.message));
  await page.evaluateOnNewDocument(watchPuts);
  await page.evaluateOnNewDocument(() => {
    window.zakonSounds = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      // Every 997th sample of the first channel, to compare with the recording's.
      const samples = Array.from(this.buffer.getChannelData(0).filter((_, i) => i % 997 === 0));
      // A short sound whole, and when it began on the context's clock: the page's sound can be
      // written out as it was played.
      const whole = this.buffer.duration < 1 ? Array.from(this.buffer.getChannelData(0)) : null;
      const record = {duration: this.buffer.duration, samples, whole, rate: this.buffer.sampleRate,
                      at: this.context.currentTime, stopped: false};
      window.zakonSounds.push(record);
      const stop = this.stop;
      this.stop = function (...a) { record.stopped = true; return stop.apply(this, a); };
      return start.apply(this, args);
    };
  });
  if (holdLate) {
    await page.evaluateOnNewDocument(() => {
      let late;
      Object.defineProperty(window, 'zakonLate', {
        configurable: true,
        get: () => late,
        set: value => {
          late = value;
          const unpack = value.unpack;
          value.unpack = () => { window.zakonUnpack = unpack; };
        },
      });
    });
  }
  if (viewport) await page.setViewport(viewport);
  await page.goto('file://' + path.resolve(pageFile) + fragment);
  await page.waitForFunction(() => {
    const c = document.getElementById('zakon-window');
    return c && c.style.visibility === 'visible';
  });
  // Events wait until the page has unpacked what the program looks up late.
  if (!holdLate) await page.evaluate(() => zakonLate.loaded);
  assert.equal(await page.evaluate(() => navigator.language), lang);
  return {page, errors};
}

// The canvas's pixels (RGBA) or a rectangle of them, in the canvas's pixels; in base64 on the
// way, as a large canvas's millions of numbers would take long.
async function pixels(page, rect) {
  return Buffer.from(await page.evaluate(rect => {
    const c = document.getElementById('zakon-window');
    const [x, y, w, h] = rect || [0, 0, c.width, c.height];
    const data = c.getContext('2d').getImageData(x, y, w, h).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(binary);
  }, rect), 'base64');
}

// The canvas: its pixels' size, and its place and size on the page in CSS pixels.
async function canvasBox(page) {
  return page.evaluate(() => {
    const c = document.getElementById('zakon-window'), r = c.getBoundingClientRect();
    return {width: c.width, height: c.height, css: [r.left, r.top, r.width, r.height]};
  });
}

// A rectangle of layout units in the canvas's pixels at `scale`, each edge rounded on its own
// as the program rounds it.
function scaled([x, y, w, h], scale) {
  const px = units => Math.floor(units * scale + 0.5);
  return [px(x), px(y), px(x + w) - px(x), px(y + h) - px(y)];
}

// Pixels that differ between two frames of the same size.
function differing(got, want) {
  let n = 0;
  for (let i = 0; i < got.length; i += 4) n += got.compare(want, i, i + 4, i, i + 4) !== 0;
  return n;
}

function crop(rgba, [x, y, w, h]) {
  const out = Buffer.alloc(w * h * 4);
  for (let row = 0; row < h; ++row) rgba.copy(out, row * w * 4, ((y + row) * W + x) * 4, ((y + row) * W + x + w) * 4);
  return out;
}

// The recording the program embeds for a language (IMA ADPCM, decoded by sox): its length in
// seconds and every 997th sample as Web Audio holds it.
function recording(language = 'cs') {
  const file = path.join(__dirname, `../../res/commentary/${language}.wav`);
  const wav = fs.readFileSync(file);
  let rate = 0, frames = 0;
  for (let at = 12; at + 8 <= wav.length; at += 8 + wav.readUInt32LE(at + 4) + (wav.readUInt32LE(at + 4) & 1)) {
    const id = wav.toString('latin1', at, at + 4);
    if (id === 'fmt ') rate = wav.readUInt32LE(at + 12);
    if (id === 'fact') frames = wav.readUInt32LE(at + 8);   // sox decodes the last block whole
  }
  const pcm = execFileSync('sox', [file, '-t', 'raw', '-e', 'signed-integer', '-b', '16', '-L', '-'], {maxBuffer: 1 << 26});
  const samples = [];
  for (let i = 0; i < frames; i += 997) samples.push(pcm.readInt16LE(2 * i) / 32768);
  return {seconds: frames / rate, samples};
}

function reference(name) {
  return fs.readFileSync(path.join(referenceDir, name));
}

// Where a layout unit of the main window is on the page.
async function pagePoint(page, [x, y]) {
  return page.evaluate((x, y) => {
    const r = document.getElementById('zakon-window').getBoundingClientRect();
    return [r.left + (x + 0.5) * r.width / 800, r.top + (y + 0.5) * r.height / 600];
  }, x, y);
}

async function click(page, place) {
  const [x, y] = await pagePoint(page, place);
  await page.mouse.click(x, y);
}

// The twin's element of a control, by the control's name.
const twin = id => `#zakon-twin [data-id="${id}"]`;

// The id of the twin element with the page's focus, or the focused element's tag.
async function focusedId(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    return e && e.dataset && e.dataset.id ? e.dataset.id : e && e.tagName;
  });
}

async function frames(page, n) {
  for (let i = 0; i < n; ++i) await page.evaluate(() => new Promise(r => requestAnimationFrame(r)));
}

function count(rgba, test) {
  let n = 0;
  for (let i = 0; i < rgba.length; i += 4) n += test(rgba[i], rgba[i + 1], rgba[i + 2]);
  return n;
}

// Waits until the readouts show what the off-screen backend shows after one revolution.
async function waitForRevolution(page, expected) {
  const want = readouts.map(r => crop(expected, r).toString('base64'));
  const deadline = Date.now() + 60000;
  for (;;) {
    const got = await Promise.all(readouts.map(r => pixels(page, r)));
    if (got.every((g, i) => g.toString('base64') === want[i])) return;
    assert.ok(Date.now() < deadline, 'the readouts never all showed one tenth of the period');
    await frames(page, 1);
  }
}

// The main thread's busy time over `seconds`, in percent of one core: Chrome's TaskDuration in
// the thread's own processor time, which leaves out the time the thread waited for a core the
// machine's other work had.
async function busy(page, seconds) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable', {timeDomain: 'threadTicks'});
  const task = async () => (await session.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  const before = await task();
  await new Promise(r => setTimeout(r, seconds * 1000));
  const after = await task();
  await session.detach();
  return 100 * (after - before) / seconds;
}

// The main thread's busy time over `seconds` as busy() has it, and the rectangles the page put
// meanwhile (watchPuts), by animation frame: [frame number, [x, y, w, h], …] for each frame
// that put any, counted from the first, and the frames in all (`length`).
async function busyPutting(page, seconds) {
  await page.evaluate(() => { window.zakonPuts = []; });
  const load = await busy(page, seconds);
  const puts = await page.evaluate(() => { const p = window.zakonPuts; window.zakonPuts = null; return p; });
  const times = [...new Set(puts.map(p => p[0]))];
  const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
  const interval = gaps.length ? gaps[gaps.length >> 1] : 1000 / 60;   // the animation frames'
  const frames = new Map();
  for (const [t, ...rect] of puts) {
    const n = Math.round((t - times[0]) / interval);
    if (!frames.has(n)) frames.set(n, [n]);
    frames.get(n).push(rect);
  }
  const length = Math.max(Math.round(seconds * 1000 / interval), ...[...frames.keys()].map(n => n + 1));
  return {load, frames: [...frames.values()], length};
}

// Chrome's own cost of the program's frames: a page with no program (bench/BarePage.html), in
// the same viewport, that puts the rectangles the program put (busyPutting), frame by frame at
// its rate, into a canvas of the same device pixels in the same place.
async function barePageBusy(browser, viewport, canvas, {frames, length}, seconds) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(watchPuts);
  await page.goto('file://' + path.join(__dirname, '../../bench/BarePage.html'));
  await page.evaluate((width, height, [left, top], frames, length) =>
    barePage.start(width, height, left, top, frames, length), canvas.width, canvas.height, canvas.css, frames, length);
  await new Promise(r => setTimeout(r, 2000));
  const result = await busyPutting(page, seconds);
  await page.close();
  return result;
}

// An orbit picture that changes over ten frames: the animation runs. At any scale.
async function animating(page) {
  const {width} = await canvasBox(page);
  const rect = scaled(orbit, width / W);
  const before = await pixels(page, rect);
  await frames(page, 10);
  return !before.equals(await pixels(page, rect));
}

// The pixels of the orbit's trace.
const traced = rgba => count(rgba, (r, g, b) => r === 0x5B && g === 0x99 && b === 0xF7);

// Waits until the canvas has `width` pixels across and the program has drawn it again.
async function refitted(page, width) {
  await page.waitForFunction(w => document.getElementById('zakon-window').width === w, {}, width);
  await frames(page, 3);
}

const scenarios = {
  // What a screen reader finds: the title as the heading of the main landmark, the picture
  // described, every control by its Czech name with its state, the caption in a live region.
  async a11yTree() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    await frames(page, 2);
    const nodes = [];
    const walk = n => { nodes.push(n); (n.children || []).forEach(walk); };
    walk(await page.accessibility.snapshot());
    const find = (role, name) => nodes.find(n => n.role === role && n.name === name);
    for (const [role, name] of [['heading', '2. tesvarův zákon'], ['main', ''], ['button', 'Start'],
                                ['button', 'Pauza'], ['button', 'Stop'], ['slider', 'Rychlost animace'],
                                ['checkbox', 'Zobrazit vektor rychlosti'], ['button', 'Přehrát komentář'],
                                ['button', 'Zavřít program']]) {
      assert.ok(find(role, name), `a ${role} named "${name}"`);
    }
    const picture = () => nodes.find(n => /^(img|image)$/.test(n.role));
    assert.match(picture().name, /^Planeta čeká v aféliu \(odsluní\) na Start/, 'the picture is described');
    // The readouts by their areas' colours.
    for (const name of ['oranžová plocha: 0,000 T', 'zelená plocha: 0,000 T', 'červená plocha: 0,000 T'])
      assert.ok(nodes.some(n => n.name === name), `a text "${name}"`);
    // Read top to bottom, where Tab goes Start, Pauza, Stop first (keyboardOnly).
    const reading = ['Zobrazit vektor rychlosti', 'Start', 'oranžová plocha: 0,000 T', 'zelená plocha: 0,000 T',
                     'červená plocha: 0,000 T', 'Pauza', 'Stop'];
    const names = nodes.map(n => n.name);
    assert.deepEqual(names.filter((n, i) => reading.includes(n) && n !== names[i - 1]), reading, 'the reading order');
    assert.ok(names.indexOf(picture().name) < names.indexOf('Start'), 'the picture before the buttons below it');
    assert.equal(find('slider', 'Rychlost animace').value, 1);
    // The position in words: this Chromium's snapshot leaves aria-valuetext out, so from the page.
    assert.equal(await page.$eval(twin('trbRychlost'), e => e.getAttribute('aria-valuetext')), 'střední');
    assert.equal(find('checkbox', 'Zobrazit vektor rychlosti').checked, true);
    assert.equal(find('button', 'Pauza').disabled, true, 'Pauza cannot be pressed before Start');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'cs');
    assert.equal(await page.$eval(twin('lblVyklad'), e => e.getAttribute('aria-live')), 'polite');
    // The twin adds no pixel of its own to the picture, and lies over the controls.
    assert.ok((await pixels(page)).equals(reference('first-frame.rgba')), 'the picture is unchanged');
    const [canvas, start] = await Promise.all(['#zakon-window', twin('btnStart')].map(
      s => page.$eval(s, e => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })));
    const scale = canvas[2] / 800;
    assert.deepEqual(start.map(v => Math.round(v)),
                     [canvas[0] + 647 * scale, canvas[1] + 480 * scale, 132 * scale, 25 * scale].map(v => Math.round(v)),
                     'the Start element lies over the Start button');
    // Pinch zoom stays the browser's; only the slider's place takes touch over, for the drag.
    assert.equal(await page.$eval('body', e => getComputedStyle(e).touchAction), 'auto');
    assert.equal(await page.$eval('#zakon-window', e => getComputedStyle(e).touchAction), 'manipulation');
    assert.equal(await page.$eval('#zakon-twin .zakon-grip', e => getComputedStyle(e).touchAction), 'none');
    // A click in the picture moves the page's focus with the program's.
    await click(page, at.start);
    await frames(page, 3);
    assert.equal(await focusedId(page), 'btnPauza');
    // The description follows what the picture shows.
    assert.match(await page.$eval(twin('imgPaint'), e => e.getAttribute('aria-label')), /^Planeta obíhá kolem Slunce, je /);
    await click(page, at.pause);
    await frames(page, 3);
    assert.match(await page.$eval(twin('imgPaint'), e => e.getAttribute('aria-label')), /^Pozastaveno: planeta stojí /);
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // Every control worked through the twin's elements alone, as a screen reader works them,
  // does what the mouse does.
  async twinDrives() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    const press = id => page.$eval(twin(id), e => e.click());
    await press('btnStart');
    await frames(page, 5);
    assert.ok(await animating(page), 'Start started the animation');
    await page.focus(twin('trbRychlost'));
    await page.keyboard.press('End');
    await frames(page, 3);
    assert.equal(await page.$eval(twin('trbRychlost'), e => e.getAttribute('aria-valuetext')), 'rychlá');
    await waitForRevolution(page, reference('revolution-cs.rgba'));
    await press('btnPauza');
    await frames(page, 3);
    assert.ok(!(await animating(page)), 'Pauza paused it');
    assert.equal(await page.$eval(twin('btnPauza'), e => e.textContent), 'Pokračovat');
    await press('chbRychlost');
    await frames(page, 3);
    assert.equal(await page.$eval(twin('chbRychlost'), e => e.checked), false, 'the arrow is hidden');
    await press('imgVyklad');
    await frames(page, 5);
    assert.equal((await page.evaluate(() => window.zakonSounds)).length, 1, 'the commentary plays');
    assert.equal(await page.$eval(twin('imgVyklad'), e => e.getAttribute('aria-label')), 'Zastavit komentář');
    assert.ok((await page.$eval(twin('lblVyklad'), e => e.textContent)).length > 10, 'its caption is in the live region');
    await press('imgVyklad');
    await frames(page, 3);
    assert.ok((await page.evaluate(() => window.zakonSounds))[0].stopped, 'and stops');
    assert.equal(await page.$eval(twin('lblVyklad'), e => e.textContent), '');
    const announced = await page.evaluate(() => document.querySelector('#zakon-main > p[aria-live]').textContent);
    assert.match(announced, /^(oranžová|zelená|červená) plocha: 0,100 T$/, 'a complete sector was announced');
    await press('Image1');
    await page.waitForFunction(() => document.body.innerText.includes('Program byl ukončen.'));
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // Keyboard only: Tab reaches every control in order, and Space, Enter and the arrows work
  // each; the page's focus and the program's focus rectangle go together.
  async keyboardOnly() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    const visited = [];
    for (let i = 0; i < 12; ++i) {
      await page.keyboard.press('Tab');
      await frames(page, 2);
      visited.push(await focusedId(page));
    }
    for (const id of ['btnStart', 'btnReset', 'trbRychlost', 'chbRychlost', 'Image1', 'imgVyklad']) {
      assert.ok(visited.includes(id), `Tab reaches ${id} (${visited.join(' ')})`);
    }
    assert.ok(!visited.includes('btnPauza'), 'the disabled Pauza is skipped');
    const [sl, st, sw, sh] = controls.btnStart;
    const startButton = [sl - 2, st - 2, sw + 4, sh + 4];   // with its focus mark
    await page.focus(twin('btnReset'));
    await frames(page, 2);
    const unfocused = await pixels(page, startButton);
    await page.focus(twin('btnStart'));
    await frames(page, 2);
    assert.ok(!unfocused.equals(await pixels(page, startButton)), 'the program shows its focus on Start');
    await page.keyboard.press('Enter');
    await frames(page, 5);
    assert.ok(await animating(page), 'Enter on Start started it');
    assert.equal(await focusedId(page), 'btnPauza', 'the focus went on to Pauza, in the page too');
    await page.keyboard.press(' ');
    await frames(page, 3);
    assert.ok(!(await animating(page)), 'Space paused it');
    while (await focusedId(page) !== 'trbRychlost') await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowRight');
    await frames(page, 3);
    assert.equal(await page.$eval(twin('trbRychlost'), e => e.getAttribute('aria-valuetext')), 'rychlá');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'chbRychlost');
    await page.keyboard.press(' ');
    await frames(page, 3);
    assert.equal(await page.$eval(twin('chbRychlost'), e => e.checked), false, 'Space unchecked the box');
    while (await focusedId(page) !== 'imgVyklad') await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await frames(page, 5);
    assert.equal((await page.evaluate(() => window.zakonSounds)).length, 1, 'Enter played the commentary');
    await page.keyboard.press('Escape');
    await frames(page, 3);
    assert.ok((await page.evaluate(() => window.zakonSounds))[0].stopped, 'Esc stopped it');
    while (await focusedId(page) !== 'Image1') await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.innerText.includes('Program byl ukončen.'));
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // axe-core finds no violation of WCAG 2.1 A and AA, and nothing serious or critical at all,
  // at the start and with the animation and the commentary running.
  async axe() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    await page.addScriptTag({path: require.resolve('axe-core/axe.min.js')});
    const check = async when => {
      const wcag = await page.evaluate(() => axe.run(document, {
        runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}}));
      const all = await page.evaluate(() => axe.run(document));
      const list = vs => vs.map(v => `${v.id} (${v.impact}): ${v.nodes.map(n => n.target).join(', ')}`).join('; ');
      assert.equal(wcag.violations.length, 0, `${when}: ${list(wcag.violations)}`);
      const grave = all.violations.filter(v => v.impact === 'serious' || v.impact === 'critical');
      assert.equal(grave.length, 0, `${when}: ${list(grave)}`);
      console.log(`${when}: ${wcag.passes.length} WCAG rules pass, ${all.violations.length} minor findings`);
    };
    await check('at the start');
    await page.$eval(twin('btnStart'), e => e.click());
    await page.$eval(twin('imgVyklad'), e => e.click());
    await frames(page, 20);
    await check('running, with the commentary');
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // Not a check but the page's figures (bench/web_figures.sh prints them for the documents),
  // measured in this run, as two Markdown tables. The load at the fast speed stands beside
  // Chrome's floor for the same rectangles, put by a bare page, at the designed size, on a
  // 1920 × 1080 viewport and on 960 × 540 at devicePixelRatio 2.
  async figures() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    const firstFrame = await page.evaluate(() => window.zakonFirstFrameMs);
    await new Promise(r => setTimeout(r, 2000));
    const idle = await busy(page, 10);
    const metrics = await page.metrics();
    const wasm = await page.evaluate(() => wasmMemory.buffer.byteLength);
    await page.close();
    const mib = bytes => (bytes / 1048576).toFixed(1) + ' MiB';
    console.log('| what | figure |\n| --- | --- |');
    console.log(`| the page, ${path.basename(pageFile)} | ${mib(fs.statSync(pageFile).size)} |`);
    console.log(`| from navigation to the first frame | ${Math.round(firstFrame)} ms |`);
    console.log(`| main thread busy while idle, 10 s | ${idle.toFixed(2)} % of one core |`);
    console.log(`| memory at the start | WebAssembly ${mib(wasm)}, JavaScript heap ${mib(metrics.JSHeapUsedSize)} |`);
    console.log('\n| viewport | canvas | put a frame | main thread busy at the fast speed, 2 × 5 s | Chrome\'s floor: ' +
                'a bare page putting the same rectangles | the page ÷ the floor | WebAssembly memory |');
    console.log('| --- | --- | --- | --- | --- | --- | --- |');
    // The page and its floor take turns, twice 5 s each, so that both meet the machine's
    // other load alike.
    for (const viewport of [designed, {width: 1920, height: 1080}, {width: 960, height: 540, deviceScaleFactor: 2}]) {
      let load = 0, floor = 0, memory = 0, box, frames = [], length = 0;
      for (let turn = 0; turn < 2; ++turn) {
        const {page: running, errors: more} = await open(browser, viewport);
        box = await canvasBox(running);
        await click(running, at.fast);
        await click(running, at.start);
        await new Promise(r => setTimeout(r, 2000));
        const fast = await busyPutting(running, 5);
        memory = Math.max(memory, await running.evaluate(() => wasmMemory.buffer.byteLength));
        await running.close();
        errors.push(...more);
        floor += (await barePageBusy(browser, viewport, box, fast, 5)).load / 2;
        load += fast.load / 2;
        frames.push(...fast.frames);
        length += fast.length;
      }
      const rects = frames.flatMap(f => f.slice(1)), shown = frames.length;
      const area = rects.reduce((sum, [, , w, h]) => sum + w * h, 0);
      console.log(`| ${viewport.width} × ${viewport.height}, devicePixelRatio ${viewport.deviceScaleFactor || 1} ` +
                  `| ${box.width} × ${box.height} | ${(rects.length / shown).toFixed(1)} rectangles, ` +
                  `${Math.round(area / shown)} pixels, in ${shown} of ${length} frames ` +
                  `| ${load.toFixed(1)} % of one core | ${floor.toFixed(1)} % ` +
                  `| ${(load / floor).toFixed(2)} | ${mib(memory)} |`);
    }
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // The first frame equals the off-screen backend's, pixel for pixel; the tab has the program's
  // title and its 32 × 32 icon.
  async firstFrame() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    await frames(page, 2);
    const differ = differing(await pixels(page), reference('first-frame.rgba'));
    assert.equal(differ, 0, `${differ} pixels differ from the off-screen backend's first frame`);
    assert.equal(await page.title(), '2. tesvarův zákon');
    const icon = await page.evaluate(() => new Promise((resolve, reject) => {
      const link = document.querySelector('link[rel=icon]');
      if (!link) return reject(new Error('no icon'));
      const image = new Image();
      image.onload = () => resolve([link.href.slice(0, 22), image.width, image.height]);
      image.onerror = reject;
      image.src = link.href;
    }));
    assert.deepEqual(icon, ['data:image/png;base64,', 32, 32]);
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // Start at the fast speed: a whole revolution, three sectors, every readout at 0,100 T
  // (Czech) or 0.100 T (English).
  async revolutionCs() { await revolution('cs', 'revolution-cs.rgba'); },
  async revolutionEn() { await revolution('en-US', 'revolution-en.rgba'); },

  // The browser's language chooses the program's: a Slovak and an English (en-GB) browser each
  // run a revolution, read the twin in their language and hear their language's commentary, its
  // first sentence in the twin's live region; #lang=en over a Slovak browser speaks English, a German browser Czech.
  async languages() {
    const browser = await launch();
    for (const [lang, fragment, language] of [['sk', '', 'sk'], ['en-GB', '', 'en'], ['sk', '#lang=en', 'en'], ['de', '', 'cs']]) {
      const what = `a browser in ${lang}${fragment}`;
      const {page, errors} = await open(browser, designed, lang, false, fragment);
      await click(page, at.fast);
      await click(page, at.start);
      await waitForRevolution(page, reference(lang === 'en-GB' ? 'revolution-en.rgba' : 'revolution-cs.rgba'));
      // The twin reads in the language: a button's words and the running picture's description.
      const [button, picture] = {cs: ['Prozkoumat', /^Planeta obíhá kolem Slunce, je /],
                                 sk: ['Preskúmať', /^Planéta obieha okolo Slnka, je /],
                                 en: ['Explore', /^The planet is orbiting the sun, now /]}[language];
      assert.equal(await page.$eval(twin('btnProzkoumat'), e => e.textContent), button, `${what}: the twin's button`);
      assert.match(await page.$eval(twin('imgPaint'), e => e.getAttribute('aria-label')), picture, `${what}: the twin's picture`);
      await click(page, at.speaker);
      await frames(page, 3);
      const first = fs.readFileSync(path.join(__dirname, `../../tools/commentary/${language}.txt`), 'utf8').split('\n')[0];
      assert.equal(await page.$eval(twin('lblVyklad'), e => e.textContent), first, `${what}: the first caption`);
      const sounds = await page.evaluate(() => window.zakonSounds);
      assert.equal(sounds.length, 1, `${what}: the click plays`);
      const {seconds, samples} = recording(language);
      assert.ok(Math.abs(sounds[0].duration - seconds) < 0.01, `${what}: the ${language} recording`);
      const wrong = samples.filter((s, i) => !(Math.abs(sounds[0].samples[i] - s) < 1e-6)).length;
      assert.equal(wrong, 0, `${what}: ${wrong} of ${samples.length} samples differ from the ${language} recording's`);
      assert.deepEqual(errors, []);
      await page.close();
    }
    await close(browser);
  },

  // The check box hides the arrow; the loudspeaker turns red under the pointer and stays red
  // while the recording plays; a click plays it from the start, the next stops it, and so does Esc.
  async arrowAndSpeaker() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    await click(page, at.start);
    await frames(page, 30);
    await click(page, at.pause);
    await frames(page, 3);
    const withArrow = await pixels(page);
    await click(page, at.arrowBox);
    await frames(page, 3);
    const without = await pixels(page);
    // Over the orbit only the arrow's black pixels change.
    let arrow = 0, other = 0;
    const [ox, oy, ow, oh] = orbit;
    for (let y = oy; y < oy + oh; ++y) for (let x = ox; x < ox + ow; ++x) {
      const i = (y * W + x) * 4;
      if (withArrow.compare(without, i, i + 4, i, i + 4) === 0) continue;
      const [cx, cy, cw, ch] = checkBox;   // its focus rectangle reaches into the orbit's picture
      if (x >= cx && x < cx + cw && y >= cy && y < cy + ch) continue;
      if (withArrow[i] + withArrow[i + 1] + withArrow[i + 2] === 0) arrow++; else other++;
    }
    assert.ok(arrow > 20, `the arrow went (${arrow} black pixels)`);
    assert.equal(other, 0, 'nothing else changed');

    const red = rgba => count(rgba, (r, g, b) => r > 200 && g < 80 && b < 80);
    // The playing loudspeaker away from the pointer is blue: red only ever means "pointed at".
    const blue = rgba => count(rgba, (r, g, b) => r < 60 && g < 120 && b > 180);
    assert.equal(red(await pixels(page, controls.imgVyklad)), 0, 'the loudspeaker starts grey');
    const [sx, sy] = await pagePoint(page, at.speaker);
    await page.mouse.move(sx, sy);
    await frames(page, 3);
    assert.ok(red(await pixels(page, controls.imgVyklad)) > 20, 'the loudspeaker is red under the pointer');
    await page.mouse.click(sx, sy);
    await frames(page, 3);
    let sounds = await page.evaluate(() => window.zakonSounds);
    assert.equal(sounds.length, 1, 'the first click plays');
    const {seconds, samples} = recording();
    assert.ok(Math.abs(sounds[0].duration - seconds) < 0.01, `the ${seconds} s recording (${sounds[0].duration} s)`);
    assert.equal(sounds[0].samples.length, samples.length, 'as many samples as the recording');
    const wrong = samples.filter((s, i) => !(Math.abs(sounds[0].samples[i] - s) < 1e-6)).length;
    assert.equal(wrong, 0, `${wrong} of ${samples.length} samples differ from the recording's`);
    assert.equal(await page.evaluate(() => zakonAudio.context.state), 'running', 'the click unlocked audio');
    await page.mouse.move(0, 0);
    await frames(page, 3);
    const playing = await pixels(page, controls.imgVyklad);
    assert.ok(blue(playing) > 20 && red(playing) === 0, 'blue while it plays, the pointer gone');
    await page.mouse.click(sx, sy);
    await frames(page, 3);
    sounds = await page.evaluate(() => window.zakonSounds);
    assert.equal(sounds.length, 1, 'the second click plays nothing');
    assert.ok(sounds[0].stopped, 'the second click stopped it');
    await page.mouse.click(sx, sy);
    await frames(page, 3);
    sounds = await page.evaluate(() => window.zakonSounds);
    assert.equal(sounds.length, 2, 'the third click plays again');
    assert.ok(!sounds[1].stopped, 'from the start');
    await page.mouse.move(0, 0);
    await page.keyboard.press('Escape');
    await frames(page, 3);
    sounds = await page.evaluate(() => window.zakonSounds);
    assert.ok(sounds.length === 2 && sounds[1].stopped, 'Esc stopped it');
    const silent = await pixels(page, controls.imgVyklad);
    assert.equal(red(silent) + blue(silent), 0, 'grey again once silent');
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // After a click on Start the keyboard pauses and continues: Space and Enter never start the
  // revolution again and wipe the picture.
  async keyboardPause() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    await click(page, at.start);
    await frames(page, 20);
    const still = async () => {
      const a = await pixels(page, orbit);
      await frames(page, 10);
      return a.equals(await pixels(page, orbit));
    };
    for (const key of ['Space', 'Enter']) {
      await page.keyboard.press(key);
      await frames(page, 3);
      assert.ok(await still(), `${key} paused`);
      const paused = await pixels(page, orbit);
      await page.keyboard.press(key);
      await frames(page, 10);
      const resumed = await pixels(page, orbit);
      assert.ok(!(await still()), `${key} again continued`);
      assert.ok(traced(resumed) >= traced(paused), `${key} kept the trace drawn so far`);
    }
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // Halley's comet with two stretches from the page's address, dragged along the path, the first
  // by the mouse and the second by a finger: they stand at their new places, filled at once, and
  // the table reads two equal sizes; then V selects the first and → moves it on a hundredth of T.
  async placed() {
    const browser = await launch();
    const wide = {width: 1067, height: 600, hasTouch: true};
    const {page, errors} = await open(browser, wide, 'cs', false, '#orbit=halley&areas=vlastni:0.95,0.2:0.1');
    const box = await canvasBox(page);
    assert.equal(box.width, 1067, 'the window is widened by the panel');
    const toPage = ([x, y]) => [box.css[0] + (x + 0.5) * box.css[2] / box.width, box.css[1] + (y + 0.5) * box.css[3] / box.height];
    // The band of the picture the orbit lies in: only the handles' rings there are white.
    const [bx, by, bw, bh] = [0, 60, 800, 380];
    const same = (rgba, i, [r, g, b]) => rgba[i] === r && rgba[i + 1] === g && rgba[i + 2] === b;
    const white = [255, 255, 255], trace = [0x5B, 0x99, 0xF7];
    const colours = {orange: [0xE6, 0x9F, 0x00], indigo: [0x33, 0x22, 0x88]};
    // Each ring's centre, found by its white pixels, named by the colour inside it.
    const handles = async () => {
      const rgba = await pixels(page, [bx, by, bw, bh]);
      const seen = new Uint8Array(bw * bh), found = {};
      for (let start = 0; start < bw * bh; ++start) {
        if (seen[start] || !same(rgba, start * 4, white)) continue;
        const stack = [start];
        seen[start] = 1;
        let n = 0, sx = 0, sy = 0;
        while (stack.length) {
          const p = stack.pop(), x = p % bw, y = (p - x) / bw;
          ++n; sx += x; sy += y;
          for (const q of [p - 1, p + 1, p - bw, p + bw]) {
            if (q < 0 || q >= bw * bh || seen[q] || !same(rgba, q * 4, white)) continue;
            seen[q] = 1;
            stack.push(q);
          }
        }
        if (n < 100) continue;
        const cx = Math.round(sx / n), cy = Math.round(sy / n);
        for (const [name, c] of Object.entries(colours)) if (same(rgba, (cy * bw + cx) * 4, c)) found[name] = [bx + cx, by + cy];
      }
      return found;
    };
    // The path's topmost or bottommost pixel in a column.
    const pathAt = async (x, top) => {
      const rgba = await pixels(page, [x, by, 1, bh]);
      const ys = [];
      for (let y = 0; y < bh; ++y) if (same(rgba, y * 4, trace)) ys.push(by + y);
      assert.ok(ys.length, `the path is drawn before Start, in column ${x}`);
      return [x, top ? ys[0] : ys[ys.length - 1]];
    };
    const distance = ([a, b], [c, d]) => Math.hypot(a - c, b - d);
    const before = await handles();
    assert.ok(before.orange && before.indigo, `two handles: ${JSON.stringify(before)}`);
    const top = await pathAt(420, true), bottom = await pathAt(600, false);

    await page.mouse.move(...toPage(before.orange));
    await page.mouse.down();
    await page.mouse.move(...toPage(top), {steps: 6});
    await page.mouse.up();
    const session = await page.createCDPSession();
    const finger = async type => (x, y) => session.send('Input.dispatchTouchEvent', {type, touchPoints: [{x, y}]});
    const [fx, fy] = toPage(before.indigo), [tx, ty] = toPage(bottom);
    await (await finger('touchStart'))(fx, fy);
    for (let k = 1; k <= 6; ++k) await (await finger('touchMove'))(fx + (tx - fx) * k / 6, fy + (ty - fy) * k / 6);
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await frames(page, 3);

    const after = await handles();
    assert.ok(distance(after.orange, top) < 40, `the orange handle by the top of the path: ${after.orange} ${top}`);
    assert.ok(distance(after.indigo, bottom) < 40, `the indigo handle by the bottom of the path: ${after.indigo} ${bottom}`);
    // Over the top the motion goes right to left: the fan lies below the radius to its start;
    // halfway to the sun, a few pixels under it (far from every handle), it is orange.
    const picture = await pixels(page, [bx, by, bw, bh]);
    let sx = 0, sy = 0, sn = 0;
    for (let i = 0; i < bw * bh; ++i) if (same(picture, i * 4, [255, 255, 0])) sx += i % bw, sy += Math.floor(i / bw), ++sn;
    const middle = [Math.round((top[0] + bx + sx / sn) / 2), Math.round((top[1] + by + sy / sn) / 2)];
    const fan = await pixels(page, [middle[0] - 4, middle[1] + 3, 8, 6]);
    assert.equal(count(fan, (r, g, b) => r === 0xE6 && g === 0x9F && b === 0), 48, `the orange stretch is filled at its new place, by ${middle}`);
    const text = id => page.$eval(twin(id), e => e.textContent);
    const sizes = await Promise.all([1, 2].map(n => text('lblVelikost' + n)));
    const numbers = sizes.map(t => Number(t.match(/(\d+,\d+) au²/)[1].replace(',', '.')));
    assert.ok(numbers.every(n => n > 0) && Math.max(...numbers) === Math.min(...numbers), `equal sizes: ${sizes}`);
    for (const n of [1, 2]) assert.match(await text('lblCas' + n), /: 0,100 T · 7,6 roku$/);
    assert.match(await text('lblRozdil'), /^Největší rozdíl 0,00\d %$/);
    // The address's two starts are the count the twin reads; its third row makes a third stretch.
    const counted = () => page.$eval(twin('lstPocetPloch'), e => [e.getAttribute('aria-label'), e.querySelector('[aria-selected="true"]').textContent]);
    assert.deepEqual(await counted(), ['Počet ploch', '2 plochy']);
    assert.equal(await page.$(twin('shpZacatek3')), null, 'no third handle');
    await page.$eval(twin('lstPocetPloch'), e => [...e.children].find(o => o.textContent === '3 plochy').click());
    await frames(page, 3);
    assert.deepEqual(await counted(), ['Počet ploch', '3 plochy']);
    assert.match(await text('lblCas3'), /: 0,100 T · 7,6 roku$/);
    assert.match(await text('lblRozdil'), /^Největší rozdíl 0,00\d %$/);

    const start = () => page.$eval(twin('shpZacatek1'), e => e.getAttribute('aria-valuetext'));
    const was = await start();
    await page.keyboard.press('v');
    await page.keyboard.press('ArrowRight');
    await frames(page, 3);
    assert.equal(await start(), (Number(was.replace(',', '.').replace(' T', '')) + 0.01).toFixed(2).replace('.', ',') + ' T',
                 'V, then → moved the first stretch on');
    assert.equal(await page.$eval(twin('btnPauza'), e => e.disabled), true, '→ made no step of the planet');
    // The page takes the lifted finger's event (no mouse events of the browser's own after a
    // tap); after a drag the browser says it would not be taken, which changes nothing here.
    assert.deepEqual(errors.filter(e => !e.startsWith('Ignored attempt to cancel a touchend event')), []);
    await close(browser);
  },

  // A wireless presenter's sequence: Page Down starts and pauses, → steps one tick at a time,
  // B blanks the window and brings it back, Page Up stops; F1 shows the help card, to the twin a
  // dialog.
  async presenter() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    const still = async () => {
      const a = await pixels(page, orbit);
      await frames(page, 10);
      return a.equals(await pixels(page, orbit));
    };
    const pauza = () => page.$eval(twin('btnPauza'), e => e.textContent);
    // A reader hears with a button the key of the table that does the same.
    const shortcut = id => page.$eval(twin(id), e => e.getAttribute('aria-keyshortcuts'));
    assert.equal(await shortcut('btnKrok'), 'ArrowRight');
    assert.equal(await shortcut('btnNapoveda'), 'F1');
    assert.equal(await shortcut('btnProzkoumat'), 'E');
    assert.equal(await shortcut('btnPauza'), null);
    await page.keyboard.press('PageDown');
    await frames(page, 10);
    assert.ok(!(await still()), 'Page Down started the revolution');
    await page.keyboard.press('PageDown');
    await frames(page, 3);
    assert.ok(await still(), 'Page Down again paused it');
    assert.equal(await pauza(), 'Pokračovat');
    for (let i = 0; i < 5; ++i) {
      const before = await pixels(page, orbit);
      await page.keyboard.press('ArrowRight');
      await frames(page, 3);
      assert.ok(!before.equals(await pixels(page, orbit)), `→ ${i + 1} moved the planet a step`);
      assert.ok(await still(), `after → ${i + 1} the planet stands`);
    }
    await page.keyboard.press('PageDown');
    await frames(page, 3);
    assert.ok(!(await still()), 'Page Down continued');
    await page.keyboard.press('b');
    await frames(page, 3);
    const blank = await pixels(page);
    assert.equal(count(blank, (r, g, b) => r + g + b !== 0), 0, 'B blanked the whole window');
    await frames(page, 10);
    assert.ok(blank.equals(await pixels(page)), 'nothing moves while blank');
    await page.keyboard.press('b');
    await frames(page, 3);
    assert.ok(!(await still()), 'B again brought the running picture back');
    await page.keyboard.press('PageUp');
    await frames(page, 3);
    assert.ok(await still(), 'Page Up stopped it');
    assert.equal(await page.$eval(twin('btnPauza'), e => e.disabled || e.getAttribute('aria-disabled') === 'true'), true,
                 'Pauza is disabled after Stop');
    await page.keyboard.press('F1');
    await page.waitForSelector('#zakon-twin [role="dialog"]');
    // The page's keys: F for full screen, and no Alt+F4, which closes the browser.
    const card = await page.$eval('#zakon-twin [role="dialog"]', e => e.textContent);
    assert.match(card, /Page Down/);
    assert.match(card, /\. F: přepne na celou obrazovku a zpět\. ×: ukončí program\. /, card);
    assert.doesNotMatch(card, /Alt\+F4/, card);
    await page.keyboard.press('Escape');
    await frames(page, 3);
    assert.equal(await page.$('#zakon-twin [role="dialog"]'), null, 'Esc closed the help card');
    // The page keeps the keys no command uses (F11 its full screen, F12 its tools) and, with
    // Ctrl, the characters (Ctrl+P prints); the program's own letters are its.
    await page.evaluate(() => {
      window.zakonTaken = [];
      window.addEventListener('keydown', e => window.zakonTaken.push([e.key, e.ctrlKey, e.defaultPrevented]));
    });
    await page.keyboard.press('F11');
    await page.keyboard.press('F12');
    await page.keyboard.down('Control');
    await page.keyboard.press('p');
    await page.keyboard.up('Control');
    await page.keyboard.press('e');
    await page.keyboard.press('e');
    const taken = (await page.evaluate(() => window.zakonTaken)).filter(([key]) => key !== 'Control');
    assert.deepEqual(taken, [['F11', false, false], ['F12', false, false], ['p', true, false], ['e', false, true],
                             ['e', false, true]]);
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // A click on the loudspeaker while the page still holds the recording packed waits, and plays
  // it once unpacked. The test holds the unpacking back until it has clicked.
  async earlyClick() {
    const browser = await launch();
    const {page: held, errors} = await open(browser, designed, 'cs', true);
    await click(held, at.speaker);
    await frames(held, 5);
    assert.deepEqual(await held.evaluate(() => window.zakonSounds), [], 'nothing plays before the recording is in');
    await held.evaluate(() => { window.zakonUnpack(); return zakonLate.loaded; });
    await frames(held, 3);
    const sounds = await held.evaluate(() => window.zakonSounds);
    assert.equal(sounds.length, 1, 'the click played once the recording was in');
    assert.ok(Math.abs(sounds[0].duration - recording().seconds) < 0.01, 'the whole recording');
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // The canvas's pixels are the device's at every devicePixelRatio: the same 1920 × 1080 device
  // pixels as a large monitor, a HiDPI laptop and a phone give the window 1440 × 1080 pixels,
  // the off-screen backend's picture on such a screen, at (240, 0) device pixels. The twin lies
  // over the scaled controls; a click or a tap at Start's scaled place starts the animation.
  async scaled() {
    const browser = await launch();
    fs.mkdirSync(screenshots, {recursive: true});
    const want = reference('first-frame-1920x1080.rgba');
    for (const [width, height, ratio, touch] of [[1920, 1080, 1, false], [960, 540, 2, true],
                                                 [960, 540, 2, false], [640, 360, 3, true]]) {
      const viewport = {width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch};
      const what = `${width} × ${height} at ${ratio}${touch ? ', touch' : ''}`;
      const {page, errors} = await open(browser, viewport);
      await frames(page, 2);
      const box = await canvasBox(page);
      assert.deepEqual([box.width, box.height], [1440, 1080], `${what}: the canvas's pixels`);
      assert.deepEqual(box.css.map(v => +(v * ratio).toFixed(3)), [240, 0, 1440, 1080],
                       `${what}: its CSS size × devicePixelRatio`);
      const differ = differing(await pixels(page), want);
      assert.equal(differ, 0, `${what}: ${differ} pixels differ from the off-screen backend's at 1.8`);
      const start = await page.$eval(twin('btnStart'), e => {
        const r = e.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      });
      const [x, y, w, h] = scaled(controls.btnStart, 1.8);
      assert.deepEqual(start.map(v => Math.round(v * ratio)), [240 + x, y, w, h],
                       `${what}: the Start element lies over the Start button`);
      if (ratio === 2 && !touch) await page.screenshot({path: path.join(screenshots, 'page-960x540-dpr2.png')});
      const [px, py] = await pagePoint(page, at.start);
      if (touch) await page.touchscreen.tap(px, py); else await page.mouse.click(px, py);
      await frames(page, 5);
      assert.ok(await animating(page), `${what}: the ${touch ? 'tap' : 'click'} started the animation`);
      if (ratio === 2 && !touch) {
        await frames(page, 60);
        await page.screenshot({path: path.join(screenshots, 'page-960x540-dpr2-running.png')});
      }
      assert.deepEqual(errors, []);
      await page.close();
    }
    await close(browser);
  },

  // A resize and new devicePixelRatios mid-revolution fit the canvas anew: the animation goes on
  // where it was, with its trace, and the commentary goes on playing.
  async refit() {
    const browser = await launch();
    fs.mkdirSync(screenshots, {recursive: true});
    const {page, errors} = await open(browser, {width: 1000, height: 700});
    assert.equal((await canvasBox(page)).width, 933, '1000 × 700 fits the window at 7/6');
    await click(page, at.start);
    await click(page, at.speaker);
    await frames(page, 60);
    let trace = traced(await pixels(page)), previous = 933;
    assert.ok(trace > 50, `the trace is drawn (${trace} pixels)`);
    for (const [viewport, width, css] of [
      [{width: 1600, height: 1200}, 1600, [0, 0, 1600, 1200]],
      // Zoomed to 200 %: the same device pixels, half the CSS pixels.
      [{width: 800, height: 600, deviceScaleFactor: 2}, 1600, [0, 0, 800, 600]],
      // Headless Chromium tells of a new devicePixelRatio only with a new viewport size.
      [{width: 1200, height: 900, deviceScaleFactor: 2}, 2400, [0, 0, 1200, 900]],
      [{width: 1000, height: 1000, deviceScaleFactor: 1.5}, 1500, [0, 187 / 1.5, 1000, 750]],
    ]) {
      const what = `${viewport.width} × ${viewport.height} at ${viewport.deviceScaleFactor || 1}`;
      await page.setViewport(viewport);
      await refitted(page, width);
      await page.waitForFunction(w => document.getElementById('zakon-window').getBoundingClientRect().width === w,
                                 {}, css[2]);
      const box = await canvasBox(page);
      assert.deepEqual([box.width, box.height], [width, width * 3 / 4], `${what}: the canvas's pixels`);
      assert.ok(box.css.every((v, i) => Math.abs(v - css[i]) < 0.05), `${what}: its place on the page (${box.css})`);
      // The trace's length goes with the scale, its width with it or not: a revolution started
      // anew would have almost none.
      const now = traced(await pixels(page)), grown = width / previous;
      assert.ok(now > 0.5 * trace * Math.min(grown, grown * grown),
                `${what}: the trace is still there (${now} pixels, before ${trace} at ${previous} across)`);
      trace = now;
      previous = width;
      assert.ok(await animating(page), `${what}: the animation goes on`);
      assert.equal(await page.$eval(twin('btnPauza'), e => e.textContent), 'Pauza', `${what}: still running`);
      // The refits neither stop nor restart the commentary, and the program knows whether it
      // still plays: on a loaded machine the refits may outlast the recording's 40 seconds.
      const sounds = await page.evaluate(() => window.zakonSounds);
      assert.ok(sounds.length === 1 && !sounds[0].stopped, `${what}: the commentary plays on`);
      const playing = await page.evaluate(() => zakonAudio.source !== null);
      assert.equal(await page.$eval(twin('imgVyklad'), e => e.getAttribute('aria-label')),
                   playing ? 'Zastavit komentář' : 'Přehrát komentář', `${what}: and the program knows it`);
    }
    await page.screenshot({path: path.join(screenshots, 'page-refitted-dpr1.5.png')});
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // zakon2.html#scale=… shows the window at that scale whatever the viewport, centred; at 1 it is
  // the designed picture. A scale the program refuses is said on the page.
  async forcedScale() {
    const browser = await launch();
    for (const [fragment, viewport, width, css] of [
      ['#scale=1', {width: 1920, height: 1080}, 800, [560, 240, 800, 600]],
      ['#scale=1.5', {width: 1000, height: 700, deviceScaleFactor: 2}, 1200, [200, 125, 600, 450]],
      // A Czech teacher's link writes a decimal comma.
      ['#scale=1,5', {width: 1000, height: 700, deviceScaleFactor: 2}, 1200, [200, 125, 600, 450]],
    ]) {
      const {page, errors} = await open(browser, viewport, 'cs', false, fragment);
      await frames(page, 2);
      const box = await canvasBox(page);
      assert.deepEqual([box.width, box.height, box.css], [width, width * 3 / 4, css], fragment);
      if (width === W) assert.equal(differing(await pixels(page), reference('first-frame.rgba')), 0, fragment);
      await page.setViewport({width: 1200, height: 900});
      await frames(page, 5);
      assert.equal((await canvasBox(page)).width, width, `${fragment}: the scale stays on a resize`);
      assert.deepEqual(errors, []);
      await page.close();
    }
    // Another scale typed into the address bar.
    const {page: typed} = await open(browser, {width: 1920, height: 1080}, 'cs', false, '#scale=1');
    await Promise.all([typed.waitForNavigation(), typed.evaluate(() => { location.hash = '#scale=0.5'; })]);
    await typed.waitForFunction(() => {
      const c = document.getElementById('zakon-window');
      return c && c.style.visibility === 'visible';
    });
    assert.equal((await canvasBox(typed)).width, 400, 'the page started again at the new scale');
    await typed.close();
    const page = await pageIn(browser, 'cs');
    await page.goto('file://' + path.resolve(pageFile) + '#scale=100');
    await page.waitForSelector('.zakon-message');
    assert.match(await page.$eval('.zakon-message', e => e.textContent), /^měřítko '100' /, 'the refusal is on the page');
    assert.equal(await page.$('#zakon-window'), null, 'and no picture');
    await close(browser);
  },

  // A touch the browser cancels (it took the gesture over, for a zoom) is no tap: on the
  // loudspeaker, on Start and on the close glyph it does nothing. A tap on Start after them
  // shows the touches reach the program.
  async cancelledTouch() {
    const browser = await launch();
    const {page, errors} = await open(browser, {...designed, hasTouch: true, isMobile: true});
    const session = await page.createCDPSession();
    const touch = async (place, end) => {
      const [x, y] = await pagePoint(page, place);
      await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
      await frames(page, 3);
      await session.send('Input.dispatchTouchEvent', {type: end, touchPoints: []});
      await frames(page, 5);
    };
    const first = await pixels(page);
    for (const place of ['speaker', 'start', 'close']) {
      await touch(at[place], 'touchCancel');
      assert.deepEqual(await page.evaluate(() => window.zakonSounds), [], `${place}: nothing plays`);
      assert.ok(await page.$('#zakon-window'), `${place}: the program goes on`);
      assert.equal(await page.$eval(twin('btnPauza'), e => e.disabled), true, `${place}: no revolution started`);
      // Start may take the focus, as a press does; the orbit's picture is as it was.
      assert.ok((await pixels(page, orbit)).equals(crop(first, orbit)), `${place}: the orbit is as it was`);
    }
    await touch(at.start, 'touchEnd');
    assert.ok(await animating(page), 'a tap on Start started the animation');
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // The fragment is decoded: an escaped scale is taken. A fragment that asks the program nothing
  // new (#top, #scale=1.5&top at that scale) does not start the program anew, nor after a
  // lesson's link, whose orbit stays. Whatever key, value or lack of one the program does not
  // know is refused with its one Czech line, naming the address's keys, and no picture.
  async fragment() {
    const browser = await launch();
    const {page, errors} = await open(browser, {width: 1000, height: 700, deviceScaleFactor: 2}, 'cs', false,
                                      '#scale=1%2E5');
    assert.equal((await canvasBox(page)).width, 1200, '#scale=1%2E5 is 1.5');
    await click(page, at.start);
    await frames(page, 10);
    await page.evaluate(() => { window.zakonStillHere = true; location.hash = '#scale=1.5&top'; });
    await frames(page, 10);
    assert.equal(await page.evaluate(() => window.zakonStillHere), true,
                 'the same scale beside another key did not load the page again');
    assert.ok(await animating(page), 'the animation goes on');
    assert.deepEqual(errors, []);
    await page.close();
    for (const fragment of ['', '#orbit=halley&areas=6']) {
      const {page: plain, errors: more} = await open(browser, {width: 1067, height: 600}, 'cs', false, fragment);
      await plain.$eval(twin('btnStart'), e => e.click());
      await plain.evaluate(() => { window.zakonStillHere = true; location.hash = '#top'; });
      await frames(plain, 10);
      assert.equal(await plain.evaluate(() => window.zakonStillHere), true, `${fragment}#top did not load the page again`);
      assert.equal(await plain.$eval(twin('btnPauza'), e => e.disabled), false, `${fragment}: the revolution goes on`);
      if (fragment) {
        assert.equal(await plain.$eval(twin('lstDraha'), e => e.querySelector('[aria-selected="true"]').textContent),
                     'Halleyova kometa', 'the lesson stays');
      }
      assert.deepEqual(more, []);
      await plain.close();
    }
    const keys = ' (klíče adresy stránky: #scale, #orbit, #eccentricity, #areas, #force, #lang, #otazka, #prvni-zakon, #cas)';
    for (const [fragment, line] of [
      ['#aeras=6', "neznámý klíč '#aeras'"],
      ['#otazka=1', '#otazka se píše bez hodnoty'],
      ['#Otazka', "neznámý klíč '#Otazka'"],
      ['#orbit', '#orbit potřebuje hodnotu'],
      ['#?orbit=halley', "neznámý klíč '#?orbit'"],
      ['#scale=20', "měřítko '20' není číslo od 0.25 do 8"],
      ['#scale=0,2', "měřítko '0,2' není číslo od 0.25 do 8"],
      ['#scale=abc%202', "měřítko 'abc 2' není číslo od 0.25 do 8"],
      ['#areas=6&orbit=pluton', "neznámá dráha 'pluton'; známé dráhy: vychozi, merkur, venuse, zeme, mars, jupiter, " +
                                'saturn, uran, neptun, pluto, halley'],
      ['#orbit=zeme&eccentricity=0.5', '#orbit a #eccentricity nelze zadat současně: dráha tělesa má vlastní výstřednost'],
    ]) {
      const refused = await pageIn(browser, 'cs');
      await refused.goto('file://' + path.resolve(pageFile) + fragment);
      await refused.waitForFunction(() => document.querySelector('.zakon-message') ||
                                          document.getElementById('zakon-window')?.style.visibility === 'visible');
      assert.equal(await refused.$eval('body', b => b.querySelector('.zakon-message')?.textContent), line + keys, fragment);
      assert.equal(await refused.$('#zakon-window'), null, `${fragment}: no picture`);
      await refused.close();
    }
    // A browser in another of the program's languages reads the refusal in it.
    const english = await pageIn(browser, 'en-GB');
    await english.goto('file://' + path.resolve(pageFile) + '#aeras=6');
    await english.waitForSelector('.zakon-message');
    assert.match(await english.$eval('.zakon-message', e => e.textContent), /^unknown key '#aeras' \(the page address’s keys: /);
    await english.close();
    await close(browser);
  },

  // The force that does not point to the sun chosen in the twin's list, the whole period in six,
  // the tick at each area's start switched on with its box, the fast speed, Start and A, which
  // runs the revolution to its end at the aphelion and pauses: the twin reads the panel's
  // sentence and largest difference, which a screen reader hears once; the page played six
  // ticks, written to a file as played, and none in a revolution after the box is cleared.
  async forces() {
    const browser = await launch();
    const {page, errors} = await open(browser, {width: 1067, height: 600});
    await page.evaluate(() => {
      window.zakonSaid = [];
      const announcer = document.querySelector('p.zakon-hidden[aria-live="polite"]');
      new MutationObserver(() => {
        if (announcer.textContent) window.zakonSaid.push(announcer.textContent);
      }).observe(announcer, {childList: true, characterData: true, subtree: true});
    });
    await page.keyboard.press('e');
    await refitted(page, 1067);
    await page.$eval(twin('chbCelaDraha'), e => e.click());
    await page.$eval(twin('lstSila'), e => [...e.children].find(o => o.textContent === 'síla, která nemíří do Slunce').click());
    const text = id => page.$eval(twin(id), e => e.textContent);
    const checked = () => page.$eval(twin('chbZvukPlochy'), e => e.checked);
    assert.equal(await checked(), false, 'off by default');
    assert.equal(await page.$eval(twin('chbZvukPlochy'), e => e.getAttribute('aria-label')), 'Zvuk na začátku plochy');
    await page.$eval(twin('chbZvukPlochy'), e => e.click());
    await frames(page, 3);
    assert.equal(await checked(), true, 'the box follows the program');
    await page.focus(twin('trbRychlost'));
    await page.keyboard.press('End');
    const ticks = () => page.evaluate(() => zakonSounds.filter(s => s.whole && s.duration < 0.1));
    assert.equal((await ticks()).length, 0, 'no tick before Start');
    await page.$eval(twin('btnStart'), e => e.click());
    // A runs on to the aphelion, where the revolution ends, and pauses there.
    const revolution = async () => {
      await page.keyboard.press('a');
      const deadline = Date.now() + 90000;
      while (await text('btnPauza') !== 'Pokračovat') {
        assert.ok(Date.now() < deadline, 'A pauses at the aphelion');
        await frames(page, 10);
      }
    };
    await revolution();
    assert.equal(await text('lblSila'), 'Plochy se liší: síla nemíří do Slunce.');
    assert.equal(await text('lblRozdil'), 'Největší rozdíl 7,015 %', 'the golden frame\'s, that very state');
    const said = await page.evaluate(() => zakonSaid.filter(t => t === 'Plochy se liší: síla nemíří do Slunce.').length);
    assert.equal(said, 1, 'the sentence said once, as the revolution closed');
    const heard = await ticks();
    assert.equal(heard.length, 6, 'a tick for each of the six areas');
    // The page's sound as it was played, into a file: each tick at its time from the first.
    const rate = heard[0].rate, first = heard[0].at;
    const frames16 = Math.ceil((heard[heard.length - 1].at - first) * rate) + heard[0].whole.length;
    const wav = Buffer.alloc(44 + 2 * frames16);
    wav.write('RIFF', 0); wav.writeUInt32LE(36 + 2 * frames16, 4); wav.write('WAVEfmt ', 8);
    wav.writeUInt32LE(16, 16); wav.writeUInt16LE(1, 20); wav.writeUInt16LE(1, 22); wav.writeUInt32LE(rate, 24);
    wav.writeUInt32LE(2 * rate, 28); wav.writeUInt16LE(2, 32); wav.writeUInt16LE(16, 34);
    wav.write('data', 36); wav.writeUInt32LE(2 * frames16, 40);
    for (const tick of heard) {
      const start = Math.round((tick.at - first) * rate);
      tick.whole.forEach((s, i) => wav.writeInt16LE(Math.max(-32768, Math.min(32767, Math.round(s * 32768))), 44 + 2 * (start + i)));
    }
    fs.mkdirSync(screenshots, {recursive: true});
    fs.writeFileSync(path.join(screenshots, 'web-forces-ticks.wav'), wav);
    const gaps = heard.slice(1).map((t, i) => Math.round((t.at - heard[i].at) * 1000));
    console.log(`six ticks written to web-forces-ticks.wav, the gaps between them ${gaps.join(' ')} ms`);
    assert.ok(heard.every(t => Math.max(...t.whole.map(Math.abs)) > 0.2), 'each one loud');

    // Off by its box, and a revolution more: no tick in it.
    await page.$eval(twin('chbZvukPlochy'), e => e.click());
    await frames(page, 3);
    await revolution();
    assert.equal((await ticks()).length, 6, 'none after the box was cleared');
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // The planet moved in time, the panel open on the default orbit by a lesson's link: run to the
  // perihelion by P at the fast speed, taken there by the pointer and dragged back along its
  // path, the readouts and the time change; dragged onto the perihelion again, the frame and
  // every readout are the run's there. The slider "Čas" then moves it by its keys.
  async planetInTime() {
    const browser = await launch();
    const wide = {width: 1067, height: 600};
    const {page, errors} = await open(browser, wide, 'cs', false, '#orbit=vychozi');
    assert.equal((await canvasBox(page)).width, 1067, 'the window is widened by the panel');
    await page.focus(twin('trbRychlost'));
    await page.keyboard.press('End');
    await page.keyboard.press('p');
    const text = id => page.$eval(twin(id), e => e.textContent);
    // The twin follows the program a few frames later.
    const shows = async (want, what) => {
      const until = Date.now() + 10000;
      while (await text('lblCasPlanety') !== want) {
        assert.ok(Date.now() < until, `${what}: ${await text('lblCasPlanety')}`);
        await frames(page, 2);
      }
    };
    const deadline = Date.now() + 30000;
    while (await text('btnPauza') !== 'Pokračovat') {
      assert.ok(Date.now() < deadline, 'the run to the perihelion pauses there');
      await frames(page, 5);
    }
    await frames(page, 3);
    const readoutIds = ['lblCasPlanety', 'lblVzdalenost', 'lblRychlostPlanety', 'lblPlosnaRychlost', 'lblCas1', 'lblCas2',
                        'lblVelikost1', 'lblVelikost2'];
    const read = () => Promise.all(readoutIds.map(text));
    // What the window shows once it stands: the same readouts and frame five frames apart.
    const settled = async () => {
      let texts = await read(), frame = await pixels(page);
      for (const until = Date.now() + 10000; ;) {
        await frames(page, 5);
        const again = await read(), frameAgain = await pixels(page);
        if (again.join() === texts.join() && frameAgain.equals(frame)) return [texts, frame];
        assert.ok(Date.now() < until, 'the window comes to stand');
        [texts, frame] = [again, frameAgain];
      }
    };
    const [atPerihelion, frameAtPerihelion] = await settled();
    assert.equal(atPerihelion[1], 'Vzdálenost od Slunce 0,2504 a', 'paused at the perihelion');
    // The planet: the middle of the white marker, the largest white patch in the picture.
    const [ox, oy, ow, oh] = orbit, picture = await pixels(page, orbit);
    const cells = new Map();
    for (let y = 0; y < oh; ++y)
      for (let x = 0; x < ow; ++x) {
        const i = (y * ow + x) * 4;
        if (picture[i] === 255 && picture[i + 1] === 255 && picture[i + 2] === 255) {
          const key = `${Math.floor(x / 20)},${Math.floor(y / 20)}`;
          cells.set(key, [...(cells.get(key) || []), [x, y]]);
        }
      }
    const [cx, cy] = [...cells.values()].sort((a, b) => b.length - a.length)[0]
      .reduce(([sx, sy], [x, y], _, all) => [sx + x / all.length, sy + y / all.length], [0, 0]);
    const planet = [ox + cx, oy + cy];
    const [sl, st, sw, sh] = controls.imgSlunce;
    assert.ok(planet[0] > sl + sw, `the planet at the perihelion, right of the sun: ${planet}`);
    const onPage = async ([x, y]) => page.evaluate((x, y) => {
      const r = document.getElementById('zakon-window').getBoundingClientRect();
      return [r.left + x * r.width / 1067, r.top + y * r.height / 600];
    }, x, y);
    const dragTo = async (from, to) => {
      for (let i = 1; i <= 8; ++i) {
        const [x, y] = await onPage([from[0] + (to[0] - from[0]) * i / 8, from[1] + (to[1] - from[1]) * i / 8]);
        await page.mouse.move(x, y);
        await frames(page, 1);
      }
      await frames(page, 2);
    };
    await page.mouse.move(...await onPage(planet));
    await page.mouse.down();
    const bottom = [sl + sw / 2 - 214, st + sh / 2 + 189];   // the orbit's lowest point
    await dragTo(planet, bottom);
    for (const until = Date.now() + 10000; await text('lblCasPlanety') === atPerihelion[0];) {
      assert.ok(Date.now() < until, 'dragged back, the time changes');
      await frames(page, 2);
    }
    const [back] = await settled();
    assert.notEqual(back[0], atPerihelion[0], `dragged back, the time changes: ${back[0]}`);
    // The areal velocity is the same all the way round: the law itself.
    assert.ok(back.slice(1, 3).every((t, i) => t !== atPerihelion[i + 1]), `and the distance and speed: ${back.slice(1, 3)}`);
    assert.equal(back[3], atPerihelion[3], 'but not the areal velocity');
    await dragTo(bottom, planet);
    await page.mouse.up();
    await shows(atPerihelion[0], 'dragged onto the perihelion again, the time is the run\'s there');
    const [again, frameAgain] = await settled();
    assert.deepEqual(again, atPerihelion, 'dragged onto the perihelion again, the readouts are the run\'s there');
    assert.equal(differing(frameAgain, frameAtPerihelion), 0, 'and so is the frame, pixel for pixel');

    // The slider by its keys, as a screen reader hears it.
    await page.focus(twin('trbCas'));
    await frames(page, 3);
    assert.equal(await focusedId(page), 'trbCas');
    await page.keyboard.press('Home');
    await shows('Čas: 0,000 T', 'Home on the slider puts the planet at the start');
    assert.equal(await page.$eval(twin('trbCas'), e => e.getAttribute('aria-valuetext')), '0,000 T');
    await page.keyboard.press('ArrowRight');
    await shows('Čas: 0,002 T', '→ on the slider moves the planet a tick');
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // A lesson's link: the panel open with Halley's comet in six areas, the same picture and table
  // as the E key and the panel's own list and check box give; a revolution at the fast speed,
  // driven and read through the twin as a screen reader would, leaves six equal sizes.
  async lesson() {
    const browser = await launch();
    const wide = {width: 1067, height: 600};
    const byHand = (await open(browser, wide)).page;
    await byHand.keyboard.press('e');
    await refitted(byHand, 1067);
    await byHand.$eval(twin('lstDraha'), e => [...e.children].find(o => o.textContent === 'Halleyova kometa').click());
    await byHand.$eval(twin('chbCelaDraha'), e => e.click());
    await frames(byHand, 3);
    const {page, errors} = await open(browser, wide, 'cs', false, '#orbit=halley&areas=6');
    assert.equal((await canvasBox(page)).width, 1067, 'the window is widened by the panel');
    assert.equal(await page.$eval(twin('lstDraha'), e => e.querySelector('[aria-selected="true"]').textContent),
                 'Halleyova kometa');
    // A reader goes through the whole window first, then the panel beside it.
    const owned = (await page.$eval('#zakon-twin', e => e.getAttribute('aria-owns'))).split(' ');
    const readAt = id => owned.indexOf('zakon-twin-' + id);
    const lastOfWindow = Math.max(...['btnStart', 'btnProzkoumat', 'trbRychlost', 'chbRychlost', 'Image1', 'imgPaint'].map(readAt));
    const firstOfPanel = Math.min(...['lstDraha', 'trbVystrednost', 'chbCelaDraha', 'trbPlochy', 'lblCas1', 'chbOtazka'].map(readAt));
    assert.ok(firstOfPanel > 0 && lastOfWindow < firstOfPanel, `the window, then the panel: ${owned.join(' ')}`);
    // The table: its heading, twelve rows at most and the largest difference under them.
    const [left] = controls.shpBarva1, [, top] = controls.lblCas, [rl, rt, rw, rh] = controls.lblRozdil;
    for (const [what, rect] of [['picture', orbit], ['table', [left, top, rl + rw - left, rt + rh - top]]]) {
      assert.equal(differing(await pixels(page, rect), await pixels(byHand, rect)), 0,
                   `the link's ${what} is the one chosen by hand`);
    }
    await page.focus(twin('trbRychlost'));
    await page.keyboard.press('End');
    await page.$eval(twin('btnStart'), e => e.click());
    const text = id => page.$eval(twin(id), e => e.textContent);
    // The revolutions go on, so one area may be swept anew when the table is read: the
    // complete ones are compared.
    const rows = [1, 2, 3, 4, 5, 6];
    const deadline = Date.now() + 60000;
    let complete = [];
    for (;;) {
      const times = await Promise.all(rows.map(n => text('lblCas' + n)));
      const sizes = await Promise.all(rows.map(n => text('lblVelikost' + n)));
      complete = sizes.filter((size, i) => times[i].includes('0,167 T · 12,7 roku'));
      if (complete.length >= 5) break;
      assert.ok(Date.now() < deadline, `a revolution at the fast speed: ${times}`);
      await frames(page, 5);
    }
    await page.$eval(twin('btnPauza'), e => e.click());
    const numbers = complete.map(t => Number(t.match(/(\d+,\d+) au²/)[1].replace(',', '.')));
    assert.ok(numbers.every(n => n > 0), `sizes: ${complete}`);
    assert.ok((Math.max(...numbers) - Math.min(...numbers)) / Math.min(...numbers) < 0.001, `equal sizes: ${complete}`);
    const difference = await text('lblRozdil');
    assert.match(difference, /^Největší rozdíl 0,0\d\d %$/, 'under a tenth of a per cent');
    assert.deepEqual(errors, []);

    // On a 1024 × 768 tablet, by touch: the opener, the list of orbits opened by a tap on its box
    // and Halley's comet by a tap on its row, found by its key in the order the page's refusal of
    // an unknown orbit names the bodies. Every control of the panel is 40 CSS pixels at its
    // narrowest, as is each row of the open list.
    const refusal = await pageIn(browser, 'cs');
    await refusal.goto('file://' + path.resolve(pageFile) + '#orbit=x');
    await refusal.waitForSelector('.zakon-message');
    const known = (await refusal.$eval('.zakon-message', e => e.textContent)).match(/známé dráhy: ([a-z]+(?:, [a-z]+)*)/)[1];
    const halley = known.split(', ').indexOf('halley');
    assert.ok(halley >= 0, `Halley's comet among ${known}`);
    const itemHeight = +fs.readFileSync(path.join(__dirname, '../../res/Main.form'), 'utf8')
      .match(/object lstDraha:[^]*?ItemHeight = (\d+)/)[1];
    const tablet = {width: 1024, height: 768, hasTouch: true, isMobile: true};
    const {page: touched, errors: touchErrors} = await open(browser, tablet);
    // A tap at a layout unit of the window `width` units wide.
    const tap = async ([x, y], width) => {
      const point = await touched.evaluate((x, y, width, height) => {
        const r = document.getElementById('zakon-window').getBoundingClientRect();
        return [r.left + (x + 0.5) * r.width / width, r.top + (y + 0.5) * r.height / height];
      }, x, y, width, H);
      await touched.touchscreen.tap(...point);
      await frames(touched, 3);
    };
    await tap(place('btnProzkoumat'), W);
    await touched.waitForSelector(twin('lstDraha'));
    await frames(touched, 3);
    const scale = (await canvasBox(touched)).css[2] / wide.width;
    for (const id of ['lstDraha', 'trbVystrednost', 'chbCelaDraha', 'trbPlochy', 'chbOtazka']) {
      const [w, h] = controls[id].slice(2).map(units => units * scale);
      assert.ok(Math.min(w, h) >= 40, `${id}: ${w.toFixed(1)} × ${h.toFixed(1)} CSS pixels`);
    }
    assert.ok(itemHeight * scale >= 40, `the open list's rows: ${(itemHeight * scale).toFixed(1)} CSS pixels`);
    await tap(place('lstDraha'), wide.width);
    const [lx, ly, lw, lh] = controls.lstDraha;
    await tap([lx + lw / 2, ly + lh + 2 + halley * itemHeight + itemHeight / 2], wide.width);
    assert.equal(await touched.$eval(twin('lstDraha'), e => e.querySelector('[aria-selected="true"]').textContent),
                 'Halleyova kometa', 'the tapped row chosen');
    assert.deepEqual(touchErrors, []);
    await close(browser);
  },

  // A phone held upright shows the 4:3 window across its width, less than half its height: a
  // line under the picture says that turned it would be larger. Turned, it is gone, and so it is
  // in a tall window with no touch screen, which cannot be turned.
  async phoneUpright() {
    const browser = await launch();
    const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
    const {page, errors} = await open(browser, phone);
    const line = () => page.$eval('.zakon-turn', e => {
      const r = e.getBoundingClientRect();
      return {shown: getComputedStyle(e).visibility === 'visible', text: e.textContent, top: r.top, bottom: r.bottom,
              left: r.left, right: r.right};
    });
    const upright = await line(), box = await canvasBox(page);
    assert.equal(upright.text, 'Otočte telefon na šířku, obraz bude větší.');
    assert.ok(upright.shown, 'the line shows');
    assert.ok(upright.top >= box.css[1] + box.css[3] && upright.bottom <= phone.height && upright.left >= 0 &&
              upright.right <= phone.width, `under the picture, on the screen: ${JSON.stringify(upright)}`);
    const control = await page.$('.zakon-full-screen');
    if (control) {
      const r = await control.boundingBox();
      assert.ok(r.y >= upright.bottom, 'above the full-screen control');
    }
    await page.setViewport({...phone, width: 844, height: 390});
    await refitted(page, 1560);
    assert.equal((await line()).shown, false, 'turned, the picture is larger and the line gone');
    await page.setViewport({width: 600, height: 900});
    await refitted(page, 600);
    assert.equal((await line()).shown, false, 'a tall window with no touch screen has none');
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // A viewport of 20000 × 15000 device pixels, more than a canvas holds: the window is drawn
  // at the largest size there is room for, and at a usual size again the program works as if
  // nothing happened.
  async hugeScreen() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    await page.setViewport({width: 2000, height: 1500, deviceScaleFactor: 10});
    // Animation frames of such a canvas come slowly: the page is asked on a timer.
    await page.waitForFunction(() => document.getElementById('zakon-window').width > 800,
                               {polling: 250, timeout: 120000});
    const box = await canvasBox(page);
    assert.ok(box.width * box.height <= 1 << 26 && Math.abs(box.width * 3 - box.height * 4) <= 4,
              `the canvas (${box.width} × ${box.height}) holds at most 2^26 pixels`);
    assert.equal(await page.$('.zakon-message'), null, 'no error on the page');
    await page.setViewport(designed);
    await refitted(page, W);
    assert.equal(await page.$('.zakon-message'), null, 'nor after it');
    await click(page, at.start);
    await frames(page, 5);
    assert.ok(await animating(page), 'Start starts the animation');
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // The full-screen control and the F key put the page in full screen and back, and the window
  // fits the screen, then the browser's window again, going on where it was. Outside full screen
  // the control lies in the margin beside the picture; on the 4:3 screen, which the picture
  // fills, it shows only while pointed at or focused. A request the browser refuses changes
  // nothing and fails nothing, and the control works after it. In a frame that may not go full
  // screen there is no control, and F does nothing.
  async fullScreen() {
    const browser = await launch([1600, 1200]);
    const control = '.zakon-full-screen';
    const state = where => where.evaluate(c => ({
      full: !!document.fullscreenElement, name: document.querySelector(c).getAttribute('aria-label'),
      canvas: document.getElementById('zakon-window').width,
    }), control);

    const framing = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zakon-frame-')), 'frame.html');
    fs.writeFileSync(framing, `<!DOCTYPE html><title>frame</title><body style="margin:0">
      <iframe src="file://${path.resolve(pageFile)}" allow="fullscreen 'none'" style="width:800px;height:600px;border:0">
      </iframe>`);
    const outer = await browser.newPage();
    const outerErrors = [];
    outer.on('console', m => { if (m.type() === 'error') outerErrors.push(m.text()); });
    outer.on('pageerror', e => outerErrors.push(e.message));
    await outer.goto('file://' + framing);
    const frame = outer.frames()[1];
    await frame.waitForFunction(() => {
      const c = document.getElementById('zakon-window');
      return c && c.style.visibility === 'visible';
    });
    assert.equal(await frame.$(control), null, 'no control in a frame that may not go full screen');
    await frame.focus(twin('btnStart'));
    await outer.keyboard.press('f');
    await frame.evaluate(() => new Promise(r => setTimeout(r, 500)));
    assert.equal(await frame.evaluate(() => !!document.fullscreenElement), false, 'F did nothing');
    await frame.focus(twin('btnStart'));
    await outer.keyboard.press('F1');
    const card = await frame.waitForSelector('#zakon-twin [role="dialog"]');
    assert.doesNotMatch(await card.evaluate(e => e.textContent), /\. F: /, 'nor does the help card name it');
    await outer.keyboard.press('Escape');
    await frame.waitForFunction(() => !document.querySelector('#zakon-twin [role="dialog"]'));
    await frame.$eval(twin('btnStart'), e => e.click());
    await frame.waitForFunction(id => !document.querySelector(id).disabled, {}, twin('btnPauza'));
    assert.deepEqual(outerErrors, [], 'and nothing failed');
    await outer.close();

    const {page, errors} = await open(browser, null);
    const inWindow = {full: false, name: 'Celá obrazovka', canvas: 817};   // 1000 × 613: the window less its bars
    const inFull = {full: true, name: 'Ukončit celou obrazovku', canvas: 1600};
    assert.deepEqual(await state(page), inWindow);
    const box = s => page.$eval(s, e => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; });
    const [cl, ct, cr, cb] = await box('#zakon-window'), [bl, bt, br, bb] = await box(control);
    assert.ok(br <= cl || bl >= cr || bb <= ct || bt >= cb, 'the control lies beside the picture');
    // Refused once, as a browser refuses a request without the user's gesture.
    await page.evaluate(() => {
      const request = Element.prototype.requestFullscreen;
      Element.prototype.requestFullscreen = function () {
        Element.prototype.requestFullscreen = request;
        return Promise.reject(new TypeError('refused'));
      };
    });
    await page.click(control);
    await frames(page, 5);
    assert.deepEqual(await state(page), inWindow, 'refused, the page is as it was');
    await click(page, at.start);
    const fitted = async (want, what) => {
      await page.waitForFunction(w => document.getElementById('zakon-window').width === w, {}, want.canvas);
      await frames(page, 3);
      assert.deepEqual(await state(page), want, what);
      assert.ok(await animating(page), `${what}: the animation goes on`);
    };
    await page.click(control);
    await fitted(inFull, 'the control entered full screen');
    await page.mouse.move(800, 600);
    assert.equal(await page.$eval(control, e => getComputedStyle(e).opacity), '0', 'over the picture it hides');
    // Back from the control, which kept the focus, to the window's last control and on to it.
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await frames(page, 2);
    assert.ok(await page.evaluate(() => !!document.activeElement.closest('#zakon-twin')),
              'Shift+Tab left the control for a control of the window');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(c => document.activeElement === document.querySelector(c), control), true,
                 'Tab reaches the control');
    assert.equal(await page.$eval(control, e => getComputedStyle(e).opacity), '1', 'focused by the keyboard it shows');
    await page.keyboard.press('Enter');
    await fitted(inWindow, 'Enter on the control left full screen');
    await page.keyboard.press('f');
    await fitted(inFull, 'F entered full screen');
    await page.keyboard.press('F');
    await fitted(inWindow, 'F left full screen');
    assert.equal(await page.$eval(twin('btnPauza'), e => e.textContent), 'Pauza', 'still running');
    assert.deepEqual(errors, []);
    await close(browser);
  },

  // The installable page (the folder beside the page), from a web server on 127.0.0.1: Chromium
  // finds nothing that keeps it from installing it, its service worker runs the page, and with
  // the server gone a reload still shows the program, which runs a revolution. The one-file page
  // is not an app.
  async installable() {
    assert.ok(!fs.readFileSync(pageFile, 'utf8').includes('serviceWorker'), 'the one-file page has no service worker');
    const app = await installedApp(noCache);
    const {page, session} = app;
    const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'nothing keeps Chromium from installing it');
    assert.match(app.kept, /^zakon2-\d+\.\d+-[0-9a-f]{12}$/, 'one cache, named after the release and its files');
    await offline(app);
    const response = await page.reload();
    assert.ok(response.fromServiceWorker(), 'the page came from the service worker');
    await app.shown();
    await page.evaluate(() => zakonLate.loaded);
    await click(page, at.fast);
    await click(page, at.start);
    await waitForRevolution(page, reference('revolution-cs.rgba'));
    assert.deepEqual(app.served, [], 'nothing was asked of the server');
    await app.close();
  },

  // A new release in the same place replaces the kept one at the next visit, however the server
  // lets the browser keep its files: by their Last-Modified date alone (the browser then keeps
  // them for a tenth of their age), for ten minutes, or only to ask again.
  async newRelease() {
    for (const [serving, headers] of Object.entries(servings)) {
      const app = await installedApp(headers);
      makeRelease(app.folder, 'new');
      await app.page.reload();
      await app.page.waitForFunction(k => caches.keys().then(keys => keys.length === 1 && keys[0] !== k), {}, app.kept);
      await app.page.reload();
      await app.shown();
      assert.equal(await app.version(), 'new', `${serving}: the new release replaced the old`);
      await app.close();
    }
  },

  // A new release's page cut short (half of it, with no Content-Length, so that it looks
  // complete) is not kept: the older release stays and runs, and the whole page, once it comes,
  // is installed.
  async cutDownload() {
    const app = await installedApp(noCache);
    const old = await app.version();
    makeRelease(app.folder, 'new');
    app.cut.add('index.html');
    assert.equal(await app.update(), 'redundant', 'the release with the cut page is not installed');
    assert.deepEqual(await app.caches(), [app.kept], 'the old release is kept');
    await app.page.reload();
    await app.shown();
    assert.equal(await app.version(), old, 'the old release runs');
    await app.page.evaluate(() => zakonLate.loaded);
    await click(app.page, at.start);
    await frames(app.page, 5);
    assert.ok(await animating(app.page), 'and Start starts it');
    app.cut.clear();
    assert.equal(await app.update(), 'activated', 'the whole page is installed');
    await app.page.reload();
    await app.shown();
    assert.equal(await app.version(), 'new');
    await app.close();
  },

  // A storage quota with no room for a new release leaves the old one in place, offline too.
  async quota() {
    const app = await installedApp(noCache);
    const old = await app.version();
    const {usage} = await app.page.evaluate(() => navigator.storage.estimate());
    await app.session.send('Storage.overrideQuotaForOrigin', {origin: new URL(app.address).origin, quotaSize: usage + 1e6});
    makeRelease(app.folder, 'new');
    assert.equal(await app.update(), 'redundant', 'the release that finds no room is not installed');
    assert.deepEqual(await app.caches(), [app.kept], 'the old release is kept, and no part of the new one');
    await offline(app);
    await app.page.reload();
    await app.shown();
    assert.equal(await app.version(), old, 'offline, the old release runs');
    await app.page.evaluate(() => zakonLate.loaded);
    await click(app.page, at.start);
    await frames(app.page, 5);
    assert.ok(await animating(app.page), 'and Start starts it');
    await app.close();
  },

  // The close glyph ends the program and the page offers to start it again.
  async closeAndRestart() {
    const browser = await launch();
    const {page, errors} = await open(browser, designed);
    await click(page, at.start);
    await click(page, at.speaker);
    await frames(page, 5);
    await click(page, at.close);
    await page.waitForFunction(() => document.body.innerText.includes('Program byl ukončen.'));
    assert.equal(await page.$('#zakon-window'), null, 'the picture is gone');
    const sounds = await page.evaluate(() => window.zakonSounds);
    assert.ok(sounds.length === 1 && sounds[0].stopped, 'the sound stopped');
    const [button] = await page.$$('xpath/.//button[text()="Spustit znovu"]');
    assert.ok(button, 'a button starts the program again');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Spustit znovu', 'it has the focus');
    await Promise.all([page.waitForNavigation(), button.click()]);
    await page.waitForFunction(() => {
      const c = document.getElementById('zakon-window');
      return c && c.style.visibility === 'visible';
    });
    await frames(page, 2);
    assert.ok((await pixels(page)).equals(reference('first-frame.rgba')), 'the program is back');
    assert.deepEqual(errors, []);
    await close(browser);
  },
};

// How a web server lets the browser keep the files it serves: a Last-Modified date alone (a day
// ago, which lets the browser keep them for a tenth of that), for ten minutes, or only to ask again.
const noCache = () => ({'Cache-Control': 'no-cache'});
const servings = {
  lastModified: file => ({'Last-Modified': fs.statSync(file).mtime.toUTCString()}),
  maxAge: () => ({'Cache-Control': 'max-age=600'}),
  noCache,
};

// Puts a release of the installable page into `folder` as the build makes it (MakeApp.js): the
// one-file page with its version changed to `version`, the built manifest's names and the icons.
// Each file replaces the old one at once, so that the server never misses one.
function makeRelease(folder, version) {
  const built = path.join(path.dirname(pageFile), 'zakon2-app');
  const {name, short_name: shortName} = JSON.parse(fs.readFileSync(path.join(built, 'manifest.webmanifest'), 'utf8'));
  const made = fs.mkdtempSync(path.join(os.tmpdir(), 'zakon-release-'));
  const page = path.join(made, 'zakon2.html'), release = path.join(made, 'app');
  fs.writeFileSync(page, fs.readFileSync(pageFile, 'utf8').replace(/<meta name="version" content="[^"]*">/,
                                                                     `<meta name="version" content="${version}">`));
  const source = path.resolve(__dirname, '../..');
  execFileSync('node', [path.join(source, 'platform/web/MakeApp.js'), page, path.join(source, 'platform/web/ServiceWorker.js'),
                        release, version, name, shortName,
                        ...[192, 512].map(size => path.join(source, `res/icons/zakon2-${size}.png`))]);
  for (const file of fs.readdirSync(release)) fs.renameSync(path.join(release, file), path.join(folder, file));
  fs.rmSync(made, {recursive: true, force: true});
}

// The built installable page in a folder of its own, its files dated a day ago, served from
// 127.0.0.1 with `headers(file)`; a name put in `cut` is sent half, with no Content-Length, on a
// connection that then closes. Visited once in a browser of its own, in Czech, until its
// service worker runs the page and keeps its one cache, `kept`.
async function installedApp(headers) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zakon-app-'));
  fs.cpSync(path.join(path.dirname(pageFile), 'zakon2-app'), folder, {recursive: true});
  const dayAgo = new Date(Date.now() - 86400e3);
  for (const file of fs.readdirSync(folder)) fs.utimesSync(path.join(folder, file), dayAgo, dayAgo);
  const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
                 '.webmanifest': 'application/manifest+json'};
  const served = [], missing = [], cut = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1) || 'index.html';
    const file = path.join(folder, name);
    served.push(name);
    if (name.includes('..') || !fs.existsSync(file)) {
      missing.push(name);
      return response.writeHead(404).end();
    }
    const bytes = fs.readFileSync(file), type = types[path.extname(name)];
    if (cut.has(name)) {
      const head = `HTTP/1.1 200 OK\r\nContent-Type: ${type}\r\nConnection: close\r\n\r\n`;
      return response.socket.end(Buffer.concat([Buffer.from(head), bytes.subarray(0, bytes.length >> 1)]));
    }
    response.writeHead(200, {'Content-Type': type, 'Content-Length': bytes.length, ...headers(file)});
    response.end(bytes);
  });
  await new Promise(r => server.listen(0, '127.0.0.1', r));
  const address = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  const page = await browser.newPage();
  const errors = [];
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', e => errors.push(e.message));
  await page.setViewport(designed);
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride', {userAgent: await browser.userAgent(), acceptLanguage: 'cs'});
  const app = {
    folder, address, page, session, served, cut, server,
    shown: () => page.waitForFunction(() => {
      const c = document.getElementById('zakon-window');
      return c && c.style.visibility === 'visible';
    }),
    caches: () => page.evaluate(() => caches.keys()),
    version: () => page.$eval('meta[name=version]', e => e.content),
    // Asks the browser to look for a new release; the state its worker ends in.
    update: () => page.evaluate(() => navigator.serviceWorker.getRegistration().then(registration => new Promise(resolve => {
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'activated' || worker.state === 'redundant') resolve(worker.state);
        });
      }, {once: true});
      registration.update().catch(() => {});
    }))),
    close: async () => {
      assert.deepEqual(errors, [], `not found: ${missing}`);
      await close(browser);
      if (server.listening) server.close();
      server.closeAllConnections();
      fs.rmSync(folder, {recursive: true, force: true});
    },
  };
  await page.goto(address);
  await app.shown();
  // Ready comes as the worker's activation begins; on a busy machine the activation (it drops
  // older caches and takes the page over) may still be under way, and it ends in one change of state.
  const state = await page.evaluate(() => navigator.serviceWorker.ready.then(({active}) => active.state !== 'activating' ? active.state
    : new Promise(resolve => active.addEventListener('statechange', () => resolve(active.state), {once: true}))));
  assert.equal(state, 'activated');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const kept = await app.caches();
  assert.equal(kept.length, 1, `one cache: ${kept}`);
  app.kept = kept[0];
  return app;
}

// The server gone and the network off.
async function offline(app) {
  await new Promise(r => { app.server.close(r); app.server.closeAllConnections(); });
  app.served.length = 0;
  await app.session.send('Network.emulateNetworkConditions',
                         {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
}

async function revolution(lang, expectedFile) {
  const browser = await launch();
  const {page, errors} = await open(browser, designed, lang);
  await click(page, at.fast);
  await click(page, at.start);
  const expected = reference(expectedFile);
  await waitForRevolution(page, expected);
  // The three sectors are filled as the off-screen backend fills them; the planet, its arrow and
  // the radius line may cover a few of their pixels.
  const got = await pixels(page, orbit), want = crop(expected, orbit);
  for (const [name, [R, G, B]] of [['orange', [255, 128, 0]], ['green', [0, 208, 73]], ['red', [255, 0, 0]]]) {
    const is = (r, g, b) => r === R && g === G && b === B;
    const n = count(got, is), m = count(want, is);
    assert.ok(m > 500 && Math.abs(n - m) < m * 0.05, `${name} sector: ${n} pixels, off-screen ${m}`);
  }
  assert.deepEqual(errors, []);
  await close(browser);
}

const run = scenarios[scenario];
if (!run) {
  console.error(`usage: node e2e.js <page> <reference folder> <${Object.keys(scenarios).join('|')}>`);
  process.exit(2);
}
run().then(() => process.exit(0), e => { console.error(e); process.exit(1); });
