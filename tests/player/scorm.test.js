// The player's side of SCORM: the calls it makes into kib_sc and answers through kib_dat, and the
// SCORM script itself run against scorm-again's SCORM 1.2 API inside an LMS-like parent page.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const path = require('path');
const h = require('./helpers');

const BOOK = path.join(h.FIXTURES, 'book.kibe');
const BOOK_PAGES = 9;

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

describe('the bridge to the SCORM script', () => {
    it('reports the page count once and every page shown, and answers kib_dat', async () => {
        const pub = h.publish(BOOK);
        const page = await browser.context.newPage();
        await page.addInitScript(() => {
            window.calls = [];
            window.kib_sc = (name, value) => { window.calls.push([name, value]); };
        });
        await page.goto(pub.url);
        await page.waitForFunction(() => window.calls.length > 0);
        await page.click('#kib-start');
        await page.click('#kib-next');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowLeft');
        await page.click('#kib-home');
        await page.click('#kib-last');
        assert.deepEqual(await page.evaluate(() => window.calls),
                         [['totalp', 9], ['paxina', 1], ['paxina', 2], ['paxina', 3], ['paxina', 2], ['paxina', 9]]);

        // Activities are the pages that can be solved: not the image-and-text, gallery or menu pages.
        const totals = await page.evaluate(() => [KIB.kib_dat('get', 'total_activ'), KIB.kib_dat('get', 'total_ben')]);
        assert.deepEqual(totals, [6, 0]);
        await page.evaluate(() => kib_dat('nome_usuario', 'Pereira, Ana'));
        assert.equal(await page.textContent('.kib-learner'), 'Pereira, Ana');

        // The scoring contract every renderer uses: a failed page reports when the reader leaves it,
        // a later solve only updates the state, anything after solving changes nothing.
        const after = await page.evaluate(() => {
            window.calls = [];
            const quiz = KIB.pages[1].activity;
            KIB.show(1);
            quiz.wrong(0);
            KIB.show(2);
            KIB.show(1);
            quiz.right();
            quiz.right();
            quiz.wrong(0);
            return { calls: window.calls, state: quiz.state, solved: KIB.kib_dat('get', 'total_ben'), attempts: quiz.attempts };
        });
        assert.deepEqual(after, { calls: [['paxina', 2], ['avmal', 2], ['paxina', 3], ['paxina', 2], ['estado', 2]],
                                  state: 'solved', solved: 1, attempts: 2 });
        await page.waitForSelector('.kib-message.kib-good', { state: 'visible', timeout: 5000 });
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});

// The publisher ships the SCORM script; until it is in the tree this test has nothing to run.
const scormScript = process.env.TABRIX_SCORMKIB || h.SCORM_SCRIPT;
const haveScorm = fs.existsSync(scormScript);

// Runs the published fixture book as a SCO inside an LMS page that holds scorm-again's SCORM 1.2 API;
// `play` drives the book's frame; the SCO is then unloaded and what the script left in the LMS is
// returned.
async function inLms(play) {
    const pub = h.publish(BOOK, { scorm: true, scormScript });
    const api = fs.readFileSync(path.join(h.ROOT, 'node_modules', 'scorm-again', 'dist', 'scorm12.js'), 'utf8');
    fs.writeFileSync(path.join(pub.dir, 'scorm12.js'), api);
    // The LMS: its window holds the API, the book runs in a frame as a SCO does.
    fs.writeFileSync(path.join(pub.dir, 'lms.html'), `<!DOCTYPE html><meta charset="utf-8">
        <script src="scorm12.js"></script>
        <script>
          window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
          window.seen = [];
          window.refused = [];
          API.on('LMSSetValue', function (name, value) {
            seen.push([name, value]);
            var e = String(API.LMSGetLastError());
            if (e !== '0') refused.push([name, e]);
          });
          API.on('LMSFinish', function () { window.finished = true; });
        </script>
        <iframe id="sco" src="book.html" style="width:1000px;height:700px"></iframe>`);
    // Frames of file:// pages do not share an origin; an LMS serves its packages over HTTP.
    const server = http.createServer((req, res) => {
        const file = path.join(pub.dir, decodeURIComponent(req.url.split('?')[0]));
        if (!file.startsWith(pub.dir) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
        const type = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png',
                       '.jpg': 'image/jpeg', '.ogg': 'audio/ogg' }[path.extname(file)] || 'application/octet-stream';
        res.writeHead(200, { 'Content-Type': type });
        fs.createReadStream(file).pipe(res);
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    const base = `http://127.0.0.1:${server.address().port}/`;
    const page = await browser.context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(e.message));
    try {
        await page.goto(base + 'lms.html');
        const frame = page.frameLocator('#sco');
        await frame.locator('body.kib-ready').waitFor();
        await page.waitForFunction(() => API.isInitialized());
        await page.waitForFunction(() => seen.some((s) => s[0] === 'cmi.interactions.8.id'));
        await play(frame, page.frames().find((f) => f.url().endsWith('/book.html')));
        // Leaving the SCO unloads it; the script finishes the session.
        await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
        await page.waitForFunction(() => window.finished === true);
        // Interactions and the session time are write-only in SCORM 1.2: take what the script set.
        return await page.evaluate(() => {
            const last = {};
            for (const [k, v] of seen) last[k] = v;
            const each = (field) => Array.from({ length: 9 }, (_, t) => last['cmi.interactions.' + t + '.' + field]);
            return {
                status: API.cmi.core.lesson_status,
                time: last['cmi.core.session_time'],
                comments: last['cmi.comments'],
                ids: each('id'),
                results: each('result'),
                responses: each('student_response'),
                raw: API.cmi.core.score.raw,
                max: API.cmi.core.score.max,
                refused: window.refused,
                problems: [],
            };
        }).then((cmi) => ({ ...cmi, problems }));
    } finally {
        await page.close();
        server.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    }
}

// Values SCORM 1.2 has no place for: the per-page score the script writes for every interaction.
const notInScorm12 = (refused) => refused.filter(([name]) => !/^cmi\.interactions\.\d+\.score\.raw$/.test(name));

describe('the SCORM script in an LMS', () => {
    it('initialises, records each page\'s interaction and finishes with a session time',
       { skip: haveScorm ? false : 'data/tpl/scorm/scormkib.js is not in the tree yet' }, async () => {
        const cmi = await inLms(async (frame) => {
            await frame.locator('#kib-start').click();
            for (let k = 1; k < BOOK_PAGES; k++) await frame.locator('#kib-next').click();
        });
        assert.equal(cmi.status, 'completed', 'the last page was reached');
        assert.match(cmi.time, /^\d{4}:\d{2}:\d{2}$/);
        assert.deepEqual(notInScorm12(cmi.refused), [], 'the API accepted every SCORM 1.2 value');
        assert.deepEqual(cmi.ids, Array.from({ length: 9 }, (_, t) => 'Pagina' + (t + 1)));
        assert.deepEqual(cmi.results, Array(9).fill('neutral'));
        assert.equal(cmi.raw, '0');
        assert.equal(cmi.max, '100');
        assert.equal(cmi.comments, '[0] Completado con 0 sobre 100 - ');
        assert.deepEqual(cmi.problems, []);
    });

    it('marks solved and failed pages, counts attempts and scales the score to the maximum',
       { skip: haveScorm ? false : 'data/tpl/scorm/scormkib.js is not in the tree yet' }, async () => {
        const cmi = await inLms(async (frame, sco) => {
            await frame.locator('#kib-start').click();
            await sco.evaluate(() => {
                const quiz = KIB.pages[1].activity;
                const questions = KIB.pages[4].activity;
                quiz.wrong(0);
                quiz.right();
                quiz.wrong(0); // after solving: changes nothing
                questions.wrong(0);
                KIB.reportFailed(); // the session ends with the questions page failed
            });
        });
        // Six activities, one solved: 100 / 6 rounded. The last page was never shown.
        assert.equal(cmi.status, 'incomplete');
        assert.equal(cmi.raw, '17');
        assert.equal(cmi.max, '100');
        assert.equal(cmi.comments, '[0] No completado - ');
        assert.equal(cmi.results[1], 'correct');
        // One report per page: the wrong check before the solve is no report of its own.
        assert.equal(cmi.responses[1], 'Correcta   | Intentos:1');
        assert.equal(cmi.results[4], 'wrong');
        assert.equal(cmi.responses[4], 'Incorrecta   | Intentos:1');
        assert.deepEqual([0, 2, 3, 5, 6, 7, 8].map((t) => cmi.results[t]), Array(7).fill('neutral'));
        assert.deepEqual(notInScorm12(cmi.refused), []);
        assert.deepEqual(cmi.problems, []);
    });
});
