// What every page type shares: the player's own words in every language, comparing answers,
// plain texts and the filtered HTML dialect, the teacher's lock, page keys and focus, the
// picture dialog, feedback texts, the one report per page and a restored solved page.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const h = require('./helpers');

const ALL_TYPES = path.join(h.FIXTURES, 'all-types.kibe');
const SCKIB = path.join(h.TPL, 'sckib');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

const shown = '.kib-page:not([hidden]) ';

async function shownPage(page) {
    return page.evaluate(() => {
        const s = document.querySelector('.kib-page:not([hidden])');
        return s ? Number(s.getAttribute('data-page')) : 0;
    });
}

async function expectShown(page, k) {
    await page.waitForFunction((want) => {
        const s = document.querySelector('.kib-page:not([hidden])');
        return (s ? Number(s.getAttribute('data-page')) : 0) === want;
    }, k, { timeout: 5000 }).catch(async () => assert.equal(await shownPage(page), k));
}

// Opens a book recording what the player tells the SCORM script: the reports only.
async function openRecording(url) {
    const page = await browser.context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
    await page.addInitScript(() => {
        localStorage.clear(); // every test starts a fresh reader, not the last test's
        window.reports = [];
        window.kib_sc = (name, value) => {
            if (/^(avben|avmal|estado)$/.test(name)) window.reports.push([name, value]);
        };
    });
    await page.goto(url);
    await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
    return { page, problems };
}

describe('the player\'s own words', () => {
    const sandbox = { KIB: {} };
    vm.runInNewContext(fs.readFileSync(path.join(SCKIB, 'lang.js'), 'utf8'), sandbox);
    const langs = sandbox.KIB.lang;

    it('has every word in every language it holds', () => {
        const keys = new Set();
        for (const table of Object.values(langs)) for (const k of Object.keys(table)) if (k !== '_fallback') keys.add(k);
        for (const [code, table] of Object.entries(langs)) {
            const missing = [...keys].filter((k) => !(k in table) || table[k] === '');
            assert.deepEqual(missing, [], `${code} lacks words`);
        }
    });

    it('says a count of one in the singular, in every language', async () => {
        const counted = ['cellsWrong', 'wordsWrong'];
        for (const [code, table] of Object.entries(langs))
            for (const key of counted) assert.equal(table[key].split('~').length, 2, `${code} ${key}`);
        const pub = h.publish(ALL_TYPES);
        const { page } = await h.open(browser.context, pub.url);
        const said = await page.evaluate((keys) => {
            const out = {};
            for (const code of ['ENG', 'ESP']) {
                KIB.book.idioma = code;
                out[code] = keys.flatMap((k) => [1, 2].map((n) => KIB.ui.tr(k, n)));
            }
            return out;
        }, counted);
        assert.deepEqual(said, {
            ENG: ['1 cell is not right', '2 cells are not right', '1 word is not right', '2 words are not right'],
            ESP: ['1 casilla no es correcta', '2 casillas no son correctas', '1 palabra no es correcta', '2 palabras no son correctas'],
        });
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });

    it('is asked only for words it has, and no script writes its own visible words', () => {
        const scripts = fs.readdirSync(SCKIB).filter((f) => f.endsWith('.js') && f !== 'lang.js');
        for (const f of scripts) {
            const src = fs.readFileSync(path.join(SCKIB, f), 'utf8');
            for (const m of src.matchAll(/K\.t\("([^"]+)"\)/g)) assert.ok(m[1] in langs.ENG, `${f}: K.t("${m[1]}")`);
            // Texts put on screen as literals: a button caption, an element's text, a text content.
            const literal = /ui\.button\("[A-Za-z]|ui\.el\("[a-z0-9]+", "[^"]*", "[A-Za-z]|textContent = "[A-Za-z]/;
            assert.doesNotMatch(src, literal, f);
        }
    });
});

describe('comparing answers', () => {
    it('follows the text rule, the exact rule and reads numbers as people write them', async () => {
        const pub = h.publish(ALL_TYPES);
        const { page, problems } = await h.open(browser.context, pub.url);
        const same = [
            // given, expected, exact, result
            ['  The  Sun\nshines. ', 'the sun shines', false, true],
            ['because.', 'Because', false, true],
            ['Because not', 'Because', false, false],
            ['Hola!?', 'hola', false, true],
            ['wait…', 'Wait', false, true],
            ['it’s', "it's", false, true],
            ['cancion', 'canción', false, false],
            ['ano', 'año', false, false],
            ['cafe\u0301', 'café', false, true],
            ['rojo', 'red|rojo', false, true],
            ['blue', 'red|rojo', false, false],
            ['', 'x', false, false],
            ['the sun is hot', 'The sun is hot.', true, false],
            [' The  sun is hot. ', 'The sun is hot.', true, true],
            ['The Sun is hot.', 'The sun is hot.', true, false],
        ];
        const got = await page.evaluate((cases) => cases.map((c) => KIB.same(c[0], c[1], c[2])), same);
        assert.deepEqual(got, same.map((c) => c[3]));
        const numbers = [['12', 12], ['1,5', 1.5], ['1.5', 1.5], ['1 234', 1234], ['1 234,5', 1234.5], [' -3 ', -3],
                         ['−3', -3], ['abc', NaN], ['1,2,3', NaN], ['', NaN]];
        const read = await page.evaluate((cases) => cases.map((c) => String(KIB.number(c[0]))), numbers);
        assert.deepEqual(read, numbers.map((c) => String(c[1])));
        assert.deepEqual(problems, []);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});

describe('texts', () => {
    it('shows plain fields as typed and keeps only the dialect of the HTML fragments', async () => {
        const pub = h.publishEdited(ALL_TYPES, (t) => t
            .replace('<tipo>1</tipo>', '<tipo>1</tipo>\n<cabeceira>Who says "miau"? &amp; &lt;why&gt; &lt;b&gt;loud&lt;/b&gt;</cabeceira>')
            .replace('<![CDATA[Text]]>', '<![CDATA[<p>Text <b>bold</b> <a id="bad" href="javascript:window.hacked=1">bad</a> ' +
                     '<a id="jump" href="javascript:KIB.salto(\'3\')">three</a><img id="pic" src="x.png" onerror="window.hacked=2">' +
                     '<script>window.hacked=3</script><svg><script>window.hacked=4</script></svg><iframe src="recursos/game.html"></iframe></p>]]>'));
        const { page } = await h.open(browser.context, pub.url + '#p1');
        const head = await page.$eval(shown + '.kib-page-head', (e) => ({ text: e.textContent, bold: !!e.querySelector('b') }));
        assert.deepEqual(head, { text: 'Who says "miau"? & <why> <b>loud</b>', bold: false });
        await page.evaluate(() => KIB.show(1));
        await expectShown(page, 2);
        const fragment = await page.evaluate(() => {
            const s = document.querySelector('.kib-page:not([hidden])');
            const attrs = Array.from(s.querySelectorAll('*')).flatMap((e) => Array.from(e.attributes).map((a) => a.name + '=' + a.value));
            return {
                bold: !!s.querySelector('.kib-fragment b'), scripts: s.querySelectorAll('script:not(.kib-data)').length,
                frames: s.querySelectorAll('iframe').length, events: attrs.filter((a) => /^on/.test(a)),
                bad: Array.from(s.querySelectorAll('.kib-fragment a')).filter((a) => a.textContent === 'bad').map((a) => a.getAttribute('href') || '')
                    .filter((href) => /javascript/i.test(href)).length, hacked: window.hacked,
            };
        });
        assert.deepEqual(fragment, { bold: true, scripts: 0, frames: 0, events: [], bad: 0, hacked: undefined });
        // The menu's own page jump stays, and goes where it says.
        await page.click(shown + '.kib-fragment a >> text=three');
        await expectShown(page, 3);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});

describe('moving through the book', () => {
    it('keeps the reader on a locked page by every way of moving until it is solved', async () => {
        // Page 1 holds the reader both ways; page 2 only informs, so its lock does not count.
        const pub = h.publishEdited(ALL_TYPES, (t) => t
            .replace('<tipo>1</tipo>', '<tipo>1</tipo>\n<nonpasar atras="1">1</nonpasar>')
            .replace('<tipo>2</tipo>', '<tipo>2</tipo>\n<nonpasar>1</nonpasar>'));
        const { page, problems } = await h.open(browser.context, pub.url + '#p9');
        await expectShown(page, 1);
        const refused = [
            ['next', () => page.click('#kib-next')],
            ['last', () => page.click('#kib-last')],
            ['jump list', () => page.selectOption('#kib-jump', '4')],
            ['KIB.salto', () => page.evaluate(() => KIB.salto('5'))],
            ['page key', async () => { await page.focus(shown + '.kib-page-head'); await page.keyboard.press('PageDown'); }],
            ['cover', () => page.click('#kib-home')],
            ['address', () => page.evaluate(() => { location.hash = '#p5'; })],
        ];
        for (const [way, move] of refused) {
            await page.evaluate(() => { document.querySelector('.kib-message').textContent = ''; });
            await move();
            await page.waitForFunction(() => document.querySelector('.kib-message').textContent === 'Solve this page first');
            assert.equal(await shownPage(page), 1, way);
            assert.equal(await page.inputValue('#kib-jump'), '0', way);
            assert.equal(await page.evaluate(() => location.hash), '#p1', way);
        }
        await page.click(shown + 'label:has-text("One")');
        await page.click(shown + '.kib-check');
        await page.click('#kib-next');
        await expectShown(page, 2);
        await page.click('#kib-next');
        await expectShown(page, 3);
        await page.click('#kib-home');
        await page.waitForSelector('#kib-cover', { state: 'visible' });
        // Back from a page reached by its address returns to the cover, whose address has no "#".
        await page.evaluate(() => { location.hash = '#p2'; });
        await expectShown(page, 2);
        await page.evaluate(() => history.back());
        await page.waitForSelector('#kib-cover', { state: 'visible' });
        assert.equal(await page.evaluate(() => location.href.includes('#')), false);
        assert.deepEqual(problems, []);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });

    it('turns pages with the keys only outside the activity, and puts focus on the new page\'s heading', async () => {
        const pub = h.publish(ALL_TYPES);
        const { page } = await h.open(browser.context, pub.url + '#p10');
        await page.focus(shown + '.kib-page-head');
        await page.keyboard.press('ArrowRight');
        await expectShown(page, 11);
        assert.equal(await page.evaluate(() => document.activeElement.matches('.kib-page:not([hidden]) h2.kib-page-head')), true);
        // A page without a header is still named by a heading.
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Page 11');
        await page.keyboard.press('ArrowLeft');
        await expectShown(page, 10);
        await page.click(shown + '.kib-field');
        await page.keyboard.type('Be');
        for (const key of ['ArrowLeft', 'ArrowRight', 'Home', 'End']) await page.keyboard.press(key);
        await page.evaluate(() => KIB.show(KIB.current)); // a no-op move lets any pending change happen
        assert.equal(await shownPage(page), 10);
        assert.equal(await page.inputValue(shown + '.kib-field'), 'Be');
        // An address changed by hand turns the page like any move; Back returns.
        await page.evaluate(() => { location.hash = '#p13'; });
        await expectShown(page, 13);
        assert.equal(await page.evaluate(() => document.activeElement.matches('.kib-page:not([hidden]) h2.kib-page-head')), true);
        await page.evaluate(() => history.back());
        await expectShown(page, 10);
        assert.equal(await page.evaluate(() => location.hash), '#p10');
        // An empty link ("#") moves nothing; the listener below runs after the player's.
        await page.evaluate(() => new Promise((done) => {
            window.addEventListener('hashchange', done, { once: true });
            location.hash = '';
        }));
        assert.equal(await shownPage(page), 10);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });

    it('shows a big picture in a dialog that keeps the keys and the focus, and gives them back', async () => {
        const pub = h.publish(ALL_TYPES);
        for (const viewport of [null, { width: 360, height: 740 }]) {
            const { page, problems } = await h.open(browser.context, pub.url + '#p12', viewport);
            await page.focus(shown + '.kib-zoom');
            await page.keyboard.press('Enter');
            await page.waitForSelector('[role="dialog"][aria-modal="true"]');
            const inDialog = () => page.evaluate(() => !!document.activeElement.closest('[role="dialog"]'));
            assert.equal(await inDialog(), true);
            for (const key of ['Tab', 'Shift+Tab', 'ArrowRight', 'PageDown', 'End']) {
                await page.keyboard.press(key);
                assert.equal(await inDialog(), true, key);
            }
            assert.equal(await shownPage(page), 12);
            // The close button leaves the page counter visible.
            const close = await page.locator('[role="dialog"] button').boundingBox();
            const counter = await page.locator('#kib-counter').boundingBox();
            if (counter && counter.width) {
                const apart = close.x >= counter.x + counter.width || close.x + close.width <= counter.x ||
                              close.y >= counter.y + counter.height || close.y + close.height <= counter.y;
                assert.ok(apart, 'the close button covers the counter');
            }
            await page.keyboard.press('Escape');
            await page.waitForSelector('[role="dialog"]', { state: 'detached' });
            assert.equal(await page.evaluate(() => document.activeElement.classList.contains('kib-zoom')), true);
            assert.deepEqual(problems, []);
            await page.close();
        }
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});

describe('names of pictures and sounds', () => {
    it('names each enlargeable picture and each sound by its item, and every author picture', async () => {
        const pub = h.publishEdited(ALL_TYPES, (t) => t
            .replace('<galeria son="bell.ogg" texto="Bell">sun.png</galeria>',
                     '<galeria son="bell.ogg" texto="Bell">sun.png</galeria>\n<galeria son="low.ogg">fish.png</galeria>')
            .replace('<menu boton="One"><![CDATA[First]]></menu>',
                     '<menu boton="One" imaxe="sun.png"><![CDATA[First <img src="recursos/fish.png"> <img src="recursos/tree.png" role="presentation">]]></menu>'));
        const { page, problems } = await h.open(browser.context, pub.url + '#p27');
        const names = (q, attr) => page.$$eval(shown + q, (els, a) => els.map((e) => e.getAttribute(a)), attr);
        assert.deepEqual(await names('.kib-zoom', 'aria-label'),
                         ['Enlarge: Picture 1', 'Enlarge: Picture 2', 'Enlarge: Picture 3', 'Enlarge: Picture 4']);
        await page.click(shown + '.kib-zoom >> nth=2');
        assert.equal(await page.getAttribute('[role="dialog"]', 'aria-label'), 'Picture 3');
        await page.keyboard.press('Escape');
        await page.evaluate(() => KIB.show(20));
        assert.deepEqual(await names('audio', 'aria-label'), ['Sound: Bell', 'Sound 2']);
        await page.evaluate(() => KIB.show(14));
        assert.deepEqual(await names('.kib-fragment img', 'alt'), ['fish', '', 'sun']);
        assert.deepEqual(problems, []);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});

describe('results', () => {
    // Book texts "Great job" / "Oops"; page 1 says "1" (the book's) when right and "0" (none) when
    // wrong; page 38 has its own right text; page 5 leaves both to the book.
    const english = (t) => t
        .replace('<titulo>', '<correcto modo="1">Great job</correcto>\n<incorrecto modo="1">Oops</incorrecto>\n<titulo>')
        .replace('<tipo>1</tipo>', '<tipo>1</tipo>\n<evalua crt="1" icrt="0">1</evalua>')
        .replace('<tipo>38</tipo>', '<tipo>38</tipo>\n<evalua crt="Yes, that is x">1</evalua>');
    // The editor's fill-in values for switched-on messages without a text.
    const filled = (t) => t.replace('<titulo>', '<correcto modo="1">CORRECTO</correcto>\n<incorrecto modo="1">INCORRECTO</incorrecto>\n<titulo>');
    const cases = [
        // book edit, language, page, wrong answer, right answer, wrong text, right text
        [english, 'ENG', 1, (p) => p.click(shown + 'label:has-text("Two")'), (p) => p.click(shown + 'label:has-text("One")'),
         'Not right yet', 'Great job'],
        [english, 'ENG', 38, (p) => p.fill(shown + '.kib-field', 'y'), (p) => p.fill(shown + '.kib-field', 'x'), 'Oops', 'Yes, that is x'],
        [english, 'ENG', 5, (p) => p.fill(shown + '.kib-field', 'cat'), (p) => p.fill(shown + '.kib-field', 'Fish.'), 'Oops', 'Great job'],
        [filled, 'GAL', 5, (p) => p.fill(shown + '.kib-field', 'cat'), (p) => p.fill(shown + '.kib-field', 'fish'),
         'Téntao de novo', 'Moi ben!'],
        [filled, 'ENG', 5, (p) => p.fill(shown + '.kib-field', 'cat'), (p) => p.fill(shown + '.kib-field', 'fish'),
         'Try again', 'Well done!'],
    ];
    for (const [edit, language, k, wrong, right, wrongText, rightText] of cases) {
        it(`page ${k} in ${language}: "${wrongText}", then "${rightText}", and one report`, async () => {
            const pub = h.publishEdited(ALL_TYPES, edit, { language });
            const { page, problems } = await openRecording(pub.url + '#p' + k);
            const message = (text) => page.waitForFunction((t) => document.querySelector('.kib-message').textContent === t, text);
            await page.click(shown + '.kib-check');
            await message(language === 'GAL' ? 'Responde primeiro' : 'Answer first');
            assert.equal(await page.getAttribute(shown.trim(), 'data-state'), 'open', 'nothing answered is no attempt');
            await wrong(page);
            await page.click(shown + '.kib-check');
            await message(wrongText);
            await page.waitForSelector('.kib-page[data-state="failed"]:not([hidden])');
            await page.click('#kib-next');
            await page.click('#kib-prev');
            await right(page);
            await page.click(shown + '.kib-check');
            await message(rightText);
            await page.waitForSelector('.kib-page[data-state="solved"]:not([hidden])');
            assert.equal(await page.isHidden(shown + '.kib-check'), true, 'a solved page has no Check');
            assert.deepEqual(await page.evaluate(() => window.reports), [['avmal', k], ['estado', k]]);
            assert.deepEqual(problems, []);
            await page.close();
            fs.rmSync(pub.dir, { recursive: true, force: true });
        });
    }

    it('restores a solved page as solved, silent and unreported, and a failed one afresh', async () => {
        const pub = h.publish(ALL_TYPES);
        const { page, problems } = await openRecording(pub.url + '#p3');
        await page.evaluate(() => {
            window.stored = [];
            KIB.store.changed = (a) => window.stored.push([a.page.index + 1, a.state]);
            KIB.pages[0].activity.restore('s', 2, 1);
            KIB.pages[9].activity.restore('f', 1, 0);
        });
        await page.evaluate(() => KIB.show(0));
        await expectShown(page, 1);
        const solved = await page.evaluate(() => {
            const s = document.querySelector('.kib-page:not([hidden])');
            return { state: s.getAttribute('data-state'), ticked: Array.from(s.querySelectorAll('input:checked')).map((i) => i.closest('label').textContent.trim()),
                     editable: Array.from(s.querySelectorAll('input')).filter((i) => !i.disabled).length,
                     check: !!s.querySelector('.kib-check:not([hidden])'), message: document.querySelector('.kib-message').textContent };
        });
        assert.equal(solved.ticked.length, 1);
        assert.match(solved.ticked[0], /One/);
        assert.deepEqual({ ...solved, ticked: null }, { state: 'solved', ticked: null, editable: 0, check: false, message: '' });
        await page.evaluate(() => KIB.show(9));
        await expectShown(page, 10);
        assert.equal(await page.getAttribute(shown.trim(), 'data-state'), 'failed');
        assert.equal(await page.inputValue(shown + '.kib-field'), '');
        await page.fill(shown + '.kib-field', 'Because');
        await page.click(shown + '.kib-check');
        await page.waitForSelector('.kib-page[data-state="solved"]:not([hidden])');
        assert.deepEqual(await page.evaluate(() => window.reports), [['estado', 10]]);
        assert.deepEqual(await page.evaluate(() => window.stored.filter((s) => s[0] === 10).pop()), [10, 'solved']);
        assert.deepEqual(problems, []);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});

describe('drag and drop', () => {
    // A bank of three words and two boxes, laid out by the shared pattern on an information page.
    async function board(page, many) {
        await page.evaluate((many) => {
            const box = document.querySelector('.kib-page:not([hidden]) .kib-activity');
            window.d = KIB.ui.dnd({ activity: KIB.pages[KIB.order[KIB.current]].activity, many,
                                    items: [{ label: 'cat' }, { label: 'oak' }, { label: 'dog' }],
                                    places: [{ label: 'Animals' }, { label: 'Plants' }] });
            box.appendChild(window.d.bank);
            window.d.places.forEach((p) => box.appendChild(p.el));
        }, many);
    }
    const where = (page) => page.evaluate(() => [0, 1, 2].map((i) => window.d.where(i)));
    const item = (page, name) => page.locator('.kib-item', { hasText: name });
    const place = (page, name) => page.locator('.kib-place', { hasText: name }).locator('.kib-drop');

    it('moves items by pointer, by tap and tap, and by keys alike', async () => {
        const pub = h.publish(ALL_TYPES);
        const { page, problems } = await h.open(browser.context, pub.url + '#p29');
        await board(page, true);
        // Press, move, release over a place.
        const from = await item(page, 'cat').boundingBox(), to = await place(page, 'Animals').boundingBox();
        await page.mouse.move(from.x + 10, from.y + 10);
        await page.mouse.down();
        await page.mouse.move(to.x + 10, to.y + 10, { steps: 8 });
        await page.mouse.up();
        assert.deepEqual(await where(page), [0, -1, -1]);
        // Tap the item, then the place.
        await item(page, 'oak').click();
        assert.equal(await item(page, 'oak').getAttribute('aria-pressed'), 'true');
        await place(page, 'Plants').click();
        assert.deepEqual(await where(page), [0, 1, -1]);
        // Keys: Space picks, Tab visits the places only, Space drops, focus stays on the item.
        await item(page, 'dog').focus();
        await page.keyboard.press('Space');
        await page.waitForFunction(() => /^Picked dog\./.test(document.querySelector('.kib-message').textContent));
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Place: Animals, holds: cat');
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.press('Shift+Tab');
        assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Place: Animals, holds: cat');
        await page.keyboard.press('Space');
        assert.deepEqual(await where(page), [0, 1, 0]);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'dog');
        // Escape cancels and gives the focus back; the bank takes a placed item back.
        await page.keyboard.press('Enter');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('Escape');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'dog');
        assert.equal(await item(page, 'dog').getAttribute('aria-pressed'), 'false');
        await page.keyboard.press('Space');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Back to the items');
        await page.keyboard.press('Enter');
        assert.deepEqual(await where(page), [0, 1, -1]);
        assert.deepEqual(problems, []);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });

    it('drags with a finger on a phone, swaps on single places and keeps right items where they are', async () => {
        const pub = h.publish(ALL_TYPES);
        const { page, problems } = await h.open(browser.context, pub.url + '#p29', { width: 360, height: 740 });
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
        await board(page, false);
        await place(page, 'Plants').scrollIntoViewIfNeeded();
        const from = await item(page, 'oak').boundingBox(), to = await place(page, 'Plants').boundingBox();
        const point = (b) => ({ x: b.x + b.width / 2, y: b.y + b.height / 2 });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point(from)] });
        for (let i = 1; i <= 8; i++) {
            const p = { x: point(from).x + (point(to).x - point(from).x) * i / 8, y: point(from).y + (point(to).y - point(from).y) * i / 8 };
            await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [p] });
        }
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        assert.deepEqual(await where(page), [-1, 1, -1]);
        // A finger's drag leaves no click behind, so the next key on the item is not lost.
        await item(page, 'oak').focus();
        await page.keyboard.press('Enter');
        assert.equal(await item(page, 'oak').getAttribute('aria-pressed'), 'true');
        await page.keyboard.press('Escape');
        // A single place that holds an item gives it to where the new one came from.
        await page.evaluate(() => window.d.put(0, 0));
        await item(page, 'oak').click();
        await place(page, 'Animals').click();
        assert.deepEqual(await where(page), [1, 0, -1]);
        // A locked right item stays; its place takes nothing else.
        await page.evaluate(() => window.d.lock(1));
        await item(page, 'dog').click();
        await place(page, 'Animals').click();
        await item(page, 'oak').click({ force: true });
        assert.deepEqual(await where(page), [1, 0, -1]);
        assert.equal(await item(page, 'oak').getAttribute('aria-pressed'), 'false');
        assert.deepEqual(problems, []);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});


describe('cards, keys and the clock', () => {
    it('turns cards with the grid keys, keeps pairs up and counts a miss; keys answer to typing; a round runs out', async () => {
        const pub = h.publish(ALL_TYPES);
        const { page, problems } = await h.open(browser.context, pub.url + '#p10');
        await page.evaluate(() => {
            const box = document.querySelector('.kib-page:not([hidden]) .kib-activity');
            window.log = [];
            const faces = ['A', 'B', 'A', 'B'].map((p) => {
                const node = document.createElement('span');
                node.textContent = 'face ' + p;
                return { pair: p, node, label: 'Picture ' + p };
            });
            box.appendChild(KIB.ui.cards(faces, { columns: 2, found: (a) => log.push('found ' + a.pair),
                                                  miss: () => log.push('miss'), done: () => log.push('done') }).el);
            box.appendChild(KIB.ui.keys(box, ['F', 'I', 'S'], (ch) => log.push('key ' + ch)).el);
        });
        // Face down, a card tells nothing of its face.
        assert.equal(await page.locator('.kib-cards-grid').textContent(), '');
        await page.locator('.kib-turn').first().focus();
        for (const key of ['Enter', 'ArrowRight', 'Enter', 'ArrowDown', 'Enter', 'ArrowUp', 'Enter',
                           'ArrowLeft', 'Enter', 'ArrowDown', 'Enter']) await page.keyboard.press(key);
        assert.deepEqual(await page.evaluate(() => window.log), ['miss', 'found B', 'found A', 'done']);
        assert.equal(await page.locator('.kib-cards-grid [tabindex="0"]').count(), 1);
        await page.locator('.kib-key-button').first().focus();
        await page.keyboard.press('s');
        // Typed on the page's heading too, where a page change leaves the focus.
        await page.locator('.kib-page:not([hidden]) .kib-page-head').focus();
        await page.keyboard.press('i');
        assert.deepEqual(await page.evaluate(() => window.log.slice(-2)), ['key S', 'key I']);
        // A timed round lost at zero: failed, one attempt, the time shown at 0:00.
        await page.evaluate(() => {
            const act = KIB.pages[9].activity, box = document.querySelector('.kib-page:not([hidden]) .kib-activity');
            box.appendChild(KIB.ui.timer(act));
            act.startClock(2, () => window.log.push('time'));
        });
        await page.waitForFunction(() => window.log.includes('time'), null, { timeout: 5000 });
        assert.equal(await page.textContent('.kib-timer'), '0:00');
        assert.deepEqual(await page.evaluate(() => [KIB.pages[9].activity.state, KIB.pages[9].activity.attempts]), ['failed', 1]);
        assert.deepEqual(problems, []);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});
