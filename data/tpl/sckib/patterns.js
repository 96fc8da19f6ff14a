/* The answering patterns the page types share and the families' small helpers. Pointer Events
  only, so mouse, finger and pen behave the same. */
(K => {
"use strict";
var ui = K.ui;

// A word with a singular and a plural ("one~more") takes the one its count {0} asks for.
ui.tr = (key, a, b) => {
  var f = K.t(key).split("~");
  return f[a != 1 && f[1] ? 1 : 0].replace("{0}", a).replace("{1}", b);
};
ui.filled = s => K.norm(s, true) !== "";
ui.question = (box, p) => { if (ui.filled(p.texto)) box.appendChild(ui.text(p.texto, "kib-question")); };
ui.range = n => [...Array(n).keys()];
ui.child = (parent, tag, cls, text) => parent.appendChild(ui.el(tag, cls, text));
ui.seedOf = p => parseInt(p.id, 10) || 1;
ui.result = (act, right, of, response) => {
  if (right === of) act.right(response);
  else act.wrong([right, of], response);
};
// Sentences of types 8 and 48, and their list: picture, visible part, sound; add(s, i, main,
// text) puts the answer in.
ui.sentences = p => {
  var visible = K.list(p.textos), sounds = K.list(p.sons), pictures = K.list(p.imaxes);
  return K.list(p.respuestas).map((answer, i) => ({ answer, visible: visible[i], sound: sounds[i], picture: pictures[i] }))
    .filter(s => ui.filled(s.answer));
};
ui.sentenceList = (box, items, add) => {
  var list = box.appendChild(ui.el("ol", "kib-sentences"));
  items.forEach((s, i) => {
    var li = list.appendChild(ui.el("li", "kib-sentence"));
    ui.add(li, ui.media(s.picture, ui.tr("picture", i + 1)));
    var main = li.appendChild(ui.el("div", "kib-sentence-main"));
    var text = ui.filled(s.visible) && main.appendChild(ui.text(s.visible, "kib-sentence-text"));
    ui.add(main, ui.audio(s.sound, ui.tr("soundN", i + 1)));
    add(s, i, main, text);
  });
};
ui.typed = e => !e.ctrlKey && !e.altKey && !e.metaKey && e.key.length === 1 && !/^(INPUT|TEXTAREA|SELECT)$/.test(e.target.tagName);

// Nothing in it hints at the answer.
ui.field = (label, opts = {}) => {
  var long = opts.long, f = ui.el(long ? "textarea" : "input", `kib-field${long ? " kib-field-long" : ""} ${opts.cls || ""}`.trim(),
    "", { autocomplete: "off", autocapitalize: "off", autocorrect: "off", spellcheck: "false" });
  if (long) f.rows = opts.rows || 4;
  else f.type = "text";
  if (opts.maxlength) f.maxLength = opts.maxlength;
  if (opts.inputmode) f.inputMode = opts.inputmode;
  if (label?.nodeType) f.setAttribute("aria-labelledby", label.id ||= "kib-l" + ++ui.ids);
  else f.setAttribute("aria-label", K.plain(label || K.t("answer")));
  return f;
};
ui.ids = 0;

// A right answer is locked.
ui.mark = (node, ok) => {
  var mark = node.kibMark ||= node.insertAdjacentElement("afterend", ui.el("span"));
  mark.replaceChildren(ui.el("span", "", ok ? "✓" : "✗", { "aria-hidden": "true" }),
    ui.el("span", "kib-sr", K.t(ok ? "markRight" : "markWrong")));
  mark.className = "kib-mark kib-mark-" + (ok ? "right" : "wrong");
  node.classList.toggle("kib-right", ok);
  node.classList.toggle("kib-wrong", !ok);
  if (!ok) return node.setAttribute("aria-invalid", "true");
  node.removeAttribute("aria-invalid");
  if (node.tagName === "SELECT") node.disabled = true;
  else if ("readOnly" in node && node.tagName !== "BUTTON") node.readOnly = true;
  else node.setAttribute("aria-disabled", "true");
};

ui.unmark = node => {
  node.kibMark?.remove();
  node.kibMark = null;
  node.classList.remove("kib-right", "kib-wrong");
  node.removeAttribute("aria-invalid");
};

// Pattern W: opts.fields checked against opts.expected (text rule, or opts.exact) or by
// opts.judge() (a boolean per field); opts.whole scores no share. Else opts.check() and
// opts.answered().
ui.check = (act, box, opts) => {
  var fields = opts.fields || [], row = ui.el("div", "kib-check-row");
  var button = row.appendChild(ui.button(K.t("check"), run, "kib-check"));
  box.append(row);

  function checkFields() {
    var oks = opts.judge ? opts.judge() : fields.map((f, i) => K.same(f.value, opts.expected[i], opts.exact));
    fields.forEach((f, i) => ui.mark(f, oks[i]));
    var firstWrong = fields.find((f, i) => !oks[i]), response = opts.response ? opts.response() : fields.map(f => K.norm(f.value, true)).join(";");
    if (opts.whole && firstWrong) act.wrong(0, response);
    else ui.result(act, oks.filter(Boolean).length, fields.length, response);
    firstWrong?.focus();
  }

  function run() {
    if (act.solved) return;
    if (!(opts.answered ? opts.answered() : fields.some(f => ui.filled(f.value)))) return act.say(K.t("answerFirst"));
    (opts.check || checkFields)();
    sync();
  }

  function sync() {
    row.classList.toggle("kib-done", button.hidden = act.solved);
  }

  function edited(e) {
    if (fields.includes(e.target) && e.target.classList.contains("kib-wrong")) ui.unmark(e.target);
    act.touch();
  }
  box.addEventListener("input", edited);
  box.addEventListener("change", edited);
  // Enter goes to the next empty field, or checks when there is none.
  box.addEventListener("keydown", e => {
    var at = fields.indexOf(e.target);
    if (e.key !== "Enter" || e.shiftKey || at < 0 || e.target.tagName === "TEXTAREA") return;
    e.preventDefault();
    for (var k = 1; k <= fields.length; k++) {
      var f = fields[(at + k) % fields.length];
      if (!f.readOnly && !f.disabled && !ui.filled(f.value)) return f.focus();
    }
    run();
  });
  if (act.solved) {
    fields.forEach((f, i) => {
      f.value = K.plain(String(opts.expected[i]).split("|")[0]);
      ui.mark(f, true);
    });
  }
  sync();
  return { row, sync };
};

// Past 6 px node follows the pointer. Captured on the press, or a fast first move leaves handle.
// on.can(), on.start(), on.end(e, rect) (e null when cancelled). A mouse drag's click is swallowed;
// a key's click has no detail.
ui.drag = (handle, node, on) => {
  var start = null, moved = false;
  handle.addEventListener("pointerdown", e => {
    if (e.button > 0 || (on.can && !on.can())) return;
    start = { x: e.clientX, y: e.clientY, id: e.pointerId };
    moved = false;
    handle.setPointerCapture(e.pointerId);
  });
  handle.addEventListener("pointermove", e => {
    if (!start || e.pointerId !== start.id) return;
    var dx = e.clientX - start.x, dy = e.clientY - start.y;
    if (!moved && Math.abs(dx) + Math.abs(dy) < 6) return;
    if (!moved) {
      moved = true;
      node.classList.add("kib-dragging");
      on.start?.();
    }
    node.style.transform = `translate(${dx}px,${dy}px)`;
    if (e.clientY < 40) window.scrollBy(0, -12);
    else if (e.clientY > window.innerHeight - 40) window.scrollBy(0, 12);
  });
  function end(e) {
    if (!start) return;
    start = null;
    if (!moved) return;
    var rect = handle.getBoundingClientRect();
    node.style.transform = "";
    node.classList.remove("kib-dragging");
    on.end(e.type === "pointerup" ? e : null, rect);
  }
  handle.addEventListener("pointerup", end);
  handle.addEventListener("pointercancel", end);
  handle.addEventListener("click", e => {
    if (moved && e.detail) e.stopImmediatePropagation();
    moved = false;
  }, true);
};

// Items go from a bank to places, by pointer, tap and tap, or keys. opts: items and places [{label,
// node}], many (places hold many; else a full place swaps), onChange(item). The caller lays out
// d.bank and d.places[i].el; d.response() says "item.place" ("2.a,3.c").
ui.dnd = opts => {
  var d = { items: [], places: [], picked: null, many: !!opts.many }, act = opts.activity;
  var bank = { index: -1, label: opts.bankLabel || K.t("bank"), el: ui.el("div", "kib-bank") };
  bank.list = bank.el.appendChild(ui.el("ul", "kib-bank-list", "", { role: "list", "aria-label": bank.label }));
  bank.drop = bank.el.appendChild(ui.button(K.t("toBank"), null, "kib-drop kib-drop-bank"));
  d.bank = bank.el;

  (opts.places || []).forEach((p, i) => {
    var place = { index: i, label: K.plain(p.label), el: p.node || ui.el("div") };
    place.el.classList.add("kib-place");
    place.drop = place.el.appendChild(ui.button(p.label, null, "kib-drop"));
    place.held = place.el.appendChild(ui.el("ul", "kib-held", "", { role: "list" }));
    d.places.push(place);
  });
  var all = [bank].concat(d.places);

  (opts.items || []).forEach((it, i) => {
    var item = { index: i, label: K.plain(it.label), place: -1, locked: false };
    item.li = bank.list.appendChild(ui.el("li", "kib-item-slot"));
    item.el = item.li.appendChild(ui.el("button", "kib-item", "", { type: "button", "aria-pressed": "false" }));
    if (it.node) ui.set(item.el, { "aria-label": item.label }).appendChild(it.node);
    else item.el.textContent = item.label;
    d.items.push(item);
    ui.drag(item.el, item.el, {
      can: () => !item.locked,
      start: () => pick(item, true),
      end: e => {
        var target = e && targetAt(e.clientX, e.clientY);
        if (target) drop(target);
        else unpick();
      }
    });
    item.el.addEventListener("click", e => {
      e.stopPropagation();
      if (item.locked) return;
      if (d.picked === item) {
        unpick();
        act?.say(K.t("cancelled"));
      } else if (d.picked && item.place >= 0) drop(d.places[item.place]);
      else pick(item);
    });
  });

  var holdersOf = place => d.items.filter(it => it.place === place.index);

  function describe() {
    d.places.forEach(place => {
      place.drop.setAttribute("aria-label", ui.tr("place", place.label, holdersOf(place).map(it => it.label).join(", ") || K.t("nothing")));
    });
    bank.el.classList.toggle("kib-empty-bank", !holdersOf(bank).length);
  }

  function targets() {
    var item = d.picked;
    if (!item) return [];
    var list = d.places.filter(p => p.index !== item.place && (d.many || !holdersOf(p).some(it => it.locked)));
    if (item.place >= 0) list.unshift(bank);
    return list;
  }

  function picking(item, on) {
    item.el.setAttribute("aria-pressed", String(on));
    item.el.classList.toggle("kib-picked", on);
    document.body.classList.toggle("kib-dragging-on", on);
    bank.el.classList.toggle("kib-can-return", on && item.place >= 0);
    (on ? targets() : all).forEach(t => t.el.classList.toggle("kib-target", on));
    document[on ? "addEventListener" : "removeEventListener"]("keydown", pickedKeys, true);
  }

  function pick(item, quiet) {
    unpick();
    d.picked = item;
    picking(item, true);
    if (!quiet) act?.say(ui.tr("picked", item.label));
  }

  function unpick() {
    if (d.picked) picking(d.picked, false);
    d.picked = null;
  }

  // index -1 is the bank; a full single place's item goes where this one was.
  d.put = (item, index) => {
    if (typeof item === "number") item = d.items[item];
    var from = item.place;
    if (index >= 0 && !d.many) {
      holdersOf(d.places[index]).forEach(other => {
        if (other !== item) move(other, other.locked ? -1 : from);
      });
    }
    move(item, index);
    describe();
  };

  function move(item, index) {
    item.place = index;
    (index >= 0 ? d.places[index].held : bank.list).appendChild(item.li);
  }

  function drop(target) {
    var item = d.picked;
    if (!item) return;
    var valid = targets().includes(target);
    unpick();
    if (!valid) return;
    if (target.index !== item.place) {
      d.put(item, target.index);
      if (item.el.kibMark) ui.unmark(item.el);
      if (act) {
        act.touch();
        act.say(ui.tr(target.index >= 0 ? "placed" : "returned", item.label, target.label));
      }
      opts.onChange?.(item);
    }
    item.el.focus({ preventScroll: true });
  }

  function pickedKeys(e) {
    // Left the page with an item picked: the keys are the book's again.
    if (!d.picked.el.offsetParent) return unpick();
    var list = targets(), k = e.key, item = d.picked;
    var at = list.findIndex(t => t.drop === document.activeElement);
    var step = k === "Tab" ? (e.shiftKey ? -1 : 1) : /^Arrow(Right|Down)$/.test(k) ? 1 : /^Arrow(Left|Up)$/.test(k) ? -1 : 0;
    if (k === "Escape") {
      unpick();
      item.el.focus();
    } else if (!step || !list.length) return;
    else list[at < 0 ? (step > 0 ? 0 : list.length - 1) : (at + step + list.length) % list.length].drop.focus();
    e.preventDefault();
    e.stopPropagation();
  }

  function targetAt(x, y) {
    var hit = document.elementFromPoint(x, y);
    return hit && all.find(t => t.el.contains(hit));
  }

  all.forEach(t => t.el.addEventListener("click", () => { if (d.picked) drop(t); }));

  d.where = i => d.items[i].place;
  d.lock = i => {
    d.items[i].locked = true;
    ui.mark(d.items[i].el, true);
  };
  d.reject = i => {
    d.put(i, -1);
    ui.mark(d.items[i].el, false);
  };
  d.response = () => d.items.filter(it => it.place >= 0).map(it => `${it.index + 1}.${String.fromCharCode(97 + it.place)}`).join(",");
  describe();
  return d;
};

// Pattern D checked by item: items {label | name, node, extra, home, row, answer}; o.lay a class or
// the node holding o.places. A row scores together; on single places an item whose label is the
// place's answer counts too. Unlabelled items are named by their shown place.
ui.match = (act, box, o, seed) => {
  var src = K.shuffle(o.items, seed);
  if (!o.quiet) box.appendChild(ui.note(K.t(o.many ? "classify" : "match")));
  var d = ui.dnd({
    activity: act, many: o.many, places: o.places,
    items: src.map((it, n) => ({ label: it.label || ui.tr(it.name || "picture", n + 1), node: it.node }))
  });
  src.forEach((it, n) => { if (it.extra) d.items[n].li.appendChild(it.extra(d.items[n].label)); });
  box.append(d.bank);
  var row = o.lay.nodeType ? o.lay : ui.el("div", o.lay);
  if (!o.lay.nodeType) d.places.forEach(pl => row.appendChild(pl.el));
  box.append(row);
  function ok(n) {
    var w = d.items[n].place, it = src[n];
    return w >= 0 && (w === it.home || !o.many && !!it.label && o.items.some(x => x.home === w && K.same(it.label, x.answer || x.label)));
  }
  if (act.solved) src.forEach((it, n) => { d.put(n, it.home); d.lock(n); });
  ui.check(act, box, {
    answered: () => d.items.some(it => it.place >= 0 && !it.locked),
    check: () => {
      var response = d.response(), units = {}, right = 0, of = 0, u;
      d.items.forEach((item, n) => {
        var good = ok(n);
        u = src[n].row == null ? "i" + n : src[n].row;
        units[u] = units[u] !== false && good;
        if (good) { if (!item.locked) d.lock(n); } else if (item.place >= 0) d.reject(n);
      });
      for (u in units) {
        of++;
        if (units[u]) right++;
      }
      ui.result(act, right, of, response);
    }
  });
  return d;
};

// Pattern S: tiles [{label, node}] onto numbered places, also by typing a tile's character, or a
// tap with opts.tap. s.order(): each place's tile, -1 for none.
ui.sequence = (act, tiles, opts = {}) => {
  var d = ui.dnd({ activity: act, items: tiles, places: tiles.map((t, i) => ({ label: String(i + 1) })) });
  var el = d.el = ui.el("div", "kib-sequence"), line = ui.el("ol", "kib-line");
  if (opts.label) line.setAttribute("aria-label", opts.label);
  d.places.forEach(p => line.appendChild(ui.el("li")).appendChild(p.el));
  el.append(d.bank, line);
  d.order = () => d.places.map(p => d.items.findIndex(it => it.place === p.index));
  function toLine(item) {
    var free = d.order().indexOf(-1);
    if (item.locked || (item.place < 0 && free < 0)) return;
    d.put(item, item.place < 0 ? free : -1);
    if (item.el.kibMark) ui.unmark(item.el);
    act.touch();
    item.el.focus({ preventScroll: true });
    act.say(ui.tr(item.place < 0 ? "returned" : "placed", item.label, item.place + 1));
  }
  el.addEventListener("keydown", e => {
    if (d.picked || !ui.typed(e) || !e.key.trim()) return;
    var key = e.key.toLocaleLowerCase();
    var item = d.items.find(it => it.place < 0 && it.label.toLocaleLowerCase() === key);
    if (!item || d.order().indexOf(-1) < 0) return;
    e.preventDefault();
    toLine(item);
  });
  if (opts.tap) {
    el.addEventListener("click", e => {
      var item = d.items.find(it => it.el.contains(e.target));
      if (!item) return;
      e.stopPropagation();
      toLine(item);
    }, true);
  }
  d.labels = () => d.order().map(t => t < 0 ? "" : d.items[t].label);
  d.used = () => d.order().some(t => t >= 0);
  d.settle = expected => {
    var labels = d.labels(), ok = labels.every((l, i) => K.same(l, expected[i], true));
    d.order().forEach((t, i) => {
      if (t < 0 || d.items[t].locked) return;
      if (ok) d.lock(t);
      else if (!K.same(labels[i], expected[i], true)) d.reject(t);
    });
    return ok;
  };
  d.solve = order => order.forEach((t, i) => { d.put(t, i); d.lock(t); });
  return d;
};

ui.checkLines = (act, box, lines) => ui.check(act, box, {
  answered: () => lines.some(s => s.used()),
  check: () => ui.result(act, lines.filter(s => s.ok()).length, lines.length, lines.map(s => s.response()).join(";"))
});

// Pattern G over cells[r][c]: one cell in the tab order; Space/Enter act(r, c), Escape cancel().
ui.gridKeys = (grid, cells, act, cancel) => {
  var at = { r: 0, c: 0 };
  grid.setAttribute("role", "grid");
  // A button keeps its role; the cell around it is the grid cell.
  var holder = cell => cell.tagName === "BUTTON" ? cell.parentNode : cell;
  cells.forEach((row, r) => {
    if (row[0] && holder(row[0]).parentNode !== grid) holder(row[0]).parentNode.setAttribute("role", "row");
    row.forEach((cell, c) => {
      holder(cell).setAttribute("role", "gridcell");
      cell.tabIndex = -1;
      cell.addEventListener("focus", () => { if (at.r !== r || at.c !== c) focus(r, c, false); });
    });
  });
  function focus(r, c, move) {
    r = Math.max(0, Math.min(cells.length - 1, r));
    c = Math.max(0, Math.min(cells[r].length - 1, c));
    cells[at.r][at.c].tabIndex = -1;
    at = { r, c };
    cells[r][c].tabIndex = 0;
    if (move !== false) cells[r][c].focus();
  }
  grid.addEventListener("keydown", e => {
    var r = at.r, c = at.c, last = cells.length - 1;
    switch (e.key) {
    case "ArrowRight": c++; break;
    case "ArrowLeft": c--; break;
    case "ArrowDown": r++; break;
    case "ArrowUp": r--; break;
    case "Home": if (e.ctrlKey) r = 0; c = 0; break;
    case "End": if (e.ctrlKey) r = last; c = cells[e.ctrlKey ? last : r].length - 1; break;
    case " ": case "Enter": e.preventDefault(); if (act) act(r, c); return;
    case "Escape": if (cancel) { e.preventDefault(); cancel(); } return;
    default: return;
    }
    e.preventDefault();
    focus(r, c);
  });
  focus(0, 0, false);
  return { focus };
};

// div.kib-gc cells: act(i), act(-1) on Escape; without act read-only.
ui.cellGrid = (rows, cols, name, cls, act) => {
  var grid = ui.el("div", "kib-g", "", act ? { "aria-label": name } : { "aria-label": name, "aria-readonly": "true" });
  var all = ui.range(rows).map(() => {
    var row = grid.appendChild(ui.el("div", "kib-g-row"));
    return ui.range(cols).map(() => row.appendChild(ui.el("div", "kib-gc " + cls)));
  });
  grid.style.setProperty("--kib-cols", cols);
  grid.keys = ui.gridKeys(grid, all, act && ((r, c) => act(r * cols + c)), act && (() => act(-1)));
  grid.cells = all.flat();
  return grid;
};

// onSlide(from, to) while moving, onEnd(from, to) on release; the cell under the finger may be in
// another grid.
ui.slide = (grid, onEnd, onSlide) => {
  var from, to;
  function under(e) {
    var t = document.elementFromPoint(e.clientX, e.clientY);
    return t && t.closest(".kib-gc");
  }
  function on(type, f) { grid.addEventListener("pointer" + type, f); }
  on("down", e => {
    from = to = e.button > 0 ? null : under(e);
    if (from) grid.setPointerCapture(e.pointerId);
  });
  on("move", e => {
    var c = from && under(e);
    if (c && c !== to && onSlide) onSlide(from, c);
    to = c || to;
  });
  on("up", () => {
    var f = from;
    from = null;
    if (f) onEnd(f, to);
  });
  on("cancel", () => { from = null; });
};

// Pattern K: typing a key's character anywhere in box presses it.
ui.keys = (box, chars, onKey, label) => {
  var group = ui.el("div", "kib-keys", "", { role: "group", "aria-label": label || K.t("letters") });
  var keys = {};
  chars.forEach(ch => {
    var b = group.appendChild(ui.button(ch, () => { if (!b.disabled) onKey(ch, b); }, "kib-key-button"));
    keys[ch.toLocaleLowerCase()] = b;
  });
  // Also on the page's heading, where a page change leaves the focus.
  document.addEventListener("keydown", e => {
    var t = e.target, b = ui.typed(e) && keys[e.key.toLocaleLowerCase()];
    if (!b || !box.contains(t) && !(t.matches(".kib-page-head") && t.parentNode.contains(box))) return;
    e.preventDefault();
    b.click();
  });
  return { el: group, keys };
};

// Pattern P: faces [{pair, node, label}] face down; two that differ turn back after 1.2 s. opts:
// columns, turned, miss, found, done.
ui.cards = (faces, opts) => {
  var on = (name, a, b) => opts[name]?.(a, b), cards = [], open = [], timer = null, rows = [];
  var grid = ui.el("div", "kib-cards-grid"), columns = opts.columns || Math.ceil(Math.sqrt(faces.length));
  grid.style.setProperty("--kib-cols", columns);
  faces.forEach((face, i) => {
    if (i % columns === 0) {
      rows.push([]);
      grid.append(ui.el("div", "kib-cards-row"));
    }
    var card = { face, el: grid.lastChild.appendChild(ui.el("div", "kib-card-cell")) };
    card.button = card.el.appendChild(ui.el("button", "kib-turn", "", { type: "button" }));
    card.button.addEventListener("click", () => turn(card));
    card.front = card.button.appendChild(ui.el("span", "kib-turn-front"));
    cards.push(card);
    rows[rows.length - 1].push(card.button);
    show(card, false);
  });
  // A face-down card holds nothing of its face.
  function show(card, up) {
    card.up = up;
    card.el.classList.toggle("kib-up", up);
    if (up) card.front.appendChild(card.face.node);
    else card.front.textContent = "";
    card.button.setAttribute("aria-label", up ? K.plain(card.face.label) : ui.tr("faceDown", cards.indexOf(card) + 1));
  }
  function back() {
    clearTimeout(timer);
    open.forEach(c => show(c, false));
    open = [];
  }
  function turn(card) {
    if (card.up || card.done) return;
    if (open.length === 2) back();
    show(card, true);
    on("turned", card.face);
    open.push(card);
    if (open.length < 2) return;
    var a = open[0], b = open[1];
    if (a.face.pair !== b.face.pair) {
      on("miss", a.face, b.face);
      timer = setTimeout(back, 1200);
      return;
    }
    a.done = b.done = true;
    open = [];
    on("found", a.face, b.face);
    if (cards.every(c => c.done)) on("done");
  }
  ui.gridKeys(grid, rows, (r, c) => turn(cards[r * columns + c]));
  return { el: grid, cards };
};

ui.timer = act => {
  var t = ui.el("div", "kib-timer", "", { role: "timer", "aria-label": K.t("timeLeft") });
  act.clockView = s => {
    s = Math.max(0, s);
    t.textContent = `${Math.floor(s / 60)}:${String(s % 60).padStart(2, "0")}`;
  };
  return t;
};
})(KIB);
