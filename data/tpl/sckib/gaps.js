/* Gaps and letters: complete, secret word, orthography and letters. */
(K => {
"use strict";
var ui = K.ui, tr = ui.tr, filled = ui.filled, range = ui.range, add = ui.child, seed = ui.seedOf;

var isLetter = ch => /[\p{L}\p{N}]/u.test(ch);
function keyChars(s, keep) {
  s = K.plain(s).replace(/[\s,;]+/g, "");
  return [...new Set(keep ? s : s.toLocaleLowerCase())];
}
var question = ui.question;

// Complete: "word||before||after"; "3" drags word chips into the gaps.

var gapLines = p => K.list(p.textos).map(K.fields).filter(f => filled(f[0]));

K.register("completar", {
  types: [18],
  activity: p => gapLines(p).length > 0,
  interaction: p => p.modo === "3" ? "matching" : "fill-in",
  render(box, p) {
    var act = this, solved = act.solved, drag = p.modo === "3", places = [], fields = [];
    var list = ui.el("ol", "kib-complete"), words = gapLines(p).map((f, i) => {
      var li = add(list, "li"), label = tr("gapN", i + 1);
      if (filled(f[1])) add(li, "span", "", f[1] + " ");
      // The gap and the word after it wrap together: a sentence's "." never starts a line.
      var hold = add(li, "span", "kib-gap-hold"), after = /^\s*(\S*)([^]*)$/.exec(K.plain(f[2]));
      if (drag) places.push({ label, node: add(hold, "span", "kib-gap") });
      else fields.push(hold.appendChild(ui.field(label, { cls: "kib-gap-field" })));
      add(hold, "span", "", after[1]);
      add(li, "span", "", after[2]);
      return f[0];
    });
    var first = words.map(w => K.plain(w.split("|")[0]));
    if (p.modo === "2" && !solved) {
      box.append(ui.heading(K.t("words")));
      box.append(ui.chips(K.shuffle(first, seed(p)), "kib-help-words"));
    }
    // Equal words are interchangeable.
    if (drag) {
      return ui.match(act, box, {
        quiet: true, lay: list, places, items: words.map((w, i) => ({ label: first[i], answer: w, home: i }))
      }, seed(p));
    }
    box.append(list);
    ui.check(act, box, { fields, expected: words });
  }
});

// Secret word: a key shows every place of its letter; six misses lose the round.

var MISSES = 6;

K.register("secreta", {
  types: [19], ownsImage: true, interaction: "performance",
  activity: p => [...K.plain(p.palabras)].some(isLetter),
  render(box, p) {
    var act = this, exact = p.forma === "1";
    question(box, p);
    if (p.imaxe && p.modo !== "1") box.appendChild(ui.media(p.imaxe, p.altim));
    var word = [...K.plain(p.palabras).trim().normalize("NFC")];
    var own = keyChars(p.letras, exact).map(c => exact ? c : c.toLocaleUpperCase()), chars = own.length ? own : [...K.t("alphabet")];
    // Unless exact, a key also finds the accented forms of its letter in any case.
    function fold(ch) {
      if (exact) return own.length ? ch : ch.toLocaleUpperCase();
      return ch.toLocaleLowerCase().normalize("NFD").replace(/(?![\u0303\u0327])[\u0300-\u036f]/g, "");
    }
    // A letter of the word that no key finds gets a key of its own: every word can be solved.
    word.filter(isLetter).forEach(ch => chars.some(k => fold(k) === fold(ch)) || chars.push(exact && own.length ? ch : ch.toLocaleUpperCase()));
    var count = word.filter(isLetter).length, boxes = [], misses = 0, over = false, n = 0, part = null;
    var row = ui.set(add(box, "div", "kib-secret"), { role: "group", "aria-label": K.t("secretWord") });
    word.forEach(ch => {
      if (!part || ch === " ") part = add(row, "div", "kib-letters");
      if (ch === " ") return;
      var b = add(part, "span", "kib-letter");
      b.ch = ch;
      b.n = isLetter(ch) ? ++n : 0;
      boxes.push(b);
      reveal(b, !b.n);
    });
    function reveal(b, shown) {
      b.shown = shown;
      b.textContent = "";
      add(b, "span", "", shown ? b.ch : "").setAttribute("aria-hidden", "true");
      if (b.n) add(b, "span", "kib-sr", `${tr("letterOf", b.n, count)}: ${shown ? b.ch : K.t("unknownLetter")}`);
    }
    var tally = add(box, "p", "kib-misses");
    var keys = ui.keys(box, chars, (ch, key) => {
      if (over || act.solved) return;
      if (act.state === "failed") act.touch();
      // Focus stays on the keys, so typing goes on.
      var next = keyList().find(k => !k.disabled && k !== key);
      if (next && document.activeElement === key) next.focus();
      key.disabled = true;
      var found = boxes.filter(b => !b.shown && fold(b.ch) === fold(ch));
      found.forEach(b => reveal(b, true));
      if (!found.length) {
        tally.textContent = tr("missesOf", ++misses, MISSES);
        act.mistake(tr("notInWord", ch));
        if (misses >= MISSES) end(false);
      } else if (boxes.every(b => b.shown)) {
        end(true);
      } else {
        act.say(ch);
      }
    }, K.t("letters"));
    box.append(keys.el);
    var again = add(box, "div", "kib-check-row").appendChild(ui.button(K.t("tryAgain"), () => {
      deal(false);
      act.touch();
      keyList()[0].focus();
    }, "kib-again"));
    var keyList = () => [...keys.el.children];
    function deal(done) {
      misses = 0;
      over = done;
      again.hidden = true;
      tally.textContent = tr("missesOf", 0, MISSES);
      tally.hidden = done;
      boxes.forEach(b => reveal(b, done || !b.n));
      keysOff(done);
    }
    function keysOff(off) { keyList().forEach(k => { k.disabled = off; }); }
    function end(won) {
      keysOff(over = true);
      if (won) return act.right("mistakes:" + misses);
      act.wrong(0, "mistakes:" + misses);
      again.hidden = false;
      again.focus();
    }
    deal(act.solved);
  }
});

// Letters: 43 a letter choice in each gap; 50 the word's tiles put in order.

var orthoWords = p => K.list(p.palabras).join(" ").split(/[\s,]+/).map(K.plain).filter(Boolean);
function letterWords(p) {
  var pictures = K.list(p.imaxes), sounds = K.list(p.sons);
  return K.list(p.palabras).map((w, i) => ({ word: K.plain(w).trim(), picture: pictures[i], sound: sounds[i] }))
    .filter(w => w.word);
}

K.register("letras", {
  types: [43, 50], interaction: "fill-in",
  activity: p => {
    if (p.tipo == 50) return letterWords(p).length > 0;
    var set = keyChars(p.letras);
    return [...orthoWords(p).join("").toLocaleLowerCase()].some(ch => set.includes(ch));
  },
  render(box, p) {
    question(box, p);
    (p.tipo == 43 ? orthography : letters)(this, box, p);
  }
});

function orthography(act, box, p) {
  var set = keyChars(p.letras), selects = [], expected = [];
  ui.add(box, ui.media(K.list(p.imaxes)[0], tr("picture", 1)));
  var list = add(box, "div", "kib-ortho");
  orthoWords(p).forEach(w => {
    var row = add(list, "div", "kib-ortho-word");
    [...w].forEach(ch => {
      if (!set.includes(ch.toLocaleLowerCase())) return add(row, "span", "", ch);
      var s = add(row, "select", "kib-ortho-gap");
      s.setAttribute("aria-label", tr("gapN", selects.length + 1));
      [""].concat(set).forEach(o => { add(s, "option", "", o || "…").value = o; });
      selects.push(s);
      expected.push(ch.toLocaleLowerCase());
    });
  });
  ui.check(act, box, { fields: selects, expected, exact: true });
}

function letters(act, box, p) {
  var lines = [], list = add(box, "ol", "kib-letter-words");
  letterWords(p).forEach((w, i) => {
    var li = add(list, "li", "kib-letter-word");
    ui.add(li, ui.media(w.picture, tr("picture", i + 1)));
    ui.add(li, ui.audio(w.sound, tr("soundN", i + 1)));
    var chars = [...w.word];
    var order = K.shuffle(range(chars.length), seed(p) + i);
    var s = ui.sequence(act, order.map(k => ({ label: chars[k] })), { label: tr("wordN", i + 1) });
    s.ok = () => s.settle(chars);
    s.response = () => s.labels().join("");
    if (act.solved) s.solve(chars.map((c, k) => order.indexOf(k)));
    li.append(s.el);
    lines.push(s);
  });
  ui.checkLines(act, box, lines);
}
})(KIB);
