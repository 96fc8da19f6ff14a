/* The answering patterns the page types share: fields with their check, marks, drag and drop
  (pointer, tap-tap and keyboard alike), grid keys, on-screen keys, turning cards and the timer.
  Pointer Events only, so mouse, finger and pen behave the same. */
(function (K) {
  "use strict";
  var ui = K.ui;

  /* ---------- fields and marks ---------- */

  // An answer field: label is a text or the element that labels it; opts.long makes a
  // multi-line field, opts.maxlength limits it. Nothing in it hints at the answer.
  ui.field = function (label, opts) {
    opts = opts || {};
    var f = document.createElement(opts.long ? "textarea" : "input");
    f.className = "kib-field" + (opts.long ? " kib-field-long" : "") + (opts.cls ? " " + opts.cls : "");
    if (opts.long) f.rows = opts.rows || 4;
    else f.type = "text";
    f.setAttribute("autocomplete", "off");
    f.setAttribute("autocapitalize", "off");
    f.setAttribute("autocorrect", "off");
    f.spellcheck = false;
    if (opts.maxlength) f.maxLength = opts.maxlength;
    if (opts.inputmode) f.inputMode = opts.inputmode;
    if (label && label.nodeType === 1) {
      if (!label.id) label.id = "kib-l" + (++ui.ids);
      f.setAttribute("aria-labelledby", label.id);
    } else {
      f.setAttribute("aria-label", K.plain(label || K.t("answer")));
    }
    return f;
  };
  ui.ids = 0;

  // ✓ or ✗ beside an answer, in words for screen readers too. A right answer is locked.
  ui.mark = function (node, ok) {
    var mark = node.kibMark;
    if (!mark) {
      mark = node.kibMark = ui.el("span", "kib-mark");
      node.insertAdjacentElement("afterend", mark);
    }
    mark.textContent = "";
    var sign = ui.el("span", "", ok ? "✓" : "✗");
    sign.setAttribute("aria-hidden", "true");
    mark.appendChild(sign);
    mark.appendChild(ui.el("span", "kib-sr", K.t(ok ? "markRight" : "markWrong")));
    mark.className = "kib-mark " + (ok ? "kib-mark-right" : "kib-mark-wrong");
    node.classList.toggle("kib-right", ok);
    node.classList.toggle("kib-wrong", !ok);
    if (ok) {
      node.removeAttribute("aria-invalid");
      if ("readOnly" in node && node.tagName !== "BUTTON" && node.tagName !== "SELECT") node.readOnly = true;
      else node.setAttribute("aria-disabled", "true");
    } else {
      node.setAttribute("aria-invalid", "true");
    }
  };

  ui.unmark = function (node) {
    if (node.kibMark && node.kibMark.parentNode) node.kibMark.parentNode.removeChild(node.kibMark);
    node.kibMark = null;
    node.classList.remove("kib-right", "kib-wrong");
    node.removeAttribute("aria-invalid");
  };

  /* ---------- the check ---------- */

  // The Check button after the activity. Pattern W: opts.fields with opts.expected (text
  // rule, or opts.exact) are checked by item. Otherwise opts.check() does the check and
  // opts.answered() says whether there is anything to check. opts.retry() deals a new round
  // behind a "Try again" button after a failed one.
  ui.check = function (act, box, opts) {
    var fields = opts.fields || [];
    var row = ui.el("div", "kib-check-row");
    var button = ui.button(K.t("check"), run, "kib-check");
    row.appendChild(button);
    var again = null;
    if (opts.retry) {
      again = ui.button(K.t("tryAgain"), function () {
        opts.retry();
        act.touch();
        sync();
      }, "kib-again");
      row.appendChild(again);
    }
    box.appendChild(row);

    function answered() {
      if (opts.answered) return opts.answered();
      return fields.some(function (f) { return K.norm(f.value, true) !== ""; });
    }

    function checkFields() {
      var right = 0, firstWrong = null;
      fields.forEach(function (f, i) {
        var ok = K.same(f.value, opts.expected[i], opts.exact);
        ui.mark(f, ok);
        if (ok) right++;
        else if (!firstWrong) firstWrong = f;
      });
      var response = fields.map(function (f) { return K.norm(f.value, true); }).join(";");
      if (right === fields.length) act.right(response);
      else {
        act.wrong([right, fields.length], response);
        firstWrong.focus();
      }
    }

    function run() {
      if (act.state === "solved") return;
      if (!answered()) {
        act.say(K.t("answerFirst"));
        return;
      }
      if (opts.check) opts.check();
      else checkFields();
      sync();
    }

    function sync() {
      var solved = act.state === "solved";
      button.hidden = solved || (!!again && act.state === "failed");
      if (again) again.hidden = act.state !== "failed";
      if (solved) row.classList.add("kib-done");
    }

    function edited(e) {
      if (fields.indexOf(e.target) >= 0 && e.target.classList.contains("kib-wrong")) ui.unmark(e.target);
      if (!again) act.touch();
    }
    box.addEventListener("input", edited);
    box.addEventListener("change", edited);
    // Enter in a one-line field checks once every field is filled, else goes on to the next
    // empty one.
    box.addEventListener("keydown", function (e) {
      if (e.key !== "Enter" || e.shiftKey || fields.indexOf(e.target) < 0 || e.target.tagName === "TEXTAREA") return;
      e.preventDefault();
      var at = fields.indexOf(e.target);
      for (var k = 1; k <= fields.length; k++) {
        var f = fields[(at + k) % fields.length];
        if (!f.readOnly && !K.norm(f.value, true)) return f.focus();
      }
      run();
    });
    // A solved page shows the first expected answers in their fields, locked.
    if (act.state === "solved") {
      fields.forEach(function (f, i) { f.value = K.plain(String(opts.expected[i]).split("|")[0]); ui.mark(f, true); });
    }
    sync();
    return { row: row, button: button, run: run, sync: sync };
  };

  /* ---------- drag and drop ---------- */

  // Items go from a bank to places. Three equal ways: press, move, release over a place; tap
  // the item, then the place; Space/Enter picks, Tab/Shift+Tab or arrows visit the valid
  // places, Space/Enter drops, Escape cancels. opts: items [{label, node}], places [{label,
  // node}], many (places hold many; else a drop on a full place swaps), onChange(item).
  // The caller lays out d.bank and each d.places[i].el; d.where(i) is item i's place or -1.
  ui.dnd = function (opts) {
    var d = { items: [], places: [], picked: null, many: !!opts.many };
    var act = opts.activity;
    var bank = { index: -1, label: opts.bankLabel || K.t("bank") };
    bank.el = ui.el("div", "kib-bank");
    bank.list = ui.el("ul", "kib-bank-list");
    bank.list.setAttribute("role", "list");
    bank.list.setAttribute("aria-label", bank.label);
    bank.drop = ui.button(K.t("toBank"), null, "kib-drop kib-drop-bank");
    bank.el.appendChild(bank.list);
    bank.el.appendChild(bank.drop);
    d.bank = bank.el;

    (opts.places || []).forEach(function (p, i) {
      var place = { index: i, label: K.plain(p.label) };
      place.el = p.node || ui.el("div");
      place.el.classList.add("kib-place");
      place.drop = ui.button(p.label, null, "kib-drop");
      place.held = ui.el("ul", "kib-held");
      place.held.setAttribute("role", "list");
      place.el.appendChild(place.drop);
      place.el.appendChild(place.held);
      d.places.push(place);
    });

    (opts.items || []).forEach(function (it, i) {
      var item = { index: i, label: K.plain(it.label), place: -1, locked: false };
      item.li = ui.el("li", "kib-item-slot");
      item.el = ui.el("button", "kib-item");
      item.el.type = "button";
      item.el.setAttribute("aria-pressed", "false");
      if (it.node) {
        item.el.appendChild(it.node);
        item.el.setAttribute("aria-label", item.label);
      } else {
        item.el.textContent = item.label;
      }
      item.li.appendChild(item.el);
      bank.list.appendChild(item.li);
      d.items.push(item);
      wireItem(item);
    });

    function holdersOf(place) {
      return d.items.filter(function (it) { return it.place === place.index; });
    }

    function describe() {
      d.places.forEach(function (place) {
        var held = holdersOf(place).map(function (it) { return it.label; });
        place.drop.setAttribute("aria-label", K.t("place").replace("{0}", place.label)
          .replace("{1}", held.length ? held.join(", ") : K.t("nothing")));
      });
      bank.el.classList.toggle("kib-empty-bank", !holdersOf(bank).length);
    }

    // Where the picked item may go: not its own place, not a single place a right item holds.
    function targets() {
      var item = d.picked;
      if (!item) return [];
      var list = d.places.filter(function (p) {
        return p.index !== item.place && (d.many || !holdersOf(p).some(function (it) { return it.locked; }));
      });
      if (item.place >= 0) list.unshift(bank);
      return list;
    }

    function pick(item, quiet) {
      if (d.picked) unpick();
      d.picked = item;
      item.el.setAttribute("aria-pressed", "true");
      item.el.classList.add("kib-picked");
      document.body.classList.add("kib-dragging-on");
      bank.el.classList.toggle("kib-can-return", item.place >= 0);
      targets().forEach(function (t) { t.el.classList.add("kib-target"); });
      document.addEventListener("keydown", pickedKeys, true);
      if (!quiet && act) act.say(K.t("picked").replace("{0}", item.label));
    }

    function unpick() {
      var item = d.picked;
      if (!item) return;
      d.picked = null;
      item.el.setAttribute("aria-pressed", "false");
      item.el.classList.remove("kib-picked");
      document.body.classList.remove("kib-dragging-on");
      bank.el.classList.remove("kib-can-return");
      [bank].concat(d.places).forEach(function (t) { t.el.classList.remove("kib-target"); });
      document.removeEventListener("keydown", pickedKeys, true);
    }

    // Moves item to place index (-1 the bank); a single place that holds another item gives
    // it back to where the moved one came from.
    d.put = function (item, index) {
      if (typeof item === "number") item = d.items[item];
      var from = item.place;
      if (index >= 0 && !d.many) {
        holdersOf(d.places[index]).forEach(function (other) {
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
      var valid = targets().indexOf(target) >= 0;
      unpick();
      if (!valid) return;
      if (target.index !== item.place) {
        d.put(item, target.index);
        if (item.el.kibMark) ui.unmark(item.el);
        if (act) {
          act.touch();
          act.say(target.index >= 0 ? K.t("placed").replace("{0}", item.label).replace("{1}", target.label)
                       : K.t("returned").replace("{0}", item.label));
        }
        if (opts.onChange) opts.onChange(item);
      }
      item.el.focus({ preventScroll: true });
    }

    function pickedKeys(e) {
      // The reader left the page with an item still picked: the keys are the book's again.
      if (!d.picked.el.offsetParent) return unpick();
      var list = targets(), active = document.activeElement;
      var at = -1;
      list.forEach(function (t, i) { if (t.drop === active) at = i; });
      var step = 0;
      if (e.key === "Tab") step = e.shiftKey ? -1 : 1;
      else if (e.key === "ArrowRight" || e.key === "ArrowDown") step = 1;
      else if (e.key === "ArrowLeft" || e.key === "ArrowUp") step = -1;
      else if (e.key === "Escape") {
        var item = d.picked;
        unpick();
        item.el.focus();
        e.preventDefault();
        e.stopPropagation();
        return;
      }
      if (!step || !list.length) return;
      e.preventDefault();
      e.stopPropagation();
      var next = at < 0 ? (step > 0 ? 0 : list.length - 1) : (at + step + list.length) % list.length;
      list[next].drop.focus();
    }

    function targetAt(x, y) {
      var hit = document.elementFromPoint(x, y);
      if (!hit) return null;
      if (bank.el.contains(hit)) return bank;
      for (var i = 0; i < d.places.length; i++) if (d.places[i].el.contains(hit)) return d.places[i];
      return null;
    }

    function wireItem(item) {
      var start = null, dragging = false, suppress = false;
      item.el.addEventListener("pointerdown", function (e) {
        if (item.locked || e.button > 0) return;
        start = { x: e.clientX, y: e.clientY, id: e.pointerId };
        // A finger's drag is followed by no click: forget the one a mouse drag leaves.
        dragging = suppress = false;
        // A fast first move leaves the item before it could catch the pointer.
        item.el.setPointerCapture(e.pointerId);
      });
      item.el.addEventListener("pointermove", function (e) {
        if (!start || e.pointerId !== start.id) return;
        var dx = e.clientX - start.x, dy = e.clientY - start.y;
        if (!dragging && Math.abs(dx) + Math.abs(dy) < 6) return;
        if (!dragging) {
          dragging = true;
          pick(item, true);
          item.el.classList.add("kib-dragging");
        }
        item.el.style.transform = "translate(" + dx + "px," + dy + "px)";
        var edge = 40, h = window.innerHeight;
        if (e.clientY < edge) window.scrollBy(0, -12);
        else if (e.clientY > h - edge) window.scrollBy(0, 12);
      });
      function end(e, cancelled) {
        if (!start) return;
        start = null;
        if (!dragging) return;
        dragging = false;
        suppress = true;
        item.el.style.transform = "";
        item.el.classList.remove("kib-dragging");
        var target = cancelled ? null : targetAt(e.clientX, e.clientY);
        if (target) drop(target);
        else unpick();
      }
      item.el.addEventListener("pointerup", function (e) { end(e, false); });
      item.el.addEventListener("pointercancel", function (e) { end(e, true); });
      item.el.addEventListener("click", function (e) {
        e.stopPropagation();
        if (suppress) {
          suppress = false;
          return;
        }
        if (item.locked) return;
        if (d.picked === item) {
          unpick();
          if (act) act.say(K.t("cancelled"));
        } else if (d.picked && item.place >= 0) {
          drop(d.places[item.place]);
        } else {
          pick(item);
        }
      });
    }

    [bank].concat(d.places).forEach(function (t) {
      t.el.addEventListener("click", function () { if (d.picked) drop(t); });
    });

    d.where = function (i) { return d.items[i].place; };
    d.lock = function (i) {
      var item = d.items[i];
      item.locked = true;
      item.el.setAttribute("aria-disabled", "true");
      ui.mark(item.el, true);
    };
    // A wrong item goes back to the bank with its ✗.
    d.reject = function (i) {
      var item = d.items[i];
      d.put(item, -1);
      ui.mark(item.el, false);
    };
    d.response = function (letters) {
      return d.items.map(function (it, i) {
        return it.place < 0 ? "" : (i + 1) + "." + (letters ? String.fromCharCode(97 + it.place) : it.place + 1);
      }).filter(Boolean).join(",");
    };
    describe();
    return d;
  };

  /* ---------- sequences ---------- */

  // Pattern S: tiles [{label, node}] (shuffled by the caller) and a line of numbered places.
  // Typing a tile's character in it puts that tile on the first free place; opts.tap makes
  // a tap or Enter on a tile do the same (a placed tile goes back). s.order() lists the tile
  // index on each place, -1 for an empty one.
  ui.sequence = function (act, tiles, opts) {
    opts = opts || {};
    var d = ui.dnd({ activity: act, items: tiles, places: tiles.map(function (t, i) { return { label: String(i + 1) }; }) });
    var el = d.el = ui.el("div", "kib-sequence");
    var line = ui.el("ol", "kib-line");
    if (opts.label) line.setAttribute("aria-label", opts.label);
    d.places.forEach(function (p) { ui.add(line.appendChild(ui.el("li")), p.el); });
    el.appendChild(d.bank);
    el.appendChild(line);
    d.order = function () {
      return d.places.map(function (p) {
        for (var i = 0; i < d.items.length; i++) if (d.items[i].place === p.index) return i;
        return -1;
      });
    };
    function toLine(item) {
      var free = d.order().indexOf(-1);
      if (item.locked || (item.place < 0 && free < 0)) return;
      d.put(item, item.place < 0 ? free : -1);
      if (item.el.kibMark) ui.unmark(item.el);
      act.touch();
      item.el.focus({ preventScroll: true });
      act.say(item.place < 0 ? K.t("returned").replace("{0}", item.label)
                  : K.t("placed").replace("{0}", item.label).replace("{1}", item.place + 1));
    }
    el.addEventListener("keydown", function (e) {
      if (d.picked || e.ctrlKey || e.altKey || e.metaKey || e.key.length !== 1 || !e.key.trim()) return;
      var key = e.key.toLocaleLowerCase();
      var item = d.items.filter(function (it) { return it.place < 0 && it.label.toLocaleLowerCase() === key; })[0];
      if (!item || d.order().indexOf(-1) < 0) return;
      e.preventDefault();
      toLine(item);
    });
    if (opts.tap) {
      el.addEventListener("click", function (e) {
        var item = d.items.filter(function (it) { return it.el.contains(e.target); })[0];
        if (!item) return;
        e.stopPropagation();
        toLine(item);
      }, true);
    }
    d.labels = function () { return d.order().map(function (t) { return t < 0 ? "" : d.items[t].label; }); };
    d.used = function () { return d.order().some(function (t) { return t >= 0; }); };
    // A check against the expected labels: a right line is locked; else tiles on a wrong
    // place go back marked and the others stay for the next try.
    d.settle = function (expected) {
      var labels = d.labels(), ok = labels.every(function (l, i) { return K.same(l, expected[i], true); });
      d.order().forEach(function (t, i) {
        if (t < 0 || d.items[t].locked) return;
        if (ok) d.lock(t);
        else if (!K.same(labels[i], expected[i], true)) d.reject(t);
      });
      return ok;
    };
    // The solved view: every tile on its place (order[i] = tile of place i), locked.
    d.solve = function (order) {
      order.forEach(function (t, i) { d.put(t, i); d.lock(t); });
    };
    return d;
  };

  /* ---------- grids ---------- */

  // Pattern G over cells[r][c]: one cell in the tab order, arrows, Home/End along the row,
  // Ctrl+Home/End to the corners; Space/Enter calls opts.act(r, c), Escape opts.cancel().
  ui.gridKeys = function (grid, cells, opts) {
    opts = opts || {};
    var at = { r: 0, c: 0 };
    grid.setAttribute("role", "grid");
    // A button keeps its role; the cell around it is the grid cell.
    function holder(cell) { return cell.tagName === "BUTTON" ? cell.parentNode : cell; }
    cells.forEach(function (row) {
      if (row[0] && holder(row[0]).parentNode !== grid) holder(row[0]).parentNode.setAttribute("role", "row");
      row.forEach(function (cell) {
        holder(cell).setAttribute("role", "gridcell");
        cell.tabIndex = -1;
      });
    });
    function focus(r, c, move) {
      r = Math.max(0, Math.min(cells.length - 1, r));
      c = Math.max(0, Math.min(cells[r].length - 1, c));
      cells[at.r][at.c].tabIndex = -1;
      at = { r: r, c: c };
      cells[r][c].tabIndex = 0;
      if (move !== false) cells[r][c].focus();
      if (opts.moved) opts.moved(r, c);
    }
    grid.addEventListener("keydown", function (e) {
      var r = at.r, c = at.c, last = cells.length - 1;
      switch (e.key) {
      case "ArrowRight": c++; break;
      case "ArrowLeft": c--; break;
      case "ArrowDown": r++; break;
      case "ArrowUp": r--; break;
      case "Home": if (e.ctrlKey) r = 0; c = 0; break;
      case "End": if (e.ctrlKey) r = last; c = cells[e.ctrlKey ? last : r].length - 1; break;
      case " ": case "Enter": e.preventDefault(); if (opts.act) opts.act(r, c, e); return;
      case "Escape": if (opts.cancel) { e.preventDefault(); opts.cancel(); } return;
      default: return;
      }
      e.preventDefault();
      focus(r, c);
    });
    cells.forEach(function (row, r) {
      row.forEach(function (cell, c) {
        cell.addEventListener("focus", function () { if (at.r !== r || at.c !== c) focus(r, c, false); });
      });
    });
    focus(0, 0, false);
    return { focus: focus, at: function () { return at; } };
  };

  // A grid of rows x cols cells (div.kib-gc in div.kib-g-row) with the grid keys: act(i) on
  // Space/Enter, act(-1) on Escape; without act it is read-only. grid.cells lists them all.
  ui.cellGrid = function (rows, cols, name, cls, act) {
    var grid = ui.el("div", "kib-g"), all = [];
    grid.setAttribute("aria-label", name);
    grid.style.setProperty("--kib-cols", cols);
    for (var r = 0; r < rows; r++) {
      var row = ui.add(grid, ui.el("div", "kib-g-row")), line = [];
      for (var c = 0; c < cols; c++) line.push(ui.add(row, ui.el("div", "kib-gc " + cls)));
      all.push(line);
    }
    grid.keys = ui.gridKeys(grid, all, act ? { act: function (r, c) { act(r * cols + c); }, cancel: function () { act(-1); } } : {});
    if (!act) grid.setAttribute("aria-readonly", "true");
    grid.cells = [].concat.apply([], all);
    return grid;
  };

  // Press-and-slide over the cells of such grids: onSlide(from, to) while moving, onEnd(from,
  // to) on release (to === from for a tap). The cell under the finger may be in another grid.
  ui.slide = function (grid, onEnd, onSlide) {
    var from, to;
    function under(e) {
      var t = document.elementFromPoint(e.clientX, e.clientY);
      return t && t.closest(".kib-gc");
    }
    function on(type, f) { grid.addEventListener("pointer" + type, f); }
    on("down", function (e) {
      from = to = e.button > 0 ? null : under(e);
      if (from) grid.setPointerCapture(e.pointerId);
    });
    on("move", function (e) {
      var c = from && under(e);
      if (c && c !== to && onSlide) onSlide(from, c);
      to = c || to;
    });
    on("up", function () {
      var f = from;
      from = null;
      if (f) onEnd(f, to);
    });
    on("cancel", function () { from = null; });
  };

  /* ---------- on-screen keys ---------- */

  // Pattern K: a button per key; typing a key's character anywhere in box presses it.
  ui.keys = function (box, chars, onKey, label) {
    var group = ui.el("div", "kib-keys");
    group.setAttribute("role", "group");
    group.setAttribute("aria-label", label || K.t("letters"));
    var keys = {};
    chars.forEach(function (ch) {
      var b = ui.button(ch, function () { if (!b.disabled) onKey(ch, b); }, "kib-key-button");
      keys[ch.toLocaleLowerCase()] = b;
      group.appendChild(b);
    });
    box.addEventListener("keydown", function (e) {
      if (e.ctrlKey || e.altKey || e.metaKey || e.key.length !== 1 || /^(INPUT|TEXTAREA|SELECT)$/.test(e.target.tagName)) return;
      var b = keys[e.key.toLocaleLowerCase()];
      if (!b) return;
      e.preventDefault();
      b.click();
    });
    return { el: group, keys: keys };
  };

  /* ---------- turning cards ---------- */

  // Pattern P: faces [{pair, node, label}] face down in a grid with the grid keys. A matching
  // pair stays up; two that differ turn back after 1.2 s or at the next turn (opts.miss).
  // opts.turned(face) on every turn up, opts.found(a, b) on a pair, opts.done() once all are up.
  ui.cards = function (faces, opts) {
    opts = opts || {};
    var grid = ui.el("div", "kib-cards-grid");
    var columns = opts.columns || Math.ceil(Math.sqrt(faces.length));
    grid.style.setProperty("--kib-cols", columns);
    var cards = [], open = [], timer = null, rows = [];
    faces.forEach(function (face, i) {
      var card = { face: face, up: false, done: false };
      card.el = ui.el("div", "kib-card-cell");
      card.button = ui.el("button", "kib-turn");
      card.button.type = "button";
      card.front = ui.el("span", "kib-turn-front");
      card.button.appendChild(card.front);
      card.el.appendChild(card.button);
      cards.push(card);
      if (i % columns === 0) {
        rows.push([]);
        var row = ui.el("div", "kib-cards-row");
        grid.appendChild(row);
      }
      grid.lastChild.appendChild(card.el);
      rows[rows.length - 1].push(card.button);
      card.button.addEventListener("click", function () { turn(card); });
      show(card, false);
    });
    // A face-down card holds nothing of its face, so nothing tells the pairs apart.
    function show(card, up) {
      card.up = up;
      card.el.classList.toggle("kib-up", up);
      if (up) card.front.appendChild(card.face.node);
      else card.front.textContent = "";
      card.button.setAttribute("aria-label", up ? K.plain(card.face.label) : K.t("faceDown").replace("{0}", cards.indexOf(card) + 1));
    }
    function back() {
      clearTimeout(timer);
      timer = null;
      open.forEach(function (c) { show(c, false); });
      open = [];
    }
    function turn(card) {
      if (card.up || card.done) return;
      if (open.length === 2) back();
      show(card, true);
      if (opts.turned) opts.turned(card.face);
      open.push(card);
      if (open.length < 2) return;
      var a = open[0], b = open[1];
      if (a.face.pair === b.face.pair) {
        a.done = b.done = true;
        open = [];
        if (opts.found) opts.found(a.face, b.face);
        if (cards.every(function (c) { return c.done; }) && opts.done) opts.done();
      } else {
        if (opts.miss) opts.miss(a.face, b.face);
        timer = setTimeout(back, 1200);
      }
    }
    ui.gridKeys(grid, rows, { act: function (r, c) { turn(cards[r * columns + c]); } });
    return { el: grid, cards: cards };
  };

  /* ---------- timer ---------- */

  // The time left of an activity's clock (role timer, not announced every second).
  ui.timer = function (act) {
    var t = ui.el("div", "kib-timer");
    t.setAttribute("role", "timer");
    t.setAttribute("aria-label", K.t("timeLeft"));
    act.clockView = function (s) {
      s = Math.max(0, s);
      t.textContent = Math.floor(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + (s % 60);
    };
    return t;
  };
})(KIB);
