// The Gaps and letters pages (18 in its three modes, 19, 43, 50) as a student does them: solved
// by keyboard alone, by mouse and by a finger on a phone, failed, reported once, solved later; no
// answer in the page before solving; no serious accessibility finding; fit for a phone. Answers
// come from the hand-written table of the fixture book.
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
const exact = (s) => new RegExp('^\\s*' + s + '\\s*$');

// gaps: the word of each gap in line order (and a wrong set); leak: texts that must not show.
const cases = [
    { k: 18, kind: 'chips', gaps: Object.values(info(18).answer), wrong: ['green', 'red'], score: 0 },
    { k: 54, kind: 'write', gaps: Object.values(info(54).answer), wrong: ['hot', 'dry'], score: 0.5, leak: Object.values(info(54).answer) },
    { k: 55, kind: 'write', gaps: Object.values(info(55).answer), wrong: ['green', 'cold'], score: 0 },
    { k: 19, kind: 'secret', word: info(19).answer, misses: 'TAC', leak: [info(19).answer] },
    { k: 43, kind: 'select', gaps: Object.values(info(43).answer.gaps), wrong: ['z'], score: 0, leak: [info(43).answer.word] },
    { k: 50, kind: 'tiles', gaps: info(50).answer, wrong: ['hsif'], score: 0, leak: info(50).answer },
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


async function tabTo(page, selector) {
    for (let n = 0; n < 30; n++) {
        if (await focusedIs(page, selector)) return;
        await page.keyboard.press('Tab');
    }
    assert.fail('Tab never reached ' + selector);
}

// Keyboard only, from the page heading.
async function solveByKeys(page, c) {
    const kb = page.keyboard;
    const head = () => page.focus(shown + '.kib-page-head');
    await head();
    if (c.kind === 'chips') {
        for (let i = 0; i < c.gaps.length; i++) {
            await head();
            for (let n = 0; n < 20; n++) {
                await kb.press('Tab');
                const t = await page.evaluate(() => document.activeElement.closest('.kib-bank-list') && document.activeElement.textContent);
                if (t === c.gaps[i]) break;
            }
            await kb.press('Space');
            for (let n = 0; n <= i; n++) await kb.press('Tab');
            assert.equal(await focusedIs(page, '.kib-gap .kib-drop'), true);
            await kb.press('Space');
        }
    } else if (c.kind === 'write') {
        for (const w of c.gaps) {
            await tabTo(page, '.kib-field:not([readonly])');
            await kb.type(w);
            await kb.press('Enter');
        }
        return;
    } else if (c.kind === 'secret') {
        await tabTo(page, '.kib-key-button');
        await kb.type(c.word);
        return;
    } else if (c.kind === 'select') {
        for (const g of c.gaps) {
            await tabTo(page, 'select:not([disabled])');
            await kb.press(g);
        }
    } else {
        await tabTo(page, '.kib-sequence .kib-item');
        await kb.type(c.gaps[0]);
    }
    await tabTo(page, '.kib-check');
    await kb.press('Enter');
}

const tap = h.tap;
const drag = h.drag;

// Mouse: chips and tiles dragged; finger: tap the tile, then the place.
async function answerByPointer(page, c, touch, wrong) {
    const press = (l) => (touch ? tap(page, l) : l.click());
    const words = wrong ? c.wrong : c.gaps;
    const bankItem = (w) => page.locator(shown + '.kib-bank-list .kib-item:not([aria-disabled="true"])').filter({ hasText: exact(w) }).first();
    async function place(w, target) {
        if (touch) { await press(bankItem(w)); await press(target); } else await drag(page, bankItem(w), target);
    }
    if (c.kind === 'chips') {
        for (let i = 0; i < words.length; i++) await place(words[i], page.locator(shown + '.kib-gap .kib-drop').nth(i));
    } else if (c.kind === 'write') {
        const fields = page.locator(shown + '.kib-field');
        for (let i = 0; i < words.length; i++) {
            if (!(await fields.nth(i).isEditable())) continue;
            await press(fields.nth(i));
            await page.keyboard.press('ControlOrMeta+A');
            await page.keyboard.type(words[i]);
        }
    } else if (c.kind === 'secret') {
        for (const ch of wrong ? c.misses : c.word) await press(page.locator(shown + '.kib-key-button').filter({ hasText: exact(ch) }));
        return;
    } else if (c.kind === 'select') {
        const selects = page.locator(shown + 'select');
        for (let i = 0; i < words.length; i++) {
            await press(selects.nth(i));
            await selects.nth(i).selectOption(words[i]);
        }
    } else {
        const letters = Array.from(words[0]);
        for (let i = 0; i < letters.length; i++) await place(letters[i], page.locator(shown + '.kib-line .kib-drop').nth(i));
    }
    await press(page.locator(shown + '.kib-check'));
}

// What the solved page shows in its answer places, read in line order.
function solvedView(page, c) {
    return page.evaluate((kind) => {
        const s = document.querySelector('.kib-page:not([hidden]) .kib-activity');
        const all = (q, f) => Array.from(s.querySelectorAll(q)).map(f);
        const read = {
            chips: () => all('.kib-gap .kib-item', (e) => e.textContent).join(' '),
            write: () => all('.kib-field', (e) => e.value).join(' '),
            secret: () => all('.kib-letter [aria-hidden]', (e) => e.textContent).join(''),
            select: () => all('select', (e) => e.value).join(' '),
            tiles: () => all('.kib-line .kib-item', (e) => e.textContent).join(''),
        };
        return read[kind]().toLowerCase();
    }, c.kind);
}

const stillOpen = (page) => page.$$eval(shown + '.kib-activity :is(input:not([readonly]), select:not([disabled]), button.kib-key-button:not([disabled]), .kib-item:not([aria-disabled="true"]), .kib-check:not([hidden]))', (n) => n.length);

describe('gaps and letters pages', () => {
    for (const c of cases) {
        describe(`page ${c.k} (type ${info(c.k).type}${info(c.k).mode ? ' mode ' + info(c.k).mode : ''})`, () => {
            it('is solved with the keyboard alone', async () => {
                const { page, problems } = await openAt(c.k);
                await solveByKeys(page, c);
                await waitState(page, c.k, 'solved');
                assert.deepEqual(await reports(page), [['avben', c.k]]);
                assert.deepEqual(problems, []);
                // The stored state, resumed in another visit, shows the page solved: answers in place.
                const stored = await page.evaluate(() => KIB.kib_dat('get', 'suspend_data'));
                await page.close();
                const again = await openAt(1);
                await again.page.evaluate((s) => KIB.kib_dat('restaurar', s), stored);
                await again.page.evaluate((k) => KIB.show(k - 1), c.k);
                await waitState(again.page, c.k, 'solved');
                assert.equal(await solvedView(again.page, c), c.shows || (c.word || c.gaps.join(' ')).toLowerCase());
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
                const result = () => page.evaluate((k) => ({ attempts: KIB.pages[k - 1].activity.attempts,
                                                              score: KIB.pages[k - 1].activity.score }), c.k);
                await answerByPointer(page, c, false, true);
                if (c.kind === 'secret') {
                    // Letters not in the word are mistakes inside the round: no check, no report.
                    await page.waitForFunction((k) => KIB.pages[k - 1].activity.mistakes === 3, c.k);
                    assert.equal(await page.getAttribute(shown.trim(), 'data-state'), 'open');
                    assert.match(await page.textContent(shown + '.kib-misses'), /3/);
                    await page.click('#kib-next');
                    await page.click('#kib-prev');
                    assert.deepEqual(await reports(page), []);
                    await answerByPointer(page, c, false, false);
                    await waitState(page, c.k, 'solved');
                    assert.deepEqual(await reports(page), [['avben', c.k]]);
                } else {
                    await waitState(page, c.k, 'failed');
                    assert.notEqual(await page.textContent('.kib-message'), '');
                    assert.deepEqual(await result(), { attempts: 1, score: c.score });
                    assert.ok(await page.locator(shown + '[aria-invalid="true"]').count() > 0);
                    await page.click('#kib-next');
                    await page.click('#kib-prev');
                    assert.deepEqual(await reports(page), [['avmal', c.k]]);
                    await answerByPointer(page, c, false, false);
                    await waitState(page, c.k, 'solved');
                    assert.deepEqual(await reports(page), [['avmal', c.k], ['estado', c.k]]);
                }
                // Solved is final: nothing left to change.
                assert.equal(await stillOpen(page), 0);
                assert.deepEqual(problems, []);
                await page.close();
            });
        });
    }

    it('loses a secret word round at the sixth letter not in the word, and deals a new one', async () => {
        const edited = h.publishEdited(path.join(h.FIXTURES, 'all-types.kibe'), (t) => t.replace('texto="FISHTAC"', 'texto="FISHTACBDE"'));
        const page = await browser.context.newPage();
        await page.addInitScript(() => { localStorage.clear(); window.reports = []; window.kib_sc = (n, v) => { if (/^av|^estado/.test(n)) window.reports.push([n, v]); }; });
        await page.goto(edited.url + '?kibseed=1#p19');
        await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
        const key = (ch) => page.locator(shown + '.kib-key-button').filter({ hasText: exact(ch) });
        for (const ch of 'TACBD') await key(ch).click();
        assert.equal(await page.getAttribute(shown.trim(), 'data-state'), 'open');
        await key('E').click();
        await waitState(page, 19, 'failed');
        assert.equal(await page.locator(shown + '.kib-key-button:not([disabled])').count(), 0);
        await page.click(shown + '.kib-again');
        await waitState(page, 19, 'open');
        assert.match(await page.textContent(shown + '.kib-misses'), /\b0\b/);
        await page.keyboard.type('FISH');
        await waitState(page, 19, 'solved');
        assert.deepEqual(await page.evaluate((k) => [KIB.pages[k - 1].activity.attempts, window.reports], 19), [2, [['avben', 19]]]);
        await page.close();
        fs.rmSync(edited.dir, { recursive: true, force: true });
    });

    // Letters that the book's alphabet or the teacher's letters lack get keys of their own: a
    // Spanish word in an English book, and the exact rule, where case counts.
    const words = [
        { label: 'ÑANDÚ in an English book', resp: '<resp>ÑANDÚ</resp>', forma: '0',
          keys: 'ABCDEFGHIJKLMNOPQRSTUVWXYZÑ', press: 'ÑANDU' },
        { label: 'exact "Cabra 2" with the letters ABC', resp: '<resp texto="ABC">Cabra 2</resp>', forma: '1',
          keys: 'ABCabr2', press: 'Cabr2' },
    ];
    for (const w of words) {
        it(`offers a key for every letter of the word: ${w.label}`, async () => {
            const edited = h.publishEdited(path.join(h.FIXTURES, 'all-types.kibe'), (t) => t
                .replace('<resp texto="FISHTAC">FISH</resp>', w.resp)
                .replace('<forma>0</forma>\n        </paxina >\n        <paxina id="20" >', `<forma>${w.forma}</forma>\n        </paxina >\n        <paxina id="20" >`));
            const { page, problems } = await h.openRecording(browser.context, edited.url, 19);
            assert.equal((await page.locator(shown + '.kib-key-button').allTextContents()).join(''), w.keys);
            for (const ch of w.press) await page.locator(shown + '.kib-key-button').filter({ hasText: exact(ch) }).click();
            await waitState(page, 19, 'solved');
            assert.deepEqual(problems, []);
            await page.close();
            fs.rmSync(edited.dir, { recursive: true, force: true });
        });
    }

    it('gives no answer away before it is solved', async () => {
        const { page } = await openAt(18);
        for (const c of cases.filter((x) => x.leak)) {
            await page.evaluate((k) => KIB.show(k - 1), c.k);
            const section = page.locator(`.kib-page[data-page="${c.k}"]`);
            const attrs = await section.evaluate((s) => Array.from(s.querySelectorAll('*')).flatMap((e) =>
                Array.from(e.attributes).filter((a) => a.name !== 'src' && a.name !== 'href').map((a) => a.value)).join('\n').toLowerCase());
            const tree = (await section.ariaSnapshot()).toLowerCase();
            const text = (await section.evaluate((s) => s.querySelector('.kib-activity').textContent)).toLowerCase();
            for (const answer of c.leak) {
                const word = new RegExp('(^|[^a-z])' + answer.toLowerCase() + '([^a-z]|$)');
                assert.doesNotMatch(attrs, word, `page ${c.k}: an attribute`);
                assert.doesNotMatch(tree, word, `page ${c.k}: the accessibility tree`);
                assert.doesNotMatch(text, word, `page ${c.k}: the page text`);
            }
        }
        await page.close();
    });

    for (const viewport of [{ width: 1280, height: 860 }, { width: 360, height: 740 }]) {
        it(`has no serious accessibility finding at ${viewport.width} px, open and after a wrong answer`, async () => {
            const { page, problems } = await openAt(18, viewport);
            await page.emulateMedia({ reducedMotion: 'reduce' });
            for (const c of cases) {
                await page.evaluate((k) => KIB.show(k - 1), c.k);
                await axe(page, `page ${c.k} open`);
                await answerByPointer(page, c, false, true);
                await axe(page, `page ${c.k} after a wrong answer`);
                if (viewport.width > 400) continue;
                assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 360, `page ${c.k} is too wide`);
                const small = await page.$$eval(shown + '.kib-activity :is(button, input, select, a[href]):not([disabled])',
                    (els) => els.filter((e) => e.offsetParent).map((e) => e.getBoundingClientRect())
                        .filter((r) => r.width < 24 || r.height < 24).length);
                assert.equal(small, 0, `page ${c.k}: controls under 24 px`);
                // The text right after a gap (a sentence's ".") stays on the gap's line.
                const parted = await page.$$eval(shown + '.kib-complete li', (lis) => lis.filter((li) => {
                    const gap = li.querySelector('input, .kib-gap'), walk = document.createTreeWalker(li, NodeFilter.SHOW_TEXT);
                    for (let t = walk.nextNode(); t; t = walk.nextNode()) {
                        const i = t.data.search(/\S/);
                        if (i < 0 || gap.contains(t) || t.parentElement.closest('.kib-mark') ||
                            !(gap.compareDocumentPosition(t) & Node.DOCUMENT_POSITION_FOLLOWING)) continue;
                        const r = document.createRange();
                        r.setStart(t, i);
                        r.setEnd(t, i + 1);
                        const a = r.getBoundingClientRect(), b = gap.getBoundingClientRect();
                        return a.top >= b.bottom || a.bottom <= b.top;
                    }
                    return false;
                }).length);
                assert.equal(parted, 0, `page ${c.k}: a gap and the text after it on two lines`);
                assert.deepEqual(await h.ringless(page), [], `page ${c.k}: focus rings`);
            }
            assert.deepEqual(problems, []);
            await page.close();
        });
    }
});
