// The player's side of SCORM (the calls it makes into kib_sc, its answers through kib_dat) and the
// SCORM script itself, run against scorm-again's SCORM 1.2 API inside an LMS-like parent page.
//
// Pages cannot all be answered by hand yet (their renderers are being rewritten), so results are
// given through the page's Activity (right/wrong), as a renderer gives them.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const path = require('path');
const h = require('./helpers');

const BOOK = path.join(h.FIXTURES, 'book.kibe');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

const waitShown = (frame, k) => frame.waitForFunction((want) => {
    const s = document.querySelector('.kib-page:not([hidden])');
    return (s ? Number(s.getAttribute('data-page')) : 0) === want;
}, k);

describe('the bridge to the SCORM script', () => {
    it('reports the page count once, every page shown, and each result once', async () => {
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
        await waitShown(page, 9);
        assert.deepEqual(await page.evaluate(() => window.calls),
                         [['totalp', 9], ['paxina', 1], ['paxina', 2], ['paxina', 3], ['paxina', 2], ['paxina', 9]]);

        // Activities are the pages that can be solved: not the image-and-text, gallery or menu pages.
        const totals = await page.evaluate(() => [KIB.kib_dat('get', 'total_activ'), KIB.kib_dat('get', 'total_ben'),
                                                  KIB.kib_dat('get', 'puntos')]);
        assert.deepEqual(totals, [6, 0, 0]);
        await page.evaluate(() => kib_dat('nome_usuario', 'Pereira, Ana'));
        assert.equal(await page.textContent('.kib-learner'), 'Pereira, Ana');

        // A wrong answer is reported when the reader leaves the page; solving it later is a change
        // of state, not a second report; a wrong check after solving changes nothing.
        await page.evaluate(() => { window.calls = []; KIB.salto('2'); KIB.pages[1].activity.wrong(0, 'b'); });
        assert.deepEqual(await page.evaluate(() => window.calls), [['paxina', 2]]);
        await page.click('#kib-next');
        await page.click('#kib-prev');
        await page.evaluate(() => { KIB.pages[1].activity.right('a'); KIB.pages[1].activity.wrong(0, 'c'); });
        assert.deepEqual(await page.evaluate(() => window.calls),
                         [['paxina', 2], ['avmal', 2], ['paxina', 3], ['paxina', 2], ['estado', 2]]);
        assert.deepEqual(await page.evaluate(() => [KIB.pages[1].activity.state, KIB.kib_dat('get', 'total_ben')]),
                         ['solved', 1]);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });

    it('tells the reading order apart from page numbers in a shuffled book', async () => {
        const pub = h.publishEdited(BOOK, (text) => text.replace('<desordenar>0</desordenar>', '<desordenar>1</desordenar>'));
        const page = await browser.context.newPage();
        await page.addInitScript(() => {
            window.calls = [];
            window.kib_sc = (name, value) => { window.calls.push([name, value]); };
        });
        await page.goto(pub.url);
        await page.waitForSelector('body.kib-ready');
        for (let i = 0; i < 3; i++) await page.click(i ? '#kib-next' : '#kib-start');
        const { order, shown } = await page.evaluate(() => ({
            order: KIB.order.slice(0, 3).map((i) => i + 1),
            shown: window.calls.filter((c) => c[0] === 'paxina').map((c) => c[1]),
        }));
        assert.deepEqual(shown, order);
        await page.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});

/* ---------- an LMS around the book ---------- */

// The LMS page: scorm-again's API, seeded with what the platform holds from earlier launches, every
// call logged with the error the API gave for it.
const lmsPage = (sco) => `<!DOCTYPE html><meta charset="utf-8"><title>LMS</title>
<script src="scorm12.js"></script>
<script>
  window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
  var seed = JSON.parse(new URLSearchParams(location.search).get('seed') || 'null');
  if (seed) API.loadFromJSON(seed, '');
  window.log = [];
  ['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish'].forEach(function (m) {
    var call = API[m].bind(API);
    API[m] = function (a, b) {
      var r = call(a, b);
      log.push({ m: m, a: a, b: b, r: String(r), e: String(API.LMSGetLastError()) });
      return r;
    };
  });
</script>
<iframe id="sco" src="${sco}" style="width:1000px;height:700px"></iframe>`;

// Frames of file:// pages do not share an origin; an LMS serves its packages over HTTP.
async function serve(pub) {
    fs.copyFileSync(path.join(h.ROOT, 'node_modules', 'scorm-again', 'dist', 'scorm12.js'), path.join(pub.dir, 'scorm12.js'));
    const name = path.basename(pub.page);
    fs.writeFileSync(path.join(pub.dir, 'lms.html'), lmsPage(encodeURIComponent(name)));
    const server = http.createServer((req, res) => {
        const file = path.join(pub.dir, decodeURIComponent(req.url.split('?')[0]));
        if (!file.startsWith(pub.dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            res.writeHead(404);
            res.end();
            return;
        }
        const type = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png',
                       '.jpg': 'image/jpeg', '.ogg': 'audio/ogg' }[path.extname(file)] || 'application/octet-stream';
        res.writeHead(200, { 'Content-Type': type });
        fs.createReadStream(file).pipe(res);
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    const base = `http://127.0.0.1:${server.address().port}/`;
    return {
        base,
        name,
        close: () => { server.close(); fs.rmSync(pub.dir, { recursive: true, force: true }); },
    };
}

// One launch of the SCO: the LMS page with `seed`, the book ready in its frame.
async function launch(site, seed) {
    const page = await browser.context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(e.message));
    await page.goto(site.base + 'lms.html?seed=' + encodeURIComponent(JSON.stringify(seed || null)));
    await page.frameLocator('#sco').locator('body.kib-ready').waitFor();
    const sco = page.frames().find((f) => decodeURIComponent(f.url().split('#')[0]).endsWith('/' + site.name));
    const lms = {
        page,
        sco,
        problems,
        log: () => page.evaluate(() => window.log),
        commits: async () => (await lms.log()).filter((c) => c.m === 'LMSCommit').length,
        cmi: (name) => page.evaluate((n) => n.split('.').slice(1).reduce((o, k) => o[k], API.cmi), name),
        // The last value the SCO wrote to an element (several are write-only in SCORM 1.2).
        written: async (name) => {
            const sets = (await lms.log()).filter((c) => c.m === 'LMSSetValue' && c.a === name);
            return sets.length ? sets[sets.length - 1].b : undefined;
        },
        hide: () => sco.evaluate(() => {
            Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
            delete document.visibilityState;
        }),
        // Leaving the SCO unloads it; the player closes the session.
        end: async () => {
            await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
            await page.waitForFunction(() => window.log.some((c) => c.m === 'LMSFinish'));
            const log = await lms.log();
            await page.close();
            return log;
        },
    };
    return lms;
}

// What the platform keeps for the next launch.
const keep = (log, cmi) => {
    const last = {};
    for (const c of log) if (c.m === 'LMSSetValue') last[c.a] = c.b;
    return { core: { lesson_status: cmi.status, lesson_location: last['cmi.core.lesson_location'] || '',
                     score: { raw: cmi.raw } },
             suspend_data: last['cmi.suspend_data'] || '' };
};

// Interactions as the log shows them: index -> fields written.
function interactions(log) {
    const out = {};
    for (const c of log) {
        const m = c.m === 'LMSSetValue' && /^cmi\.interactions\.(\d+)\.(.+)$/.exec(c.a);
        if (m) (out[m[1]] = out[m[1]] || {})[m[2]] = c.b;
    }
    return out;
}

const refused = (log) => log.filter((c) => c.e !== '0' || (c.m !== 'LMSGetValue' && c.r !== 'true'));
const LATENCY = /^\d{4}:\d{2}:\d{2}(\.\d{1,2})?$/;

describe('the SCORM script in an LMS', () => {
    let site;
    before(async () => { site = await serve(h.publish(BOOK, { scorm: true, scormScript: h.SCORM_SCRIPT })); });
    after(() => site.close());

    it('records one interaction per reported page, commits each change and completes the book', async () => {
        const lms = await launch(site);
        const { sco } = lms;
        assert.equal(await lms.cmi('cmi.core.lesson_status'), 'incomplete');
        assert.equal(await lms.written('cmi.core.exit'), 'suspend');

        await sco.click('#kib-start');
        await sco.click('#kib-next');
        await waitShown(sco, 2);
        // Page 2: wrong, left (the report), back, right (a change, no new interaction).
        let commits = await lms.commits();
        await sco.evaluate(() => KIB.pages[1].activity.wrong(0, 'b'));
        await sco.click('#kib-next');
        await waitShown(sco, 3);
        assert.ok(await lms.commits() > commits, 'committed after the report of page 2');
        await sco.click('#kib-prev');
        await waitShown(sco, 2);
        commits = await lms.commits();
        await sco.evaluate(() => KIB.pages[1].activity.right('a'));
        assert.ok(await lms.commits() > commits, 'committed after page 2 changed');
        // Page 5: one of its two questions right; it stays failed until the session ends.
        for (let k = 3; k <= 5; k++) await sco.click('#kib-next');
        await waitShown(sco, 5);
        await sco.evaluate(() => KIB.pages[4].activity.wrong(0.5, 'red;the moon'));
        commits = await lms.commits();
        await lms.hide();
        assert.ok(await lms.commits() > commits, 'committed when the page was hidden');
        assert.equal(await lms.cmi('cmi.core.lesson_status'), 'incomplete');
        assert.equal(await lms.cmi('cmi.core.score.raw'), '25', '(1 + 0.5) of 6 activities');
        for (let k = 6; k <= 9; k++) {
            await sco.click('#kib-next');
            await waitShown(sco, k);
        }
        assert.equal(await lms.cmi('cmi.core.lesson_location'), '9');
        const declared = await sco.evaluate(() => [1, 10].map((n) => !!KIB.byNumber[n].interaction));
        const log = await lms.end();

        const calls = (m) => log.filter((c) => c.m === m).length;
        assert.deepEqual(refused(log), [], 'the API accepted every call');
        assert.equal(calls('LMSInitialize'), 1);
        assert.equal(calls('LMSFinish'), 1);
        assert.equal(log[log.length - 1].m, 'LMSFinish', 'nothing after the end');

        const written = interactions(log);
        assert.deepEqual(Object.keys(written), ['0', '1'], 'one per reported page, no index skipped');
        assert.deepEqual([written[0].id, written[0].result, written[1].id, written[1].result],
                         ['Pagina2', 'wrong', 'Pagina5', 'wrong']);
        for (const i of ['0', '1']) {
            assert.match(written[i].latency, LATENCY);
            for (const field of Object.keys(written[i])) {
                assert.ok(['id', 'type', 'student_response', 'result', 'latency'].includes(field), field);
            }
        }
        // Types come from the page's renderer (choice for type 1, fill-in for type 10); a renderer
        // that names none gets none invented.
        assert.deepEqual([written[0].type, written[1].type],
                         [declared[0] ? 'choice' : undefined, declared[1] ? 'fill-in' : undefined]);
        assert.equal(written[0].student_response, 'b');
        assert.equal(written[1].student_response, 'red;the moon');

        const last = (name) => log.filter((c) => c.m === 'LMSSetValue' && c.a === name).pop().b;
        assert.equal(last('cmi.core.lesson_status'), 'completed', 'every page was shown');
        assert.equal(last('cmi.core.exit'), '');
        assert.deepEqual([last('cmi.core.score.raw'), last('cmi.core.score.min'), last('cmi.core.score.max')],
                         ['25', '0', '100']);
        assert.match(last('cmi.core.session_time'), LATENCY);
        assert.ok(!log.some((c) => c.m === 'LMSSetValue' && c.a === 'cmi.comments'), 'no comments written');
        assert.deepEqual(lms.problems, []);
    });

    it('never lowers what the platform holds, and judges a mastery score once the book is complete', async () => {
        const seeded = (status, raw, mastery) => ({ core: { lesson_status: status, score: { raw } },
                                                   student_data: { mastery_score: mastery } });
        const cases = [
            // seed, pages solved, every page shown, final status, final raw
            ['a completed book reopened', seeded('completed', '', ''), [], false, 'completed', '0'],
            ['a passed book read again', seeded('passed', '90', ''), [2], false, 'passed', '90'],
            ['complete, above the mastery score', seeded('not attempted', '', '30'), [2, 7], true, 'passed', '33'],
            ['complete, below the mastery score', seeded('not attempted', '', '30'), [2], true, 'failed', '17'],
            ['a failed book improved', seeded('failed', '17', '30'), [2, 7], true, 'passed', '33'],
        ];
        for (const [what, seed, solve, all, status, raw] of cases) {
            const lms = await launch(site, seed);
            await lms.sco.click('#kib-start');
            await lms.sco.evaluate((pages) => { for (const k of pages) KIB.pages[k - 1].activity.right('x'); }, solve);
            if (all) await lms.sco.evaluate(() => { for (let k = 2; k <= KIB.pages.length; k++) KIB.salto(String(k)); });
            const log = await lms.end();
            const last = (name) => (log.filter((c) => c.m === 'LMSSetValue' && c.a === name).pop() || {}).b;
            const statuses = log.filter((c) => c.m === 'LMSSetValue' && c.a === 'cmi.core.lesson_status').map((c) => c.b);
            assert.equal(statuses.length ? statuses[statuses.length - 1] : seed.core.lesson_status, status, what);
            if (['completed', 'passed'].includes(seed.core.lesson_status)) assert.deepEqual(statuses, [], what);
            assert.equal(last('cmi.core.score.raw'), raw, what);
            assert.equal(last('cmi.core.exit'), '', what);
            assert.deepEqual(refused(log), [], what);
        }
    });

    it('adds interactions after the ones the platform holds', async () => {
        const lms = await launch(site, { interactions: { 0: { id: 'Pagina2', result: 'wrong' },
                                                         1: { id: 'Pagina5', result: 'wrong' } } });
        await lms.sco.evaluate(() => KIB.salto('9'));
        const commits = await lms.commits();
        await lms.sco.evaluate(() => KIB.pages[8].activity.right('473'));
        assert.ok(await lms.commits() > commits, 'committed after the report of page 9');
        const log = await lms.end();
        // Page 9 is an operation (type 26): a numeric interaction.
        assert.deepEqual(interactions(log), { 2: { id: 'Pagina9', type: 'numeric', result: 'correct', student_response: '473',
                                                   latency: interactions(log)[2].latency } });
        assert.match(interactions(log)[2].latency, LATENCY);
        assert.deepEqual(refused(log), []);
    });

    it('writes nothing in review mode', async () => {
        const lms = await launch(site, { core: { lesson_mode: 'review', lesson_status: 'incomplete' } });
        await lms.sco.click('#kib-start');
        await lms.sco.evaluate(() => { KIB.salto('2'); KIB.pages[1].activity.wrong(0, 'b'); KIB.salto('3'); });
        await lms.hide();
        const log = await lms.end();
        assert.deepEqual(log.filter((c) => c.m !== 'LMSGetValue').map((c) => c.m), ['LMSInitialize', 'LMSFinish']);
    });
});

describe('number pages in an LMS', () => {
    let site;
    before(async () => { site = await serve(h.publish(path.join(h.FIXTURES, 'all-types.kibe'), { scorm: true })); });
    after(() => site.close());

    it('report numeric interactions with numbers as the response', async () => {
        const lms = await launch(site);
        const { sco } = lms;
        const here = '.kib-page:not([hidden]) ';
        // Page 31: apple (1) and pear (2) into the tray, which must hold 3.
        await sco.evaluate(() => KIB.salto('31'));
        await waitShown(sco, 31);
        await sco.click(here + '[aria-label="Add: apple"]');
        await sco.click(here + '[aria-label="Add: pear"]');
        await sco.click(here + '.kib-check');
        // Page 26: 144 / 12, answered with a decimal comma and a wrong remainder.
        await sco.evaluate(() => KIB.salto('26'));
        await waitShown(sco, 26);
        const fields = await sco.$$(here + '.kib-field');
        await fields[0].fill('12,0');
        await fields[1].fill('1');
        await sco.click(here + '.kib-check');
        await sco.waitForSelector('.kib-page[data-state="failed"]:not([hidden])');
        const log = await lms.end();
        const byId = Object.fromEntries(Object.values(interactions(log)).map((i) => [i.id, i]));
        assert.deepEqual([byId.Pagina31.type, byId.Pagina31.student_response, byId.Pagina31.result], ['numeric', '3', 'correct']);
        assert.deepEqual([byId.Pagina26.type, byId.Pagina26.student_response, byId.Pagina26.result], ['numeric', '12;1', 'wrong']);
        assert.deepEqual(refused(log), []);
    });
});

// 99 pages read in a shuffled order: questions, and every tenth page a picture with text.
function bigBook() {
    let pages = '';
    for (let k = 1; k <= 99; k++) {
        pages += k % 10 === 0
            ? `<paxina id="${k}"><tipo>2</tipo><cabeceira>Reading ${k}</cabeceira>` +
              `<texto posx="10" posy="10" largo="100"><![CDATA[Page ${k}]]></texto></paxina>\n`
            : `<paxina id="${k}"><tipo>10</tipo><cabeceira>Question ${k}</cabeceira>` +
              `<pregunta res="a${k}">What is ${k}?</pregunta></paxina>\n`;
    }
    return h.publishEdited(BOOK, (text) => text
        .replace('<desordenar>0</desordenar>', '<desordenar>1</desordenar>')
        .replace(/<liga ir="\d+">[^<]*<\/liga>/g, '')
        .replace(/<libro>[\s\S]*<\/libro>/, `<libro>\n${pages}</libro>`), { scorm: true, scormScript: h.SCORM_SCRIPT });
}

describe('a long shuffled book in an LMS', () => {
    let site;
    before(async () => { site = await serve(bigBook()); });
    after(() => site.close());

    it('keeps every page and the reading order within the suspend data, and resumes from it', async () => {
        // What each page gets: solved at once, solved at the second check, or half right.
        const fate = (k) => (k % 10 === 0 ? 'open' : ['failed', 'solved', 'solved'][k % 3]);
        const first = await launch(site);
        const order = await first.sco.evaluate(() => {
            for (let pos = 0; pos < KIB.order.length; pos++) {
                KIB.show(pos);
                const a = KIB.pages[KIB.order[pos]].activity, k = KIB.order[pos] + 1;
                if (!a.scored) continue;
                if (k % 3 === 0) a.wrong(0.5, 'half');
                if (k % 3 === 2) a.wrong(0, 'no');
                if (k % 3 !== 0) a.right('a' + k);
            }
            return KIB.order.map((i) => i + 1);
        });
        assert.notDeepEqual(order, order.slice().sort((a, b) => a - b), 'the book is shuffled');
        const log1 = await first.end();
        const data = log1.filter((c) => c.a === 'cmi.suspend_data').pop().b;
        assert.ok(data.length <= 4096, `suspend data of ${data.length} characters`);
        assert.equal(Object.keys(interactions(log1)).length, 90, 'one interaction per question page');
        const raw = log1.filter((c) => c.a === 'cmi.core.score.raw').pop().b;
        assert.deepEqual(refused(log1), []);

        const second = await launch(site, keep(log1, { status: 'completed', raw }));
        await waitShown(second.sco, order[order.length - 1]);
        const again = await second.sco.evaluate(() => ({
            order: KIB.order.map((i) => i + 1),
            states: KIB.pages.map((p) => p.section.getAttribute('data-state')),
        }));
        assert.deepEqual(again.order, order);
        assert.deepEqual(again.states, Array.from({ length: 99 }, (_, i) => fate(i + 1)));
        // A page failed last time and solved now changes the score, not the interactions.
        await second.sco.evaluate(() => { KIB.salto('3'); KIB.pages[2].activity.right('a3'); KIB.salto('4'); });
        const log2 = await second.end();
        assert.deepEqual(interactions(log2), {});
        assert.ok(Number(log2.filter((c) => c.a === 'cmi.core.score.raw').pop().b) > Number(raw));
        assert.deepEqual(refused(log2), []);
    });
});
