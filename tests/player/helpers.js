// Shared pieces of the player tests: a book file published by the real command-line publisher
// into a fresh folder, and the browser.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const assert = require('node:assert/strict');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..', '..');
const TPL = path.join(ROOT, 'data', 'tpl');
const SCORM_SCRIPT = path.join(TPL, 'scorm', 'scormkib.js');
const FIXTURES = path.join(ROOT, 'tests', 'fixtures', 'player');
const AXE = path.join(ROOT, 'node_modules', 'axe-core', 'axe.min.js');

// The publisher under test: named by TABRIX_CLI, else the test build (which `make test` builds
// before the player tests run), else the release build.
const CLI = process.env.TABRIX_CLI ||
    ['test', 'release'].map((b) => path.join(ROOT, 'build', b, 'src', 'cli', 'tabrix-cli')).find((p) => fs.existsSync(p));
if (!CLI || !fs.existsSync(CLI)) {
    throw new Error('no tabrix-cli binary: build it (cmake --build build/test --target tabrix-cli) or name it in TABRIX_CLI');
}

function copyFolder(from, to) {
    fs.mkdirSync(to, { recursive: true });
    for (const f of fs.readdirSync(from)) {
        const src = path.join(from, f);
        if (fs.statSync(src).isFile()) fs.copyFileSync(src, path.join(to, f));
    }
}

// Publishes a book file with `tabrix-cli publish` into a fresh folder and returns the folder,
// the page's path and its file:// address. Options: language (player language code, default
// ENG), resources (folder name, default recursos), scorm, pack (zip name), attach (files), and
// scormScript (a SCORM script to run instead of the shipped one).
function publish(bookFile, options = {}) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kib-player-'));
    const args = ['publish', bookFile, '--target', dir + '/', '--resources', options.resources || 'recursos',
                  '--language', options.language || 'ENG'];
    if (options.scorm) args.push('--scorm');
    if (options.pack) args.push('--pack', options.pack);
    for (const a of options.attach || []) args.push('--attach', a);
    const out = execFileSync(CLI, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    const page = out.trim().split('\n').pop();
    if (!fs.existsSync(page)) throw new Error(`tabrix-cli publish wrote no page: ${out}`);
    // The publisher writes the shipped script next to the page; a test may try another one.
    if (options.scormScript && path.resolve(options.scormScript) !== SCORM_SCRIPT) {
        fs.copyFileSync(options.scormScript, path.join(dir, 'scormkib.js'));
    }
    return { dir, page, url: 'file://' + page };
}

// Publishes a variant of a fixture book: `edit` changes the book file's text, which is saved
// beside a copy of the fixture media so that its media names still resolve.
function publishEdited(bookFile, edit, options = {}) {
    const src = fs.mkdtempSync(path.join(os.tmpdir(), 'kib-book-'));
    copyFolder(path.join(path.dirname(bookFile), 'recursos'), path.join(src, 'recursos'));
    const file = path.join(src, path.basename(bookFile));
    fs.writeFileSync(file, edit(fs.readFileSync(bookFile, 'utf8')));
    try {
        return publish(file, options);
    } finally {
        fs.rmSync(src, { recursive: true, force: true });
    }
}

async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kib-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--autoplay-policy=no-user-gesture-required'],
        viewport: { width: 1280, height: 860 },
    });
    const close = async () => {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return { context, close };
}

// Opens a page and gathers what must stay empty: script errors, console errors, requests that
// leave the machine; and the console's warnings, from the start.
async function open(context, url, viewport) {
    const page = await context.newPage();
    if (viewport) await page.setViewportSize(viewport);
    const problems = [], warnings = [];
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('console', (m) => {
        if (m.type() === 'error') problems.push('console error: ' + m.text());
        if (m.type() === 'warning') warnings.push(m.text());
    });
    page.on('request', (r) => {
        if (!/^(file|data|blob|about):/.test(r.url())) problems.push('network request: ' + r.url());
    });
    page.on('requestfailed', (r) => problems.push('failed request: ' + r.url()));
    await page.goto(url);
    await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
    return { page, problems, warnings };
}

// Every picture of the shown page has finished loading and has a size.
async function picturesOf(page) {
    await page.waitForFunction(() => Array.from(document.querySelectorAll('.kib-page:not([hidden]) img'))
        .every((i) => i.complete));
    return page.$$eval('.kib-page:not([hidden]) img', (imgs) => imgs.map((i) => ({ src: i.getAttribute('src'), w: i.naturalWidth })));
}


// Opens page k of a published book as a fresh reader (nothing stored, `?kibseed=1` for fixed random
// choices) and records the page's reports (avben, avmal, estado) in `window.reports`; `touch` turns
// on touch input. Returns the page and the script errors it shows.
async function openRecording(context, url, k, viewport, touch) {
    const page = await context.newPage();
    if (viewport) await page.setViewportSize(viewport);
    const problems = [];
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
    await page.addInitScript(() => {
        localStorage.clear();
        window.reports = [];
        window.kib_sc = (name, value) => { if (/^(avben|avmal|estado)$/.test(name)) window.reports.push([name, value]); };
    });
    if (touch) {
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    }
    await page.goto(url + '?kibseed=1#p' + k);
    await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
    return { page, problems };
}

// A finger's tap, with the target in mid-screen (clear of the fixed page bar).
async function tap(page, locator) {
    await locator.evaluate((e) => e.scrollIntoView({ block: 'center' }));
    const b = await locator.boundingBox();
    const point = { x: b.x + b.width / 2, y: b.y + b.height / 2 };
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
}

async function drag(page, from, to) {
    await from.scrollIntoViewIfNeeded();
    const a = await from.boundingBox(), b = await to.boundingBox();
    await page.mouse.move(a.x + a.width / 2, a.y + a.height / 2);
    await page.mouse.down();
    await page.mouse.move(a.x + a.width / 2 + 12, a.y + a.height / 2 + 12, { steps: 3 });
    await page.mouse.move(b.x + b.width / 2, b.y + b.height / 2, { steps: 6 });
    await page.mouse.up();
}

// Tabs from the shown page's heading through its controls (at most `tabs`, until focus leaves the
// page) and names every focused one with no visible focus ring (neither an outline of 2 px or more
// nor a box shadow): [] when all show one.
async function ringless(page, tabs = 6) {
    await page.focus('.kib-page:not([hidden]) .kib-page-head');
    const missing = [];
    for (let n = 1; n <= tabs; n++) {
        await page.keyboard.press('Tab');
        const bare = await page.evaluate(() => {
            const e = document.activeElement, s = getComputedStyle(e);
            if (!e.closest('.kib-page:not([hidden])')) return false;
            const ring = (s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 2) || s.boxShadow !== 'none';
            return ring ? null : e.outerHTML.slice(0, 80);
        });
        if (bare === false) break;
        if (bare) missing.push(`Tab ${n}: ${bare}`);
    }
    return missing;
}

// What a recording page (openRecording) was told: avben, avmal and estado, in order.
const reports = (page) => page.evaluate(() => window.reports);
// Page k reaches state s (open, solved, failed...).
const waitState = (page, k, s) => page.waitForSelector(`.kib-page[data-page="${k}"][data-state="${s}"]`, { state: 'attached' });
const focusedIs = (page, selector) => page.evaluate((s) => !!document.activeElement && document.activeElement.matches(s), selector);

// axe-core over the whole document (or the parts that `include` selects): no serious or critical
// finding. Colours are read once every transition has ended.
async function axe(page, label, include) {
    if (!(await page.evaluate(() => !!window.axe))) await page.addScriptTag({ path: AXE });
    const found = await page.evaluate(async (include) => {
        await Promise.all(document.getAnimations().filter((a) => a.effect?.getComputedTiming().endTime !== Infinity)
            .map((a) => a.finished.catch(() => null)));
        const r = await window.axe.run(include ? { include } : document, { resultTypes: ['violations'], preload: false });
        return r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
    }, include);
    assert.deepEqual(found, [], label);
}

module.exports = { ROOT, TPL, SCORM_SCRIPT, FIXTURES, CLI, publish, publishEdited, launch, open, openRecording, picturesOf, tap, drag, ringless,
    reports, waitState, focusedIs, axe };
