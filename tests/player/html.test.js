// The page the publisher writes: valid HTML in the book's language from the first byte, and no
// text of a book, however it is written, can add markup or script to it.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { HtmlValidate } = require('html-validate');
const h = require('./helpers');

const BOOK = path.join(h.FIXTURES, 'book.kibe');
const ALL_TYPES = path.join(h.FIXTURES, 'all-types.kibe');

// The recommended rules, less two matters of taste: the editor places pictures and text boxes
// with inline styles, and the SCORM script's element carries its type as it always has.
const validator = new HtmlValidate({
    extends: ['html-validate:recommended'],
    rules: { 'no-inline-style': 'off', 'script-type': 'off' },
});

describe('the published page as HTML', () => {
    it('is valid for the book of every page type, SCORM on, with its language on <html>', async () => {
        const pub = h.publish(ALL_TYPES, { language: 'GAL', scorm: true });
        const report = await validator.validateFile(pub.page);
        const errors = report.results.flatMap((r) => r.messages.map((m) => `${m.line}:${m.column} ${m.ruleId} ${m.message}`));
        assert.deepEqual(errors, []);
        assert.match(fs.readFileSync(pub.page, 'utf8'), /^<!DOCTYPE html>\n<html lang="gl">/);
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });
});

describe('a book whose texts hold markup', () => {
    let browser;
    let pub;
    before(async () => {
        browser = await h.launch();
        // Each edit puts markup where a teacher types plain text, or script into a formatted text.
        pub = h.publishEdited(BOOK, (text) => text
            .replace('<titulo>Around the house</titulo>', '<titulo>Around the &lt;b id="evil1"&gt;house</titulo>')
            .replace('<liga ir="3">Gallery</liga>',
                     '<liga ir="3&apos;)&quot;&gt;&lt;b id=&quot;evil2&quot;&gt;">Gallery &lt;b id="evil3"&gt; &amp; more</liga>')
            .replace('<menu boton="Sky" imaxe="sun.png">', '<menu boton="Sky &lt;b id=&quot;evil4&quot;&gt;" imaxe="sun.png">')
            .replace('<imaxe posx="20" posy="20" alt="A small house">',
                     '<imaxe posx="20&quot;&gt;&lt;b id=&quot;evil5&quot;&gt;" posy="20" alt="A &quot;small&quot; house&gt;&lt;b id=&apos;evil6&apos;&gt;">')
            .replace('<![CDATA[<font size="14">',
                     '<![CDATA[<script>window.evil = "script"</script><img src="recursos/sun.png" onload="window.evil = \'onload\'">' +
                     '<a id="evil7" href="javascript:window.evil=\'link\'">a link</a></div></section></main><font size="14">'));
    });
    after(async () => {
        await browser.close();
        fs.rmSync(pub.dir, { recursive: true, force: true });
    });

    it('shows the plain texts as text and runs none of the script', async () => {
        const { page, problems } = await h.open(browser.context, pub.url);
        await page.waitForSelector('#kib-cover', { state: 'visible', timeout: 5000 });
        assert.equal(await page.title(), 'Around the <b id="evil1">house');
        assert.equal(await page.textContent('.kib-title'), 'Around the <b id="evil1">house');
        assert.equal(await page.textContent('#kib-menu li:nth-child(2) a'), 'Gallery <b id="evil3"> & more');
        await page.evaluate(() => KIB.salto('1'));
        await page.waitForSelector('.kib-page:not([hidden]) >> text=This is Ana\'s house.', { timeout: 5000 });
        await h.picturesOf(page);
        const alt = await page.getAttribute('.kib-page:not([hidden]) .cltexto-im img', 'title');
        assert.equal(alt, 'A "small" house><b id=\'evil6\'>');
        await page.evaluate(() => KIB.salto('4'));
        await page.waitForSelector('.clmenu-bottab >> text=Sky <b id="evil4">', { timeout: 5000 });
        const found = await page.evaluate(() => ({
            evil: window.evil,
            ids: Array.from(document.querySelectorAll('[id^="evil"]')).map((e) => e.id),
            link: (document.querySelector('.kib-page[data-page="1"] .cltexto-tx a') || {}).href || '',
            // The text box stayed inside its page: the page structure around it is whole.
            sections: document.querySelectorAll('#kib-pages > section.kib-page').length,
        }));
        assert.deepEqual(found, { evil: undefined, ids: [], link: '', sections: 9 });
        assert.deepEqual(problems, []);
        await page.close();
    });
});
