// The README's pictures of the player: three activities of the published sample book caught
// while a student does them. Run by `make screenshots` (not a test); writes
// docs/screenshots/player-*.png.
'use strict';

const fs = require('fs');
const path = require('path');
const h = require('./helpers');

const OUT = path.join(h.ROOT, 'docs', 'screenshots');
const SAMPLE = path.join(h.ROOT, 'data', 'samples', 'everything', 'everything.kibe');
const shown = '.kib-page:not([hidden]) ';

async function openAt(browser, pub, k, viewport) {
  const { page, problems } = await h.open(browser.context, `${pub.url}?kibseed=1#p${k}`, viewport);
  await page.waitForFunction((want) => Number(document.querySelector('.kib-page:not([hidden])').getAttribute('data-page')) === want, k);
  await h.picturesOf(page);
  return { page, problems };
}

const centre = (b) => [b.x + b.width / 2, b.y + b.height / 2];

// Page 7 on a phone: the boat already sorted into the sea, the fish on its way there.
async function dragOnPhone(browser, pub) {
  const { page, problems } = await openAt(browser, pub, 7, { width: 360, height: 740 });
  const item = (name) => page.locator(`${shown}.kib-item:has(img[src*="${name}"])`);
  const sea = page.locator(`${shown}.kib-group >> nth=0`);
  await item('boat').click();
  await sea.click();
  await page.waitForSelector(`${shown}.kib-group >> nth=0 >> img[src*="boat"]`);
  await page.waitForFunction(() => document.getAnimations().length === 0);
  // The fish near the top of the screen, the sea below it.
  await page.evaluate((y) => window.scrollBy(0, y - 150), (await item('fish').boundingBox()).y);
  const [x0, y0] = centre(await item('fish').boundingBox()), [x1, y1] = centre(await sea.boundingBox());
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  await page.mouse.move(x0 + 10, y0 + 10);
  await page.mouse.move((x0 + x1) / 2 + 20, (y0 + y1) / 2 - 30);
  await page.waitForSelector(shown + '.kib-dragging');
  await page.screenshot({ path: path.join(OUT, 'player-drag-phone.png') });
  await page.mouse.up();
  return problems;
}

// Page 4: two of the four words found by sliding over them.
async function wordSearch(browser, pub) {
  const { page, problems } = await openAt(browser, pub, 4, { width: 900, height: 640 });
  const rows = await page.$$eval(shown + '.kib-g-row', (rs) => rs.map((r) => Array.from(r.children, (c) => c.textContent.trim())));
  for (const word of ['SUN', 'FISH']) {
    const at = find(rows, word);
    if (!at) throw new Error('no ' + word + ' in the grid');
    const cell = (r, c) => page.locator(`${shown}.kib-g-row >> nth=${r}`).locator('.kib-gc').nth(c);
    const [x0, y0] = centre(await cell(at[0], at[1]).boundingBox());
    const [x1, y1] = centre(await cell(at[2], at[3]).boundingBox());
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    await page.mouse.move((x0 + x1) / 2, (y0 + y1) / 2);
    await page.mouse.move(x1, y1);
    await page.mouse.up();
  }
  await page.waitForFunction(() => document.querySelectorAll('.kib-page:not([hidden]) .kib-found').length >= 7);
  await page.waitForFunction(() => document.getAnimations().length === 0);
  await page.screenshot({ path: path.join(OUT, 'player-word-search.png') });
  return problems;
}

// The first and last cell of word in the grid, read forwards across, down or diagonally.
function find(rows, word) {
  for (let r = 0; r < rows.length; r++) {
    for (let c = 0; c < rows[r].length; c++) {
      for (const [dr, dc] of [[0, 1], [1, 0], [1, 1]]) {
        if ([...word].every((ch, i) => (rows[r + i * dr] || [])[c + i * dc] === ch)) {
          return [r, c, r + (word.length - 1) * dr, c + (word.length - 1) * dc];
        }
      }
    }
  }
  return null;
}

// Page 26: 24 + 13 answered 36, checked, the message says so.
async function failedCheck(browser, pub) {
  const { page, problems } = await openAt(browser, pub, 26, { width: 900, height: 520 });
  await page.fill(shown + '.kib-field', '36');
  await page.click(shown + '.kib-check');
  await page.waitForSelector('.kib-page[data-state="failed"]:not([hidden])');
  await page.waitForSelector('.kib-message.kib-visible');
  await page.waitForFunction(() => document.getAnimations().length === 0);
  await page.screenshot({ path: path.join(OUT, 'player-failed-check.png') });
  return problems;
}

(async () => {
  fs.mkdirSync(OUT, { recursive: true });
  const pub = h.publish(SAMPLE);
  const browser = await h.launch();
  try {
    const problems = [];
    for (const shot of [dragOnPhone, wordSearch, failedCheck]) problems.push(...await shot(browser, pub));
    if (problems.length) throw new Error(problems.join('\n'));
    console.log('Written: ' + ['drag-phone', 'word-search', 'failed-check'].map((n) => `docs/screenshots/player-${n}.png`).join(' '));
  } finally {
    await browser.close();
    fs.rmSync(pub.dir, { recursive: true, force: true });
  }
})().catch((e) => { console.error(e); process.exitCode = 1; });
