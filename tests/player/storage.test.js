// A book read without a learning platform keeps the reader's state in the browser: a reload goes on
// where the reader was, the cover offers to continue or start again, another book or a preview keeps
// nothing of it. The stored text is the same one a platform keeps as suspend data.
//
// Pages cannot all be answered by hand yet (their renderers are being rewritten), so results are
// given through the page's Activity (right/wrong), as a renderer gives them.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./helpers');

const BOOK = path.join(h.FIXTURES, 'book.kibe');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

const published = [];
function publish(make) {
    const pub = make();
    published.push(pub);
    return pub;
}
after(() => { for (const pub of published) fs.rmSync(pub.dir, { recursive: true, force: true }); });

// The fixture book as the editor's preview publishes it: the same page with the page to open.
function preview(k) {
    const pub = h.publish(BOOK);
    const html = fs.readFileSync(pub.page, 'utf8');
    const marked = html.replace(/(id="kib-confkib">\{)/, `$1"npax":"${k}",`);
    assert.notEqual(marked, html);
    fs.writeFileSync(pub.page, marked);
    return pub;
}

// Three pages of the fixture: a choice (scored), a picture with text (informative), questions
// (scored).
function three() {
    return h.publishEdited(BOOK, (text) => {
        const page = (id) => new RegExp(`<paxina id="${id}"[\\s\\S]*?</paxina\\s*>`).exec(text)[0];
        return text.replace(/<libro>[\s\S]*<\/libro>/, `<libro>\n${page(2)}\n${page(1)}\n${page(5)}\n</libro>`);
    });
}
// FNV-1a (32 bits) of "test:1,imaxetexto:2,preguntas:3" (the publisher numbers the pages in
// order) modulo 36^4, in base 36: worked out apart from the player.
const THREE_FP = 'gxg2';

const shownPage = (page) => page.evaluate(() => {
    const s = document.querySelector('.kib-page:not([hidden])');
    return s ? Number(s.getAttribute('data-page')) : 0;
});
const waitShown = (page, k) => page.waitForFunction((want) => {
    const s = document.querySelector('.kib-page:not([hidden])');
    return (s ? Number(s.getAttribute('data-page')) : 0) === want;
}, k);
const states = (page) => page.evaluate(() => KIB.pages.map((p) => {
    const a = p.activity;
    return [p.section.getAttribute('data-state') || a.state, a.attempts, Math.round(a.score * 100)];
}));
// Opens the three-page book with a stored text in place before the player reads it (set from the
// page itself, the player would write its own state over it when the page goes away).
async function openWith(pub, text) {
    const page = await browser.context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(e.message));
    await page.addInitScript(([key, t]) => { localStorage.setItem('kib:' + location.pathname + ':' + key, t); },
                             [THREE_FP, text]);
    await page.goto(pub.url);
    await page.waitForSelector('body.kib-ready');
    return { page, problems };
}
const storedKeys = (page) => page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('kib:')));

describe('the stored state', () => {
    it('reads the documented example and writes it back unchanged', async () => {
        const pub = publish(three);
        // Page 1 solved at the first try, page 2 seen, page 3 failed twice with 50 % its best.
        const text = `B1.${THREE_FP}.3.3.s12sv000o21e`;
        const { page, problems } = await openWith(pub, text);
        assert.deepEqual(await states(page), [['solved', 1, 100], ['open', 0, 0], ['failed', 2, 50]]);
        assert.equal(await page.evaluate(() => KIB.kib_dat('get', 'suspend_data')), text);
        assert.equal(await page.evaluate(() => KIB.kib_dat('get', 'lugar')), 3);
        await page.click('#kib-continue');
        await waitShown(page, 3);
        assert.deepEqual(problems, []);
        await page.close();
    });

    it('refuses whole any text that is not a state of this book', async () => {
        const pub = publish(three);
        const cases = [
            ['another format', `B2.${THREE_FP}.3.3.s12sv000o21e`],
            ['another book', 'B1.0f3a.3.3.s12sv000o21e'],
            ['another page count', `B1.${THREE_FP}.4.3.s12sv000o21ev000`],
            ['a short page list', `B1.${THREE_FP}.3.3.s12sv000o21`],
            ['an unknown page state', `B1.${THREE_FP}.3.3.x12sv000o21e`],
            ['a score over 100 %', `B1.${THREE_FP}.3.3.s12tv000o21e`],
            ['a last page past the end', `B1.${THREE_FP}.3.4.s12sv000o21e`],
            ['an order that repeats a page', `B1.${THREE_FP}.3.3.s12sv000o21e.000102`.replace('000102', '000101')],
        ];
        for (const [what, text] of cases) {
            const { page } = await openWith(pub, text);
            assert.deepEqual(await states(page), [['open', 0, 0], ['open', 0, 0], ['open', 0, 0]], what);
            assert.equal(await page.$('#kib-continue'), null, what);
            await page.close();
        }
    });
});

describe('reading again without a platform', () => {
    it('resumes after a reload, offers to continue, and starts again only when asked', async () => {
        const pub = publish(() => h.publish(BOOK));
        const { page, problems } = await h.open(browser.context, pub.url);
        assert.equal(await page.$('#kib-continue'), null, 'a first visit has nothing to continue');
        await page.click('#kib-start');
        await waitShown(page, 1);
        await page.click('#kib-next');
        await waitShown(page, 2);
        await page.evaluate(() => KIB.pages[1].activity.right('a'));
        await page.click('#kib-next');
        await page.click('#kib-next');
        await page.click('#kib-next');
        await waitShown(page, 5);
        await page.evaluate(() => KIB.pages[4].activity.wrong(0.5, 'red;'));

        await page.reload();
        await page.waitForSelector('body.kib-ready');
        await waitShown(page, 5);
        const after = await states(page);
        assert.deepEqual(after[1], ['solved', 1, 100]);
        assert.deepEqual(after[4], ['failed', 1, 50]);
        assert.equal(await page.evaluate(() => KIB.kib_dat('get', 'puntos')), 25, '(1 + 0.5) of 6 activities');

        // From the cover: continue where the reader was.
        await page.click('#kib-home');
        await waitShown(page, 0);
        await page.click('#kib-continue');
        await waitShown(page, 5);

        // Another copy of the same book elsewhere starts fresh.
        const other = publish(() => h.publish(BOOK));
        const second = await h.open(browser.context, other.url);
        assert.equal(await second.page.$('#kib-continue'), null);
        assert.equal((await states(second.page))[1][0], 'open');
        await second.page.close();

        // Start again: refused once, then confirmed; everything is cleared.
        await page.click('#kib-home');
        page.once('dialog', (d) => d.dismiss());
        await page.click('#kib-restart');
        assert.equal((await states(page))[1][0], 'solved');
        page.once('dialog', (d) => d.accept());
        await Promise.all([page.waitForEvent('load'), page.click('#kib-restart')]);
        await page.waitForSelector('body.kib-ready');
        assert.equal(await shownPage(page), 0);
        assert.equal(await page.$('#kib-continue'), null);
        assert.deepEqual((await states(page)).map((s) => s[0]), Array(9).fill('open'));
        assert.deepEqual(problems, []);
        await page.close();
    });

    it('keeps nothing for a preview book', async () => {
        const pub = publish(() => preview(2));
        const { page, problems } = await h.open(browser.context, pub.url);
        await waitShown(page, 2);
        await page.evaluate(() => localStorage.clear());
        await page.evaluate(() => KIB.pages[1].activity.right('a'));
        await page.click('#kib-next');
        await waitShown(page, 3);
        assert.deepEqual(await storedKeys(page), []);
        await page.reload();
        await page.waitForSelector('body.kib-ready');
        assert.equal((await states(page))[1][0], 'open');
        assert.deepEqual(problems, []);
        await page.close();
    });

    it('plays on when the browser refuses storage', async () => {
        const pub = publish(() => h.publish(BOOK));
        const page = await browser.context.newPage();
        const problems = [];
        page.on('pageerror', (e) => problems.push(e.message));
        await page.addInitScript(() => {
            const refuse = () => { throw new DOMException('refused', 'QuotaExceededError'); };
            Storage.prototype.getItem = refuse;
            Storage.prototype.setItem = refuse;
        });
        await page.goto(pub.url);
        await page.waitForSelector('body.kib-ready');
        await page.click('#kib-start');
        await page.click('#kib-next');
        await waitShown(page, 2);
        await page.evaluate(() => KIB.pages[1].activity.right('a'));
        assert.equal((await states(page))[1][0], 'solved');
        assert.deepEqual(problems, []);
        await page.close();
    });

    it('never opens past a page that holds the reader until solved', async () => {
        const pub = publish(() => h.publishEdited(BOOK, (text) => text.replace(
            '<cabeceira>Look at the house</cabeceira>', '<nonpasar>1</nonpasar><cabeceira>Look at the house</cabeceira>')));
        const { page, problems } = await h.open(browser.context, pub.url + '#p8');
        await waitShown(page, 5);
        // A stored state left on page 8 with page 5 unsolved (a book edited since, say).
        const fp = await page.evaluate(() => KIB.store.fingerprint());
        await page.close();
        const again = await browser.context.newPage();
        await again.addInitScript((text) => {
            localStorage.setItem('kib:' + location.pathname + ':' + text.split('.')[1], text);
        }, `B1.${fp}.9.8.${'v000'.repeat(8)}-000`);
        await again.goto(pub.url);
        await again.waitForSelector('body.kib-ready');
        await again.click('#kib-continue');
        await waitShown(again, 5);
        assert.deepEqual(problems, []);
        await again.close();
    });

    it('keeps the state in the browser when a SCORM package finds no platform', async () => {
        const pub = publish(() => h.publish(BOOK, { scorm: true, scormScript: h.SCORM_SCRIPT }));
        const { page, problems } = await h.open(browser.context, pub.url + '#p2');
        await page.evaluate(() => KIB.pages[1].activity.right('a'));
        await page.reload();
        await page.waitForSelector('body.kib-ready');
        await waitShown(page, 2);
        assert.equal((await states(page))[1][0], 'solved');
        assert.deepEqual(problems, []);
        await page.close();
    });
});
