/* Order pages: series, sort texts, sort pictures, sentences in order. */
(K => {
"use strict";
var ui = K.ui, tr = ui.tr, filled = ui.filled, range = ui.range, add = ui.child, seed = ui.seedOf;

var letter = i => String.fromCharCode(97 + i);
// A shuffle that leaves no tile on its own place, so no name or place tells a rank.
function shuffled(n, seed) {
  var a = range(n), s = a;
  for (var k = 0; n > 1 && k < 50 && s.some((x, i) => x === i); k++) s = K.shuffle(a, seed + k);
  return s;
}

// A line of tiles; order[k] is the data index of tile k.
function line(act, labels, order, opts, nodes) {
  var s = ui.sequence(act, order.map((i, k) => ({ label: nodes ? tr("picture", letter(k).toUpperCase()) : labels[i], node: nodes && nodes[i] })), opts);
  var at = labels.map((l, i) => order.indexOf(i)), expected = at.map(t => s.items[t].label);
  s.ok = () => s.settle(expected);
  s.response = () => s.order().map(t => t < 0 ? "" : letter(order[t])).join(",");
  if (act.solved) s.solve(at);
  return s;
}

// Series: the unit twice, then its places to fill from a palette.
K.register("serie", {
  types: [32], interaction: "sequencing",
  activity: p => K.list(p.etiquetas).some(filled),
  render(box, p) {
    var act = this, unit = K.list(p.etiquetas).filter(filled), n = unit.length, places = [];
    var kinds = [...new Set(unit)];
    var name = src => tr("picture", kinds.indexOf(src) + 1);
    var picture = src => ui.image(src, name(src), "kib-series-pic");
    // "1": one copy of each picture hidden at random; else the places end the series.
    var rnd = K.random(seed(p)), gaps = range(n).map(r => r + n * (p.modo === "1" ? Math.floor(rnd() * 3) : 2));
    box.append(ui.note(K.t("series")));
    var row = add(box, "ol", "kib-series");
    for (var i = 0; i < 3 * n; i++) {
      var li = add(row, "li");
      if (!gaps.includes(i)) { li.appendChild(picture(unit[i % n])); continue; }
      var b = li.appendChild(ui.el("button", "kib-series-place", "", { type: "button" }));
      b.pos = i;
      b.onclick = function () { set(this, null, true); };
      places.push(b);
      set(b, null);
    }
    function set(b, src, moved) {
      b.src = src;
      b.textContent = "";
      if (src) b.appendChild(picture(src)).firstChild.alt = "";
      b.setAttribute("aria-label", tr("place", b.pos + 1, src ? name(src) : K.t("nothing")));
      if (b.kibMark) ui.unmark(b);
      if (moved) act.touch();
    }
    var pal = ui.set(add(box, "div", "kib-palette"), { role: "group", "aria-label": K.t("options") });
    kinds.forEach(src => {
      var b = add(pal, "button", "kib-palette-pic");
      b.type = "button";
      b.append(picture(src));
      ui.drag(b, b, {
        end: e => {
          var hit = e && document.elementFromPoint(e.clientX, e.clientY);
          places.forEach(x => { if (hit && x.contains(hit) && !x.disabled) set(x, src, true); });
        }
      });
      b.onclick = () => {
        var free = places.find(x => !x.src);
        if (free) set(free, src, true);
      };
    });
    var want = b => unit[b.pos % n];
    ui.check(act, box, {
      answered: () => places.some(b => b.src),
      check: () => {
        var ok = places.every(b => b.src === want(b));
        pal.hidden = ok;
        places.forEach(b => {
          b.disabled = ok;
          if (b.src !== want(b)) { set(b, null); ui.mark(b, false); }
        });
        ui.result(act, +ok, 1, places.map(b => b.src ? letter(kinds.indexOf(b.src)) : "").join(","));
      }
    });
    if (act.solved) {
      places.forEach(b => { set(b, want(b)); b.disabled = true; });
      pal.hidden = true;
    }
  }
});

// Sort texts: parts between "/", else words, else letters.

function units(p) {
  var t = K.plain(p.texto).trim();
  if (t.includes("/")) return { list: t.split("/").map(u => u.trim()).filter(Boolean), sep: " " };
  var words = t.split(/\s+/).filter(Boolean);
  return words.length > 1 ? { list: words, sep: " " } : { list: [...t], sep: "" };
}

var tiles = p => p.modo === "1" || p.modo === "2";

K.register("ordenar", {
  types: [34],
  activity: p => units(p).list.length > 1,
  interaction: p => tiles(p) ? "sequencing" : "fill-in",
  render(box, p) {
    var u = units(p), order = shuffled(u.list.length, seed(p));
    box.append(ui.note(K.t("sortWords")));
    if (tiles(p)) {
      var s = line(this, u.list, order, { label: K.t("yourOrder"), tap: p.modo === "2" });
      box.append(s.el);
      return ui.checkLines(this, box, [s]);
    }
    box.append(ui.chips(order.map(i => u.list[i]), "kib-units"));
    var field = add(box, "div", "kib-answer-row").appendChild(ui.field(K.t("yourOrder")));
    ui.check(this, box, { fields: [field], expected: [u.list.join(u.sep)] });
  }
});

K.register("ordenarimx", {
  types: [35], interaction: "sequencing",
  activity: p => K.list(p.imaxes).filter(filled).length > 1,
  render(box, p) {
    var pics = K.list(p.imaxes).filter(filled);
    var nodes = pics.map(src => ui.image(src, ""));
    box.append(ui.note(K.t("sortImages")));
    var s = line(this, pics, shuffled(pics.length, seed(p)), { label: K.t("yourOrder") }, nodes);
    box.append(s.el);
    ui.checkLines(this, box, [s]);
  }
});

// Sentences with pictures: "1" writes each one, else puts its words in order.

K.register("frases", {
  types: [48],
  activity: p => ui.sentences(p).length > 0,
  interaction: p => p.modo === "1" ? "fill-in" : "sequencing",
  render(box, p) {
    var act = this, items = ui.sentences(p), fields = [], lines = [];
    ui.sentenceList(box, items, (s, i, main) => {
      var label = tr("answerN", i + 1);
      if (p.modo === "1") return fields.push(main.appendChild(ui.field(label)));
      var words = K.plain(s.answer).trim().split(/\s+/);
      var l = line(act, words, shuffled(words.length, seed(p) + i), { label });
      main.append(l.el);
      lines.push(l);
    });
    if (p.modo === "1") ui.check(act, box, { fields, expected: items.map(s => s.answer) });
    else ui.checkLines(act, box, lines);
  }
});
})(KIB);
