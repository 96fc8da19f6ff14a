// Shared pieces of the player tests: a published folder made from a fixture the way the
// publisher makes it (template expansion, player folder, media), and the browser.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..', '..');
const TPL = path.join(ROOT, 'data', 'tpl');
const SCORM_SCRIPT = path.join(TPL, 'scorm', 'scormkib.js');

function replaceAllNoCase(text, placeholder, value) {
    const escaped = placeholder.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    return text.replace(new RegExp(escaped, 'gi'), () => value);
}

// The publisher's template expansion: placeholders, and the page block cut out between the
// two markers and repeated once per page.
function expandTemplate(template, d) {
    let text = template;
    let block = '';
    const a = text.indexOf('{{paxinas}}');
    const b = text.indexOf('{{endpaxinas}}');
    if (a >= 0 && b >= 0 && a < b) {
        block = text.slice(a + '{{paxinas}}'.length, b - 1).replace(/^[\x00-\x20]+|[\x00-\x20]+$/g, '');
    }
    const book = [['[[tags]]', d.tags || ''], ['[[titulo]]', d.title || ''], ['[[subtitulo]]', d.subtitle || ''],
                  ['[[scorm]]', d.scorm ? '<script type="text/javascript" src="scormkib.js"></script>' : ''],
                  ['[[confkib]]', d.book], ['[[menu]]', d.menu || '']];
    for (const [k, v] of book) text = replaceAllNoCase(text, k, v);
    if (block) text = text.split(block).join('');
    let blocks = '';
    d.pages.forEach((p, k) => {
        let copy = block;
        copy = replaceAllNoCase(copy, '[[numpanel]]', String(k));
        copy = replaceAllNoCase(copy, '[[numpaxina]]', String(k + 1));
        copy = replaceAllNoCase(copy, '[[datpanel]]', p.props);
        copy = replaceAllNoCase(copy, '[[htmlpanel]]', p.html || '');
        blocks += copy + '\n';
    });
    text = replaceAllNoCase(text, '{{paxinas}}', '');
    text = replaceAllNoCase(text, '{{endpaxinas}}', blocks);
    return text;
}

function copyFolder(from, to) {
    fs.mkdirSync(to, { recursive: true });
    for (const f of fs.readdirSync(from)) {
        const src = path.join(from, f);
        if (fs.statSync(src).isFile()) fs.copyFileSync(src, path.join(to, f));
    }
}

// Writes a published book into a fresh folder and returns the page's path. The player folder is
// copied file by file, without subfolders, as the publisher does.
function publish(fixture, options = {}) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kib-player-'));
    const template = fs.readFileSync(path.join(TPL, 'html.tlm'), 'utf8');
    const html = expandTemplate(template, { ...fixture, scorm: !!options.scorm });
    copyFolder(path.join(TPL, 'sckib'), path.join(dir, 'sckib'));
    if (fixture.media) copyFolder(fixture.media, path.join(dir, 'recursos'));
    if (options.scorm) fs.copyFileSync(options.scormScript || SCORM_SCRIPT, path.join(dir, 'scormkib.js'));
    const page = path.join(dir, 'book.html');
    fs.writeFileSync(page, html);
    return { dir, page, url: 'file://' + page };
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
// leave the machine.
async function open(context, url, viewport) {
    const page = await context.newPage();
    if (viewport) await page.setViewportSize(viewport);
    const problems = [];
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
    page.on('request', (r) => {
        if (!/^(file|data|blob|about):/.test(r.url())) problems.push('network request: ' + r.url());
    });
    page.on('requestfailed', (r) => problems.push('failed request: ' + r.url()));
    await page.goto(url);
    await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
    return { page, problems };
}

// Every picture of the shown page has finished loading and has a size.
async function picturesOf(page) {
    await page.waitForFunction(() => Array.from(document.querySelectorAll('.kib-page:not([hidden]) img'))
        .every((i) => i.complete));
    return page.$$eval('.kib-page:not([hidden]) img', (imgs) => imgs.map((i) => ({ src: i.getAttribute('src'), w: i.naturalWidth })));
}

module.exports = { ROOT, TPL, SCORM_SCRIPT, expandTemplate, publish, launch, open, picturesOf };
