// Operations with digit tiles (mode "1"): the digits of the bank are copied into the places of
// the quotient and the remainder by keyboard, by mouse drag, by tap-tap on a phone; a wrong
// number fails.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./helpers');

const shown = '.kib-page:not([hidden]) ';
// Page 26 of the fixture is 144 / 12 written into fields; here it takes digit tiles.
const edit = (t) => t.replace('<tipo>26</tipo>\n              <modo>0</modo>', '<tipo>26</tipo>\n              <modo>1</modo>');

let browser, pub;
before(async () => { browser = await h.launch(); pub = h.publishEdited(path.join(h.FIXTURES, 'all-types.kibe'), edit); });
after(async () => { await browser.close(); fs.rmSync(pub.dir, { recursive: true, force: true }); });

async function openPage(viewport) {
  const page = await browser.context.newPage();
  if (viewport) await page.setViewportSize(viewport);
  await page.addInitScript(() => {
    localStorage.clear();
    window.reports = [];
    window.kib_sc = (name, value) => { if (/^(avben|avmal|estado)$/.test(name)) window.reports.push([name, value]); };
  });
  await page.goto(pub.url + '#p26');
  await page.waitForSelector(shown + '.kib-digit-bank');
  return page;
}

const tile = (d) => shown + '.kib-digit-bank .kib-item' + (d === '⌫' ? '[aria-label="Delete"]' : `:text-is("${d}")`);
const place = (i) => `${shown}.kib-digit-row .kib-drop >> nth=${i}`;

async function keyPut(page, digit, at) {
  await page.focus(shown + 'h2');
  for (let i = 0; i < 40 && !(await page.evaluate((d) => document.activeElement.matches('.kib-item') &&
                                                      document.activeElement.textContent === d, digit)); i++) {
    await page.keyboard.press('Tab');
  }
  await page.keyboard.press('Enter');
  for (let i = 0; i <= at; i++) await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
}

async function touchTap(page, selector) {
  const b = await page.locator(selector).boundingBox();
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: b.x + b.width / 2, y: b.y + b.height / 2 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function mouseDrag(page, from, to) {
  const a = await page.locator(from).boundingBox(), b = await page.locator(to).boundingBox();
  await page.mouse.move(a.x + a.width / 2, a.y + a.height / 2);
  await page.mouse.down();
  await page.mouse.move(a.x + a.width / 2 + 10, a.y + a.height / 2 + 10);
  await page.mouse.move(b.x + b.width / 2, b.y + b.height / 2);
  await page.mouse.up();
}

// Places 0-2 are the quotient (as long as 144), 3-4 the remainder (as long as 12).
const ways = {
  keyboard: (page, digit, at) => keyPut(page, digit, at),
  mouse: (page, digit, at) => mouseDrag(page, tile(digit), place(at)),
  touch: async (page, digit, at) => { await touchTap(page, tile(digit)); await touchTap(page, place(at)); },
};

describe('operations with digit tiles', () => {
  it('gives as many places as the longest quotient and remainder, and no hint', async () => {
    const page = await openPage();
    assert.deepEqual(await page.$$eval(shown + '.kib-digit-row', (rows) => rows.map((r) => [r.getAttribute('aria-label'), r.querySelectorAll('.kib-drop').length])),
                     [['Quotient', 3], ['Remainder', 2]]);
    assert.deepEqual(await page.$$eval(shown + '.kib-digit-bank .kib-item', (t) => t.map((e) => e.getAttribute('aria-label') || e.textContent)),
                     ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'Delete']);
    await page.close();
  });

  for (const [way, viewport] of [['keyboard'], ['mouse'], ['touch', { width: 360, height: 740 }]]) {
    it(`is solved by ${way}, a tile copied into each place: one avben`, async () => {
      const page = await openPage(viewport);
      // A 9 put first and then deleted leaves its place empty again.
      for (const [d, at] of [['9', 0], ['1', 1], ['2', 2], ['0', 4]]) await ways[way](page, d, at);
      await ways[way](page, '⌫', 0);
      assert.deepEqual(await page.$$eval(shown + '.kib-digit-row .kib-drop', (p) => p.map((e) => e.textContent)), ['', '1', '2', '', '0']);
      assert.equal(await page.getAttribute(place(1), 'aria-label'), 'Place: Quotient 2, holds: 1');
      // The tiles used stay in the bank, in their order.
      assert.deepEqual(await page.$$eval(shown + '.kib-digit-bank .kib-item', (t) => t.map((e) => e.textContent)), [...'0123456789⌫']);
      if (way === 'keyboard') {
        while (!(await page.evaluate(() => document.activeElement.matches('.kib-check')))) await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
      }
      else if (way === 'touch') await touchTap(page, shown + '.kib-check');
      else await page.click(shown + '.kib-check');
      await page.waitForSelector('.kib-page[data-state="solved"]:not([hidden])');
      assert.deepEqual(await page.evaluate(() => window.reports), [['avben', 26]]);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth));
      if (viewport) assert.deepEqual(await h.ringless(page), []);
      await page.close();
    });
  }

  it('fails a wrong quotient, marks it, and keeps the remainder right', async () => {
    const page = await openPage();
    for (const [d, at] of [['1', 1], ['3', 2], ['0', 4]]) await ways.mouse(page, d, at);
    await page.click(shown + '.kib-check');
    await page.waitForSelector('.kib-page[data-state="failed"]:not([hidden])');
    assert.ok((await page.textContent('.kib-message')).length > 0);
    assert.deepEqual(await page.$$eval(shown + '.kib-digit-row', (rows) => rows.map((r) => r.getAttribute('aria-invalid'))), ['true', null]);
    await page.addScriptTag({ path: path.join(h.ROOT, 'node_modules', 'axe-core', 'axe.min.js') });
    assert.deepEqual(await page.evaluate(async () => (await axe.run(document.querySelector('.kib-page:not([hidden])'))).violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => v.id + ': ' + v.nodes[0].html)), []);
    await page.click('#kib-next');
    await page.waitForFunction(() => window.reports.length === 1);
    assert.deepEqual(await page.evaluate(() => window.reports), [['avmal', 26]]);
    await page.close();
  });
});
