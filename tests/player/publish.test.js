// The whole road: the command-line publisher writes the sample book into a folder, and the player
// shows it from there with no error, every page reachable and every picture loaded.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./helpers');

const SAMPLE = path.join(h.ROOT, 'data', 'samples', 'animals', 'animals.kibe');

describe('the sample book published by tabrix-cli', () => {
    let browser;
    let dir;
    let pageFile;
    before(async () => {
        ({ dir, page: pageFile } = h.publish(SAMPLE, { resources: 'media', language: 'ENG' }));
        browser = await h.launch();
    });
    after(async () => {
        if (browser) await browser.close();
        if (dir) fs.rmSync(dir, { recursive: true, force: true });
    });

    it('writes the page, the book file, the player and the media', () => {
        assert.equal(pageFile, path.join(dir, 'animals.html'));
        for (const f of ['animals.html', 'animals.kib', 'sckib/kib.js', 'media/vaca.png', 'media/logo.png'])
            assert.ok(fs.existsSync(path.join(dir, f)), f);
    });

    it('opens without an error, reaches every page and loads every picture', async () => {
        const { page, problems } = await h.open(browser.context, 'file://' + pageFile);
        assert.equal(await page.textContent('.kib-title'), 'Farm animals');
        const logo = await page.$eval('.kib-logo img', (i) => i.complete && i.naturalWidth);
        assert.ok(logo > 0, 'logo loaded');
        const n = await page.$$eval('.kib-page', (s) => s.length);
        assert.equal(n, 8);
        await page.click('#kib-start');
        const seen = [];
        for (let k = 1; k <= n; k++) {
            const shown = await page.evaluate(() => {
                const s = document.querySelector('.kib-page:not([hidden])');
                return s ? Number(s.getAttribute('data-page')) : 0;
            });
            seen.push(shown);
            assert.equal(await page.textContent('#kib-counter'), `${k} / ${n}`);
            for (const pic of await h.picturesOf(page)) assert.ok(pic.w > 0, `page ${k}: ${pic.src} not loaded`);
            if (k === 2) {
                // "Who says miau?" holds the reader until it is solved.
                await page.click('#kib-next');
                await page.waitForSelector('.kib-message:has-text("Solve this page first")');
                assert.equal(await page.textContent('#kib-counter'), '2 / 8');
                await page.click('.kib-page:not([hidden]) label:has-text("The cat")');
                await page.click('.kib-page:not([hidden]) .kib-check');
                await page.waitForSelector('.kib-page[data-page="2"][data-state="solved"]', { state: 'attached' });
            }
            if (k < n) {
                await page.click('#kib-next');
                await page.waitForFunction((c) => document.querySelector('#kib-counter').textContent === c, `${k + 1} / ${n}`);
            }
        }
        assert.deepEqual(seen, Array.from({ length: n }, (_, i) => i + 1));
        // Every picture of the published folder that a page names is there under the resources folder.
        const srcs = await page.$$eval('img', (imgs) => imgs.map((i) => i.getAttribute('src')).filter(Boolean));
        assert.ok(srcs.length > 0);
        for (const src of srcs) {
            if (/^(data|blob):/.test(src)) continue;
            assert.ok(fs.existsSync(path.join(dir, decodeURI(src))), src);
        }
        assert.deepEqual(problems, []);
        await page.close();
    });
});

// The sample book with one page of every type, its resources folder called "media" as `make run`
// publishes it: every page shows without an error, with every picture it names loaded, its
// external activity framed and every file a page points to in the published folder.
describe('the sample book of every page type published by tabrix-cli', () => {
    const EVERYTHING = path.join(h.ROOT, 'data', 'samples', 'everything', 'everything.kibe');
    let browser;
    let pub;
    before(async () => {
        pub = h.publish(EVERYTHING, { language: 'ENG', resources: 'media' });
        browser = await h.launch();
    });
    after(async () => {
        if (browser) await browser.close();
        if (pub) fs.rmSync(pub.dir, { recursive: true, force: true });
    });

    for (const [label, viewport] of [['desktop', null], ['phone', { width: 360, height: 740 }]]) {
        it(`shows each of its 51 pages on a ${label}, every picture loaded`, async () => {
            const { page, problems } = await h.open(browser.context, pub.url, viewport);
            assert.equal(await page.textContent('.kib-title'), 'A day at the seaside');
            assert.equal(await page.$$eval('.kib-page', (s) => s.length), 51);
            for (let k = 0; k < 51; k++) {
                await page.evaluate((p) => KIB.show(p), k);
                await page.waitForFunction((want) => {
                    const s = document.querySelector('.kib-page:not([hidden])');
                    return s && Number(s.getAttribute('data-page')) === want;
                }, k + 1);
                const seen = await page.evaluate(() => {
                    const s = document.querySelector('.kib-page:not([hidden])');
                    const box = s.querySelector('.kib-activity');
                    return { type: Number(s.getAttribute('data-type')),
                             head: (s.querySelector('.kib-page-head') || {}).textContent || '',
                             parts: box ? box.children.length : 0, wide: document.documentElement.scrollWidth };
                });
                assert.equal(seen.type, k + 1, `page ${k + 1} is of type ${seen.type}`);
                assert.ok(seen.head.length > 0, `page ${k + 1} has no heading`);
                assert.ok(seen.parts > 0, `page ${k + 1} shows nothing`);
                const pictures = await h.picturesOf(page);
                for (const pic of pictures) assert.ok(pic.w > 0, `page ${k + 1}: ${pic.src} not loaded`);
                const files = await page.$$eval('.kib-page:not([hidden]) :is([src], a[href])',
                    (els) => els.map((e) => e.getAttribute('src') || e.getAttribute('href')));
                for (const f of files.filter((f) => !/^([a-z]+:|#|$)/i.test(f)))
                    assert.ok(fs.existsSync(path.join(pub.dir, decodeURI(f.split(/[?#]/)[0]))), `page ${k + 1}: ${f}`);
            }
            // The external activity's page is in the published folder and loads in its frame.
            await page.evaluate(() => KIB.show(15));
            const frame = await page.waitForSelector('.kib-page:not([hidden]) iframe');
            const doc = await (await frame.contentFrame()).waitForSelector('text=How many shells are on the sand?');
            assert.ok(doc);
            assert.deepEqual(problems, []);
            await page.close();
        });
    }

    // Pictures beside a sentence (type 48), bank and places side by side: all must fit a phone.
    it('fits every page into a 360 px phone without sideways scrolling', async () => {
        const { page } = await h.open(browser.context, pub.url, { width: 360, height: 740 });
        const wide = [];
        for (let k = 0; k < await page.evaluate(() => KIB.pages.length); k++) {
            await page.evaluate((p) => KIB.show(p), k);
            await h.picturesOf(page);
            const w = await page.evaluate(() => document.documentElement.scrollWidth);
            if (w > 360) wide.push(`page ${k + 1}: ${w}px`);
        }
        await page.close();
        assert.deepEqual(wide, []);
    });
});
