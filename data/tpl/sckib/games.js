/* Games: puzzle, word search, pairs, symmetry and memory. */
(K => {
"use strict";
var ui = K.ui, add = ui.add, el = ui.el, tr = ui.tr, COLOURS = "|#e53935|#1e88e5|#43a047|#fdd835|#fb8c00|#8e24aa|#00acc1|#6d4c41".split("|");

var fl = Math.floor, int = (v, d) => parseInt(v) || d;
var at = (i, cols) => tr("cellAt", fl(i / cols) + 1, i % cols + 1);
var label = (e, text) => e.setAttribute("aria-label", text);

// 3: the board's cells, then a tray's, each hold a piece or -1.
function puzzle(box, p, page) {
  var act = this, end = act.solved, rows = int(p.filas, 1), cols = int(p.columnas, 1);
  var n = rows * cols, moves = 0, sel = -1, slots = ui.range(n), all = [], names = [];
  if (!end) {
    var mixed = K.shuffle(slots, K.seed() + page.number);
    slots = p.forma === "1" ? Array(n).fill(-1).concat(mixed) : mixed;
  }
  var wrap = add(box, el("div", "kib-pz" + (p.reixa === "1" ? " kib-lines" : ""))), img = new Image();
  img.onload = () => wrap.style.setProperty("--kib-ratio", img.naturalWidth / img.naturalHeight);
  img.src = p.imaxe;
  wrap.style.setProperty("--kib-rows", rows);
  ["puzzle", "pieces"].slice(0, slots.length / n).forEach((key, g) => {
    var grid = add(wrap, ui.cellGrid(rows, cols, K.t(key), "kib-piece", !end && (i => { choose(i < 0 ? i : i + g * n); })));
    all = all.concat(grid.cells);
    if (!end) {
      ui.slide(grid, (a, b) => {
        a = all.indexOf(a);
        b = all.indexOf(b);
        if (b >= 0 && b !== a) sel = a;
        choose(b < 0 ? a : b);
      });
    }
  });
  all.forEach(draw);

  function draw(c, s) {
    var k = slots[s], name = names[s] = s < n ? at(s, cols) : tr("trayAt", s - n + 1);
    c.style.backgroundImage = k < 0 ? "" : `url("${p.imaxe}")`;
    c.style.backgroundPosition = `${k % cols * 100 / (cols - 1 || 1)}% ${fl(k / cols) * 100 / (rows - 1 || 1)}%`;
    c.classList.toggle("kib-empty", k < 0);
    label(c, k < 0 ? `${name}, ${K.t("empty")}` : name);
    c.setAttribute("aria-selected", s === sel);
  }
  function choose(s) {
    var was = sel;
    sel = -1;
    if (act.solved) return;
    if (was >= 0 && s >= 0 && s !== was) return swap(was, s);
    if (s !== was && slots[s] >= 0) sel = s;
    all.forEach(draw);
  }
  function swap(a, b) {
    [slots[a], slots[b]] = [slots[b], slots[a]];
    moves++;
    all.forEach(draw);
    act.say(tr("moved", names[a], names[b]));
    for (var i = 0; i < n; i++) if (slots[i] !== i) return;
    wrap.classList.add("kib-done");
    act.right("moves:" + moves);
  }
}

// 4: words run right, down or down-right; a chance copy counts too.
var letters = w => [...K.plain(w).toUpperCase().replace(/[\s\-'’]/g, "")];

function wordSearch(words, seed) {
  var rnd = K.random(seed), dirs = [1, 0, 1, 1, 0, 1], g = [], spots = [], i;
  var side = Math.max(...words.map(w => w.length));
  side = Math.max(side, Math.min(13, Math.max(8, side + 2)));
  var cells = side * side, many = cells * 3, abc = [...K.t("alphabet")];
  function walk(i, d, w, f) {
    for (var j = 0; j < w.length; j++) {
      var r = fl(i / side) + dirs[d] * j, c = i % side + dirs[d + 1] * j;
      if (r >= side || c >= side || f(r * side + c, j) === false) return false;
    }
    return true;
  }
  words.forEach((w, k) => {
    for (var t = w.length < 2 ? many : 0, s = fl(rnd() * many); t < many; t++) {
      var j = (s + t) % many, i = fl(j / 3), d = j % 3 * 2;
      if (!walk(i, d, w, (x, m) => !g[x] || g[x] === w[m])) continue;
      walk(i, d, w, (x, m) => { g[x] = w[m]; });
      return spots.push({ k, w: w.join(""), a: i, b: i + (dirs[d] * side + dirs[d + 1]) * (w.length - 1) });
    }
  });
  for (i = 0; i < cells; i++) g[i] = g[i] || abc[fl(rnd() * abc.length)];
  return { side, letters: g, spots };
}

function wordGame(box, p, page) {
  var act = this, words = K.list(p.palabras), clues = K.list(p.enunciados), found = 0, anchor = -1;
  var ws = wordSearch(words.map(letters), int(p.id, page.number)), side = ws.side, spots = ws.spots;
  var grid = ui.cellGrid(side, side, K.t("letterGrid"), "kib-ws-cell", !act.solved && pick), cells = grid.cells;
  cells.forEach((c, i) => { c.textContent = ws.letters[i]; });
  grid.className += " kib-ws" + (p.cadro === "1" ? " kib-framed" : "");
  grid.style.backgroundColor = K.colour(p.fondo);
  var layout = add(box, el("div", "kib-split")), list = el("ul", "kib-ws-list");
  var mode = !clues.length ? 0 : p.modo === "2" ? 2 : +(p.enunciado === "1");
  add(add(layout, el("div", "kib-ws-box")), grid);
  var items = words.map((w, i) => {
    var li = add(list, el("li"));
    add(li, mode > 1 ? ui.image(clues[i], tr("clue", i + 1)) : ui.text(mode ? clues[i] : w, "", "span"));
    return li;
  });
  var aside = add(layout, el("div", "kib-ws-side"));
  add(aside, ui.heading(K.t(mode ? "clues" : "words")));
  add(aside, list);

  function line(a, b) {
    var dr = fl(b / side) - fl(a / side), dc = b % side - a % side, out = [];
    if (dr && dc && dr !== dc) return out;
    for (var i = 0; i <= Math.max(Math.abs(dr), Math.abs(dc)); i++) out.push(a + (Math.sign(dr) * side + Math.sign(dc)) * i);
    return out;
  }
  function mark(on) {
    cells.forEach((c, i) => c.setAttribute("aria-selected", on.includes(i)));
  }
  var spell = l => l.map(i => ws.letters[i]).join("");
  function win(s, l) {
    s.found = ++found;
    l.forEach(i => cells[i].classList.add(p.colorea === "1" ? "kib-found" : "kib-found-line"));
    var li = items[s.k];
    li.className = "kib-found-item";
    if (mode) add(li, el("span", "kib-ws-word", words[s.k]));
    add(add(li, el("span", "kib-mark kib-mark-right", "✓")), el("span", "kib-sr", K.t("markRight")));
  }
  function finish(a, b) {
    anchor = -1;
    mark([]);
    var l = line(a, b), f = spell(l), r = spell(l.slice().reverse());
    var s = spots.find(s => !s.found && l.length > 1 && (s.w === f || s.w === r));
    if (!s) return act.mistake(K.t("notWord"));
    win(s, l);
    act.say(tr("found", K.plain(words[s.k])));
    if (found === spots.length) return act.right(`found:${found}/${found}`);
    act.score = Math.max(act.score, found / spots.length);
    act.changed();
  }
  function pick(i) {
    if (act.solved) return;
    if (anchor >= 0 && i >= 0 && i !== anchor) return finish(anchor, i);
    anchor = i === anchor ? -1 : i;
    mark([anchor]);
  }
  if (act.solved) return spots.forEach(s => win(s, line(s.a, s.b)));
  ui.slide(grid, (a, b) => {
    if (a !== b) finish(cells.indexOf(a), cells.indexOf(b));
    else pick(cells.indexOf(a));
  }, (a, b) => {
    anchor = -1;
    mark(line(cells.indexOf(a), cells.indexOf(b)));
  });
}

// 17: a picture twice; 39: a picture and its partner (picture, text) or sounds i, i + 6.
function pairsOf(p) {
  var out = [], s = K.list(p.sons), other = K.list(p.etiquetas);
  if (p.modo === "2") {
    for (var i = 0; i < 6; i++) if (s[i] && s[i + 6]) out.push([{ sound: s[i] }, { sound: s[i + 6] }]);
    return out;
  }
  K.list(p.imaxes).forEach((it, i) => {
    var a = { media: K.fields(it)[0] }, f = K.fields(other[i]);
    var b = p.tipo == 17 ? a : { media: f[0], text: f[1] };
    if (a.media && (b.media || b.text)) out.push([a, b]);
  });
  return out;
}

function pairGame(box, p, page) {
  var act = this, pairs = pairsOf(p), seconds = act.solved ? 0 : int(p.tempo, 0), round = 0, grid, found;
  if (seconds) add(box, ui.timer(act));
  var slot = add(box, el("div", "kib-pairs"));
  slot.style.backgroundColor = K.colour(p.cfondo);
  slot.style.setProperty("--kib-back", K.colour(p.ctapa));
  if (act.solved) return add(slot, ui.cardGrid(faces().map(f => ui.card(f.node, null, "kib-up"))));
  var again = add(box, ui.button(K.t("tryAgain"), deal, "kib-again"));
  deal();
  function faces() {
    var out = [];
    pairs.forEach((pr, n) => {
      pr.forEach(f => {
        var node = el("span", "kib-face");
        add(node, ui.image(f.media, ""));
        if (f.sound) add(node, el("span", "kib-face-sound", "♪"));
        if (f.text) add(node, ui.text(f.text, "", "span"));
        out.push({ pair: n, node, sound: f.sound, label: f.text || tr(f.sound ? "soundN" : "picture", n + 1) });
      });
    });
    return out;
  }
  function deal() {
    found = 0;
    act.stopClock();
    if (seconds) act.clockView(seconds);
    grid = ui.cards(K.shuffle(faces(), K.seed() + page.number * 31 + round++), {
      turned: f => {
        if (seconds && !act.clock) act.startClock(seconds, lost);
        if (f.sound) ui.play(new Audio(f.sound));
      },
      found: () => { found++; act.say(K.t("pairFound")); },
      miss: () => { act.mistake(); },
      done: () => { act.right("mistakes:" + act.mistakes); }
    }).el;
    slot.textContent = "";
    add(slot, grid);
    again.hidden = true;
    if (round > 1) act.touch();
  }
  function lost() {
    grid.inert = true;
    again.hidden = false;
    again.focus();
    return [found, pairs.length];
  }
}

function paint(c, v, i) {
  c.style.backgroundColor = COLOURS[v];
  label(c, `${at(i, 8)}, ${v ? K.t("colours").split(",")[v - 1] : K.t("empty")}`);
}

function symmetry(box, p, page) {
  var act = this, end = act.solved, rnd = K.random(K.seed() + page.number * 17), data = K.list(p.cadros);
  var model = [], forma = p.forma, given = -1, colour = 1, shifts = [], i, r, c;
  for (i = 0; i < 56; i++) model.push(p.modo === "1" ? int(String(data[i >> 3] || "").charAt(i & 7), 0) : 0);
  for (r = p.modo === "1" ? 0 : 6 + fl(rnd() * 9); r > 0;) {
    i = fl(rnd() * 56);
    if (model[i]) continue;
    model[i] = p.valor === "1" ? 1 + fl(rnd() * 8) : 1;
    r--;
  }
  var target = model.map((v, i) => forma === "1" ? +!v : forma === "2" ? model[i - i % 8 + 7 - i % 8] : v);
  // Moved: the first cell shows where the moved figure fits.
  var painted = ui.range(56).filter(i => model[i]);
  for (r = -6; r < 7 && forma === "3"; r++) {
    for (c = -7; c < 8; c++) {
      if ((r || c) && painted.every(i => { var y = (i >> 3) + r, x = (i & 7) + c; return y >= 0 && y < 7 && x >= 0 && x < 8; })) shifts.push(r * 8 + c);
    }
  }
  if (shifts.length) {
    var s = shifts[fl(rnd() * shifts.length)];
    target = Array(56).fill(0);
    painted.forEach(i => { target[i + s] = model[i]; });
    given = painted[0] + s;
  }
  add(box, ui.note(K.t(["repeat", "invert", "symmetry", "move"][int(forma, 0)] || "repeat")));
  var work = target.map((v, i) => end || i === given ? v : 0);
  var pair = add(box, el("div", "kib-cell-pair" + (forma === "2" ? " kib-mirror" : "")));
  add(pair, ui.cellGrid(7, 8, K.t("model"), "kib-cell")).cells.forEach((e, i) => paint(e, model[i], i));
  var mine = add(pair, ui.cellGrid(7, 8, K.t("yourGrid"), "kib-cell", !end && put));
  mine.cells.forEach((e, i) => paint(e, work[i], i));
  if (end) return;
  if (given >= 0) mine.cells[given].classList.add("kib-given");
  var palette = add(box, el("fieldset", "kib-palette")), note = ui.note("");
  add(palette, el("legend", "", K.t("palette")));
  K.t("colours").split(",").forEach((name, k) => {
    var swatch = add(palette, el("label", "kib-swatch"));
    add(swatch, el("input", "", "", { type: "radio", name: "kib-c" + page.number })).onchange = () => { colour = k + 1; };
    swatch.firstChild.checked = !k;
    add(swatch, el("span", "kib-swatch-colour")).style.backgroundColor = COLOURS[k + 1];
    add(swatch, el("span", "", `${k + 1} ${name}`));
  });
  box.addEventListener("keydown", e => {
    var k = /^[1-8]$/.test(e.key) && palette.querySelectorAll("input")[e.key - 1];
    if (k) k.click();
  });
  function put(i) {
    if (i < 0 || i === given || act.solved) return;
    work[i] = work[i] === colour ? 0 : colour;
    paint(mine.cells[i], work[i], i);
    note.textContent = "";
    act.touch();
  }
  mine.addEventListener("click", e => { put(mine.cells.indexOf(e.target)); });
  ui.check(act, box, {
    answered: () => work.some((v, i) => v && i !== given),
    check: () => {
      var wrong = work.filter((v, i) => v !== target[i]).length;
      if (!wrong) return act.right("wrong:0");
      act.wrong(0, "wrong:" + wrong);
      note.textContent = tr("cellsWrong", wrong);
    }
  });
  add(box, note);
}

// 51: cells show picture 1 or 2; the student sets them again.
function memory(box, p, page) {
  var act = this, pics = K.list(p.imaxes), round = 0, layout, given, timer;
  var grid = add(box, ui.cellGrid(1, Math.min(16, int(p.numero, 6)), K.t("cells"), "kib-memory-cell" + (p.cadro === "1" ? " kib-framed" : ""), !act.solved && turn));
  grid.classList.add("kib-mem");
  var hide = add(box, ui.button(K.t("hide"), ask)), again = add(box, ui.button(K.t("showAgain"), show));
  var check = ui.check(act, box, {
    answered: () => given?.some(Boolean),
    check: () => ui.result(act, +(given.join("") === layout.join("")), 1, given.join(""))
  });
  grid.addEventListener("click", e => { turn(grid.cells.indexOf(e.target.closest(".kib-gc"))); });
  function draw(v, i) {
    var c = grid.cells[i];
    c.textContent = "";
    add(c, v && ui.image(pics[v - 1], ""));
    if (p.forma === "1") add(c, el("span", "kib-cell-number", i + 1));
    label(c, `${tr("cellN", i + 1)}, ${v ? tr("picture", v) : K.t("empty")}`);
  }
  function show() {
    var rnd = K.random(p.alea === "1" ? K.seed() + page.number * 13 + round : int(p.id, page.number));
    layout = grid.cells.map(() => 1 + fl(rnd() * 2));
    layout.forEach(draw);
    given = null;
    hide.hidden = act.solved;
    again.hidden = check.row.hidden = true;
    clearTimeout(timer);
    if (!act.solved) timer = setTimeout(ask, 10000);
    if (round++) act.touch();
  }
  function ask() {
    var back = document.activeElement === hide;
    clearTimeout(timer);
    given = layout.map(Number).fill(0);
    given.forEach(draw);
    hide.hidden = true;
    again.hidden = check.row.hidden = false;
    grid.keys.focus(0, 0, back);
  }
  function turn(i) {
    if (act.solved || !given || i < 0) return;
    given[i] = (given[i] + 1) % 3;
    draw(given[i], i);
    act.touch();
  }
  show();
}

var reg = (name, types, render, activity, more) => K.register(name, { types, interaction: "performance", render, activity, ...more });
reg("puzzle", [3], puzzle, p => !!p.imaxe && int(p.filas, 1) * int(p.columnas, 1) > 1, { ownsImage: true });
reg("sopa", [4], wordGame, p => K.list(p.palabras).some(w => letters(w).length > 1));
reg("parellas", [17, 39], pairGame, p => pairsOf(p).length > 0);
reg("cuadros", [36], symmetry, p => p.modo !== "1" || K.list(p.cadros).some(r => /[1-8]/.test(r)));
reg("memoria", [51], memory, p => K.list(p.imaxes).filter(Boolean).length > 1);
})(KIB);
