// The drag and match pages (6, 7, 47, 11, 22, 44, 13, 14, 46, 20, 30, 23) as a student does
// them: by keyboard alone, by mouse drag, by finger on a phone (drag and tap-tap), failed,
// reported once and solved later; no answer in the page before solving; no serious
// accessibility finding. Answers come from the hand-written table of the fixture book.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./helpers');
const { axe, reports, waitState } = h;
const { pages } = require('../fixtures/player/all-types-pages');

const shown = '.kib-page:not([hidden]) ';
const info = (k) => pages.find((p) => p.page === k).answer;
const pairs = (o) => Object.entries(o);
const marker = (o) => pairs(o).map(([a, b]) => (/^marker /.test(a) ? [b, a] : [a, b])).map(([tag, m]) => [tag, m.replace('marker ', '')]);

// moves: [item, place]: an item is its text or its picture or sound file; a place is the text
// of its drop button, or a picture file shown in it. score: the share stored by the wrong try.
const drags = [
    { k: 6, moves: pairs(info(6).place), wrong: [['cat', 'Animals'], ['oak', 'Animals'], ['dog', 'Animals']], score: 2 / 3, back: 'oak' },
    { k: 7, moves: pairs(info(7).place), wrong: [['fish.png', 'Land'], ['tree.png', 'Land']], score: 1 / 2 },
    { k: 47, moves: pairs(info(47).place), wrong: [['cat', 'Plants']], score: 0 },
    { k: 11, moves: pairs(info(11)).map(([pic, name]) => [name, pic]), wrong: [['sun', 'tree.png'], ['tree', 'sun.png']], score: 0 },
    { k: 60, moves: pairs(info(60)).map(([pic, name]) => [name, pic]), wrong: [['fish', 'sun.png']], score: 0 },
    { k: 44, moves: pairs(info(44)).map(([pic, name]) => [name, pic]), wrong: null },
    { k: 61, moves: pairs(info(61)), wrong: [['bell.ogg', 'fish.png'], ['low.ogg', 'sun.png']], score: 0 },
    { k: 13, moves: pairs(info(13)), wrong: [['sun', 'cold'], ['ice', 'hot']], score: 0 },
    { k: 14, moves: pairs(info(14)).map(([pic]) => [pic, pages[13].text]), wrong: null },
    { k: 46, moves: info(46).flatMap(([a, b, c]) => [[b, a], [c, a + ' ›']]),
      wrong: [['yellow', 'sun'], ['cold', 'sun ›'], ['white', 'ice'], ['hot', 'ice ›']], score: 0 },
    { k: 57, moves: marker(info(57)), wrong: [['roof', '2'], ['door', '1']], score: 0 },
    { k: 58, moves: marker(info(58)), wrong: [['sun.png', '2']], score: 0 },
    { k: 59, moves: marker(info(59)), wrong: [['roof', '1'], ['door', '3']], score: 1 / 3 },
    { k: 30, moves: Object.keys(info(30)).map((t, i) => [t, String(i + 1)]), wrong: [['roof', '2']], score: 0 },
];
const writes = [
    { k: 53, write: Object.values(info(53)), wrong: ['sun', 'cat'], score: 1 / 2 },
    { k: 22, write: Object.values(info(22)), wrong: ['sun', 'fish', 'tree', 'hut'], score: 3 / 4 },
    { k: 56, write: Object.values(info(56)), wrong: ['door', 'roof'], score: 0 },
    { k: 66, write: Object.values(info(66)), wrong: ['roof', 'window'], score: 1 / 2 },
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

const fileOrText = (s) => (/\.(png|jpg|ogg)$/.test(s) ? `:has([src$="${s}"])` : null);
const item = (page, name) => {
    const f = fileOrText(name);
    const all = page.locator(shown + '.kib-item-slot');
    return (f ? all.locator(`xpath=self::*[.//*[contains(@src,"${name}")]]`) : all.filter({ has: page.locator('.kib-item', { hasText: new RegExp('^' + name + '$') }) })).locator('.kib-item');
};
const place = (page, name) => (fileOrText(name)
    ? page.locator(shown + '.kib-place').filter({ has: page.locator(`img[src$="${name}"]`) }).locator('.kib-drop')
    : page.locator(shown + '.kib-place > .kib-drop').filter({ hasText: new RegExp('^' + name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '$') }));

const focusedIs = (page, locator) => locator.evaluate((e) => e === document.activeElement);

async function tabTo(page, locator) {
    for (let n = 0; n < 40; n++) {
        if (await focusedIs(page, locator)) return;
        await page.keyboard.press('Tab');
    }
    assert.fail('Tab never reached ' + locator);
}

async function byKeys(page, moves) {
    for (const [it, pl] of moves) {
        await page.focus(shown + '.kib-page-head');
        await tabTo(page, item(page, it));
        await page.keyboard.press('Space');
        await tabTo(page, place(page, pl));
        await page.keyboard.press('Space');
    }
    await tabTo(page, page.locator(shown + '.kib-check'));
    await page.keyboard.press('Enter');
}

async function centre(locator) {
    await locator.scrollIntoViewIfNeeded();
    const b = await locator.boundingBox();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

const sessions = new WeakMap();
async function touch(page, type, point) {
    if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
    await sessions.get(page).send('Input.dispatchTouchEvent', { type, touchPoints: point ? [point] : [] });
}

// how: mouse (press, move, release), finger (the same by touch) or taps (tap item, tap place).
async function byPointer(page, moves, how) {
    for (const [it, pl] of moves) {
        if (await item(page, it).getAttribute('aria-disabled') === 'true') continue; // right and locked
        const from = await centre(item(page, it));
        if (how === 'taps') {
            await touch(page, 'touchStart', from);
            await touch(page, 'touchEnd');
            const to = await centre(place(page, pl));
            await touch(page, 'touchStart', to);
            await touch(page, 'touchEnd');
            continue;
        }
        const to = await centre(place(page, pl));
        // the item may have scrolled while the place came into view
        const start = await centre(item(page, it));
        if (how === 'mouse') {
            await page.mouse.move(start.x, start.y);
            await page.mouse.down();
            await page.mouse.move(to.x, to.y, { steps: 8 });
            await page.mouse.up();
        } else {
            await touch(page, 'touchStart', start);
            for (let s = 1; s <= 8; s++) await touch(page, 'touchMove', { x: start.x + (to.x - start.x) * s / 8, y: start.y + (to.y - start.y) * s / 8 });
            await touch(page, 'touchEnd');
        }
        assert.equal(await item(page, it).evaluate((e) => e.closest('.kib-place') !== null), true, `${it} is on a place`);
    }
    const check = page.locator(shown + '.kib-check');
    // Chromium's emulated touch takes a tap soon after another touch for a double tap and drops
    // its click: the Check button is clicked
    await check.click();
}

async function writeAll(page, answers) {
    const fields = page.locator(shown + '.kib-field');
    for (let i = 0; i < answers.length; i++) {
        if (!(await fields.nth(i).isEditable())) continue;
        await fields.nth(i).fill(answers[i]);
    }
    await page.click(shown + '.kib-check');
}

const stored = (page, k) => page.evaluate((n) => ({ attempts: KIB.pages[n - 1].activity.attempts, score: KIB.pages[n - 1].activity.score }), k);

// Leaves the page and comes back: the failed page makes its one report; then solves it.
async function failThenSolve(page, k, answer) {
    await page.click('#kib-next');
    await page.click('#kib-prev');
    assert.deepEqual(await reports(page), [['avmal', k]]);
    await answer();
    await waitState(page, k, 'solved');
    assert.deepEqual(await reports(page), [['avmal', k], ['estado', k]]);
    assert.equal(await page.locator(shown + '.kib-check').isHidden(), true);
}

describe('drag and match pages', () => {
    for (const c of drags) {
        describe(`page ${c.k} (type ${pages[c.k - 1].type}, mode ${pages[c.k - 1].mode})`, () => {
            for (const [how, viewport] of [['keys'], ['mouse'], ['finger', { width: 360, height: 740 }], ['taps', { width: 360, height: 740 }]]) {
                it(`is solved by ${how}`, async () => {
                    const { page, problems } = await openAt(c.k, viewport, !!viewport);
                    if (how === 'keys') await byKeys(page, c.moves);
                    else await byPointer(page, c.moves, how);
                    await waitState(page, c.k, 'solved');
                    assert.deepEqual(await reports(page), [['avben', c.k]]);
                    assert.equal(await page.locator(shown + '.kib-item:not([aria-disabled="true"])').count(), 0);
                    assert.deepEqual(problems, []);
                    await page.close();
                });
            }
            if (!c.wrong) return;
            it('fails with right items kept, wrong ones back with ✗, one report, solved later', async () => {
                const { page, problems } = await openAt(c.k);
                await byPointer(page, c.wrong, 'mouse');
                await waitState(page, c.k, 'failed');
                assert.deepEqual(await stored(page, c.k), { attempts: 1, score: c.score });
                assert.notEqual(await page.textContent('.kib-message'), '');
                const rejected = page.locator(shown + '.kib-bank-list .kib-item[aria-invalid="true"]');
                assert.ok(await rejected.count() > 0);
                if (c.back) assert.equal(await item(page, c.back).getAttribute('aria-invalid'), 'true');
                await failThenSolve(page, c.k, () => byPointer(page, c.moves, 'mouse'));
                assert.deepEqual(problems, []);
                await page.close();
            });
        });
    }

    for (const c of writes) {
        it(`page ${c.k} (type ${pages[c.k - 1].type}, writing): solved by keys; failed, reported, solved later`, async () => {
            let { page, problems } = await openAt(c.k);
            await page.focus(shown + '.kib-page-head');
            await tabTo(page, page.locator(shown + '.kib-field').first());
            for (const a of c.write) { await page.keyboard.type(a); await page.keyboard.press('Enter'); }
            await waitState(page, c.k, 'solved');
            assert.deepEqual(await reports(page), [['avben', c.k]]);
            await page.close();
            ({ page, problems } = await openAt(c.k));
            await writeAll(page, c.wrong);
            await waitState(page, c.k, 'failed');
            assert.deepEqual(await stored(page, c.k), { attempts: 1, score: c.score });
            await failThenSolve(page, c.k, () => writeAll(page, c.write));
            assert.deepEqual(problems, []);
            await page.close();
        });
    }

    // Moving pictures: the picture's top-left corner within 24 editor pixels of its place.
    async function dragPicture(page, file, at) {
        const pic = page.locator(shown + `.kib-piece:has(img[src$="${file}"]) .kib-item`);
        await pic.scrollIntoViewIfNeeded();
        const stage = await page.locator(shown + '.kib-stage-inner').evaluate((s) => {
            const r = s.getBoundingClientRect();
            return { x: r.left, y: r.top, k: r.width / s.offsetWidth };
        });
        const b = await pic.boundingBox();
        const from = { x: b.x + 10, y: b.y + 10 };
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        await page.mouse.move(stage.x + at[0] * stage.k + 10, stage.y + at[1] * stage.k + 10, { steps: 8 });
        await page.mouse.up();
    }

    it('page 62 (type 23, mode 0): 30 px off fails, 10 px off passes', async () => {
        const { page, problems } = await openAt(62);
        const [[sun, s], [tree, t]] = pairs(info(62));
        await dragPicture(page, sun, [s[0] + 10, s[1] - 10]);
        await dragPicture(page, tree, [t[0] + 30, t[1]]);
        await page.click(shown + '.kib-check');
        await waitState(page, 62, 'failed');
        assert.deepEqual(await stored(page, 62), { attempts: 1, score: 0.5 });
        assert.equal(await page.locator(shown + '.kib-tray .kib-item[aria-invalid="true"]').count(), 1);
        await failThenSolve(page, 62, async () => {
            await dragPicture(page, tree, [t[0] - 10, t[1] + 10]);
            await page.click(shown + '.kib-check');
        });
        assert.deepEqual(problems, []);
        await page.close();
    });

    for (const k of [23, 63]) {
        it(`page ${k} (type 23, mode ${pages[k - 1].mode}): solved by keys, the arrows jumping between the places`, async () => {
            const { page, problems } = await openAt(k);
            const n = await page.locator(shown + '.kib-piece').count();
            for (let i = 0; i < n; i++) {
                await page.focus(shown + '.kib-page-head');
                await tabTo(page, page.locator(shown + '.kib-tray .kib-item').first());
                await page.keyboard.press('Space');
                for (let j = 0; j <= i; j++) await page.keyboard.press('ArrowRight');
                await page.keyboard.press('Space');
            }
            // mode 1 wants each picture on its own place: try until the check passes
            for (let round = 0; round < 4 && (await page.getAttribute(shown.trim(), 'data-state')) !== 'solved'; round++) {
                await page.click(shown + '.kib-check');
                const back = page.locator(shown + '.kib-tray .kib-item');
                for (let i = 0; i < await back.count(); i++) {
                    await back.first().focus();
                    await page.keyboard.press('Enter');
                    for (let j = 0; j <= round + 1; j++) await page.keyboard.press('ArrowRight');
                    await page.keyboard.press('Enter');
                }
            }
            await waitState(page, k, 'solved');
            assert.deepEqual(problems, []);
            await page.close();
        });
    }

    it('gives no written answer away before it is solved', async () => {
        const { page } = await openAt(1);
        for (const c of writes) {
            await page.evaluate((k) => KIB.show(k - 1), c.k);
            const section = page.locator(`.kib-page[data-page="${c.k}"]`);
            const attrs = await section.evaluate((s) => Array.from(s.querySelectorAll('*')).flatMap((e) =>
                Array.from(e.attributes).filter((a) => a.name !== 'src' && a.name !== 'href').map((a) => a.value)).join('\n').toLowerCase());
            const tree = (await section.ariaSnapshot()).toLowerCase();
            const text = (await section.locator('.kib-activity').textContent()).toLowerCase();
            for (const answer of c.write) {
                const word = new RegExp('(^|[^a-z])' + answer.toLowerCase() + '([^a-z]|$)');
                for (const [where, s] of [['an attribute', attrs], ['the accessibility tree', tree], ['the page text', text]]) {
                    assert.doesNotMatch(s, word, `page ${c.k}: ${where}`);
                }
            }
        }
        await page.close();
    });

    for (const viewport of [{ width: 1280, height: 860 }, { width: 360, height: 740 }]) {
        it(`has no serious accessibility finding at ${viewport.width} px, open and after a wrong check`, async () => {
            const { page, problems } = await openAt(1, viewport, viewport.width < 400);
            await page.emulateMedia({ reducedMotion: 'reduce' });
            for (const c of drags.concat(writes, [{ k: 62, moves: [] }, { k: 20 }])) {
                await page.evaluate((k) => KIB.show(k - 1), c.k);
                await axe(page, `page ${c.k} open`);
                if (viewport.width < 400) {
                    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 360, `page ${c.k} is too wide`);
                    const small = await page.$$eval(shown + '.kib-activity :is(button, input):not([disabled])',
                        (els) => els.filter((e) => e.offsetParent).map((e) => e.getBoundingClientRect())
                            .filter((r) => r.width < 24 || r.height < 24).length);
                    assert.equal(small, 0, `page ${c.k}: controls under 24 px`);
                    assert.deepEqual(await h.ringless(page), [], `page ${c.k}: focus rings`);
                }
                if (c.write) await writeAll(page, c.wrong);
                else if (c.wrong) await byPointer(page, c.wrong, viewport.width < 400 ? 'taps' : 'mouse');
                else continue;
                await waitState(page, c.k, 'failed');
                await axe(page, `page ${c.k} after a wrong check`);
            }
            assert.deepEqual(problems, []);
            await page.close();
        });
    }
});
