/* Number pages: clock, operations, measure, fractions and formulae. Random pages draw their
 example once per reading (?kibseed fixes it); a wrong check keeps it. */
(K => {
"use strict";
var ui = K.ui, el = ui.el, tr = ui.tr, set = ui.set, SVG = "http://www.w3.org/2000/svg";

var svg = (tag, attrs, parent) => parent.appendChild(set(document.createElementNS(SVG, tag), attrs));
var pad = n => String(n).padStart(2, "0");
var num = K.number;
var near = (a, b) => isFinite(a) && isFinite(b) && Math.abs(a - b) <= 1e-9 * Math.max(1, Math.abs(b));

function randomNumber(rnd, digits) {
  digits = Math.max(1, Math.min(6, parseInt(digits, 10) || 1));
  var low = digits === 1 ? 1 : 10 ** (digits - 1);
  return low + Math.floor(rnd() * (10 ** digits - low));
}

var numField = (label, keypad) => ui.field(label, { cls: "kib-num-field", inputmode: keypad ? "none" : "decimal" });

// A platform takes a numeric response only as numbers: "3.5", not "3,5" or "3 1/2".
var numbers = values => values.map(v => isFinite(v) ? String(Math.round(v * 1e7) / 1e7) : "").join(";");

// judge() says right or wrong per field; a partial page scores the share.
var grade = (act, box, fields, judge, partial, expected) => ui.check(act, box, { fields, judge, whole: !partial, expected,
  response: act.interaction === "numeric" ? () => numbers(fields.map(f => num(f.value))) : null });

// Pattern K: digit keys and ⌫ write into the field focused last.
function keypad(box, fields) {
  var last = fields[0];
  fields.forEach(f => { f.addEventListener("focus", () => { last = f; }); });
  var keys = ui.keys(box, [..."0123456789⌫"], ch => {
    var f = last.readOnly ? fields.find(x => !x.readOnly) : last;
    if (!f) return;
    f.value = ch === "⌫" ? f.value.slice(0, -1) : f.value + ch;
    f.dispatchEvent(new Event("input", { bubbles: true }));
  }, K.t("digits"));
  keys.keys["⌫"].setAttribute("aria-label", K.t("erase"));
  box.append(keys.el);
}

// 25: clock

function clockFace() {
  var s = set(document.createElementNS(SVG, "svg"), { viewBox: "-110 -110 220 220", class: "kib-clock", role: "img", "aria-label": K.t("clock") });
  svg("circle", { r: 100, class: "kib-clock-face" }, s);
  var xy = (deg, r) => [Math.sin(deg * Math.PI / 180) * r, -Math.cos(deg * Math.PI / 180) * r];
  for (var i = 0; i < 60; i++) {
    var big = i % 5 === 0, p = xy(i * 6, big ? 84 : 90), q = xy(i * 6, 95);
    svg("line", { x1: p[0], y1: p[1], x2: q[0], y2: q[1], class: "kib-clock-tick" + (big ? " kib-big" : "") }, s);
    if (big) svg("text", { x: xy(i * 6, 70)[0], y: xy(i * 6, 70)[1] + 6, class: "kib-clock-number" }, s).textContent = i / 5 || 12;
  }
  var hands = [svg("line", { class: "kib-clock-hour" }, s), svg("line", { class: "kib-clock-minute" }, s)];
  svg("circle", { r: 5, class: "kib-clock-pin" }, s);
  s.show = (h, m) => {
    [xy((h % 12 + m / 60) * 30, 48), xy(m * 6, 76)].forEach((e, k) => { set(hands[k], { x2: e[0], y2: e[1] }); });
  };
  return s;
}

K.register("reloxo", {
  types: [25], interaction: "fill-in",
  activity: p => p.modo !== "2" && p.modo !== "3",
  informs: p => p.modo === "2" || p.modo === "3",
  render(box, p) {
    var act = this, mode = parseInt(p.modo, 10) || 0, H = parseInt(p.hora, 10), M = parseInt(p.reloxo, 10);
    if (mode >= 3 || isNaN(H)) {
      var rnd = K.random(K.seed());
      H = 1 + Math.floor(rnd() * 12);
      M = Math.floor(rnd() * 12) * 5;
    }
    H = (H % 24 + 24) % 24;
    M = isNaN(M) ? 0 : Math.max(0, Math.min(59, M));
    ui.question(box, p);
    var row = el("div", "kib-split kib-center"), face = row.appendChild(clockFace()), side = row.appendChild(el("div", "kib-clock-side"));
    box.append(row);
    var shown = `${pad(H)}:${pad(M)}`, setting = mode === 1 || mode === 5;
    face.show(setting ? 0 : H, setting ? 0 : M);
    if (!act.scored || setting) {
      if (!act.scored) face.setAttribute("aria-label", shown);
      if (setting || p.forma === "5" || p.forma === "6") side.appendChild(el("div", "kib-digital", shown));
      if (!act.scored) return;
    } else {
      var line = side.appendChild(el("div", "kib-digital")), fh = numField(K.t("hours")), fm = numField(K.t("minutes"));
      line.append(fh, el("span", "", ":"), fm);
      return grade(act, box, [fh, fm], () => {
        var h = num(fh.value);
        return [h >= 0 && h <= 24 && h % 1 === 0 && h % 12 === H % 12, num(fm.value) === M];
      }, false, [H, pad(M)]);
    }
    // Setting the hands: drag them on the face, or the two sliders.
    var t = { h: 0, m: 0 }, moved = false, drag = null;
    var sliders = [K.t("hourHand"), K.t("minuteHand")].map((name, i) => {
      var s = side.appendChild(el("div", "kib-slider", "", { tabindex: 0, role: "slider", "aria-label": name,
          "aria-valuemin": i ? 0 : 1, "aria-valuemax": i ? 59 : 12 }));
      s.addEventListener("keydown", e => {
        var d = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1, PageUp: i ? 5 : 1, PageDown: i ? -5 : -1 }[e.key];
        if (!d) return;
        e.preventDefault();
        change(t.h + (i ? 0 : d), t.m + (i ? d : 0));
      });
      return s;
    });
    function show() {
      face.show(t.h, t.m);
      [t.h || 12, pad(t.m)].forEach((v, i) => {
        sliders[i].textContent = `${K.t(i ? "minutes" : "hours")} ${v}`;
        set(sliders[i], { "aria-valuenow": +v, "aria-valuetext": v });
      });
    }
    function change(h, m) {
      if (act.solved) return;
      t = { h: (h % 12 + 12) % 12, m: (m % 60 + 60) % 60 };
      moved = true;
      show();
      act.touch();
    }
    function follow(e) {
      var r = face.getBoundingClientRect(), x = e.clientX - r.left - r.width / 2, y = e.clientY - r.top - r.height / 2;
      var a = (Math.atan2(x, -y) * 180 / Math.PI + 360) % 360;
      if (!drag) drag = /hour/.test(e.target.getAttribute("class")) || Math.sqrt(x * x + y * y) / r.width * 220 < 60 ? "h" : "m";
      if (drag === "m") change(t.h, Math.round(a / 6));
      else change(Math.round(a / 30 - t.m / 60), t.m);
    }
    face.classList.add("kib-clock-set");
    face.addEventListener("pointerdown", e => {
      if (e.button > 0) return;
      face.setPointerCapture(e.pointerId);
      drag = null;
      follow(e);
    });
    face.addEventListener("pointermove", e => { if (drag) follow(e); });
    face.onpointerup = face.onpointercancel = () => { drag = null; };
    show();
    ui.check(act, box, {
      answered: () => moved,
      check: () => ui.result(act, +(t.h === H % 12 && t.m === M), 1, `${pad(t.h || 12)}:${pad(t.m)}`)
    });
    if (act.solved) {
      t = { h: H % 12, m: M };
      show();
    }
  }
});

// 26, 33: operations

var SIGNS = { "+": "+", "-": "−", "x": "×", "/": "÷", "d": "÷" };
// Drawn operations' codes: the operation and what the operands need (carry, none, remainder,
// exact).
var DRAWN = { 0: "+c", 4: "+n", 1: "-c", 5: "-n", 2: "x", 6: "x", 3: "/r", 8: "dr", 7: "/e", 9: "de" };

function carries(a, b, sub) {
  for (var i = 1; i < 1e7; i *= 10) {
    var x = Math.floor(a / i) % 10, y = Math.floor(b / i) % 10;
    if (sub ? x < y : x + y > 9) return true;
  }
  return false;
}

function drawOperation(p) {
  var digits = K.list(p.numeros), kind = DRAWN[p.forma] || "+n", op = kind[0], want = kind[1];
  var rnd = K.random(K.seed()), a, b;
  for (var tries = 0; tries < 400; tries++) {
    a = randomNumber(rnd, digits[0]);
    b = randomNumber(rnd, digits[1] || digits[0]);
    if (op === "-" && b > a) { var t = a; a = b; b = t; }
    if (want === "e") a = b * Math.max(1, Math.floor(a / b));
    if (want === "c" || want === "n" ? carries(a, b, op === "-") === (want === "c")
        : !want || b > 1 && a > b && (want === "e" || a % b > 0)) break;
  }
  return { op, numbers: [a, b] };
}

// Quotient and remainder for a division; null when the data gives none.
function operation(p) {
  var o = p.tipo == 33 ? drawOperation(p) : { op: String(p.forma || "+"),
    numbers: K.list(p.numeros).filter(x => K.norm(x, true)).map(num) };
  var n = o.numbers, op = o.op, a = n[0], b = n[1];
  if (n.length < 2 || n.some(isNaN) || !SIGNS[op]) return null;
  if (op !== "/" && op !== "d") {
    o.results = [n.reduce((r, x) => op === "+" ? r + x : op === "-" ? r - x : r * x)];
  } else if (b > 0 && a >= 0 && !(a % 1) && !(b % 1)) {
    o.numbers = [a, b];
    o.results = [Math.floor(a / b), a % b];
  } else return null;
  return o;
}

var put = (parent, children) => {
  parent.append(...children);
  return parent;
};

// Mode "1": each field becomes a row of places for the bank's digit tiles, as many as the longest
// result of operands of these sizes (their count tells nothing). The row stands in for the field:
// it has a value, is marked and focused.
function digitBank(act, box, o, fields) {
  var n = o.numbers, len = n.map(x => String(Math.floor(Math.abs(x))).length);
  var dec = Math.max(...n.map(x => (String(x).split(".")[1] || "").length));
  var signed = o.op === "-" || n.some(x => x < 0), point = (1.5).toLocaleString(document.documentElement.lang)[1];
  if (o.op === "x") dec *= n.length;
  var widths = o.results.length > 1 ? len : [(o.op === "x" ? len.reduce((a, b) => a + b) : Math.max(...len) + (o.op === "+"))
    + (dec && dec + 1) + signed];
  var tiles = [..."0123456789"].concat(signed ? ["−"] : [], dec ? [point] : [], [""]), places = [], rows = [];
  fields.forEach((f, r) => {
    var row = el("div", "kib-digit-row kib-num-field", "", { role: "group", "aria-label": f.getAttribute("aria-label") });
    row.cells = [];
    for (var i = 0; i < widths[r]; i++) {
      row.cells.push(places.length);
      places.push({ label: `${f.getAttribute("aria-label")} ${i + 1}`, node: el("div"), row, ch: "" });
    }
    Object.defineProperty(row, "value", {
      get: () => {
        var s = row.cells.map(c => places[c].ch || " ").join("").trim();
        return /\s/.test(s) ? "?" : s;
      },
      set: v => {
        var chars = [...(dec ? (+v).toFixed(dec).replace(".", point) : String(v).replace("-", "−"))];
        row.cells.forEach((c, i) => { places[c].ch = chars[i - row.cells.length + chars.length] || ""; });
        show();
      }
    });
    row.focus = () => places[row.cells[0]].drop.focus();
    f.replaceWith(row);
    rows.push(row);
  });
  var d = ui.dnd({ activity: act, bankLabel: K.t("digits"), places, onChange: item => {
    var place = places[item.place];
    d.put(item, -1);
    // Back at its own spot in the bank: the digits stay in order.
    item.li.parentNode.insertBefore(item.li, item.li.parentNode.children[item.index]);
    if (act.solved) return;
    place.ch = tiles[item.index];
    if (place.row.classList.contains("kib-wrong")) ui.unmark(place.row);
    show();
  }, items: tiles.map(t => ({ label: t || K.t("erase"), node: t ? null : el("span", "", "⌫") })) });
  places.forEach((p, i) => {
    p.drop = d.places[i].drop;
    p.row.append(p.node);
  });
  function show() {
    places.forEach(p => {
      p.drop.textContent = p.ch;
      p.drop.setAttribute("aria-label", tr("place", p.label, p.ch || K.t("nothing")));
    });
  }
  show();
  d.bank.classList.add("kib-digit-bank");
  box.append(d.bank);
  fields.splice(0, fields.length, ...rows);
}

K.register("operacion", {
  types: [26, 33], interaction: "numeric",
  activity: p => !!operation(p),
  render(box, p) {
    var o = operation(p), keys = p.modo === "1" || p.modo === "2", fields, shape, n = o.numbers;
    if (o.results.length > 1) {
      fields = [numField(K.t("quotient"), keys), numField(K.t("remainder"), keys)];
      shape = put(el("div", "kib-division" + (o.op === "d" ? " kib-division-d" : "")),
                  [el("span", "kib-op-number", n[0]), el("span", "kib-divisor", n[1])]
                    .concat(fields.map(f => put(el("div", "kib-op-answer"), [f]))));
    } else {
      fields = [numField(K.t("result"), keys)];
      shape = put(el("div", "kib-column-op"), n.map((x, i) => put(el("div", "kib-op-line"),
        [el("span", "kib-op-sign", i === n.length - 1 ? SIGNS[o.op] : ""), el("span", "kib-op-number", x)])).concat(put(el("div", "kib-op-line kib-op-result"), [el("span", "kib-op-sign", "="), fields[0]])));
    }
    box.append(set(shape, { role: "group", "aria-label": n.join(` ${SIGNS[o.op]} `) }));
    if (p.modo === "1") digitBank(this, box, o, fields);
    else if (keys) keypad(box, fields);
    grade(this, box, fields, () => fields.map((f, i) => near(num(f.value), o.results[i])), fields.length > 1, o.results);
  }
});

// 31: measure

var measures = p => K.list(p.etiquetas).map(K.fields).filter(f => !isNaN(num(f[0])) && (ui.filled(f[1]) || f[2]));

// With a target the student adds objects (repeats allowed) to a tray that must sum to it; without,
// writes the sum of all.
K.register("medidas", {
  types: [31], interaction: "numeric",
  activity: p => measures(p).length > 0,
  render(box, p) {
    var act = this, target = num(p.valor), sum = 0, held = [], tray = null;
    ui.question(box, p);
    if (!isNaN(target)) {
      box.append(el("p", "kib-goal", tr("goal", target)));
      tray = el("ul", "kib-tray", "", { "aria-label": K.t("tray") });
    }
    box.appendChild(put(ui.grid("kib-cards"), measures(p).map((f, i) => {
      var v = num(f[0]), name = K.plain(f[1]) || tr("picture", i + 1);
      var card = ui.card(ui.media(f[2], name), f[1], "kib-measure");
      sum += v;
      card.append(el("div", "kib-badge", v));
      // The measure stays in the script: an <li>'s value would keep only a whole number.
      if (tray) card.appendChild(set(ui.button(K.t("add"), () => {
        if (act.solved) return;
        var one = { v, name, li: tray.appendChild(el("li")) };
        one.li.appendChild(set(ui.button(name + " ✕", () => {
          if (act.solved) return;
          held.splice(held.indexOf(one), 1);
          one.li.remove();
          act.touch();
          act.say(tr("returned", name));
        }, "kib-tray-item"), { "aria-label": tr("remove", name) }));
        held.push(one);
        act.touch();
        act.say(tr("placed", name, K.t("tray")));
      }, "kib-add"), { "aria-label": `${K.t("add")}: ${name}` }));
      return card;
    })));
    if (!tray) {
      var label = el("span", "", K.t("total")), f = numField(label);
      box.append(put(el("div", "kib-answer-row"), [label, f]));
      return grade(act, box, [f], () => [near(num(f.value), sum)], false, [sum]);
    }
    box.append(tray);
    ui.check(act, box, {
      answered: () => held.length > 0,
      check: () => {
        var total = held.reduce((t, one) => t + one.v, 0);
        ui.result(act, +near(total, target), 1, numbers([total]));
      }
    });
  }
});

// 40, 41: fractions

var fraction = (a, b) => put(el("span", "kib-fraction"), [a.nodeType ? a : el("span", "kib-num", a), el("span", "kib-sr", "/"),
  b.nodeType ? b : el("span", "kib-den", b)]);

// The author's `resp`, else worked out.
function fractionTask(p) {
  var n = K.list(p.numeros).map(num), sign = K.decode(p.forma || "+").trim(), r = K.list(p.resp).map(num);
  if (p.tipo == 41) {
    var rnd = K.random(K.seed()), d1 = randomNumber(rnd, n[1]) + 1;
    n = [randomNumber(rnd, n[0]), d1, randomNumber(rnd, n[0]), p.valor === "1" ? d1 : randomNumber(rnd, n[1]) + 1];
    r = [];
  }
  if (r.length < 2 || !r[1]) {
    r = sign === "+" ? [n[0] * n[3] + n[2] * n[1], n[1] * n[3]] : sign === "-" ? [n[0] * n[3] - n[2] * n[1], n[1] * n[3]]
      : /^[x*×·]$/.test(sign) ? [n[0] * n[2], n[1] * n[3]] : /^[/:÷]$/.test(sign) ? [n[0] * n[3], n[1] * n[2]] : [];
  }
  return { n, sign, r, value: r[0] / r[1] };
}

K.register("fraccion", {
  types: [40, 41], interaction: "fill-in",
  activity: p => isFinite(fractionTask(p).value),
  render(box, p) {
    var t = fractionTask(p), keys = p.modo === "1", n = t.n;
    var fn = numField(K.t("numerator"), keys), fd = numField(K.t("denominator"), keys);
    box.append(put(el("div", "kib-fraction-line"), [fraction(n[0], n[1]), el("span", "kib-op-sign", SIGNS[t.sign] || t.sign),
        fraction(n[2], n[3]), el("span", "kib-op-sign", "="), fraction(fn, fd)]));
    if (keys) keypad(box, [fn, fd]);
    grade(this, box, [fn, fd], () => {
      var ok = num(fd.value) !== 0 && near(num(fn.value) / num(fd.value), t.value);
      return [ok, ok];
    }, false, t.r);
  }
});

// 49: formulae

// Rows of cells; a character with attribute "0" is a gap.
function formulae(p) {
  return K.list(p.etiquetas).map(item => {
    var f = K.fields(item), chars = [...K.decode(f[0] || "")], marks = f[1] || "", attrs = f[2] || "";
    var last = chars.length;
    while (last > 0 && chars[last - 1] === " " && attrs[last - 1] !== "0") last--;
    return chars.slice(0, last).map((ch, i) => ({ ch, mark: marks[i], gap: attrs[i] === "0" && ch.trim() !== "" }));
  });
}

K.register("formulas", {
  types: [49], interaction: "fill-in",
  activity: p => formulae(p).some(r => r.some(c => c.gap)),
  render(box, p) {
    var wrap = box.appendChild(el("div", "kib-formulae")), fields = [], expected = [];
    formulae(p).forEach((cells, r) => {
      if (cells.length) wrap.appendChild(put(el("div", "kib-formula"), cells.map((c, i) => {
        var cell = el("span", "kib-formula-cell"), inner = cell;
        if (c.mark === "s" || c.mark === "i") inner = cell.appendChild(el(c.mark === "s" ? "sup" : "sub"));
        if (!c.gap) inner.textContent = c.ch === " " ? "\u00a0" : c.ch;
        else {
          fields.push(inner.appendChild(ui.field(tr("position", r + 1, i + 1), { maxlength: 1, cls: "kib-formula-gap" })));
          expected.push(c.ch);
        }
        return cell;
      })));
    });
    if (fields.length) ui.check(this, box, { fields, expected, exact: true });
  }
});
})(KIB);
