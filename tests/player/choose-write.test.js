// The Choose (1, 24) and Write (5, 8, 10, 37, 38, 45) pages as a student does them: solved by
// keyboard alone, by mouse and by touch on a phone, failed, reported once, checked again later;
// no answer in the page before solving; no serious accessibility finding; fit for a phone.
// Answers come from the hand-written table of the fixture book.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./helpers');
const { axe, focusedIs } = h;
const { pages } = require('../fixtures/player/all-types-pages');

const ALL_TYPES = path.join(h.FIXTURES, 'all-types.kibe');
const shown = '.kib-page:not([hidden]) ';
const info = (k) => pages.find((p) => p.page === k);

// Choose: the options to tick and a wrong set. Write: the answers in field order and wrong ones.
const cases = [
    { k: 1, tick: info(1).answer.tick, wrongTick: ['Two'], feed: 'no' },
    { k: 52, tick: info(52).answer.tick, wrongTick: ['The cat', 'The oak'], feed: 'no' },
    { k: 24, tick: info(24).answer.tick, wrongTick: ['Fish'] },
    { k: 5, write: [info(5).answer], wrong: ['a cat'], lens: true },
    { k: 8, write: info(8).answer, wrong: ['The sun'] },
    { k: 10, write: ['because.'], wrong: ['Because not'], answers: [info(10).answer['Why?']] },
    // Row 1 of the pyramid is given.
    { k: 37, write: [null].concat(info(37).answer.slice(1)), wrong: [null, 'at', 'cot', 'card'], score: 1 / 3 },
    { k: 38, write: [info(38).answer], wrong: ['y'] },
    { k: 45, write: [info(45).answer], wrong: ['the sun is hot'], score: 0.5, long: true },
];

let browser, pub;
before(async () => {
    browser = await h.launch();
    // The Fish card of page 24 gets an explicit "0" flag: a publisher that drops unflagged cards
    // would otherwise leave nothing wrong to tick.
    pub = h.publishEdited(ALL_TYPES, (t) => t.replace('texto="Fish"></etiqueta>', 'texto="Fish">0</etiqueta>'));
});
after(async () => {
    await browser.close();
    fs.rmSync(pub.dir, { recursive: true, force: true });
});

async function openAt(k, viewport) {
    const page = await browser.context.newPage();
    if (viewport) await page.setViewportSize(viewport);
    const problems = [];
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
    await page.addInitScript(() => {
        localStorage.clear(); // every test starts a fresh reader, not the last test's
        window.reports = [];
        window.kib_sc = (name, value) => { if (/^(avben|avmal|estado)$/.test(name)) window.reports.push([name, value]); };
    });
    await page.goto(pub.url + '?kibseed=1#p' + k);
    await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
    return { page, problems };
}

const state = (page) => page.getAttribute(shown.trim(), 'data-state');

async function solvedOnce(page, k) {
    await page.waitForSelector(`.kib-page[data-page="${k}"][data-state="solved"]`, { state: 'attached' });
    assert.deepEqual(await page.evaluate(() => window.reports), [['avben', k]]);
}

// Keyboard only, from the page heading.
async function solveByKeys(page, c) {
    await page.focus(shown + '.kib-page-head');
    const kb = page.keyboard;
    if (c.tick) {
        await kb.press('Tab');
        const radio = await focusedIs(page, 'input[type=radio]');
        for (let n = 0; n < 10 && !(await focusedIs(page, '.kib-check')); n++) {
            const label = await page.evaluate(() => document.activeElement.closest('label').textContent);
            const wanted = c.tick.some((t) => label.includes(t));
            if (radio) {
                if (wanted) { await kb.press('Space'); await kb.press('Tab'); } else await kb.press('ArrowDown');
            } else {
                if (wanted) await kb.press('Space');
                await kb.press('Tab');
            }
        }
        await kb.press('Enter');
        return;
    }
    for (let n = 0; n < 10 && !(await focusedIs(page, '.kib-field:not([readonly])')); n++) {
        await kb.press('Tab');
        if (c.lens && await focusedIs(page, '.kib-lens')) {
            // The lens moves 10 picture pixels per arrow, 50 with Shift.
            const at = () => page.$eval(shown + '.kib-lens', (l) => new DOMMatrix(getComputedStyle(l).transform).m41);
            const scale = await page.$eval(shown + '.kib-xray-bg', (i) => i.clientWidth / i.naturalWidth);
            const x0 = await at();
            await kb.press('ArrowRight');
            const x1 = await at();
            await kb.press('Shift+ArrowRight');
            const x2 = await at();
            assert.ok(Math.abs(x1 - x0 - 10 * scale) < 0.5 && Math.abs(x2 - x1 - 50 * scale) < 0.5, `lens ${x0} ${x1} ${x2}`);
        }
    }
    for (const answer of c.write.filter((a) => a !== null)) {
        await kb.type(answer);
        if (!c.long) await kb.press('Enter');
    }
    if (c.long) {
        await kb.press('Tab');
        assert.equal(await focusedIs(page, '.kib-check'), true);
        await kb.press('Enter');
    }
}

async function answerByPointer(page, c, touch, wrong) {
    const press = (locator) => (touch ? h.tap(page, locator) : locator.click());
    if (c.tick) {
        for (const t of wrong ? c.wrongTick : c.tick) await press(page.locator(shown + 'label').filter({ hasText: t }).first());
    } else {
        const fields = page.locator(shown + '.kib-field');
        const answers = wrong ? c.wrong : c.write;
        for (let i = 0; i < answers.length; i++) {
            if (answers[i] === null || !(await fields.nth(i).isEditable())) continue;
            await press(fields.nth(i));
            await page.waitForFunction((n) => document.activeElement === document.querySelectorAll('.kib-page:not([hidden]) .kib-field')[n], i);
            await page.keyboard.press('ControlOrMeta+A');
            await page.keyboard.type(answers[i]);
        }
    }
    await press(page.locator(shown + '.kib-check'));
}

describe('choose and write pages', () => {
    for (const c of cases) {
        describe(`page ${c.k} (type ${info(c.k).type})`, () => {
            it('is solved with the keyboard alone', async () => {
                const { page, problems } = await openAt(c.k);
                await solveByKeys(page, c);
                await solvedOnce(page, c.k);
                assert.deepEqual(problems, []);
                await page.close();
            });

            for (const [how, viewport, touch] of [['a mouse', null, false], ['a finger on a phone', { width: 360, height: 740 }, true]]) {
                it(`is solved with ${how}`, async () => {
                    const { page, problems } = await openAt(c.k, viewport);
                    if (touch) {
                        const cdp = await page.context().newCDPSession(page);
                        await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
                    }
                    await answerByPointer(page, c, touch, false);
                    await solvedOnce(page, c.k);
                    assert.deepEqual(problems, []);
                    await page.close();
                });
            }

            it('fails, reports once on leaving, and is solved later', async () => {
                const { page, problems } = await openAt(c.k);
                await answerByPointer(page, c, false, true);
                await page.waitForSelector(`.kib-page[data-page="${c.k}"][data-state="failed"]`, { state: 'attached' });
                assert.notEqual(await page.textContent('.kib-message'), '');
                const result = await page.evaluate((k) => ({ attempts: KIB.pages[k - 1].activity.attempts, score: KIB.pages[k - 1].activity.score }), c.k);
                assert.deepEqual(result, { attempts: 1, score: c.score || 0 });
                if (c.feed) {
                    const last = page.locator(shown + 'label').filter({ hasText: c.wrongTick[c.wrongTick.length - 1] });
                    assert.equal(await last.locator('.kib-feed').textContent(), c.feed);
                }
                // Wrong answers are marked, in words too.
                assert.ok(await page.locator(shown + '[aria-invalid="true"]').count() > 0);
                await page.click('#kib-next');
                await page.click('#kib-prev');
                assert.deepEqual(await page.evaluate(() => window.reports), [['avmal', c.k]]);
                if (c.tick) for (const t of c.wrongTick) await page.locator(shown + 'label').filter({ hasText: t }).first().click();
                await answerByPointer(page, c, false, false);
                await page.waitForSelector(`.kib-page[data-page="${c.k}"][data-state="solved"]`, { state: 'attached' });
                assert.deepEqual(await page.evaluate(() => window.reports), [['avmal', c.k], ['estado', c.k]]);
                // Solved is final: no Check, nothing left to change.
                assert.equal(await page.locator(shown + '.kib-check').isHidden(), true);
                const open = await page.$$eval(shown + '.kib-activity input:not([disabled]):not([readonly]), ' + shown + '.kib-activity textarea:not([readonly])', (n) => n.length);
                assert.equal(open, 0);
                assert.deepEqual(problems, []);
                await page.close();
            });
        });
    }

    it('gives no answer away before it is solved', async () => {
        const { page } = await openAt(1);
        for (const c of cases) {
            await page.evaluate((k) => KIB.show(k - 1), c.k);
            const section = page.locator(`.kib-page[data-page="${c.k}"]`);
            const attrs = await section.evaluate((s) => Array.from(s.querySelectorAll('*')).flatMap((e) =>
                Array.from(e.attributes).filter((a) => a.name !== 'src' && a.name !== 'href').map((a) => a.name + '=' + a.value)));
            if (c.tick) {
                // Right and wrong options look alike in every attribute.
                const shapes = await section.evaluate((s) => Array.from(s.querySelectorAll('label')).map((l) =>
                    Array.from(l.querySelectorAll('*')).concat([l]).map((e) => Array.from(e.attributes)
                        .filter((a) => a.name !== 'src' && a.name !== 'alt').map((a) => a.name + '=' + a.value).join(' ')).join('|')));
                assert.equal(new Set(shapes).size, 1, `page ${c.k}: ${shapes.join(' / ')}`);
                continue;
            }
            const tree = await section.ariaSnapshot();
            const hiddenText = await section.evaluate((s) => s.querySelector('.kib-activity').textContent);
            for (const answer of (c.answers || c.write).filter((a) => a !== null)) {
                const word = new RegExp('(^|[^a-z])' + answer.toLowerCase().replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '([^a-z]|$)');
                assert.doesNotMatch(attrs.join('\n').toLowerCase(), word, `page ${c.k}: an attribute`);
                if (c.k === 45) continue; // this page shows the text to copy, as its author asked
                assert.doesNotMatch(tree.toLowerCase(), word, `page ${c.k}: the accessibility tree`);
                assert.doesNotMatch(hiddenText.toLowerCase(), word, `page ${c.k}: the page text`);
            }
        }
        await page.close();
    });

    for (const viewport of [{ width: 1280, height: 860 }, { width: 360, height: 740 }]) {
        it(`has no serious accessibility finding at ${viewport.width} px, open and after a wrong check`, async () => {
            const { page, problems } = await openAt(1, viewport);
            await page.emulateMedia({ reducedMotion: 'reduce' }); // no banner caught half faded in
            for (const c of cases) {
                await page.evaluate((k) => KIB.show(k - 1), c.k);
                await axe(page, `page ${c.k} open`);
                await answerByPointer(page, c, false, true);
                await page.waitForSelector(`.kib-page[data-page="${c.k}"][data-state="failed"]`, { state: 'attached' });
                await axe(page, `page ${c.k} after a wrong check`);
                if (viewport.width > 400) continue;
                // A phone: no sideways scroll, targets of 24 px at least, a visible focus ring.
                assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 360, `page ${c.k} is too wide`);
                const small = await page.$$eval(shown + '.kib-activity :is(button, input, textarea, select, a[href]):not([disabled])',
                    (els) => els.filter((e) => e.offsetParent).map((e) => e.getBoundingClientRect())
                        .filter((r) => r.width < 24 || r.height < 24).length);
                assert.equal(small, 0, `page ${c.k}: controls under 24 px`);
                await page.focus(shown + '.kib-page-head');
                for (let n = 0; n < 6; n++) {
                    await page.keyboard.press('Tab');
                    const ring = await page.evaluate(() => {
                        const s = getComputedStyle(document.activeElement);
                        return s.outlineStyle !== 'none' ? parseFloat(s.outlineWidth) : 0;
                    });
                    assert.ok(ring >= 2, `page ${c.k}: no focus ring on Tab ${n + 1}`);
                }
            }
            assert.deepEqual(problems, []);
            await page.close();
        });
    }
});
