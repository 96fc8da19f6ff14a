// axe-core over every page of every book the player tests publish (the two sample books as
// `make run` publishes them, the tests' own fixture books), at 1280 and at 360 px, as the page
// opens and after a check with whatever a hurried student gives: no serious or critical finding.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./helpers');

const books = [
    ['the sample book', path.join(h.ROOT, 'data', 'samples', 'animals', 'animals.kibe'), { resources: 'media' }],
    ['the sample book of every page type', path.join(h.ROOT, 'data', 'samples', 'everything', 'everything.kibe'), { resources: 'media' }],
    ['the fixture book', path.join(h.FIXTURES, 'book.kibe'), {}],
    ['the fixture book of every page type and mode', path.join(h.FIXTURES, 'all-types.kibe'), {}],
];

// Fills every field with "x", ticks the first option, picks the second entry of every list, and
// presses Check when the page has one: false when it has none.
const answerAnyhowAndCheck = (page) => page.evaluate(() => {
    const s = document.querySelector('.kib-page:not([hidden]) .kib-activity');
    for (const f of s.querySelectorAll('input[type=text], textarea')) {
        f.value = 'x';
        f.dispatchEvent(new Event('input', { bubbles: true }));
    }
    s.querySelector('input[type=checkbox], input[type=radio]')?.click();
    for (const l of s.querySelectorAll('select')) {
        l.selectedIndex = Math.min(1, l.options.length - 1);
        l.dispatchEvent(new Event('change', { bubbles: true }));
    }
    const check = [...s.querySelectorAll('.kib-check')].find((b) => b.checkVisibility());
    check?.click();
    return !!check;
});

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

for (const [name, file, options] of books) {
    describe(name, () => {
        let pub;
        before(() => { pub = h.publish(file, options); });
        after(() => fs.rmSync(pub.dir, { recursive: true, force: true }));

        for (const viewport of [{ width: 1280, height: 860 }, { width: 360, height: 740 }]) {
            it(`has no serious accessibility finding at ${viewport.width} px on any page, open or checked`, async () => {
                const { page, problems } = await h.open(browser.context, pub.url, viewport);
                await h.axe(page, 'the cover');
                const n = await page.evaluate(() => KIB.pages.length);
                const shown = ['.kib-page:not([hidden])', '.kib-message'];
                for (let k = 0; k < n; k++) {
                    await page.evaluate((p) => KIB.show(p), k);
                    await h.picturesOf(page);
                    await h.axe(page, `page ${k + 1} open`, shown);
                    if (await answerAnyhowAndCheck(page)) await h.axe(page, `page ${k + 1} checked`, shown);
                }
                await h.axe(page, `page ${n} and the bars around it`);
                assert.deepEqual(problems, []);
                await page.close();
            });
        }
    });
}
