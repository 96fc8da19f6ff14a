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
            if (k < n) await page.click('#kib-next');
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
