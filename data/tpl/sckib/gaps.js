/* Gaps and letters: complete, secret word, orthography and letters. */
(function (K) {
  "use strict";
  var ui = K.ui;

  function filled(s) { return K.norm(s, true) !== ""; }
  function seed(p) { return parseInt(p.id, 10) || 1; }
  function isLetter(ch) { return /[\p{L}\p{N}]/u.test(ch); }
  function tr(key, a, b) { return K.t(key).replace("{0}", a).replace("{1}", b); }
  function add(parent, tag, cls, text) { return parent.appendChild(ui.el(tag, cls, text)); }
  function range(n) { return Array.from({ length: n }, function (x, i) { return i; }); }
  function unique(a) { return a.filter(function (x, i) { return a.indexOf(x) === i; }); }
  function keyChars(s, keep) { s = K.plain(s).replace(/[\s,;]+/g, ""); return unique(Array.from(keep ? s : s.toLocaleLowerCase())); }
  function question(box, p) { if (filled(p.texto)) box.appendChild(ui.text(p.texto, "kib-question")); }
  function counted(act, right, of, response) {
    if (right === of) act.right(response);
    else act.wrong([right, of], response);
  }

  // Complete: "word||before||after"; "3" drags word chips into the gaps.

  function gapLines(p) {
    return K.list(p.textos).map(K.fields).filter(function (f) { return filled(f[0]); });
  }

  K.register("completar", {
    types: [18],
    activity: function (p) { return gapLines(p).length > 0; },
    interaction: function (p) { return p.modo === "3" ? "matching" : "fill-in"; },
    render: function (box, p) {
      var act = this, solved = act.state === "solved", drag = p.modo === "3", places = [], fields = [];
      var list = ui.el("ol", "kib-complete"), words = gapLines(p).map(function (f, i) {
        var li = add(list, "li");
        if (filled(f[1])) add(li, "span", "", f[1] + " ");
        var label = tr("gapN", i + 1);
        if (drag) places.push({ label: label, node: add(li, "span", "kib-gap") });
        else fields.push(li.appendChild(ui.field(label, { cls: "kib-gap-field" })));
        if (filled(f[2])) add(li, "span", "", " " + f[2]);
        return f[0];
      });
      var first = words.map(function (w) { return K.plain(w.split("|")[0]); });
      if (p.modo === "2" && !solved) {
        box.appendChild(ui.heading(K.t("words")));
        box.appendChild(ui.chips(K.shuffle(first, seed(p)), "kib-help-words"));
      }
      var order = K.shuffle(range(words.length), seed(p)), d, c;
      if (drag) {
        d = ui.dnd({ activity: act, places: places, items: order.map(function (i) { return { label: first[i] }; }) });
        box.appendChild(d.bank);
      }
      box.appendChild(list);
      // Equal words are interchangeable.
      c = ui.check(act, box, drag ? {
        answered: function () { return d.items.some(function (it) { return it.place >= 0; }); },
        check: function () {
          var right = 0;
          d.items.forEach(function (it, k) {
            if (it.locked) right++;
            else if (it.place < 0) return;
            else if (K.same(it.label, words[it.place])) { d.lock(k); right++; } else d.reject(k);
          });
          counted(act, right, words.length, d.response(true));
        }
      } : { fields: fields, expected: words });
      if (solved) {
        if (drag) order.forEach(function (i, k) { d.put(k, i); d.lock(k); });
        c.sync();
      }
    }
  });

  // Secret word: a key shows every place of its letter; six misses lose the round.

  var MISSES = 6;

  K.register("secreta", {
    types: [19], ownsImage: true, interaction: "performance",
    activity: function (p) { return Array.from(K.plain(p.palabras)).some(isLetter); },
    render: function (box, p) {
      var act = this, exact = p.forma === "1";
      question(box, p);
      if (p.imaxe && p.modo !== "1") box.appendChild(ui.media(p.imaxe, p.altim));
      var word = Array.from(K.plain(p.palabras).trim());
      var own = keyChars(p.letras, exact).map(function (c) { return exact ? c : c.toLocaleUpperCase(); });
      // Unless exact, a key also finds the accented forms of its letter in any case.
      function fold(ch) {
        if (exact) return own.length ? ch : ch.toLocaleUpperCase();
        return ch.toLocaleLowerCase().normalize("NFD").replace(/(?![\u0303\u0327])[\u0300-\u036f]/g, "");
      }
      var count = word.filter(isLetter).length, boxes = [], misses = 0, over = false, n = 0, part = null;
      var row = add(box, "div", "kib-secret");
      row.setAttribute("role", "group");
      row.setAttribute("aria-label", K.t("secretWord"));
      word.forEach(function (ch) {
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
        if (b.n) add(b, "span", "kib-sr", tr("letterOf", b.n, count) + ": " + (shown ? b.ch : K.t("unknownLetter")));
      }
      var tally = add(box, "p", "kib-misses");
      var keys = ui.keys(box, own.length ? own : Array.from(K.t("alphabet")), function (ch, key) {
        if (over || act.state === "solved") return;
        if (act.state === "failed") act.touch();
        // Focus stays on the keys, so typing goes on.
        var next = keyList().filter(function (k) { return !k.disabled && k !== key; })[0];
        if (next && document.activeElement === key) next.focus();
        key.disabled = true;
        var found = boxes.filter(function (b) { return !b.shown && fold(b.ch) === fold(ch); });
        found.forEach(function (b) { reveal(b, true); });
        if (!found.length) {
          tally.textContent = tr("missesOf", ++misses, MISSES);
          act.mistake(tr("notInWord", ch));
          if (misses >= MISSES) end(false);
        } else if (boxes.every(function (b) { return b.shown; })) {
          end(true);
        } else {
          act.say(ch);
        }
      }, K.t("letters"));
      box.appendChild(keys.el);
      var again = add(add(box, "div", "kib-check-row"), "button", "kib-button kib-again", K.t("tryAgain"));
      again.type = "button";
      again.onclick = function () {
        deal(false);
        act.touch();
        keyList()[0].focus();
      };
      function keyList() { return Array.from(keys.el.children); }
      function deal(done) {
        misses = 0;
        over = done;
        again.hidden = true;
        tally.textContent = tr("missesOf", 0, MISSES);
        tally.hidden = done;
        boxes.forEach(function (b) { reveal(b, done || !b.n); });
        keysOff(done);
      }
      function keysOff(off) { keyList().forEach(function (k) { k.disabled = off; }); }
      function end(won) {
        keysOff(over = true);
        if (won) return act.right("mistakes:" + misses);
        act.wrong(0, "mistakes:" + misses);
        again.hidden = false;
        again.focus();
      }
      deal(act.state === "solved");
    }
  });

  // Letters: 43 a letter choice in each gap; 50 the word's tiles put in order.

  function orthoWords(p) {
    return K.list(p.palabras).join(" ").split(/[\s,]+/).map(K.plain).filter(Boolean);
  }
  function letterWords(p) {
    var pictures = K.list(p.imaxes), sounds = K.list(p.sons);
    return K.list(p.palabras).map(function (w, i) { return { word: K.plain(w).trim(), picture: pictures[i], sound: sounds[i] }; })
      .filter(function (w) { return w.word; });
  }

  K.register("letras", {
    types: [43, 50], interaction: "fill-in",
    variant: function (p) { return p.forma === "1" ? 43 : 50; },
    activity: function (p) {
      if (p.forma !== "1") return letterWords(p).length > 0;
      var set = keyChars(p.letras);
      return Array.from(orthoWords(p).join("").toLocaleLowerCase()).some(function (ch) { return set.indexOf(ch) >= 0; });
    },
    render: function (box, p) {
      question(box, p);
      (p.forma === "1" ? orthography : letters)(this, box, p);
    }
  });

  function orthography(act, box, p) {
    var set = keyChars(p.letras), selects = [], expected = [];
    ui.add(box, ui.media(K.list(p.imaxes)[0], tr("picture", 1)));
    var list = add(box, "div", "kib-ortho");
    orthoWords(p).forEach(function (w) {
      var row = add(list, "div", "kib-ortho-word");
      Array.from(w).forEach(function (ch) {
        if (set.indexOf(ch.toLocaleLowerCase()) < 0) return add(row, "span", "", ch);
        var s = add(row, "select", "kib-ortho-gap");
        s.setAttribute("aria-label", tr("gapN", selects.length + 1));
        [""].concat(set).forEach(function (o) { add(s, "option", "", o || "…").value = o; });
        selects.push(s);
        expected.push(ch.toLocaleLowerCase());
      });
    });
    var c = ui.check(act, box, {
      answered: function () { return selects.some(function (s) { return s.value; }); },
      check: function () {
        var right = 0, wrong = null;
        selects.forEach(function (s, i) {
          var ok = s.value === expected[i];
          ui.mark(s, ok);
          s.disabled = ok;
          if (ok) right++;
          else wrong = wrong || s;
        });
        counted(act, right, selects.length, selects.map(function (s) { return s.value; }).join(";"));
        if (wrong) wrong.focus();
      }
    });
    box.addEventListener("change", function (e) { if (e.target.kibMark) ui.unmark(e.target); });
    if (act.state === "solved") {
      selects.forEach(function (s, i) { s.value = expected[i]; ui.mark(s, true); s.disabled = true; });
      c.sync();
    }
  }

  function letters(act, box, p) {
    var lines = [], list = add(box, "ol", "kib-letter-words");
    letterWords(p).forEach(function (w, i) {
      var li = add(list, "li", "kib-letter-word");
      ui.add(li, ui.media(w.picture, tr("picture", i + 1)));
      ui.add(li, ui.audio(w.sound, tr("soundN", i + 1)));
      var chars = Array.from(w.word);
      var order = K.shuffle(range(chars.length), seed(p) + i);
      var s = ui.sequence(act, order.map(function (k) { return { label: chars[k] }; }), { label: tr("wordN", i + 1) });
      s.chars = chars;
      s.solution = chars.map(function (c, k) { return order.indexOf(k); });
      li.appendChild(s.el);
      lines.push(s);
    });
    var c = ui.check(act, box, {
      answered: function () { return lines.some(function (s) { return s.used(); }); },
      check: function () {
        var right = lines.filter(function (s) { return s.settle(s.chars); }).length;
        counted(act, right, lines.length, lines.map(function (s) { return s.labels().join(""); }).join(";"));
      }
    });
    if (act.state === "solved") {
      lines.forEach(function (s) { s.solve(s.solution); });
      c.sync();
    }
  }
})(KIB);
