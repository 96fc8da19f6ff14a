// The player's size and speed. Prints the size of every file of the player folder as shipped
// (no build step, no minifying) against its budget, then opens a 1-page and a 99-page book in
// headless Chromium, alternating, and prints the 99-page figures as ratios of the 1-page ones
// measured in the same run: a big book must not slow a student down.
//
//   node bench/player.js [--rounds N]        (make bench runs it)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..');
const PLAYER = path.join(ROOT, 'data', 'tpl', 'sckib');
const FIXTURE = path.join(ROOT, 'tests', 'fixtures', 'player', 'all-types.kibe');
const BUDGET_KB = 200;
const OPEN_LIMIT = 1.3;
const CHANGE_LIMIT = 1.3;

const argRounds = process.argv.indexOf('--rounds');
const ROUNDS = argRounds > 0 ? Number(process.argv[argRounds + 1]) : 15;

const cli = process.env.TABRIX_CLI ||
    ['release', 'test'].map((b) => path.join(ROOT, 'build', b, 'src', 'cli', 'tabrix-cli')).find((p) => fs.existsSync(p));
if (!cli) {
    console.error('bench/player: no tabrix-cli binary (make build)');
    process.exit(1);
}

function sizes() {
    const files = fs.readdirSync(PLAYER).filter((f) => /\.(js|css)$/.test(f)).sort();
    let total = 0;
    console.log('player files (bytes as shipped):');
    for (const f of files) {
        const n = fs.statSync(path.join(PLAYER, f)).size;
        total += n;
        console.log(`  ${f.padEnd(24)} ${String(n).padStart(7)}`);
    }
    const kb = total / 1024;
    console.log(`  ${'total'.padEnd(24)} ${String(total).padStart(7)}  = ${kb.toFixed(1)} KB ` +
                `(budget ${BUDGET_KB} KB: ${kb <= BUDGET_KB ? 'met' : 'NOT met'})`);
    return kb <= BUDGET_KB;
}

// A book of `count` pages cut from the all-types fixture, its pages repeated in turn, published
// with tabrix-cli into a fresh folder.
function book(count, work) {
    const text = fs.readFileSync(FIXTURE, 'utf8');
    const start = text.indexOf('<libro>') + '<libro>'.length;
    const end = text.indexOf('</libro>');
    const pages = text.slice(start, end).match(/<paxina\b[\s\S]*?<\/paxina\s*>/g);
    let body = '';
    for (let i = 0; i < count; i++) body += '\n        ' + pages[i % pages.length].replace(/<paxina id="\d+"/, `<paxina id="${i + 1}"`);
    const src = path.join(work, `book${count}`);
    fs.mkdirSync(src, { recursive: true });
    fs.cpSync(path.join(path.dirname(FIXTURE), 'recursos'), path.join(src, 'recursos'), { recursive: true });
    const file = path.join(src, `book${count}.kibe`);
    fs.writeFileSync(file, text.slice(0, start) + body + '\n    ' + text.slice(end));
    const out = path.join(work, `out${count}`);
    const page = execFileSync(cli, ['publish', file, '--target', out + '/', '--resources', 'recursos', '--language', 'ENG'],
                              { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim().split('\n').pop();
    return 'file://' + page;
}

const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };

// One round on a fresh page: the time from navigation start to the first page painted (opened
// by its address), then a page change from the cover to page 1, click to painted.
async function round(context, url, offsite) {
    const page = await context.newPage();
    page.on('request', (r) => { if (!/^(file|data|blob|about):/.test(r.url())) offsite.add(r.url()); });
    await page.goto(url + '#p1');
    const open = await page.evaluate(() => new Promise((resolve) => {
        const done = () => requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())));
        const ready = () => document.body.classList.contains('kib-ready') && document.querySelector('.kib-page:not([hidden])');
        if (ready()) return done();
        const mo = new MutationObserver(() => { if (ready()) { mo.disconnect(); done(); } });
        mo.observe(document.body, { attributes: true, subtree: true, childList: true });
    }));
    await page.evaluate(() => KIB.cover());
    await page.waitForSelector('#kib-cover', { state: 'visible' });
    const change = await page.evaluate(() => new Promise((resolve) => {
        const t = performance.now();
        document.getElementById('kib-start').click();
        requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now() - t)));
    }));
    await page.close();
    return { open, change };
}

async function main() {
    const sizeOk = sizes();
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kib-bench-'));
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kib-bench-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync'],
        viewport: { width: 1280, height: 860 },
    });
    try {
        const small = book(1, work);
        const big = book(99, work);
        const offsite = new Set();
        const t = { small: { open: [], change: [] }, big: { open: [], change: [] } };
        await round(context, small, offsite); // warm the browser's caches once for both
        await round(context, big, offsite);
        for (let i = 0; i < ROUNDS; i++) {
            for (const [name, url] of [['small', small], ['big', big]]) {
                const r = await round(context, url, offsite);
                t[name].open.push(r.open);
                t[name].change.push(r.change);
            }
        }
        const open = median(t.big.open) / median(t.small.open);
        const change = median(t.big.change) / median(t.small.change);
        console.log(`open to first page: 1 page ${median(t.small.open).toFixed(1)} ms, 99 pages ` +
                    `${median(t.big.open).toFixed(1)} ms, ratio ${open.toFixed(2)} (target <= ${OPEN_LIMIT})`);
        console.log(`page change:        1 page ${median(t.small.change).toFixed(1)} ms, 99 pages ` +
                    `${median(t.big.change).toFixed(1)} ms, ratio ${change.toFixed(2)} (target <= ${CHANGE_LIMIT})`);
        console.log(`requests leaving file://: ${offsite.size}` + (offsite.size ? ' ' + [...offsite].join(' ') : ''));
        if (!sizeOk || offsite.size) process.exitCode = 1;
    } finally {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
        fs.rmSync(work, { recursive: true, force: true });
    }
}

main().catch((e) => { console.error(e); process.exit(1); });
