// The games on grids and cards (puzzle 3, word search 4, pairs 17 and 39, symmetry 36, memory 51)
// played as a student would: by keyboard alone, by mouse and by finger on a phone, failed, reported
// once, restored solved, and checked with axe-core. Answers come from the fixture's page table or,
// where the game is drawn at random, from what the page shows.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('./helpers');
const { pages } = require('../fixtures/player/all-types-pages');

const ALL_TYPES = path.join(h.FIXTURES, 'all-types.kibe');
const AXE = path.join(h.ROOT, 'node_modules', 'axe-core', 'axe.min.js');
const S = '.kib-page:not([hidden]) ';
const fixture = (k) => pages.find((p) => p.page === k);

let browser, book, trayBook;
before(async () => {
    browser = await h.launch();
    book = h.publish(ALL_TYPES);
    // Page 3 with its pieces in a tray.
    trayBook = h.publishEdited(ALL_TYPES, (t) => t.replace(/(<columnas>3<\/columnas>\s*<reixa>1<\/reixa>\s*<forma>)0/, '$11'));
});
after(async () => { await browser.close(); });

// Opens page k recording the reports and the sounds played. opts: phone (360 x 740 with touch),
// clock (a clock the test moves), url (another book).
async function openPage(k, opts = {}) {
    const page = await browser.context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(e.message));
    if (opts.phone) await page.setViewportSize({ width: 360, height: 740 });
    if (opts.clock) await page.clock.install();
    await page.addInitScript(() => {
        window.reports = [];
        window.played = [];
        window.kib_sc = (name, value) => { if (/^(avben|avmal|estado)$/.test(name)) window.reports.push([name, value]); };
        const Real = window.Audio;
        window.Audio = function (src) { window.played.push(src); return new Real(src); };
        // A fresh reader for each test, but a reload keeps what the reader did: the window's name
        // lives as long as the tab (session storage is not always there yet when a reload starts).
        if (window.name !== 'kib-test') {
            window.name = 'kib-test';
            localStorage.clear();
        }
    });
    await page.goto((opts.url || book.url) + '?kibseed=1#p' + k);
    await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
    await page.waitForSelector(S + '.kib-g, ' + S + '.kib-cards-grid');
    if (opts.phone) {
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
        page.cdp = cdp;
    }
    return { page, problems };
}

const state = (page) => page.$eval(S.trim(), (s) => s.getAttribute('data-state'));
const reports = (page) => page.evaluate(() => window.reports);
const message = (page) => page.$eval('.kib-message', (m) => m.textContent);
async function expectState(page, want) {
    if (await state(page) === want) return;
    await page.waitForFunction((w) => document.querySelector('.kib-page:not([hidden])').getAttribute('data-state') === w, want,
        { timeout: 5000 }).catch(async () => assert.equal(await state(page), want));
}

// The cells (or cards) of the n-th grid of the shown page.
const cells = (page, grid = 0) => page.locator(S + '.kib-g, ' + S + '.kib-cards-grid').nth(grid).locator('.kib-gc, .kib-card-cell');

async function centre(loc) {
    await loc.scrollIntoViewIfNeeded();
    const b = await loc.boundingBox();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

// A press that slides from one cell to another: mouse, or a finger through the touch protocol.
async function slideOver(page, from, to) {
    const a = await centre(from), b = await centre(to);
    if (page.cdp) {
        const touch = (type, p) => page.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
        await touch('touchStart', a);
        for (let i = 1; i <= 5; i++) await touch('touchMove', { x: a.x + (b.x - a.x) * i / 5, y: a.y + (b.y - a.y) * i / 5 });
        await touch('touchEnd');
    } else {
        await page.mouse.move(a.x, a.y);
        await page.mouse.down();
        await page.mouse.move(b.x, b.y, { steps: 6 });
        await page.mouse.up();
    }
}

async function tap(page, loc) {
    const p = await centre(loc);
    if (!page.cdp) return page.mouse.click(p.x, p.y);
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [p] });
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Keyboard only: from the page heading Tab to the grid's cell in the tab order, then arrows.
async function keyToGrid(page, tabs) {
    await page.focus(S + 'h2');
    for (let i = 0; i < tabs; i++) await page.keyboard.press('Tab');
}
async function arrowTo(page, from, to, side) {
    const dr = Math.floor(to / side) - Math.floor(from / side), dc = to % side - from % side;
    for (let i = 0; i < Math.abs(dr); i++) await page.keyboard.press(dr > 0 ? 'ArrowDown' : 'ArrowUp');
    for (let i = 0; i < Math.abs(dc); i++) await page.keyboard.press(dc > 0 ? 'ArrowRight' : 'ArrowLeft');
}

async function axeFindings(page) {
    if (!(await page.evaluate(() => !!window.axe))) await page.addScriptTag({ path: AXE });
    return page.evaluate(async () => {
        const r = await window.axe.run(document.querySelector('.kib-page:not([hidden])'));
        return r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
    });
}

// A phone's fit: no sideways scroll, no target under 24 px, a focus ring on each control Tab reaches.
async function phoneFit(page) {
    const fit = await page.evaluate((sel) => {
        const small = Array.from(document.querySelectorAll(sel + '.kib-gc, ' + sel + 'button, ' + sel + 'input'))
            .filter((e) => e.offsetParent && !e.disabled)
            .map((e) => e.getBoundingClientRect()).filter((r) => r.width < 24 || r.height < 24);
        return { wide: document.documentElement.scrollWidth, small: small.length };
    }, S);
    return { ...fit, ringless: await h.ringless(page) };
}

// Reloaded, a solved page shows its solved view: solved, nothing left to do, nothing reported again.
async function expectRestored(page, problems) {
    // The browser keeps a page's storage writes to itself for a moment before it hands them on; a
    // reload in a new process right away would read the state from before. Wait until another
    // page of the same origin sees what this one stored.
    const stored = await page.evaluate(() => JSON.stringify(Object.entries(localStorage)));
    const probe = await browser.context.newPage();
    const probeFile = path.join(os.tmpdir(), 'kib-storage-probe.html');
    fs.writeFileSync(probeFile, '<!DOCTYPE html><title>probe</title>');
    await probe.goto('file://' + probeFile);
    await probe.waitForFunction((want) => JSON.stringify(Object.entries(localStorage)) === want, stored);
    await probe.close();
    await page.reload();
    await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
    await page.waitForSelector(S + '.kib-g, ' + S + '.kib-cards-grid, ' + S + '.kib-cards');
    assert.equal(await state(page), 'solved');
    assert.deepEqual(await page.locator(S + 'button:visible, ' + S + 'input:visible').evaluateAll((b) => b.map((e) => e.outerHTML)), []);
    assert.equal(await page.locator(S + '.kib-g:not([aria-readonly])').count(), 0);
    assert.deepEqual(await reports(page), []);
    assert.deepEqual(problems, []);
}

/* ---------- word search ---------- */

// Where the page's grid spells a word: right, down or down-right, read either way.
async function findWord(page, word) {
    const letters = await cells(page).allTextContents();
    const side = Math.sqrt(letters.length);
    for (let i = 0; i < letters.length; i++) {
        for (const [dr, dc] of [[0, 1], [1, 0], [1, 1]]) {
            const at = [...word].map((_, j) => [Math.floor(i / side) + dr * j, i % side + dc * j]);
            if (at.some(([r, c]) => r >= side || c >= side)) continue;
            const read = at.map(([r, c]) => letters[r * side + c]).join('');
            if (read === word) return { a: i, b: at[at.length - 1][0] * side + at[at.length - 1][1], side };
        }
    }
    throw new Error(word + ' is not in the grid');
}

describe('word search (page 4)', () => {
    const words = fixture(4).answer.words;

    for (const how of ['keyboard', 'mouse', 'touch']) {
        it(`is solved by ${how}, one word at a time`, async () => {
            const { page, problems } = await openPage(4, { phone: how === 'touch' });
            for (const [n, w] of words.entries()) {
                const { a, b, side } = await findWord(page, w);
                if (how === 'keyboard') {
                    if (n === 0) await keyToGrid(page, 1);
                    const at = await page.evaluate(() => Array.from(document.querySelectorAll('.kib-page:not([hidden]) .kib-gc')).indexOf(document.activeElement));
                    await arrowTo(page, at, a, side);
                    await page.keyboard.press('Space');
                    await arrowTo(page, a, b, side);
                    await page.keyboard.press('Space');
                } else if (n === 0) {
                    await slideOver(page, cells(page).nth(b), cells(page).nth(a));
                } else {
                    await tap(page, cells(page).nth(a));
                    await tap(page, cells(page).nth(b));
                }
                if (n < words.length - 1) {
                    assert.equal(await message(page), 'Found: ' + w);
                    assert.equal(await state(page), 'open');
                }
            }
            await expectState(page, 'solved');
            assert.deepEqual(await reports(page), [['avben', 4]]);
            if (how === 'touch') assert.deepEqual(await phoneFit(page), { wide: 360, small: 0, ringless: [] });
            assert.deepEqual(problems, []);
            await page.close();
        });
    }

    it('counts a non-word as a mistake, leaks no word, passes axe and shows a restored page solved', async () => {
        const { page } = await openPage(4);
        const leaks = await page.evaluate((ws) => Array.from(document.querySelectorAll('.kib-page:not([hidden]) *'))
            .flatMap((e) => Array.from(e.attributes).filter((a) => a.name !== 'src' &&
                ws.some((w) => a.value.toUpperCase().includes(w))).map((a) => a.name + '=' + a.value)), words);
        assert.deepEqual(leaks, []);
        const snapshot = await page.locator(S.trim()).ariaSnapshot();
        for (const w of words) assert.ok(!snapshot.toUpperCase().includes(w), w + ' in the accessibility tree');
        const { a } = await findWord(page, words[0]);
        await tap(page, cells(page).nth(a));
        await tap(page, cells(page).nth(a === 0 ? 9 : 0));
        assert.equal(await message(page), 'That is not one of the words');
        assert.equal(await state(page), 'open');
        assert.deepEqual(await axeFindings(page), []);
        for (const w of words) {
            const { a: from, b: to } = await findWord(page, w);
            await slideOver(page, cells(page).nth(from), cells(page).nth(to));
        }
        await expectState(page, 'solved');
        await page.reload();
        await page.waitForSelector(S + '.kib-g');
        assert.equal(await state(page), 'solved');
        assert.equal(await page.locator(S + '.kib-found-item').count(), words.length);
        assert.deepEqual(await page.evaluate(() => window.reports), []);
        await page.close();
    });
});

/* ---------- pairs ---------- */

// What the student learns of a card turned up: its picture, its text, or the sound it played.
async function face(page, i) {
    const card = cells(page).nth(i);
    return card.evaluate((c) => {
        if (!c.classList.contains('kib-up')) return '';
        const img = c.querySelector('img'), text = c.querySelector('.kib-text');
        if (img) return img.getAttribute('src').split('/').pop();
        return text ? text.textContent : window.played[window.played.length - 1].split('/').pop();
    });
}

async function playPairs(page, k, how) {
    const partner = {};
    for (const pr of fixture(k).answer.pairs) {
        const [a, b] = Array.isArray(pr) ? pr : [pr, pr];
        (partner[a] = partner[a] || []).push(b);
        (partner[b] = partner[b] || []).push(a);
    }
    const n = await cells(page).count(), side = Math.ceil(Math.sqrt(n));
    let at = 0;
    const turn = async (i) => {
        if (how === 'keyboard') {
            await arrowTo(page, at, i, side);
            at = i;
            await page.keyboard.press('Enter');
        } else {
            await tap(page, cells(page).nth(i).locator('button'));
        }
        return face(page, i);
    };
    if (how === 'keyboard') await keyToGrid(page, 1);
    // Learn every card by turning them in twos, then turn up each pair still down.
    const seen = [];
    for (let i = 0; i < n; i++) seen.push(await turn(i));
    for (let i = 0; i < n; i++) {
        const up = await cells(page).nth(i).evaluate((c) => c.classList.contains('kib-up'));
        if (up) continue;
        const j = seen.findIndex((f, m) => m !== i && (partner[seen[i]] || []).includes(f));
        await turn(i);
        await turn(j);
    }
}

describe('pairs', () => {
    const cases = [[17, 'keyboard'], [17, 'mouse'], [17, 'touch'], [39, 'mouse'], [72, 'keyboard']];
    for (const [k, how] of cases) {
        it(`page ${k} is solved by ${how}`, async () => {
            const { page, problems } = await openPage(k, { phone: how === 'touch' });
            await playPairs(page, k, how);
            await expectState(page, 'solved');
            assert.deepEqual(await reports(page), [['avben', k]]);
            if (how === 'touch') assert.deepEqual(await phoneFit(page), { wide: 360, small: 0, ringless: [] });
            if (how === 'mouse') await expectRestored(page, problems);
            assert.deepEqual(problems, []);
            await page.close();
        });
    }

    it('loses a timed round when the clock runs out; Try again deals anew; one report, then estado for a better round', async () => {
        const { page } = await openPage(17, { clock: true });
        const card = (i) => cells(page).nth(i).locator('button');
        await tap(page, card(0));
        await page.clock.runFor(61000);
        await expectState(page, 'failed');
        assert.equal(await message(page), 'Try again. 0 of 2 right.');
        assert.deepEqual(await axeFindings(page), []);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Try again');
        await page.getByRole('button', { name: 'Try again' }).click();
        assert.equal(await state(page), 'open');
        assert.equal(await page.locator(S + '.kib-up').count(), 0);
        await page.evaluate(() => window.KIB.salto('18'));
        await page.evaluate(() => window.KIB.salto('17'));
        assert.deepEqual(await reports(page), [['avmal', 17]]);
        // One pair found, then the time runs out: a better share than the first round.
        await tap(page, card(0));
        const first = await face(page, 0);
        for (let j = 1; j < 4; j++) {
            await tap(page, card(j));
            if (await face(page, j) === first) break;
            await page.clock.runFor(1300);
            await tap(page, card(0));
        }
        await page.clock.runFor(61000);
        await expectState(page, 'failed');
        assert.equal(await message(page), 'Try again. 1 of 2 right.');
        assert.deepEqual(await reports(page), [['avmal', 17], ['estado', 17]]);
        await page.getByRole('button', { name: 'Try again' }).click();
        await playPairs(page, 17, 'mouse');
        await expectState(page, 'solved');
        assert.deepEqual(await reports(page), [['avmal', 17], ['estado', 17], ['estado', 17]]);
        await page.close();
    });
});

/* ---------- symmetry ---------- */

// The work grid the rule asks for, from the fixture's model (rows of up to 8 digits, 7 rows).
function expectedGrid(f, given) {
    const model = [];
    for (let r = 0; r < 7; r++) for (let c = 0; c < 8; c++) model.push(Number((f.answer.model[r] || '').charAt(c)) || 0);
    const first = model.findIndex(Boolean);
    const dr = Math.floor(given / 8) - Math.floor(first / 8), dc = given % 8 - first % 8;
    return model.map((v, i) => {
        const r = Math.floor(i / 8), c = i % 8;
        switch (f.answer.rule) {
        case 'mirror': return model[r * 8 + 7 - c];
        case 'inverse': return v ? 0 : 1;
        case 'moved': return r - dr >= 0 && r - dr < 7 && c - dc >= 0 && c - dc < 8 ? model[(r - dr) * 8 + c - dc] : 0;
        default: return v;
        }
    });
}

async function paintGrid(page, want, how) {
    const work = cells(page, 1);
    const given = await page.evaluate((s) => Array.from(document.querySelectorAll(s + '.kib-g')[1].querySelectorAll('.kib-gc'))
        .findIndex((c) => c.classList.contains('kib-given')), S);
    if (how === 'keyboard') await keyToGrid(page, 2);
    let at = 0;
    for (let i = 0; i < 56; i++) {
        if (!want[i] || i === given) continue;
        if (how === 'keyboard') {
            await page.keyboard.press(String(want[i]));
            await arrowTo(page, at, i, 8);
            at = i;
            await page.keyboard.press('Space');
        } else {
            await tap(page, page.locator(S + '.kib-swatch').nth(want[i] - 1));
            await tap(page, work.nth(i));
        }
    }
    if (how === 'keyboard') {
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
    } else {
        await tap(page, page.getByRole('button', { name: 'Check' }));
    }
}

describe('symmetry', () => {
    const cases = [[36, 'keyboard'], [69, 'mouse'], [70, 'touch'], [71, 'mouse']];
    for (const [k, how] of cases) {
        it(`page ${k} (${fixture(k).answer.rule}) is solved by ${how}`, async () => {
            const { page, problems } = await openPage(k, { phone: how === 'touch' });
            const given = await page.evaluate((s) => Array.from(document.querySelectorAll(s + '.kib-g')[1].querySelectorAll('.kib-gc'))
                .findIndex((c) => c.classList.contains('kib-given')), S);
            await paintGrid(page, expectedGrid(fixture(k), given), how);
            await expectState(page, 'solved');
            assert.deepEqual(await reports(page), [['avben', k]]);
            if (how === 'touch') assert.deepEqual(await phoneFit(page), { wide: 360, small: 0, ringless: [] });
            if (how === 'mouse') await expectRestored(page, problems);
            assert.deepEqual(problems, []);
            await page.close();
        });
    }

    it('mirrors a random figure in random colours, read from the model grid as the page names it', async () => {
        const random = h.publishEdited(ALL_TYPES, (t) => t.replace(/(<tipo>36<\/tipo>\s*<forma>2<\/forma>\s*)<modo>1<\/modo>/,
            '$1<modo>0</modo><valor>1</valor>'));
        const { page, problems } = await openPage(36, { url: random.url });
        const names = ['red', 'blue', 'green', 'yellow', 'orange', 'purple', 'turquoise', 'brown'];
        const model = (await cells(page, 0).evaluateAll((cs) => cs.map((c) => c.getAttribute('aria-label').split(', ').pop())))
            .map((name) => names.indexOf(name) + 1);
        const painted = model.filter(Boolean).length;
        assert.ok(painted >= 6 && painted <= 14, String(painted));
        assert.ok(new Set(model.filter(Boolean)).size > 1, 'one colour only');
        await paintGrid(page, model.map((_, i) => model[i - i % 8 + 7 - i % 8]), 'mouse');
        await expectState(page, 'solved');
        assert.deepEqual(problems, []);
        await page.close();
    });

    for (const width of [1280, 360]) {
        it(`fails with one wrong cell and says so, axe-clean at ${width} px`, async () => {
            const { page } = await openPage(69, { phone: width === 360 });
            assert.deepEqual(await axeFindings(page), []);
            const want = expectedGrid(fixture(69), -1);
            want[55] = 2;
            await paintGrid(page, want, 'mouse');
            await expectState(page, 'failed');
            assert.equal(await page.locator(S + '.kib-note').last().textContent(), '1 cell is not right');
            assert.deepEqual(await axeFindings(page), []);
            await tap(page, cells(page, 1).nth(55));
            assert.equal(await state(page), 'open');
            await tap(page, page.getByRole('button', { name: 'Check' }));
            await expectState(page, 'solved');
            assert.deepEqual(await reports(page), [['avben', 69]]);
            await page.close();
        });
    }
});

/* ---------- puzzle ---------- */

// The piece a cell shows, by the part of the picture it holds (what the student sees).
async function pieces(page, cols, rows, grid) {
    return cells(page, grid).evaluateAll((cs, [c, r]) => cs.map((e) => {
        if (!e.style.backgroundImage) return -1;
        const [x, y] = e.style.backgroundPosition.split(' ').map(parseFloat);
        return Math.round(y / 100 * (r - 1)) * c + Math.round(x / 100 * (c - 1));
    }), [cols, rows]);
}

describe('puzzle (page 3)', () => {
    const { rows, columns } = fixture(3).answer;
    const n = rows * columns;
    const cases = [['keyboard', false], ['mouse', false], ['touch', false], ['mouse', true], ['keyboard', true]];
    for (const [how, tray] of cases) {
        it(`is put together by ${how}${tray ? ' from the tray' : ''}`, async () => {
            const { page, problems } = await openPage(3, { phone: how === 'touch', url: (tray ? trayBook : book).url });
            if (how === 'keyboard') await keyToGrid(page, 1);
            let at = 0;
            for (let home = 0; home < n; home++) {
                const board = await pieces(page, columns, rows, 0);
                if (board[home] === home) continue;
                const inTray = tray ? await pieces(page, columns, rows, 1) : [];
                const from = board.indexOf(home) >= 0 ? board.indexOf(home) : n + inTray.indexOf(home);
                if (how === 'keyboard') {
                    // The board, then the tray; Tab leaves the board for the tray.
                    const go = async (i) => {
                        const g = i < n ? 0 : 1;
                        if ((at < n ? 0 : 1) !== g) await page.keyboard.press(g ? 'Tab' : 'Shift+Tab');
                        await arrowTo(page, g ? await focusedIndex(page, 1) + n : await focusedIndex(page, 0), i, columns);
                        at = i;
                        await page.keyboard.press('Space');
                    };
                    await go(from);
                    await go(home);
                } else {
                    const cell = (i) => i < n ? cells(page, 0).nth(i) : cells(page, 1).nth(i - n);
                    if (how === 'touch') {
                        await tap(page, cell(from));
                        await tap(page, cell(home));
                    } else {
                        await slideOver(page, cell(from), cell(home));
                    }
                }
            }
            await expectState(page, 'solved');
            assert.deepEqual(await reports(page), [['avben', 3]]);
            if (how === 'touch') assert.deepEqual(await phoneFit(page), { wide: 360, small: 0, ringless: [] });
            if (how === 'mouse') await expectRestored(page, problems);
            assert.deepEqual(problems, []);
            await page.close();
        });
    }

});

async function focusedIndex(page, grid) {
    return page.evaluate(([s, g]) => {
        const cs = Array.from(document.querySelectorAll(s + '.kib-g')[g].querySelectorAll('.kib-gc'));
        const i = cs.indexOf(document.activeElement);
        return i >= 0 ? i : cs.findIndex((c) => c.tabIndex === 0);
    }, [S, grid]);
}

/* ---------- memory ---------- */

describe('memory (page 51)', () => {
    const pictures = fixture(51).pictures;

    // What the cells show before they hide: 1 or 2, the picture's place in the fixture's list.
    const layout = (page) => cells(page).evaluateAll((cs, pics) => cs.map((c) => {
        const img = c.querySelector('img');
        return img ? pics.indexOf(img.getAttribute('src').split('/').pop()) + 1 : 0;
    }), pictures);

    for (const how of ['keyboard', 'mouse', 'touch']) {
        it(`is reproduced by ${how} after Hide`, async () => {
            const { page, problems } = await openPage(51, { phone: how === 'touch' });
            const want = await layout(page);
            assert.ok(want.every((v) => v === 1 || v === 2), String(want));
            if (how === 'keyboard') {
                await keyToGrid(page, 2);
                await page.keyboard.press('Enter');
                for (let i = 0; i < want.length; i++) {
                    if (i) await page.keyboard.press('ArrowRight');
                    for (let t = 0; t < want[i]; t++) await page.keyboard.press('Space');
                }
                await page.keyboard.press('Tab');
                await page.keyboard.press('Tab');
                await page.keyboard.press('Enter');
            } else {
                await tap(page, page.getByRole('button', { name: 'Hide' }));
                assert.equal(await page.locator(S + '.kib-g img').count(), 0);
                for (let i = 0; i < want.length; i++) for (let t = 0; t < want[i]; t++) await tap(page, cells(page).nth(i));
                await tap(page, page.getByRole('button', { name: 'Check' }));
            }
            await expectState(page, 'solved');
            assert.deepEqual(await reports(page), [['avben', 51]]);
            if (how === 'touch') assert.deepEqual(await phoneFit(page), { wide: 360, small: 0, ringless: [] });
            if (how === 'mouse') await expectRestored(page, problems);
            assert.deepEqual(problems, []);
            await page.close();
        });
    }

    it('fails on a wrong layout, reports it on leaving, and Show again deals a new round', async () => {
        const { page } = await openPage(51, { phone: true });
        const want = await layout(page);
        await tap(page, page.getByRole('button', { name: 'Hide' }));
        for (let i = 0; i < want.length; i++) for (let t = 0; t < 3 - want[i]; t++) await tap(page, cells(page).nth(i));
        await tap(page, page.getByRole('button', { name: 'Check' }));
        await expectState(page, 'failed');
        assert.deepEqual(await axeFindings(page), []);
        await tap(page, page.getByRole('button', { name: 'Show again' }));
        assert.equal(await state(page), 'open');
        assert.equal(await page.locator(S + '.kib-g img').count(), want.length);
        await page.evaluate(() => window.KIB.salto('52'));
        assert.deepEqual(await reports(page), [['avmal', 51]]);
        await page.close();
    });
});

describe('every game page', () => {
    it('is axe-clean when opened, at 1280 and at 360 px, without sideways scrolling or small targets, with focus rings', async () => {
        const cases = [[3, book], [3, trayBook], [4, book], [17, book], [36, book], [39, book], [51, book], [71, book], [72, book]];
        for (const [k, b] of cases) {
            for (const phone of [false, true]) {
                const { page, problems } = await openPage(k, { phone, url: b.url });
                assert.deepEqual(await axeFindings(page), [], `page ${k} at ${phone ? 360 : 1280} px`);
                if (phone) assert.deepEqual(await phoneFit(page), { wide: 360, small: 0, ringless: [] }, `page ${k}`);
                assert.deepEqual(problems, []);
                await page.close();
            }
        }
    });

    it('widens the letter grid for a word over 13 letters, which scrolls inside its box on a phone', async () => {
        const long = 'EXTRAORDINARILY';
        const wide = h.publishEdited(ALL_TYPES, (t) => t.replace('<sopa enun="sun.png">SUN</sopa>', `<sopa enun="sun.png">${long}</sopa>`));
        const { page } = await openPage(4, { phone: true, url: wide.url });
        assert.equal(await cells(page).count(), long.length * long.length);
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 360);
        const { a, b } = await findWord(page, long);
        await tap(page, cells(page).nth(a));
        await tap(page, cells(page).nth(b));
        assert.equal(await message(page), 'Found: ' + long);
        await page.close();
    });
});
