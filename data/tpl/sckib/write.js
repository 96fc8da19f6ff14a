/* Write pages: X rays, sentences, questions, pyramid, template and dictation. A labelled field
  per item, checked by the text rule; right fields are locked. */
(K => {
"use strict";
var ui = K.ui, filled = ui.filled, tr = ui.tr;
var write = (act, box, fields, expected) => ui.check(act, box, { fields, expected });

// Labelled by the question when there is one.
function oneAnswer(act, box, question, expected) {
  var field = ui.field(question || K.t("answer"));
  box.appendChild(ui.el("div", "kib-answer-row")).appendChild(field);
  write(act, box, [field], [expected]);
}

function register(name, r, render) {
  K.register(name, Object.assign(r, { interaction: "fill-in", render }));
}

// X rays: a round lens shows the hidden picture over the background.

var picture = (cls, src) => ui.el("img", cls, "", { src: src || "", alt: "" });

function xray(act, box, p) {
  var question = p.texto && box.appendChild(ui.text(p.texto, "kib-question"));
  var scene = ui.el("div", "kib-xray");
  var bg = scene.appendChild(picture("kib-xray-bg", p.imfondo));
  var size = Math.max(24, parseInt(p.rdim, 10) || 50);
  var lens = ui.el("button", "kib-lens", "", { type: "button", "aria-label": K.t("lens") });
  var ring = K.colour(p.ctapa);
  if (ring) lens.style.borderColor = ring;
  var hidden = lens.appendChild(picture("kib-lens-image", p.imaxe));
  scene.appendChild(lens);
  box.appendChild(scene);
  // The lens centre in the background's own pixels keeps its place when scaled.
  var at = { x: size / 2, y: size / 2 };
  var hx = parseInt(p.posx, 10) || 0, hy = parseInt(p.posy, 10) || 0;
  function place() {
    var natural = bg.naturalWidth || bg.clientWidth || 1;
    var scale = bg.clientWidth / natural || 1;
    at.x = Math.max(0, Math.min(natural, at.x));
    at.y = Math.max(0, Math.min(bg.naturalHeight || bg.clientHeight, at.y));
    var d = Math.max(24, size * scale);
    var left = at.x * scale - d / 2, top = at.y * scale - d / 2;
    lens.style.width = lens.style.height = d + "px";
    lens.style.transform = `translate(${left}px,${top}px)`;
    hidden.style.width = `${hidden.naturalWidth * scale}px`;
    hidden.style.transform = `translate(${hx * scale - left}px,${hy * scale - top}px)`;
  }
  bg.addEventListener("load", place);
  hidden.addEventListener("load", place);
  new ResizeObserver(place).observe(scene);
  scene.addEventListener("pointermove", e => {
    var r = bg.getBoundingClientRect(), scale = r.width / (bg.naturalWidth || r.width || 1);
    at = { x: (e.clientX - r.left) / scale, y: (e.clientY - r.top) / scale };
    place();
  });
  scene.addEventListener("pointerdown", e => {
    if (e.pointerType !== "mouse") scene.setPointerCapture(e.pointerId);
  });
  lens.addEventListener("keydown", e => {
    var step = e.shiftKey ? 50 : 10;
    var d = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[e.key];
    if (!d) return;
    e.preventDefault();
    at = { x: at.x + d[0] * step, y: at.y + d[1] * step };
    place();
  });
  if (act.scored) oneAnswer(act, box, question, p.resp);
}

register("raiosx", { types: [5], ownsImage: true, activity: p => filled(p.resp) }, function (box, p) { xray(this, box, p); });

// Sentences: the visible part and its sound, the whole sentence written.

register("frases", { types: [8], activity: p => ui.sentences(p).length > 0 }, function (box, p) {
  var items = ui.sentences(p), fields = [];
  ui.sentenceList(box, items, (s, i, main, text) => fields.push(main.appendChild(ui.field(text || tr("answerN", i + 1)))));
  if (fields.length) write(this, box, fields, items.map(s => s.answer));
});

// Questions: an answer under each; "modo" 1 keeps the author's order.

register("preguntas", { types: [10], activity: p => K.list(p.resp).some(filled) }, function (box, p) {
  var answers = K.list(p.resp);
  var items = K.list(p.preguntas).map((q, i) => ({ q, a: answers[i] }))
    .filter(it => filled(it.q) || filled(it.a));
  if (p.modo !== "1") items = K.shuffle(items, ui.seedOf(p));
  var list = box.appendChild(ui.el("ol", "kib-questions")), fields = [], expected = [];
  items.forEach(it => {
    var li = list.appendChild(ui.el("li"));
    var label = li.appendChild(ui.text(it.q, "kib-question-text"));
    // A question without an answer is asked but not checked.
    if (this.scored && filled(it.a)) {
      fields.push(li.appendChild(ui.field(label)));
      expected.push(it.a);
    }
  });
  if (fields.length) write(this, box, fields, expected);
});

// Pyramid: a row of letter boxes per word; the first row is given.

function words(p) { return K.list(p.palabras).filter(filled); }

register("piramide", { types: [37], activity: p => words(p).length > 1 }, function (box, p) {
  var list = words(p);
  var clues = String(p.texto || "").split(/<\/?br\s*\/?>|\n/i).filter(filled);
  var beside = clues.length === list.length;
  if (p.texto && !beside) box.appendChild(ui.text(p.texto, "kib-question"));
  var pyramid = box.appendChild(ui.el("div", "kib-pyramid")), fields = [];
  list.forEach((w, i) => {
    var row = pyramid.appendChild(ui.el("div", "kib-pyramid-row"));
    var n = K.chars(w);
    var clue = beside ? ui.text(clues[i], "kib-pyramid-clue") : null;
    var field = ui.field(clue || tr("row", i + 1), { maxlength: n, cls: "kib-boxes" });
    field.style.setProperty("--kib-n", n);
    if (i === 0 || !this.scored) {
      field.value = i === 0 ? K.plain(w) : "";
      field.readOnly = true;
      if (i > 0) field.tabIndex = -1;
    } else {
      fields.push(field);
    }
    row.appendChild(field);
    ui.add(row, clue);
  });
  if (this.scored) write(this, box, fields, list.slice(1));
});

// Template: the author's page, one answer under it, a button that jumps.

register("plantilla", { types: [38], ownsImage: true, activity: p => filled(p.resp) }, function (box, p, page) {
  var f = ui.fragment(page, box);
  var block = f?.querySelector(".clplan-b");
  if (block) ui.colours(block, p);
  else if (p.imaxe) box.appendChild(ui.media(p.imaxe, p.altim));
  var im = f?.querySelector("img");
  if (im) im.alt = K.plain(p.altim || "");
  if (this.scored) oneAnswer(this, box, null, p.resp);
  var b = K.fields(p.boton);
  if (filled(b[0])) box.appendChild(ui.button(b[0], () => K.salto(b[1]), "kib-link-button"));
});

// Dictation: listen and write the whole text; exact rule.

var tokens = s => K.norm(s, true).split(" ").filter(Boolean);

// The expected words written right, aligned by edit distance over words.
function align(given, expected) {
  var g = tokens(given), e = tokens(expected), rows = [], i, j;
  for (i = 0; i <= e.length; i++) {
    rows.push([i]);
    for (j = 1; j <= g.length; j++) {
      rows[i][j] = i === 0 ? j : Math.min(rows[i - 1][j] + 1, rows[i][j - 1] + 1,
                        rows[i - 1][j - 1] + (e[i - 1] === g[j - 1] ? 0 : 1));
    }
  }
  var ok = e.map(() => false);
  for (i = e.length, j = g.length; i > 0 && j > 0;) {
    if (e[i - 1] === g[j - 1] && rows[i][j] === rows[i - 1][j - 1]) { ok[--i] = true; j--; }
    else if (rows[i][j] === rows[i - 1][j - 1] + 1) { i--; j--; }
    else if (rows[i][j] === rows[i - 1][j] + 1) i--;
    else j--;
  }
  return { words: e, ok, right: ok.filter(Boolean).length };
}

function player(box, src) {
  var audio = ui.el("audio", "", "", { src, preload: "none" }), play = ui.button("", null, "kib-play");
  ui.playPause(audio, play, on => { play.textContent = K.t(on ? "pause" : "play"); });
  box.appendChild(ui.el("div", "kib-player")).append(audio, play, ui.button(K.t("restart"), () => {
    audio.currentTime = 0;
    ui.play(audio);
  }, "kib-replay"));
}

register("dictado", { types: [45], activity: p => filled(p.texto) }, function (box, p) {
  var act = this;
  if (p.son) player(box, p.son);
  if (p.forma === "1" && p.texto) box.appendChild(ui.text(p.texto, "kib-question"));
  var area = ui.field(K.t("yourText"), { long: true, rows: 5 });
  box.appendChild(area);
  var note = ui.el("div", "kib-correction");
  box.appendChild(note);
  if (!act.scored) return;
  var check = ui.check(act, box, {
    answered: () => filled(area.value),
    check() {
      var a = align(area.value, p.texto);
      note.textContent = "";
      if (K.same(area.value, p.texto, true)) {
        ui.mark(area, true);
        return act.right(K.norm(area.value, true));
      }
      ui.mark(area, false);
      if (p.modo === "1") {
        a.words.forEach((w, i) => {
          note.appendChild(ui.el(a.ok[i] ? "span" : "mark", "kib-word", w));
          note.appendChild(document.createTextNode(" "));
        });
      } else {
        note.textContent = tr("wordsWrong", a.words.length - a.right);
      }
      act.wrong([a.right, a.words.length], K.norm(area.value, true));
    }
  });
  area.addEventListener("input", () => { note.textContent = ""; });
  if (act.solved) {
    area.value = K.plain(p.texto);
    ui.mark(area, true);
    check.sync();
  }
});
})(KIB);
