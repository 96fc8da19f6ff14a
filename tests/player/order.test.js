// The Order pages (32, 34 in its three modes, 35, 48 in both modes) as a student does them:
// solved by keyboard alone, by mouse and by a finger on a phone, failed, reported once, solved
// later; no serious accessibility finding; fit for a phone. Answers come from the hand-written
// table of the fixture book (for the series, with the places where the page shows them).
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./helpers');
const { axe, reports, waitState, focusedIs } = h;
const { pages } = require('../fixtures/player/all-types-pages');

const shown = '.kib-page:not([hidden]) ';
const info = (k) => pages.find((p) => p.page === k);
const words = (s) => s.split(' ');
const reversed = (a) => a.slice().reverse();

// lines: the tiles of each line in their right order (picture file names for pictures).
const cases = [
    { k: 32, kind: 'series', unit: info(32).answer },
    { k: 34, kind: 'write', write: [info(34).answer], wrong: ['the sun hot is'], score: 0 },
    { k: 67, kind: 'tiles', lines: [words(info(67).answer)], score: 0 },
    { k: 68, kind: 'tap', lines: [words(info(68).answer)], score: 0 },
    { k: 35, kind: 'tiles', lines: [info(35).answer], pictures: true, score: 0 },
    { k: 48, kind: 'write', write: info(48).answer, wrong: ['A swims fish'], score: 0 },
    { k: 73, kind: 'tiles', lines: info(73).answer.map(words), score: 0.5 },
];

let browser, pub;
before(async () => {
    browser = await h.launch();
    pub = h.publish(path.join(h.FIXTURES, 'all-types.kibe'));
});
after(async () => {
    await browser.close();
    fs.rmSync(pub.dir, { recursive: true, force: true });
});

const openAt = (k, viewport, touch) => h.openRecording(browser.context, pub.url, k, viewport, touch);


// A tile or palette picture is told by its text, or by its picture's file.
const shows = (c, what) => (c.pictures || c.kind === 'series' ? `:has(img[src$="/${what}"])` : '');
function tile(page, c, line, what, bank = true) {
    const l = page.locator(shown + '.kib-sequence').nth(line).locator(bank ? '.kib-bank-list .kib-item:not([aria-disabled="true"])' : '.kib-item');
    return c.pictures ? l.and(page.locator('.kib-item' + shows(c, what))).first() : l.filter({ hasText: new RegExp('^\\s*' + what + '\\s*$') }).first();
}
const placeOf = (page, line, i) => page.locator(shown + '.kib-sequence').nth(line).locator('.kib-line .kib-drop').nth(i);

// The series' places and the picture each one wants: the unit goes on in every place.
async function seriesPlaces(page, c) {
    const at = await page.$$eval(shown + '.kib-series > li', (lis) => lis.map((li, i) => (li.querySelector('.kib-series-place') ? i : -1)).filter((i) => i >= 0));
    return at.map((pos) => c.unit[pos % c.unit.length]);
}
const otherThan = (c, pic) => c.unit.find((u) => u !== pic);

// What each place should get now: a right answer skips the places already right.
async function wanted(page, c, wrong) {
    if (c.kind === 'series') {
        const want = await seriesPlaces(page, c);
        const have = await page.$$eval(shown + '.kib-series-place', (b) => b.map((x) => (x.querySelector('img') ? x.querySelector('img').src : '')));
        return want.map((w, i) => (wrong ? otherThan(c, w) : have[i].endsWith('/' + w) ? null : w));
    }
    return Promise.all(c.lines.map(async (l, j) => {
        const want = wrong ? (j === c.lines.length - 1 ? reversed(l) : l) : l;
        const held = await page.locator(shown + '.kib-sequence').nth(j).locator('.kib-line .kib-place').evaluateAll((ps) =>
            ps.map((p) => { const it = p.querySelector('.kib-item'); return it ? (it.querySelector('img') ? it.querySelector('img').src : it.textContent) : ''; }));
        return want.map((w, i) => (held[i] === w || held[i].endsWith('/' + w) ? null : w));
    }));
}

async function tabTo(page, test) {
    for (let n = 0; n < 40; n++) {
        if (await page.evaluate(test.fn, test.arg)) return;
        await page.keyboard.press('Tab');
    }
    assert.fail('Tab never reached ' + test.arg);
}

// Keyboard only, from the page heading.
async function solveByKeys(page, c) {
    const kb = page.keyboard;
    await page.focus(shown + '.kib-page-head');
    if (c.kind === 'write') {
        for (const w of c.write) {
            await tabTo(page, { fn: () => document.activeElement.matches('.kib-field:not([readonly])'), arg: 'a field' });
            await kb.type(w);
            await kb.press('Enter');
        }
        return;
    }
    const plan = await wanted(page, c, false);
    if (c.kind === 'series') {
        for (const pic of plan) {
            await page.focus(shown + '.kib-page-head');
            await tabTo(page, { fn: (p) => document.activeElement.matches('.kib-palette-pic') && document.activeElement.querySelector('img').src.endsWith('/' + p), arg: pic });
            await kb.press('Enter');
        }
    } else {
        for (let j = 0; j < plan.length; j++) {
            for (let i = 0; i < plan[j].length; i++) {
                await page.focus(shown + '.kib-page-head');
                await tabTo(page, { fn: ([j, w]) => {
                    const a = document.activeElement, seq = a.closest('.kib-sequence');
                    return a.matches('.kib-bank-list .kib-item') && Array.from(document.querySelectorAll('.kib-page:not([hidden]) .kib-sequence')).indexOf(seq) === j &&
                        (a.querySelector('img') ? a.querySelector('img').src.endsWith('/' + w) : a.textContent === w);
                }, arg: [j, plan[j][i]] });
                if (c.kind === 'tap') { await kb.press('Enter'); continue; }
                await kb.press('Space');
                for (let n = 0; n <= i; n++) await kb.press('Tab');
                await kb.press('Space');
            }
        }
    }
    await page.focus(shown + '.kib-page-head');
    await tabTo(page, { fn: () => document.activeElement.matches('.kib-check'), arg: 'Check' });
    await kb.press('Enter');
}

const tap = h.tap;
const drag = h.drag;

// Mouse: tiles and pictures dragged onto their places; finger: taps (tile, then place; or the
// tile alone where a tap places it).
async function answerByPointer(page, c, touch, wrong) {
    const press = (l) => (touch ? tap(page, l) : l.click());
    if (c.kind === 'write') {
        const fields = page.locator(shown + '.kib-field');
        const answers = wrong ? c.wrong : c.write;
        for (let i = 0; i < answers.length; i++) {
            await press(fields.nth(i));
            await page.keyboard.press('ControlOrMeta+A');
            await page.keyboard.type(answers[i]);
        }
    } else if (c.kind === 'series') {
        const plan = await wanted(page, c, wrong);
        for (let i = 0; i < plan.length; i++) {
            if (!plan[i]) continue;
            const pic = page.locator(shown + '.kib-palette-pic' + shows(c, plan[i]));
            if (touch) await press(pic);
            else await drag(page, pic, page.locator(shown + '.kib-series-place').nth(i));
        }
    } else {
        const plan = await wanted(page, c, wrong);
        for (let j = 0; j < plan.length; j++) {
            for (let i = 0; i < plan[j].length; i++) {
                if (!plan[j][i]) continue;
                const t = tile(page, c, j, plan[j][i]);
                if (c.kind === 'tap') await press(t);
                else if (touch) { await press(t); await press(placeOf(page, j, i)); } else await drag(page, t, placeOf(page, j, i));
            }
        }
    }
    await press(page.locator(shown + '.kib-check'));
}

const stillOpen = (page) => page.$$eval(shown + '.kib-activity :is(input:not([readonly]), .kib-item:not([aria-disabled="true"]), .kib-series-place:not([disabled]), .kib-palette:not([hidden]), .kib-check:not([hidden]))', (n) => n.length);

describe('order pages', () => {
    for (const c of cases) {
        describe(`page ${c.k} (type ${info(c.k).type}${info(c.k).mode ? ' mode ' + info(c.k).mode : ''})`, () => {
            it('is solved with the keyboard alone, and shown solved in a later visit', async () => {
                const { page, problems } = await openAt(c.k);
                await solveByKeys(page, c);
                await waitState(page, c.k, 'solved');
                assert.deepEqual(await reports(page), [['avben', c.k]]);
                assert.deepEqual(problems, []);
                const stored = await page.evaluate(() => KIB.kib_dat('get', 'suspend_data'));
                await page.close();
                const again = await openAt(1);
                await again.page.evaluate((s) => KIB.kib_dat('restaurar', s), stored);
                await again.page.evaluate((k) => KIB.show(k - 1), c.k);
                await waitState(again.page, c.k, 'solved');
                // The answers in place, nothing left to change.
                if (c.kind !== 'write') assert.deepEqual(await wanted(again.page, c, false), c.kind === 'series' ? (await seriesPlaces(again.page, c)).map(() => null) : c.lines.map((l) => l.map(() => null)));
                else assert.deepEqual(await again.page.$$eval(shown + '.kib-field', (f) => f.map((x) => x.value)), c.write);
                assert.equal(await stillOpen(again.page), 0);
                assert.deepEqual(await reports(again.page), []);
                assert.deepEqual(again.problems, []);
                await again.page.close();
            });

            for (const [how, viewport, touch] of [['a mouse', null, false], ['a finger on a phone', { width: 360, height: 740 }, true]]) {
                it(`is solved with ${how}`, async () => {
                    const { page, problems } = await openAt(c.k, viewport, touch);
                    await answerByPointer(page, c, touch, false);
                    await waitState(page, c.k, 'solved');
                    assert.deepEqual(await reports(page), [['avben', c.k]]);
                    assert.deepEqual(problems, []);
                    await page.close();
                });
            }

            it('fails, reports once on leaving, and is solved later', async () => {
                const { page, problems } = await openAt(c.k);
                await answerByPointer(page, c, false, true);
                await waitState(page, c.k, 'failed');
                assert.notEqual(await page.textContent('.kib-message'), '');
                const result = await page.evaluate((k) => ({ attempts: KIB.pages[k - 1].activity.attempts, score: KIB.pages[k - 1].activity.score }), c.k);
                assert.deepEqual(result, { attempts: 1, score: c.score || 0 });
                await page.click('#kib-next');
                await page.click('#kib-prev');
                assert.deepEqual(await reports(page), [['avmal', c.k]]);
                await answerByPointer(page, c, false, false);
                await waitState(page, c.k, 'solved');
                assert.deepEqual(await reports(page), [['avmal', c.k], ['estado', c.k]]);
                assert.equal(await stillOpen(page), 0);
                assert.deepEqual(problems, []);
                await page.close();
            });
        });
    }

    it('names picture tiles by a letter that never tells their rank', async () => {
        const { page } = await openAt(35);
        const names = await page.$$eval(shown + '.kib-bank-list .kib-item', (items) => items.map((i) => [i.getAttribute('aria-label'), i.querySelector('img').src]));
        const rank = (src) => info(35).answer.findIndex((f) => src.endsWith('/' + f));
        assert.equal(names.length, 3);
        for (const [name, src] of names) {
            const m = /^Picture ([A-Z])$/.exec(name);
            assert.ok(m, name);
            assert.notEqual(m[1].charCodeAt(0) - 65, rank(src), `${name} is ${src}`);
        }
        await page.close();
    });

    for (const viewport of [{ width: 1280, height: 860 }, { width: 360, height: 740 }]) {
        it(`has no serious accessibility finding at ${viewport.width} px, open and after a wrong check`, async () => {
            const { page, problems } = await openAt(32, viewport);
            await page.emulateMedia({ reducedMotion: 'reduce' });
            for (const c of cases) {
                await page.evaluate((k) => KIB.show(k - 1), c.k);
                await axe(page, `page ${c.k} open`);
                await answerByPointer(page, c, false, true);
                await waitState(page, c.k, 'failed');
                await axe(page, `page ${c.k} after a wrong check`);
                if (viewport.width > 400) continue;
                assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 360, `page ${c.k} is too wide`);
                const small = await page.$$eval(shown + '.kib-activity :is(button, input, a[href]):not([disabled])',
                    (els) => els.filter((e) => e.offsetParent).map((e) => e.getBoundingClientRect())
                        .filter((r) => r.width < 24 || r.height < 24).length);
                assert.equal(small, 0, `page ${c.k}: controls under 24 px`);
                assert.deepEqual(await h.ringless(page), [], `page ${c.k}: focus rings`);
            }
            assert.deepEqual(problems, []);
            await page.close();
        });
    }
});
