// The player's side of SCORM: the calls it makes into kib_sc and answers through kib_dat, and the
// SCORM script itself run against scorm-again's SCORM 1.2 API inside an LMS-like parent page.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const path = require('path');
const h = require('./helpers');
const book = require('../fixtures/player/book');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

describe('the bridge to the SCORM script', () => {
    it('reports the page count once and every page shown, and answers kib_dat', async () => {
        const pub = h.publish(book);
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

        // The scoring contract every renderer will use: solved once counts once, failed after solved changes nothing.
        const after = await page.evaluate(() => {
            window.calls = [];
            const quiz = KIB.pages[1].activity;
            quiz.failed();
            quiz.solved();
            quiz.solved();
            quiz.failed();
            return { calls: window.calls, state: quiz.state, solved: KIB.kib_dat('get', 'total_ben'), attempts: quiz.attempts };
        });
        assert.deepEqual(after, { calls: [['avmal', 2], ['avben', 2]], state: 'solved', solved: 1, attempts: 4 });
        assert.equal(await page.isVisible('.kib-message.kib-good'), true);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});

// The publisher ships the SCORM script; until it is in the tree this test has nothing to run.
const scormScript = process.env.TABRIX_SCORMKIB || h.SCORM_SCRIPT;
const haveScorm = fs.existsSync(scormScript);

describe('the SCORM script in an LMS', () => {
    it('initialises, records each page\'s interaction and finishes with a session time',
       { skip: haveScorm ? false : 'data/tpl/scorm/scormkib.js is not in the tree yet' }, async () => {
        const pub = h.publish(book, { scorm: true, scormScript });
        const api = fs.readFileSync(path.join(h.ROOT, 'node_modules', 'scorm-again', 'dist', 'scorm12.js'), 'utf8');
        fs.writeFileSync(path.join(pub.dir, 'scorm12.js'), api);
        // The LMS: its window holds the API, the book runs in a frame as a SCO does.
        fs.writeFileSync(path.join(pub.dir, 'lms.html'), `<!DOCTYPE html><meta charset="utf-8">
            <script src="scorm12.js"></script>
            <script>
              window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
              window.seen = [];
              API.on('LMSSetValue', function (name, value) { seen.push([name, value]); });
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
            await frame.locator('#kib-start').click();
            for (let k = 1; k < book.pages.length; k++) await frame.locator('#kib-next').click();
            // Leaving the SCO unloads it; the script finishes the session.
            await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
            await page.waitForFunction(() => window.finished === true);
            // Interactions and the session time are write-only in SCORM 1.2: take what the script set.
            const cmi = await page.evaluate(() => {
                const last = {};
                for (const [k, v] of seen) last[k] = v;
                return {
                    status: API.cmi.core.lesson_status,
                    time: last['cmi.core.session_time'],
                    error: API.LMSGetLastError(),
                    ids: Array.from({ length: 9 }, (_, t) => last['cmi.interactions.' + t + '.id']),
                    results: Array.from({ length: 9 }, (_, t) => last['cmi.interactions.' + t + '.result']),
                    raw: API.cmi.core.score.raw,
                    max: API.cmi.core.score.max,
                };
            });
            assert.equal(cmi.status, 'completed', 'the last page was reached');
            assert.match(cmi.time, /^\d{4}:\d{2}:\d{2}$/);
            assert.equal(String(cmi.error), '0', 'the API accepted every value');
            assert.deepEqual(cmi.ids, Array.from({ length: 9 }, (_, t) => 'Pagina' + (t + 1)));
            assert.deepEqual(cmi.results, Array(9).fill('neutral'));
            assert.equal(cmi.raw, '0');
            assert.equal(cmi.max, '100');
            assert.deepEqual(problems, []);
        } finally {
            await page.close();
            server.close();
            fs.rmSync(pub.dir, { recursive: true, force: true });
        }
    });
});
