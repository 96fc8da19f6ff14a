/* Drag and match pages: classify, identify, drag texts and pictures, relations, tags and
  moving pictures. The right places live only in these closures. */
(K => {
"use strict";
var ui = K.ui, el = ui.el, list = K.list;

var nth = (key, i) => ui.tr(key, i + 1);
var pic = src => ui.image(src, "");
var some = (a, f) => list(a).some(f);

function play(src, label) {
  var a = el("audio"), b = ui.button("▶", e => {
    e.stopPropagation();
    a.currentTime = 0;
    ui.play(a);
  }, "kib-play");
  a.preload = "none";
  a.src = src;
  ui.set(b, { "aria-label": `${K.t("play")} ${label}` }).appendChild(a);
  return b;
}

// 6 and 7 give two named boxes and each item's box number; 47 up to four names and each item's name.
function sorting(p) {
  var six = p.tipo != 47, groups = list(p.caixas), items = [];
  var names = (six ? list(p.txcaixas) : K.plain(p.txcaixas || "").split(",")).map(s => K.plain(s).trim());
  if (!six) names = names.filter(Boolean).slice(0, 4);
  list(p.imaxes || p.textos).forEach((t, i) => {
    var home = six ? parseInt(groups[i], 10) - 1 : -1;
    names.forEach((n, b) => { if (home < 0 && !six && K.same(groups[i], n)) home = b; });
    if (t && home >= 0 && home < names.length) items.push(p.imaxes ? { node: pic(t), home } : { label: t, home });
  });
  return { names, items };
}

var classify = {
  types: [6, 47], interaction: "matching",
  activity: p => sorting(p).items.length > 0,
  render(box, p, page) {
    var s = sorting(p), bg = list(p.imfondo), see = list(p.trnsimf), colour = K.colour(p.cfondo);
    ui.match(this, box, {
      many: true, lay: "kib-groups", items: s.items,
      places: s.names.map((n, i) => {
        var g = el("div", "kib-group kib-box"), back = K.mediaKind(bg[i]) === "image" && ui.image(bg[i], "", "kib-box-picture");
        if (back) {
          back.setAttribute("aria-hidden", "true");
          back.style.opacity = Math.min(100, parseInt(see[i], 10) || 100) / 100;
          g.append(back);
        }
        if (colour) g.style.backgroundColor = colour;
        if (p.imaxes && p.cadro !== "1") g.classList.add("kib-borderless");
        return { label: n || `${K.t("group")} ${i + 1}`, node: g };
      })
    }, page.number);
  }
};
K.register("clasificar", classify);
K.register("clasificarimx", { types: [7], interaction: "matching", activity: classify.activity, render: classify.render });

// "picture||name" (11) or "picture||sound||name" (22, 44).
function cardsOf(p) {
  return list(p.etiquetas).map(e => {
    var f = K.fields(e), three = p.tipo != 11;
    return { pic: f[0], snd: three && f[1], name: f[three ? 2 : 1] || "" };
  }).filter(c => c.pic);
}

K.register("identificarimx", {
  types: [11, 22, 44],
  interaction: p => /^[23]$/.test(p.modo) ? "matching" : "fill-in",
  activity: p => cardsOf(p).some(c => p.modo === "3" ? c.snd : c.name),
  render(box, p, page) {
    var cards = cardsOf(p), mode = p.modo, items = [], fields = [], expected = [];
    var sounds = mode === "3" && cards.every(c => c.snd);
    var els = cards.map((c, i) => {
      var card = ui.card(ui.image(c.pic, nth("picture", i)), null, "kib-identify");
      if (c.snd && !sounds) ui.add(card, ui.audio(c.snd, "", nth("soundN", i)));
      if (sounds) items.push({ name: "soundN", home: i, extra: label => play(c.snd, label) });
      else if (c.name) items.push({ label: c.name, home: i });
      return card;
    });
    if (/^[23]$/.test(mode)) {
      return ui.match(this, box, {
        items: items, lay: "kib-cards",
        places: els.map((card, i) => ({ label: nth("picture", i), node: card }))
      }, page.number);
    }
    cards.forEach((c, i) => {
      if (!c.name) return;
      fields.push(els[i].appendChild(ui.field(nth("answerN", i))));
      expected.push(c.name);
    });
    box.append(ui.cardGrid(els));
    ui.check(this, box, { fields, expected });
  }
});

K.register("unir", {
  types: [13], interaction: "matching",
  activity: p => some(p.unir, (u, i) => u && list(p.textos)[i]),
  render(box, p, page) {
    var fixed = list(p.textos), items = [];
    list(p.unir).forEach((u, i) => { if (u && fixed[i]) items.push({ label: u, home: i }); });
    ui.match(this, box, {
      items: items, lay: "kib-pairs-list",
      places: fixed.map(t => ({ label: t, node: el("div") }))
    }, page.number);
  }
});

// "picture that moves||sound||target picture||text".
var targets = p => list(p.etiquetas).map(K.fields).filter(f => f[0] && (f[2] || f[3]));

K.register("unirimx", {
  types: [14], interaction: "matching",
  activity: p => targets(p).length > 0,
  render(box, p, page) {
    var frame = K.colour(p.cfondo), all = targets(p);
    ui.match(this, box, {
      lay: "kib-cards",
      items: all.map((f, i) => ({ node: pic(f[0]), home: i })),
      places: all.map((f, i) => {
        var card = ui.card(f[2] && pic(f[2]), null, "kib-target-card"), name = f[3] || String(i + 1);
        if (frame) card.style.borderColor = frame;
        if (f[1]) card.appendChild(play(f[1], name));
        return { label: name, node: card };
      })
    }, page.number);
  }
});

K.register("relacionar", {
  types: [46], interaction: "matching",
  activity: p => some(p.etiquetas, Boolean),
  render(box, p, page) {
    var rows = list(p.palabras).map(K.fields), second = list(p.etiquetas), items = [], places = [];
    var three = rows.some(f => f[1]), all = el("div", "kib-relations");
    rows.forEach((f, r) => {
      var name = (f[0] === "-" ? "" : K.plain(f[0])) || nth("row", r), row = all.appendChild(el("div", "kib-relation"));
      [second[r], three && (f[1] || "")].forEach((t, c) => {
        if (t === false) return;
        if (t) items.push({ label: t, home: places.length, row: r });
        places.push({ label: c ? name + " ›" : name, node: row.appendChild(el("div")) });
      });
    });
    ui.match(this, box, { items, places, lay: all }, page.number);
  }
});

function spotsOf(p) {
  return list(p.etiquetas).map(K.fields).filter(f => f[0]).map(f => ({ tag: f[0], x: parseInt(f[1], 10) || 0, y: parseInt(f[2], 10) || 0 }));
}

// A stage in editor pixels with the page picture at (x, y).
function stage(p, x, y, spots) {
  var w = 320, h = 120, img, st, at;
  spots.forEach(s => { w = Math.max(w, s.x + 160); h = Math.max(h, s.y + 40); });
  st = ui.stage(w, h);
  at = ui.media(p.imaxe, p.altim, "kib-stage-picture");
  x = parseInt(x, 10) || 0;
  y = parseInt(y, 10) || 0;
  if (at) {
    st.inner.append(ui.place(at, x, y));
    img = at.querySelector("img");
    img?.addEventListener("load", () => st.grow(x + img.naturalWidth, y + img.naturalHeight));
  }
  return st;
}

// how: "show" tags in place, "toggle" markers reveal or play their tag, "write" a field per
// marker, "drag" tags onto markers.
function tags(act, box, p, page, how, x, y) {
  var spots = spotsOf(p), st = stage(p, x, y, spots), marks = [], d;
  spots.forEach((s, i) => {
    var kind = K.mediaKind(s.tag), shown = null, media = /^(image|sound)$/.test(kind);
    var tag = how === "show" && (media ? ui.media(s.tag, "") : el("span", "", s.tag));
    var node = el(how === "toggle" ? "button" : "div", "kib-tag" + (tag ? "" : " kib-tag-number"), tag ? "" : String(i + 1));
    if (tag) node.appendChild(tag);
    st.inner.append(ui.place(node, s.x, s.y));
    marks.push(node);
    if (how !== "toggle") return how === "show" || node.setAttribute("aria-hidden", "true");
    node.type = "button";
    node.setAttribute("aria-expanded", "false");
    node.addEventListener("click", () => {
      if (kind === "sound") return play(s.tag, "").click();
      if (shown) shown.hidden = !shown.hidden;
      else st.inner.appendChild(shown = ui.place(kind === "image" ? ui.media(s.tag, nth("picture", i), "kib-tag") : el("span", "kib-tag", s.tag), s.x + 40, s.y));
      node.setAttribute("aria-expanded", String(!shown.hidden));
    });
  });
  box.append(st);
  if (how === "write") {
    var ol = box.appendChild(el("ol", "kib-tag-answers"));
    ui.check(act, box, {
      fields: spots.map((s, i) => ol.appendChild(el("li")).appendChild(ui.field(nth("answerN", i)))),
      expected: spots.map(s => s.tag)
    });
  } else if (how === "drag") {
    d = ui.match(act, box, {
      lay: "kib-tag-places",
      items: spots.map((s, i) => K.mediaKind(s.tag) === "image" ? { node: pic(s.tag), home: i } : { label: s.tag, home: i }),
      places: spots.map((s, i) => ({ label: String(i + 1), node: el("div") }))
    }, page.number);
    marks.forEach((m, i) => { m.addEventListener("click", () => { d.places[i].el.click(); }); });
  }
}

// 20: "2" write, "3", "7" (picture tags) and "9" drag; "4", "5", "8" reveal; others show.
K.register("etiquetas", {
  types: [20], ownsImage: true,
  interaction: p => p.modo === "2" ? "fill-in" : "matching",
  activity: p => /^[2379]$/.test(p.modo) && spotsOf(p).length > 0,
  informs: p => !/^[2379]$/.test(p.modo),
  render(box, p, page) {
    var m = p.modo;
    tags(this, box, p, page, m === "2" ? "write" : /^[379]$/.test(m) ? "drag" : /^[458]$/.test(m) ? "toggle" : "show", 0, 0);
  }
});

K.register("etiquetastxt", {
  types: [30], ownsImage: true,
  interaction: p => p.modo === "1" ? "fill-in" : "matching",
  activity: p => /^[12]$/.test(p.modo) && spotsOf(p).length > 0,
  informs: p => !/^[12]$/.test(p.modo),
  render(box, p, page) {
    var size = parseInt(p.tam, 10);
    if (size > 6) box.style.setProperty("--kib-tag-size", size + "px");
    tags(this, box, p, page, ["show", "write", "drag"][p.modo] || "show", p.posx, p.posy);
  }
});

// "0", "1": each picture's top-left within 24 editor pixels of its own spot; "2": every
// spot holds one picture; "3" shows them in place.
K.register("moverimx", {
  types: [23], ownsImage: true, interaction: "performance",
  activity: p => p.modo !== "3" && spotsOf(p).length > 0,
  informs: p => p.modo === "3",
  render(box, p, page) {
    var act = this, mode = p.modo || "0", spots = spotsOf(p), st = stage(p, 0, 0, spots), inner = st.inner;
    var picked = null, was = null, tray = el("div", "kib-bank kib-tray"), pieces;
    box.append(st);
    spots.forEach(s => {
      if (mode === "3") inner.appendChild(ui.place(pic(s.tag), s.x, s.y));
      else if (mode !== "0") inner.appendChild(ui.place(el("span", "kib-spot"), s.x, s.y)).setAttribute("aria-hidden", "true");
    });
    if (mode === "3") return;
    box.append(ui.set(tray, { role: "group", "aria-label": K.t("bank") }));
    var near = (a, s) => a && Math.abs(a.x - s.x) <= 24 && Math.abs(a.y - s.y) <= 24;
    function local(x, y) {
      var r = inner.getBoundingClientRect(), k = r.width / inner.offsetWidth || 1;
      return { x: Math.round((x - r.left) / k), y: Math.round((y - r.top) / k), k };
    }
    function put(pc, at, quiet) {
      pc.at = at;
      if (at) inner.appendChild(ui.place(pc.el, at.x, at.y));
      else {
        pc.el.removeAttribute("style");
        tray.append(pc.el);
      }
      pc.b.focus({ preventScroll: true });
      if (quiet) return;
      if (pc.b.kibMark) ui.unmark(pc.b);
      act.touch();
    }
    function unpick(back) {
      if (!picked) return;
      picked.b.setAttribute("aria-pressed", "false");
      if (back) put(picked, was, true);
      picked = null;
    }
    function drop(e) {
      if (!picked) return;
      var pc = picked, r = pc.b.getBoundingClientRect(), at = e && local(e.clientX, e.clientY);
      unpick();
      put(pc, at && { x: at.x - Math.round(r.width / 2 / at.k), y: at.y - Math.round(r.height / 2 / at.k) });
    }
    st.addEventListener("click", drop);
    tray.addEventListener("click", () => { drop(); });
    pieces = K.shuffle(spots, page.number).map((s, n) => {
      var pc = { home: s, el: tray.appendChild(el("div", "kib-piece")) };
      var b = pc.b = pc.el.appendChild(el("button", "kib-item", "", { type: "button", "aria-label": nth("picture", n), "aria-pressed": "false" }));
      b.append(pic(s.tag));
      ui.drag(b, pc.el, {
        can: () => !pc.locked,
        end: (e, r) => {
          var box = inner.getBoundingClientRect(), cx = r.left + r.width / 2, cy = r.top + r.height / 2;
          unpick();
          if (e) put(pc, cx >= box.left && cx <= box.right && cy >= box.top && cy <= box.bottom ? local(r.left, r.top) : null);
        }
      });
      b.addEventListener("click", e => {
        e.stopPropagation();
        if (pc.locked) return;
        if (picked === pc) return unpick();
        unpick(true);
        picked = pc;
        was = pc.at;
        b.setAttribute("aria-pressed", "true");
        act.say(ui.tr(mode === "0" ? "pickedMove" : "picked", b.getAttribute("aria-label")));
      });
      b.addEventListener("keydown", e => {
        var k = e.key, far = e.shiftKey ? 50 : 10, at = pc.at || { x: 0, y: 0 }, i = -1;
        var dx = k === "ArrowRight" ? far : k === "ArrowLeft" ? -far : 0, dy = k === "ArrowDown" ? far : k === "ArrowUp" ? -far : 0;
        if (picked !== pc) return;
        if (k === "Escape") unpick(true);
        else if (mode !== "0" && (k === "Tab" || dx || dy)) {
          spots.forEach((t, j) => { if (pc.at && t.x === at.x && t.y === at.y) i = j; });
          i = (i < 0 && dx + dy < 0 ? 0 : i) + (dx + dy > 0 || k === "Tab" && !e.shiftKey ? 1 : -1);
          put(pc, spots[(i + spots.length) % spots.length]);
        } else if (dx || dy) put(pc, { x: at.x + dx, y: at.y + dy });
        else return;
        e.preventDefault();
        e.stopPropagation();
      });
      return pc;
    });
    function lock(pc) {
      pc.locked = true;
      ui.mark(pc.b, true);
    }
    if (act.solved) pieces.forEach(pc => { put(pc, pc.home, true); lock(pc); });
    ui.check(act, box, {
      answered: () => pieces.some(pc => pc.at && !pc.locked),
      check: () => {
        var free = spots.slice(), right = 0, n = pieces.length;
        unpick();
        pieces.forEach(pc => {
          var ok = mode === "2" ? free.find(s => near(pc.at, s)) : near(pc.at, pc.home) && pc.home;
          if (ok) {
            free.splice(free.indexOf(ok), 1);
            right++;
            lock(pc);
          } else if (pc.at) {
            put(pc, null, true);
            ui.mark(pc.b, false);
          }
        });
        ui.result(act, right, n, `placed:${right}/${n}`);
      }
    });
  }
});
})(KIB);
