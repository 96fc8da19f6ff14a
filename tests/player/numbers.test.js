// The number pages (clock, operations, measure, fractions, formulae) and the external activity,
// done as a student would: by keyboard alone, by mouse, by finger on a phone; failed, reported
// once, and checked for leaked answers and accessibility findings.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const path = require('path');
const h = require('./helpers');

const ALL_TYPES = path.join(h.FIXTURES, 'all-types.kibe');
const { pages } = require('../fixtures/player/all-types-pages');
const AXE = path.join(h.ROOT, 'node_modules', 'axe-core', 'axe.min.js');
const shown = '.kib-page:not([hidden]) ';
const fixture = (k) => pages.find((p) => p.page === k);

let browser, pub;
before(async () => { browser = await h.launch(); pub = h.publish(ALL_TYPES); });
after(async () => { await browser.close(); fs.rmSync(pub.dir, { recursive: true, force: true }); });

async function openAt(k, viewport) {
  const page = await browser.context.newPage();
  if (viewport) await page.setViewportSize(viewport);
  const problems = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  // Each case starts afresh: nothing kept from an earlier case's reading.
  await page.addInitScript(() => {
    localStorage.clear();
    window.reports = [];
    window.kib_sc = (name, value) => { if (/^(avben|avmal|estado)$/.test(name)) window.reports.push([name, value]); };
  });
  await page.goto(pub.url + '?kibseed=1#p' + k);
  await page.waitForFunction((want) => {
    const s = document.querySelector('.kib-page:not([hidden])');
    return document.body.classList.contains('kib-ready') && s && Number(s.getAttribute('data-page')) === want;
  }, k);
  return { page, problems };
}

const state = (page, want) => page.waitForSelector(`.kib-page[data-state="${want}"]:not([hidden])`);

// Tabs from the page heading until the focused element matches.
async function tabTo(page, selector) {
  await page.focus(shown + 'h2');
  for (let i = 0; i < 30; i++) {
    await page.keyboard.press('Tab');
    if (await page.evaluate((s) => document.activeElement.matches(s), selector)) return;
  }
  throw new Error('Tab never reached ' + selector);
}

async function typeAll(page, values) {
  for (const [i, v] of values.entries()) {
    if (i) await page.keyboard.press('Tab');
    await page.keyboard.type(String(v));
  }
  await page.keyboard.press('Enter');
}

// What the page shows, for the pages whose task is drawn.
const shownNumbers = (page) => page.$$eval(['.kib-op-number', '.kib-divisor', '.kib-num', '.kib-den'].map((c) => shown + c).join(),
                                           (n) => n.map((e) => Number(e.textContent)));

// Answers as the student types them, taken from the fixture table or from the page shown.
const answers = {
  26: async () => [fixture(26).answer.result, fixture(26).answer.remainder],
  33: async (page) => { const [a, b] = await shownNumbers(page); return [Math.floor(a / b), a % b]; },
  40: async () => fixture(40).answer.result.split('/'),
  41: async (page) => { const [a, b, c, d] = await shownNumbers(page); return [a * c, b * d]; },
  49: async () => [fixture(49).answer['row 1, position 2']],
  64: async () => [fixture(64).answer.hour, fixture(64).answer.minute],
};
const wrongAnswers = { 26: ['13', '0'], 33: ['0', '1'], 40: ['2', '6'], 41: ['0', '7'], 49: ['3'], 64: ['4', '15'] };

// Sets the hands of a clock page by dragging them on the face: the minute hand near the rim,
// then the hour hand near the centre (at its place for those minutes).
async function dragHands(page, hour, minute, touch) {
  const box = await page.locator(shown + '.kib-clock').boundingBox();
  const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  const at = (deg, r) => [cx + Math.sin(deg * Math.PI / 180) * r * box.width, cy - Math.cos(deg * Math.PI / 180) * r * box.width];
  for (const [deg, r] of [[minute * 6, 0.33], [(hour % 12 + minute / 60) * 30, 0.17]]) {
    const [x, y] = at(deg, r), [x0, y0] = at(deg + 20, r);
    if (touch) {
      const cdp = await page.context().newCDPSession(page);
      for (const [type, px, py] of [['touchStart', x0, y0], ['touchMove', (x0 + x) / 2, (y0 + y) / 2], ['touchMove', x, y], ['touchEnd']]) {
        await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: px === undefined ? [] : [{ x: px, y: py }] });
      }
    } else {
      await page.mouse.move(x0, y0);
      await page.mouse.down();
      await page.mouse.move((x0 + x) / 2, (y0 + y) / 2);
      await page.mouse.move(x, y);
      await page.mouse.up();
    }
  }
}

// A finger's tap by the browser's touch input (CDP), else a mouse click.
async function tap(page, selector, touch) {
  if (!touch) return page.click(selector);
  const b = await page.locator(selector).boundingBox();
  const cdp = await page.context().newCDPSession(page);
  const at = [{ x: b.x + b.width / 2, y: b.y + b.height / 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

describe('number pages', () => {
  const cases = [
    // page, how it is solved: keyboard alone, or by pointer (mouse, or touch at 360 × 740)
    ...Object.keys(answers).map((k) => [Number(k), 'keyboard', async (page) => {
      await tabTo(page, '.kib-field');
      await typeAll(page, await answers[k](page));
    }]),
    [26, 'pointer', async (page, touch) => {
      const [q, r] = await answers[26]();
      await tap(page, shown + '[aria-label="Quotient"]', touch);
      await page.keyboard.type(q);
      await tap(page, shown + '[aria-label="Remainder"]', touch);
      await page.keyboard.type(r);
      await tap(page, shown + '.kib-check', touch);
    }],
    [65, 'keyboard', async (page) => {
      const { hour, minute } = fixture(65).answer;
      await tabTo(page, '[role=slider]');
      for (let i = 0; i < hour; i++) await page.keyboard.press('ArrowUp');
      await page.keyboard.press('Tab');
      for (let i = 0; i < Math.floor(minute / 5); i++) await page.keyboard.press('PageUp');
      for (let i = 0; i < minute % 5; i++) await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
    }],
    [65, 'pointer', async (page, touch) => {
      await dragHands(page, fixture(65).answer.hour, fixture(65).answer.minute, touch);
      await tap(page, shown + '.kib-check', touch);
    }],
    [25, 'pointer', async (page, touch) => {
      const [hh, mm] = (await page.textContent(shown + '.kib-digital')).split(':').map(Number);
      await dragHands(page, hh, mm, touch);
      await tap(page, shown + '.kib-check', touch);
    }],
    [31, 'keyboard', async (page) => {
      await tabTo(page, '.kib-add');
      await page.keyboard.press('Enter');
      await page.keyboard.press('Enter');
      await page.keyboard.press('Enter');
      await tabTo(page, '.kib-check');
      await page.keyboard.press('Enter');
    }],
    [31, 'pointer', async (page, touch) => {
      await tap(page, shown + '[aria-label="Add: apple"]', touch);
      await tap(page, shown + '[aria-label="Add: pear"]', touch);
      await tap(page, shown + '.kib-check', touch);
    }],
    [40, 'pointer', async (page, touch) => {
      await tap(page, shown + '[aria-label="Numerator"]', touch);
      await page.keyboard.type('6');
      await tap(page, shown + '[aria-label="Denominator"]', touch);
      await page.keyboard.type('8');
      await tap(page, shown + '.kib-check', touch);
    }],
  ];
  for (const [k, way, solve] of cases) {
    for (const touch of way === 'pointer' ? [false, true] : [false]) {
      it(`page ${k} solved by ${touch ? 'touch at 360 px' : way}: one avben`, async () => {
        const { page, problems } = await openAt(k, touch ? { width: 360, height: 740 } : null);
        await solve(page, touch);
        await state(page, 'solved');
        assert.deepEqual(await page.evaluate(() => window.reports), [['avben', k]]);
        // Drawn again as a restored page, it shows its solved view: readable, the Check done.
        const view = await page.evaluate((k) => {
          const a = KIB.pages[k - 1].activity;
          a.restored = true;
          KIB.view.rerender(a.page);
          const box = a.page.section.querySelector('.kib-activity');
          return { unreadable: box.textContent.includes(KIB.t('unreadable')), done: !!box.querySelector('.kib-check-row.kib-done') };
        }, k);
        assert.deepEqual(view, { unreadable: false, done: true }, `page ${k} restored`);
        assert.deepEqual(problems, []);
        await page.close();
      });
    }
  }

  for (const k of [26, 33, 40, 41, 49, 64]) {
    it(`page ${k} fails, reports avmal once on leaving, and a later solve sends estado`, async () => {
      const { page, problems } = await openAt(k);
      const fields = await page.$$(shown + '.kib-field');
      for (const [i, v] of wrongAnswers[k].entries()) await fields[i].fill(v);
      await page.click(shown + '.kib-check');
      await state(page, 'failed');
      assert.ok((await page.textContent('.kib-message')).length > 0);
      assert.equal(await page.evaluate(() => KIB.pages[KIB.order[KIB.current]].activity.attempts), 1);
      await page.click('#kib-next');
      await page.waitForFunction(() => window.reports.length === 1);
      await page.click('#kib-prev');
      const right = await answers[k](page);
      for (const [i, f] of (await page.$$(shown + '.kib-field')).entries()) if (!(await f.getAttribute('readonly') !== null)) await f.fill(String(right[i]));
      await page.click(shown + '.kib-check');
      await state(page, 'solved');
      assert.deepEqual(await page.evaluate(() => window.reports), [['avmal', k], ['estado', k]]);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  it('keeps the answers out of attributes and the accessibility tree before solving', async () => {
    const leaks = { 64: ['3:30', '03:30'], 40: ['3/4', '3'], 49: ['2', 'H2O'] };
    for (const [k, texts] of Object.entries(leaks)) {
      const { page } = await openAt(Number(k));
      const tree = await page.locator(shown.trim()).ariaSnapshot();
      const attrs = await page.$$eval(shown + '*', (all) => all.flatMap((e) => Array.from(e.attributes, (a) => a.value.trim())));
      const names = tree.split('\n').map((l) => l.replace(/^[\s-]*\w+\s*/, '').replace(/^"|"$|:$/g, '').trim());
      for (const t of texts) {
        assert.ok(!attrs.includes(t) && !names.includes(t), `page ${k} shows ${t}`);
        if (t.length > 1) assert.ok(!attrs.some((a) => a.includes(t)) && !tree.includes(t), `page ${k} hides ${t} somewhere`);
      }
      await page.close();
    }
  });

  it('has no serious accessibility finding at 1280 and 360 px, open and after a wrong check', async () => {
    for (const width of [1280, 360]) {
      for (const k of [25, 26, 31, 33, 40, 41, 49, 64, 65]) {
        const { page } = await openAt(k, { width, height: 740 });
        await page.addScriptTag({ path: AXE });
        const findings = async () => (await page.evaluate(async () => {
          const r = await axe.run(document.querySelector('.kib-page:not([hidden])'));
          return r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => v.id + ': ' + v.nodes[0].html);
        }));
        assert.deepEqual(await findings(), [], `page ${k} at ${width} px, open`);
        const fields = await page.$$(shown + '.kib-field');
        for (const f of fields) await f.fill('9');
        if (k === 31) await page.click(shown + '.kib-add');
        if (k === 25 || k === 65) await page.focus(shown + '[role=slider]').then(() => page.keyboard.press('ArrowUp'));
        await page.click(shown + '.kib-check');
        await state(page, 'failed');
        assert.deepEqual(await findings(), [], `page ${k} at ${width} px, failed`);
        if (width === 360) {
          assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 360), `page ${k} scrolls sideways`);
          assert.deepEqual(await h.ringless(page), [], `page ${k}: focus rings`);
        }
        await page.close();
      }
    }
  });
});

describe('measures', () => {
  it('adds measures that are not whole numbers', async () => {
    const edited = h.publishEdited(ALL_TYPES, (t) => t.replace('texto="How much in all?">3<', 'texto="How much in all?">3.5<')
      .replace('texto="apple">1<', 'texto="apple">1.5<'));
    const page = await browser.context.newPage();
    await page.goto(edited.url + '#p31');
    await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
    await page.click(shown + '[aria-label="Add: apple"]');
    await page.click(shown + '[aria-label="Add: apple"]');
    await page.click(shown + '.kib-check');
    await state(page, 'failed');
    await page.click(shown + '[aria-label="Take apple out"]');
    await page.click(shown + '[aria-label="Add: pear"]');
    await page.click(shown + '.kib-check');
    await state(page, 'solved');
    await page.close();
    fs.rmSync(edited.dir, { recursive: true, force: true });
  });
});

describe('the external activity', () => {
  it('is informative over file://', async () => {
    const { page } = await openAt(16);
    assert.equal(await page.evaluate(() => KIB.pages[15].activity.scored), false);
    assert.equal(await page.getAttribute(shown + 'iframe', 'title'), 'game');
    await page.close();
  });

  it('on a phone, rings its frame when focused and opens beside the book from a finger-sized link', async () => {
    const { page } = await openAt(16, { width: 360, height: 740 });
    assert.deepEqual(await h.ringless(page, 3), []);
    const link = await page.locator(shown + 'a.kib-more').boundingBox();
    assert.ok(link.height >= 44, `link ${link.height} px tall`);
    await page.close();
  });

  it('over http is solved once the framed page sets its variable', async () => {
    const server = http.createServer((req, res) => {
      const file = path.join(pub.dir, decodeURIComponent(new URL(req.url, 'http://x').pathname));
      if (!file.startsWith(pub.dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) { res.writeHead(404); return res.end(); }
      const type = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' }[path.extname(file)] || 'application/octet-stream';
      res.writeHead(200, { 'Content-Type': type + '; charset=utf-8' });
      fs.createReadStream(file).pipe(res);
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    const page = await browser.context.newPage();
    await page.addInitScript(() => {
      window.reports = [];
      window.kib_sc = (name, value) => { if (/^(avben|avmal|estado)$/.test(name)) window.reports.push([name, value]); };
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/${path.basename(pub.page)}#p16`);
    await page.waitForFunction(() => document.body.classList.contains('kib-ready'));
    const frame = await (await page.waitForSelector(shown + 'iframe')).contentFrame();
    await frame.waitForLoadState();
    assert.equal(await page.evaluate(() => KIB.pages[15].activity.scored), true);
    await frame.evaluate(() => { window.ok = 1; });
    await page.waitForSelector('.kib-page[data-state="solved"]:not([hidden])', { timeout: 2500 });
    assert.deepEqual(await page.evaluate(() => window.reports), [['avben', 16]]);
    await page.close();
    server.close();
  });
});
