// The player shows a published book from file:// with no network: cover, every page through
// every way of navigating, pictures, the book menu, every page type, a phone screen.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./helpers');

const BOOK = path.join(h.FIXTURES, 'book.kibe');
const ALL_TYPES = path.join(h.FIXTURES, 'all-types.kibe');
const BOOK_PAGES = 9;
const ALL_TYPES_PAGES = require('../fixtures/player/all-types-pages').pages;

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

// Waits until page k of the book is the one shown (0: none, the cover); a navigation may finish
// a task or more after the click or key that asked for it.
async function expectShown(page, k, message) {
    try {
        await page.waitForFunction((want) => {
            const s = document.querySelector('.kib-page:not([hidden])');
            return (s ? Number(s.getAttribute('data-page')) : 0) === want;
        }, k, { timeout: 5000 });
    } catch (e) {
        const now = await page.evaluate(() => {
            const s = document.querySelector('.kib-page:not([hidden])');
            return s ? Number(s.getAttribute('data-page')) : 0;
        });
        assert.equal(now, k, message);
    }
}

describe('the fixture book', () => {
    let pub;
    before(() => { pub = h.publish(BOOK); });
    after(() => fs.rmSync(pub.dir, { recursive: true, force: true }));

    it('opens on its cover with title, subtitle, author and logo', async () => {
        const { page, problems } = await h.open(browser.context, pub.url);
        await page.waitForSelector('#kib-cover', { state: 'visible', timeout: 5000 });
        assert.equal(await page.textContent('.kib-title'), 'Around the house');
        assert.equal(await page.textContent('.kib-subtitle'), 'A little book about home');
        assert.equal(await page.textContent('.kib-author'), 'Ana Pereira');
        const logo = await page.$eval('.kib-logo img', (i) => i.complete && i.naturalWidth);
        assert.ok(logo > 0, 'logo loaded');
        assert.equal(await page.$$eval('.kib-page:not([hidden])', (s) => s.length), 0);
        assert.deepEqual(problems, []);
        await page.close();
    });

    it('reaches every page with the buttons and the keyboard, pictures loaded', async () => {
        const { page, problems } = await h.open(browser.context, pub.url);
        await page.click('#kib-start');
        const n = BOOK_PAGES;
        for (let k = 1; k <= n; k++) {
            await expectShown(page, k);
            assert.equal(await page.textContent('#kib-counter'), `${k} / ${n}`);
            for (const pic of await h.picturesOf(page)) assert.ok(pic.w > 0, `page ${k}: ${pic.src} not loaded`);
            if (k < n) await page.click('#kib-next');
        }
        assert.equal(await page.isDisabled('#kib-next'), true);
        assert.equal(await page.isDisabled('#kib-last'), true);
        for (let k = n - 1; k >= 1; k--) {
            await page.keyboard.press('ArrowLeft');
            await expectShown(page, k);
        }
        await page.keyboard.press('ArrowLeft');
        await page.waitForSelector('#kib-cover', { state: 'visible', timeout: 5000 });
        await page.keyboard.press('ArrowRight');
        await expectShown(page, 1);
        await page.keyboard.press('End');
        await expectShown(page, n);
        await page.click('#kib-first');
        await expectShown(page, 1);
        await page.click('#kib-last');
        await expectShown(page, n);
        await page.click('#kib-prev');
        await expectShown(page, n - 1);
        await page.selectOption('#kib-jump', '3');
        await expectShown(page, 4);
        await page.click('#kib-home');
        await page.waitForSelector('#kib-cover', { state: 'visible', timeout: 5000 });
        assert.deepEqual(problems, []);
        await page.close();
    });

    it('jumps through the book menu and the pages\' own links', async () => {
        const { page, problems } = await h.open(browser.context, pub.url);
        await page.waitForSelector('#kib-menu', { state: 'hidden', timeout: 5000 });
        await page.click('#kib-menu-toggle');
        assert.equal(await page.getAttribute('#kib-menu-toggle', 'aria-expanded'), 'true');
        await page.click('#kib-menu >> text=Gallery');
        await expectShown(page, 3);
        await page.waitForSelector('#kib-menu', { state: 'hidden', timeout: 5000 });
        await page.click('#kib-menu-toggle');
        await page.click('#kib-menu >> text=Clock');
        await expectShown(page, 6);
        await page.click('#kib-menu-toggle');
        await page.keyboard.press('Escape');
        await page.waitForSelector('#kib-menu', { state: 'hidden', timeout: 5000 });
        // The template page's button goes back to page 1; the menu page switches its tabs.
        await page.evaluate(() => KIB.salto('7'));
        await page.click('.kib-page:not([hidden]) >> text=Back to the start');
        await expectShown(page, 1);
        await page.evaluate(() => KIB.salto('4'));
        await page.waitForSelector('text=The sun shines in the sky.', { state: 'visible', timeout: 5000 });
        await page.click('.clmenu-bottab >> text=Garden');
        await page.waitForSelector('text=Trees grow in the garden.', { state: 'visible', timeout: 5000 });
        await page.waitForSelector('text=The sun shines in the sky.', { state: 'hidden', timeout: 5000 });
        assert.deepEqual(problems, []);
        await page.close();
    });

    it('switches the menu page\'s tabs with the arrows, Home and End, one tab in the tab order', async () => {
        const { page, problems } = await h.open(browser.context, pub.url + '#p4');
        const sheet = '.kib-page:not([hidden]) ';
        const seen = () => page.evaluate(() => {
            const s = document.querySelector('.kib-page:not([hidden])');
            const tab = document.activeElement;
            const panel = document.getElementById(tab.getAttribute('aria-controls'));
            return { focused: tab.textContent, selected: s.querySelector('[role=tab][aria-selected=true]').textContent,
                     panel: panel.hidden ? '' : panel.textContent.trim(), tabbable: s.querySelectorAll('[role=tab][tabindex="0"]').length };
        });
        await page.focus(sheet + '.kib-page-head');
        await page.keyboard.press('Tab');
        assert.deepEqual(await seen(), { focused: 'Sky', selected: 'Sky', panel: 'The sun shines in the sky.', tabbable: 1 });
        const moves = [['ArrowDown', 'Garden'], ['ArrowDown', 'Sky'], ['ArrowLeft', 'Garden'], ['Home', 'Sky'], ['End', 'Garden'],
                       ['ArrowRight', 'Sky']];
        for (const [key, tab] of moves) {
            await page.keyboard.press(key);
            const now = await seen();
            assert.deepEqual([now.focused, now.selected, now.tabbable], [tab, tab, 1], key);
        }
        await page.keyboard.press('ArrowUp');
        assert.match((await seen()).panel, /^Trees grow in the garden\./);
        // The keys stayed on the tabs: the page did not turn.
        assert.equal(await page.evaluate(() => location.hash), '#p4');
        assert.deepEqual(problems, []);
        await page.close();
    });

    it('shows page header, footer, sound and texts with their escapes undone', async () => {
        const { page, problems } = await h.open(browser.context, pub.url + '#p1');
        await expectShown(page, 1, 'a page address opens that page');
        const sheet = '.kib-page:not([hidden]) ';
        assert.equal(await page.textContent(sheet + '.kib-page-head'), 'Welcome to the house');
        assert.equal(await page.textContent(sheet + '.kib-page-foot'), 'Ana said "come in" and opened the door.');
        assert.equal(await page.getAttribute(sheet + '.kib-page-sound audio', 'src'), 'recursos/bell.ogg');
        assert.match(await page.textContent(sheet + '.cltexto-tx'), /This is Ana's house\.\s*It has a red roof/);
        // The editor's <font size="14"> counts points; it must not become HTML's huge size 7.
        const size = await page.$eval(sheet + '.cltexto-tx font', (f) => parseFloat(getComputedStyle(f).fontSize));
        assert.ok(size > 16 && size < 26, `font size ${size}`);
        await page.evaluate(() => KIB.salto('2'));
        assert.deepEqual(await page.$$eval(sheet + '.kib-option-text', (o) => o.map((x) => x.textContent)),
                         ['The fish', 'The tree', 'The sun']);
        assert.equal(await page.getAttribute(sheet + '.kib-page-image img', 'alt'), 'A fish');
        assert.deepEqual(problems, []);
        await page.close();
    });

    it('takes the colours of the book object', async () => {
        const p2 = h.publishEdited(BOOK, (text) => text
            .replace('<corfondo>FFFFFF</corfondo>', '<corfondo>FFF7E0</corfondo><corbanda>7A1F1F</corbanda><cornavega>203040</cornavega>')
            .replace('<cortexto>1D2733</cortexto>', '<cortexto>2A3B1C</cortexto>'));
        const { page, problems } = await h.open(browser.context, p2.url);
        const look = await page.evaluate(() => ({
            band: getComputedStyle(document.querySelector('.kib-band')).backgroundColor,
            bandText: getComputedStyle(document.querySelector('.kib-band')).color,
            nav: getComputedStyle(document.querySelector('.kib-nav')).backgroundColor,
            sheet: getComputedStyle(document.querySelector('.kib-cover-card')).backgroundColor,
            text: getComputedStyle(document.querySelector('.kib-title')).color,
        }));
        assert.deepEqual(look, { band: 'rgb(122, 31, 31)', bandText: 'rgb(255, 255, 255)', nav: 'rgb(32, 48, 64)',
                                 sheet: 'rgb(255, 247, 224)', text: 'rgb(42, 59, 28)' });
        assert.deepEqual(problems, []);
        await page.close();
        fs.rmSync(p2.dir, { recursive: true, force: true });
    });

    it('fits a phone screen without sideways scrolling', async () => {
        const { page, problems } = await h.open(browser.context, pub.url, { width: 360, height: 740 });
        for (let pos = -1; pos < BOOK_PAGES; pos++) {
            await page.evaluate((p) => KIB.show(p), pos);
            await h.picturesOf(page);
            const wide = await page.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(wide <= 360, `position ${pos}: ${wide}px wide`);
        }
        await page.waitForSelector('#kib-next', { state: 'visible', timeout: 5000 });
        assert.deepEqual(problems, []);
        await page.close();
    });
});

describe('every page type', () => {
    let pub;
    before(() => { pub = h.publish(ALL_TYPES, { language: 'GAL' }); });
    after(() => fs.rmSync(pub.dir, { recursive: true, force: true }));

    for (const [label, viewport] of [['desktop', null], ['phone', { width: 375, height: 740 }]]) {
        it(`lays out each of the 51 types, in every mode of the fixture, on a ${label}`, async () => {
            const { page, problems, warnings } = await h.open(browser.context, pub.url, viewport);
            assert.equal(await page.$$eval('.kib-page', (s) => s.length), ALL_TYPES_PAGES.length);
            for (let k = 0; k < ALL_TYPES_PAGES.length; k++) {
                await page.evaluate((p) => KIB.show(p), k);
                const seen = await page.evaluate(() => {
                    const s = document.querySelector('.kib-page:not([hidden])');
                    const box = s.querySelector('.kib-activity');
                    return { type: Number(s.getAttribute('data-type')), tipo: KIB.pages[KIB.order[KIB.current]].props.tipo,
                             parts: box.children.length,
                             note: !!box.querySelector('.kib-note') && box.textContent.includes('read'),
                             wide: document.documentElement.scrollWidth };
                });
                // The published data says the type, as a number, and the player shows that type.
                const expected = ALL_TYPES_PAGES[k].type;
                assert.deepEqual([seen.tipo, seen.type], [expected, expected], `page ${k + 1}`);
                assert.ok(seen.parts > 0, `type ${expected} shows nothing`);
                assert.equal(seen.note, false, `type ${expected} failed to render`);
                for (const pic of await h.picturesOf(page)) assert.ok(pic.w > 0, `type ${expected}: ${pic.src}`);
                if (viewport) assert.ok(seen.wide <= viewport.width, `type ${expected}: ${seen.wide}px wide`);
            }
            assert.deepEqual(problems, []);
            // Every unscored page of the fixture only shows, by its type or its mode: none is a gap in
            // the data to warn about.
            assert.deepEqual(warnings, []);
            await page.close();
        });
    }

    it('speaks the book\'s language', async () => {
        const { page } = await h.open(browser.context, pub.url);
        assert.equal(await page.getAttribute('#kib-next', 'aria-label'), 'Páxina seguinte');
        assert.equal(await page.getAttribute('html', 'lang'), 'gl');
        await page.close();
    });
});

describe('damaged page data', () => {
    it('reads a page whose text kept a raw line break, and isolates a page that cannot be read', async () => {
        // Data the publisher never writes: the published page is damaged after the fact.
        const pub = h.publish(BOOK);
        const damaged = [
            '{"properties": { "type":"texto","tipo":29,"id":"1","txcabe":"Two\nlines","texto":"first\tsecond"}}',
            '{"properties": { "type":"texto","tipo":29,"id":"2","txcabe":"Broken", "texto":',
            '{"properties": { "type":"nosuchtype","tipo":52,"id":"3","txcabe":"Future page"}}',
        ];
        let k = 0;
        const html = fs.readFileSync(pub.page, 'utf8').replace(
            /(<script type="application\/json" class="kib-data">)[^<]*(<\/script>)/g,
            (all, open, close) => (k < damaged.length ? open + damaged[k++] + close : all));
        assert.equal(k, damaged.length);
        fs.writeFileSync(pub.page, html);
        const { page, problems } = await h.open(browser.context, pub.url + '#p1');
        assert.equal(await page.textContent('.kib-page:not([hidden]) .kib-page-head'), 'Two\nlines');
        await page.click('#kib-next');
        await page.waitForSelector('.kib-page:not([hidden]) >> text=This page could not be read.', { state: 'visible', timeout: 5000 });
        assert.equal(problems.length, 1, problems.join('\n'));
        assert.match(problems[0], /Page 2 could not be read/);
        await page.click('#kib-next');
        assert.equal(await page.textContent('.kib-page:not([hidden]) .kib-page-head'), 'Future page');
        await page.waitForSelector('.kib-page:not([hidden]) >> text=This kind of page cannot be shown here.', { state: 'visible', timeout: 5000 });
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});
